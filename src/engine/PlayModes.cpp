#include <string>

#include "core/Bunt.h"
#include "core/Game.h"
#include "core/SqueezeBunt.h"
#include "engine/CardSide.h"
#include "engine/Fields.h"
#include "engine/Runners.h"
#include "flow/Flow.h"
#include "stats/Stats.h"
#include "strategy/Strategy.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

// The call lines of a successful bunt; the pitcher card words them its own way.
struct BuntLines {
    const char* singleLead;
    const char* singleTail;
    const char* sacrificeLead;
    const char* sacrificeTail;
};
constexpr BuntLines kBatterCardLines{"The BUNT was on...SUCCESS!  ", " lays down a beauty! ",
                                     "The BUNT was on...SUCCESS! ", " gets it done...perfect bunt! "};
constexpr BuntLines kPitcherCardLines{"[P1] The BUNT was on...SUCCESS; textbook bunt!  ",
                                      " lays down a beautiful bunt; perfect technique! ",
                                      "[P2] The BUNT was on...SUCCESS! ", " laid down a beauty. "};

// Base state after a bunt, by the state before (first, second, third);
// the first matching row applies, none when third is occupied (the bunt
// button refuses a runner on third).
struct BaseRow {
    bool before[3];
    bool after[3];
};
constexpr BaseRow kBuntSingleBases[] = {
    {{false, false, false}, {true, false, false}},
    {{true, true, false}, {true, true, true}},
    {{true, false, false}, {true, true, false}},
    {{false, true, false}, {true, false, true}},
};
constexpr BaseRow kSacrificeBases[] = {
    {{false, false, false}, {true, false, false}},
    {{true, true, false}, {false, true, true}},
    {{true, false, false}, {false, true, false}},
    {{false, true, false}, {false, false, true}},
};

template <std::size_t N>
void settleBases(Main& M, const BaseRow (&table)[N]) {
    Label* bases[3] = {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B};
    const bool now[3] = {occupied(*bases[0]), occupied(*bases[1]), occupied(*bases[2])};
    for (const BaseRow& row : table) {
        if (row.before[0] != now[0] || row.before[1] != now[1] || row.before[2] != now[2]) continue;
        for (int i = 0; i < 3; ++i) setOccupied(*bases[i], row.after[i]);
        return;
    }
}

void runnersUpOneBase(Main& M, const std::string& onFirst) {
    M.lb_BaseRunner.removeItem(0);
    M.lb_BaseRunner.addItem(onFirst);
    mirrorRunnerLabels(M);
}

// What every successful bunt does once its runners have moved: narrate,
// post the play, tell the user, close the bunt dialog, let play go on.
void buntSucceeded(Game& g, const std::string& callLine) {
    auto& M = g.Main();
    appendTickerLine(M, "---------- BUNT SUCCESS! ----------");
    M.lbl_Result_2.setCaption("");
    M.lbl_Result_2.setCaption(callLine);
    ResultsTicker(g);
    ShowCustMsgBox(g, "Bunt was a success!");
    Center_Forms(g, M, M);
    M.Command5.setBackColor(colours::ButtonFace);
    g.Bunt().unload();
    M.lbl_Command3.setEnabled(true);
    WhosAtBat(g);
}

void buntSingle(Game& g, const BuntLines& lines) {
    auto& M = g.Main();
    M.lbl_PureResult.setCaption("Single");
    M.tb_Text1(0).setBackColor(colours::Green);
    runnersUpOneBase(M, M.Text1(0).text());
    buntSucceeded(g, lines.singleLead + M.lbl_Batter.caption() + lines.singleTail);
    settleBases(M, kBuntSingleBases);
}

void sacrificeBunt(Game& g, const BuntLines& lines) {
    auto& M = g.Main();
    M.tb_HitNRun.setBackColor(colours::Yellow);
    runnersUpOneBase(M, ".");
    put(M.tb_OUTS, num(M.tb_OUTS) + 1);
    M.tb_SacBuntSuccess.setText("1");
    SacBunt_RemoveAtBat(g);
    buntSucceeded(g, lines.sacrificeLead + M.lbl_Batter.caption() + lines.sacrificeTail);
    settleBases(M, kSacrificeBases);
}

// With nobody to sacrifice for, the bunt puts the batter on first.
void buntSingleBasesEmpty(Game& g, const BuntLines& lines) {
    auto& M = g.Main();
    M.tb_HitNRun.setBackColor(colours::Yellow);
    runnersUpOneBase(M, M.Text1(0).text());
    M.lbl_PureResult.setCaption("Single");
    buntSucceeded(g, lines.sacrificeLead + M.lbl_Batter.caption() + lines.sacrificeTail);
    settleBases(M, kSacrificeBases);
}

// The swing's roll, 1..1000 in thousandths, written into the dialog and
// rounded as the dialog shows it.
void rollInto(Game& g, Label& genNum) {
    g.rng().reseedFromClock();
    put(genNum, g.rng().draw(1000) / 1000.0);
    rewrite(genNum, "#.000");
}

void squeeze(Game& g) {
    auto& M = g.Main();
    auto& dialog = g.SqueezeBunt();
    rollInto(g, dialog.lbl_genNum);
    // The squeeze compares the chance as shown (rounded).
    const bool success = num(dialog.lbl_SuccessValue) >= num(dialog.lbl_genNum);
    M.lbl_Command3.setEnabled(true);
    M.Command6.setBackColor(colours::ButtonFace);
    if (success)
        SqueezeBunt_Success(g);
    else
        SqueezeBunt_Fail(g);
}

void bunt(Game& g, const BuntLines& lines) {
    auto& M = g.Main();
    auto& dialog = g.Bunt();
    rollInto(g, dialog.lbl_genNum);
    // The bunt compares the unrounded chance.
    if (num(dialog.lbl_SuccessPctRaw) < num(dialog.lbl_genNum)) {
        Bunt_Fail(g);
        return;
    }
    g.rng().reseedFromClock();
    const int d = g.rng().draw(100);
    const double outs = num(M.tb_OUTS);
    if (d <= 9 && outs <= 1) {
        buntSingle(g, lines);
    } else if (outs == 2) {
        // The batter is the third out: Bunt_Fail counts it and changes sides.
        M.Command5.setBackColor(colours::ButtonFace);
        Bunt_Fail(g);
        WhosAtBat(g);
    } else if (d >= 10 && outs <= 1) {
        if (occupied(M.lbl_1B) || occupied(M.lbl_2B))
            sacrificeBunt(g, lines);
        else
            buntSingleBasesEmpty(g, lines);
    }
}

}  // namespace

bool squeezeOrBunt(Game& g, const CardSide& s) {
    const double mode = num(g.Main().tb_HitNRun);
    if (mode == 555) {
        squeeze(g);
        return false;
    }
    if (mode == 777) {
        bunt(g, s.pitcherCard ? kPitcherCardLines : kBatterCardLines);
        return false;
    }
    return true;
}

}  // namespace qlb
