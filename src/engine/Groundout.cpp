#include <array>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "forms/ErrorBox.h"
#include "running/Running.h"

namespace qlb {
namespace {

// The fielders of a ground ball, by number 1..6; the error prefix carries
// the fielder's scoring number, the catcher's suffix has four dots.
struct GroundFielder {
    Label Main::*label;
    const char* cleanPrefix;
    const char* errorSuffix;
};
constexpr std::array<GroundFielder, 6> kFielders = {{
    {&Main::lbl_Pitch, "Groundball-P", ".....Runner safe at 1st"},
    {&Main::lbl_Catch, "Groundball-C", "....Runner safe at 1st"},
    {&Main::lbl_1st, "Groundball-1B", ".....Runner safe at 1st"},
    {&Main::lbl_2nd, "Groundball-2B", ".....Runner safe at 1st"},
    {&Main::lbl_3rd, "Groundball-3B", ".....Runner safe at 1st"},
    {&Main::lbl_SS, "Groundball-SS", ".....Runner safe at 1st"},
}};

}  // namespace

int GroundBallFielder(const std::string& told) {
    for (std::size_t i = 0; i < kFielders.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string clean = std::string(kFielders[i].cleanPrefix) + ".", error = "E" + std::to_string(n) + "--";
        if (told.rfind(clean, 0) == 0 || told.rfind(error, 0) == 0) return n;
    }
    return 0;
}

void Groundout_Location(Game& g) {
    guarded(g, "[ErrQLB001F-088]", [&] {
        auto& M = g.Main();
        g.rng().reseedFromClock();
        put(M.tb_G_out, g.rng().draw(6));
        // The ball rolls toward the fielder whatever he does with it.
        M.Timer2.setEnabled(true);

        const double k = num(M.tb_G_out);
        if (k < 1 || k > 6) throw errors::subscript();
        const int n = static_cast<int>(k);
        const GroundFielder& fielder = kFielders[static_cast<std::size_t>(n - 1)];
        g.rng().reseedFromClock();
        const int e = g.rng().draw(1000);
        // Clean with a chance equal to the fielding percentage.
        if (e <= num(M.tb_FieldPosition(n - 1)) * 1000) {
            M.lbl_Groundout_Loc.setCaption(std::string(fielder.cleanPrefix) + "......." + M.lbl_Batter.caption());
            M.lbl_Result.setCaption(M.lbl_Groundout_Loc.caption());
            // Under a hit-and-run the strategy settles the runners itself.
            if (num(M.tb_HitNRun) != 1) Base_Move_Groundout(g);
        } else {
            M.lbl_Groundout_Loc.setCaption("E" + std::to_string(n) + "--" + (M.*fielder.label).caption() +
                                           fielder.errorSuffix);
            M.lbl_Result.setCaption(M.lbl_Groundout_Loc.caption());
            M.tb_Text1(4).setBackColor(colours::Blue);
            // No new batter until the error has put this one on first.
            M.pbx_Controls.setEnabled(false);
            ERR_GO_1Base(g);
        }
    });
}

}  // namespace qlb
