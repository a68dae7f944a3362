#include <array>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"

namespace qlb {
namespace {

// The fourteen pop-ups, each equally likely: the infielder under the ball,
// the horizontal angle (a draw 1..span plus the offset) and the elevation.
// Rows 1 to 7 are low pops, 8 to 14 high ones.
struct PopupRow {
    const char* fielder;
    int span;
    int offset;
    const char* elevation;
};
constexpr std::array<PopupRow, 14> kPopups = {{
    {"3B", 5, -34, "26"},  {"SS", 15, -20, "29"}, {"SS", 15, -16, "30.5"}, {"SS", 7, -6, "31.5"},
    {"2B", 12, 0, "31.5"}, {"2B", 13, 12, "29"},  {"1B", 14, 25, "27"},
    {"3B", 5, -34, "52"},  {"SS", 15, -29, "52"}, {"SS", 15, -30, "52"},   {"SS", 6, -6, "52"},
    {"2B", 12, 0, "52"},   {"2B", 13, 12, "52"},  {"1B", 14, 25, "52"},
}};
constexpr int kFirstHighPop = 8;

}  // namespace

void Coordinates_Popout(Game& g) {
    guarded(g, "[ErrQLB001F-091]", [&] {
        auto& M = g.Main();
        g.rng().reseedFromClock();
        const int z = g.rng().draw(14);
        // Under a hit-and-run its own narration stays in the call line.
        const bool hitAndRun = num(M.tb_HitNRun) == 1;
        if (!hitAndRun) M.lbl_Result_2.setCaption("");
        M.lbl_Hit_Loc.setCaption("");
        M.tb_Popout_Loc.setText("");

        const PopupRow& row = kPopups[static_cast<std::size_t>(z - 1)];
        M.lbl_Hit_Loc.setCaption(row.fielder);
        M.tb_Popout_Loc.setText(row.fielder);
        if (!hitAndRun)
            M.lbl_Result_2.setCaption(M.lbl_Result_2.caption() + "Popup-" + M.lbl_Hit_Loc.caption() + "....." +
                                      M.Text1(0).text());
        g.rng().reseedFromClock();
        put(M.tb_L_R, g.rng().draw(row.span) + row.offset);
        if (z < kFirstHighPop) {
            // A low pop flies with the speed and interval "SWING" set.
            M.tb_PopoutType.setText("2");
            M.sta.setText(row.elevation);
        } else {
            M.sta.setText(row.elevation);
            M.stv.setText("6");
            M.Timer1.setInterval(67);
            M.tb_PopoutType.setText("1");
        }
        if (num(M.tb_OUTS) > 2) WhosAtBat(g);
        cmd_Launch_Click(g);
    });
}

}  // namespace qlb
