#include <array>
#include <string>

#include "core/Game.h"
#include "engine/CardSide.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "forms/ErrorBox.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

// The batting layout's field names, for the message on an empty field.
constexpr std::array<const char*, 20> kBattingFields = {"Batter", "Team", "POS", "G",  "AB",  "R",   "H",
                                                        "2B",     "3B",   "HR",  "RBI", "TB", "BB",  "SO",
                                                        "SB",     "CS",   "OBP", "SLG", "AVG", "FPCT"};

// A card emptied after "SWING" checked it never produces a result. The
// panel turns red, the user is told which field is empty, and "Next Up..."
// stays usable so the game can go on with the next batter.
bool cardIsComplete(Game& g) {
    auto& M = g.Main();
    for (int i = 1; i <= 19; ++i) {
        if (!M.Text1(i).text().empty()) continue;
        M.pbx_Controls.setBackColor(colours::Red);
        ShowCustMsgBoxERR(g, std::string("The batter card's ") + kBattingFields[static_cast<std::size_t>(i)] +
                                 " field is empty, so this swing has no result. Click \"Next Up...\" to go on.");
        Center_Forms(g, M, M);
        M.lbl_Command3.setEnabled(true);
        return false;
    }
    return true;
}

void ratesAndRanges(Main& M, const CardSide& s) {
    const double H = num(M.Text1(6));
    put(s.P_hit, num(M.Text1(18)));
    put(s.P_2B, divide(num(M.Text1(7)), H));
    put(s.P_3B, divide(num(M.Text1(8)), H));
    put(s.P_HR, divide(num(M.Text1(9)), H));
    put(s.P_S, 1 - (num(s.P_2B) + num(s.P_3B) + num(s.P_HR)));
    for (TextBox* t : {&s.P_hit, &s.P_2B, &s.P_3B, &s.P_HR, &s.P_S}) rewrite(*t, ".000000");
    put(s.range2B, num(s.P_2B) * 1000);
    put(s.range3B, num(s.P_3B) * 1000);
    put(s.rangeHR, num(s.P_HR) * 1000);
    put(s.rangeS, num(s.P_S) * 1000);

    const double AB = num(M.Text1(4));
    put(s.SO, divide(num(M.Text1(13)), AB));
    put(s.BB, divide(num(M.Text1(12)), AB));
    rewrite(s.BB, ".000000");
    rewrite(s.SO, ".000000");
    put(s.SO_range, num(s.SO) * 1000);
    put(s.BB_range, num(s.BB) * 1000);

    put(s.Out, 1 - (num(s.SO) + num(s.BB) + num(s.P_hit)));
    rewrite(s.Out, ".000000");
    put(s.Out_range, num(s.Out) * 1000);
}

}  // namespace

void Batter_Stats(Game& g) {
    guarded(g, "[ErrQLB001F-084]", [&] {
        auto& M = g.Main();
        const CardSide s = batterSide(M);
        for (TextBox* t : {&s.sum0, &s.sum1, &s.sum2, &s.sum3}) t->setText("0");
        if (!cardIsComplete(g)) return;
        zeroGuard(M.Text1, kBatterFigures);
        for (int i = 1; i <= 18; ++i) M.Text1(i).setBackColor(colours::White);
        s.outMark.setBackColor(kMarkResting);
        ratesAndRanges(M, s);
        hitRollAndFatigue(g, s);
        if (!hitDecision(g, s)) return;
        hitPreparation(g, s);
        if (!squeezeOrBunt(g, s)) return;
        hitType(g, s);
    });
}

}  // namespace qlb
