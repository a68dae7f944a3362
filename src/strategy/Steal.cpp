// The steal dialog: the lone runner's SAFE chance from his own stolen-base
// record, the draw, and the attempt.
#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "core/StealForm.h"
#include "flow/Flow.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "strategy/StrategyInternal.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
using namespace strategy;

namespace {

// Copies the first runner-list entry that is neither "." nor empty into the dialog's runner label;
// with nobody on base the label keeps whatever caption it had.
void findRunner(Game& g) {
    const std::string runner = firstRunner(g.Main());
    if (!runner.empty()) g.StealForm().lbl_ManStealing.setCaption(runner);
}

// Which grid holds the runner's line and whether he runs for third.
struct StealCase {
    Grid* grid;
    bool fromSecond;
};

// For each side, first base is tested before second, so a runner on first decides. Side 2 with
// first and second both occupied gives grid 2 with fromSecond false. A tb_AtBat value other than 1
// or 2 gives no grid.
StealCase stealCase(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    const double side = value(M.tb_AtBat);
    if (side == 1 && occupied(M.lbl_1B)) return {&P.MSFlexGrid1, false};
    if (side == 2 && occupied(M.lbl_1B)) return {&P.MSFlexGrid2, false};
    if (side == 1 && occupied(M.lbl_2B)) return {&P.MSFlexGrid1, true};
    if (side == 2 && occupied(M.lbl_2B)) return {&P.MSFlexGrid2, true};
    return {nullptr, false};
}

// A runner caught with the third out ends the half-inning; the batter in
// the box, if any, leaves it.
void endHalfAfterCaughtStealing(Game& g) {
    auto& M = g.Main();
    // The out was already added by caughtStealing, so a count above 2 means the third out was
    // made; at 2 or fewer the half goes on and nothing here changes.
    if (value(M.tb_OUTS) <= 2) return;
    WhosAtBat(g);
    M.lbl_Command1.setEnabled(false);
    M.lbl_Command3.setEnabled(true);
    M.lbl_Batter.setCaption("");
    // Handed back as the end-of-play hub hands back: the batter's turn
    // ended with the half, and the lineups may change at the change of sides.
    if (!M.lbl_GameOver.visible()) g.PlayerDataForm().windowEnabled = true;
}

// Resetting the list to four "." entries loses nobody, because the attempt only gets here with a
// lone runner on base. The ticker is written after the list is cleared.
void caughtStealing(Game& g, Label& base) {
    auto& M = g.Main();
    addOut(M);
    paint(base, false);
    clearRunnerList(M);
    recopyRunnerLabels(M);
    ResultsTicker_StolenBase(g);
}

void Steal_Second(Game& g) {
    guarded(g, "[ErrQLB007F-006]", [&] {
        auto& M = g.Main();
        // The list shift removes entry 0 and appends ".", so the runner moves from entry 3 (first)
        // to entry 2 (second), and first shows empty.
        if (!occupied(M.lbl_1B)) return;
        paint(M.lbl_2B, true);
        paint(M.lbl_1B, false);
        advanceRunnerList(M);
        recopyRunnerLabels(M);
    });
}

void Steal_Third(Game& g) {
    guarded(g, "[ErrQLB007F-007]", [&] {
        auto& M = g.Main();
        // The same shift moves entry 2 (second) to entry 1 (third) and leaves first empty.
        if (!occupied(M.lbl_2B)) return;
        paint(M.lbl_2B, false);
        paint(M.lbl_3B, true);
        advanceRunnerList(M);
        recopyRunnerLabels(M);
    });
}

}  // namespace

void StealForm_Form_Load(Game& g) {
    guarded(g, "[ErrQLB007F-002]", [&] {
        auto& S = g.StealForm();
        Center_Forms(g, S, g.Main());
        // Both figures start at "0", but Calc_StolenBase_Data blanks them straight away and
        // refills the shown one only when a grid row carries the runner's name.
        S.lbl_StealPct.setCaption("0");
        S.lbl_StealPctRaw.setCaption("0");
        findRunner(g);
        Calc_StolenBase_Data(g);
    });
}

void Calc_StolenBase_Data(Game& g) {
    guarded(g, "[ErrQLB007F-003]", [&] {
        auto& S = g.StealForm();
        S.lbl_StealPct.setCaption("");
        S.lbl_StealPctRaw.setCaption("");
        // A new 1..1000 draw is taken only when openingForSteal is set; otherwise the earlier draw
        // stays in tb_RandNumSteal and the attempt compares against it.
        if (S.openingForSteal) {
            S.tb_RandNumSteal.setText(numberText(draw(g, 1000)));
        }
        findRunner(g);
        const StealCase c = stealCase(g);
        if (!c.grid) return;
        const std::string& runner = S.lbl_ManStealing.caption();
        // Every row with his name counts; the last one decides.
        for (int r = 1; r <= 49; ++r) {
            if (c.grid->textMatrix(r, 1) != runner) continue;
            // With 20 steals and 5 caught the rate is 0.8; from second it becomes 0.6 and shows as
            // ".600".
            double chance = stealRate(Val(c.grid->textMatrix(r, 15)), Val(c.grid->textMatrix(r, 16)));
            if (c.fromSecond) chance *= 0.75;
            S.lbl_StealPct.setCaption(Format(chance, ".000"));
        }
        S.lbl_StealPctRaw.setCaption(Format(value(S.lbl_StealPct), "#.000"));
    });
}

void lbl_AttemptSteal_Click(Game& g) {
    guarded(g, "[ErrQLB007F-005]", [&] {
        auto& M = g.Main();
        auto& S = g.StealForm();
        // The SB button is re-enabled before any check, so even an early return leaves it usable.
        M.Command1.setEnabled(true);
        const Bases b = bases(M);
        // Any base state other than a lone runner on first or on second returns with the dialog
        // still open.
        if (!b.firstOnly() && !b.secondOnly()) return;
        // Too late for a steal: the dialog closes as "Don't steal" closes it.
        if (!RunnerMaySteal(g)) {
            S.unload();
            return;
        }
        // The chance in per mille must reach the draw. At ".600" the figure is 600: draws 1 to 600
        // are SAFE and 601 to 1000 are OUT.
        const bool safe = value(S.lbl_StealPct) * 1000 >= value(S.tb_RandNumSteal);
        // The dialog is unloaded before the outcome is applied, and the safe flag is kept because
        // the dialog's figures are not read again.
        S.unload();
        if (b.firstOnly()) {
            if (safe) {
                M.lbl_Result.setCaption(M.lbl_1Brunner.caption() + " is SAFE at 2nd with a stolen base!");
                ResultsTicker_StolenBase(g);  // credits him while he still stands on first
                Steal_Second(g);
                tellOutcome(g, "He's SAFE!");
            } else {
                M.lbl_Result.setCaption(M.lbl_1Brunner.caption() + " is caught stealing 2nd--he's OUT!");
                caughtStealing(g, M.lbl_1B);
                endHalfAfterCaughtStealing(g);
                tellOutcome(g, "He's OUT!");
            }
            return;
        }
        if (safe) {
            M.lbl_Result.setCaption(M.lbl_2Brunner.caption() + " is SAFE at 3rd with a stolen base!");
            ResultsTicker_StolenBase(g);
            Steal_Third(g);
            tellOutcome(g, "He's SAFE!");
        } else {
            M.lbl_Result.setCaption(M.lbl_2Brunner.caption() + " is caught stealing 3rd--he's OUT!");
            caughtStealing(g, M.lbl_2B);
            tellOutcome(g, "He's OUT!");
            endHalfAfterCaughtStealing(g);
        }
    });
}

// Declining the steal also re-enables the SB button, as the attempt does.
void lbl_DontSteal_Click(Game& g) {
    guarded(g, "[ErrQLB007F-012]", [&] {
        g.StealForm().unload();
        g.Main().Command1.setEnabled(true);
    });
}

void wireSteal(Game& g) {
    auto& S = g.StealForm();
    S.Form_Load = [&g] { StealForm_Form_Load(g); };
    S.lbl_AttemptSteal.Click = [&g] { lbl_AttemptSteal_Click(g); };
    S.lbl_DontSteal.Click = [&g] { lbl_DontSteal_Click(g); };
    wireLabelButton(g, S.lbl_AttemptSteal,
                    {colours::White, false, false, true, "[ErrQLB007F-010]", "[ErrQLB007F-009]", "[ErrQLB007F-011]"});
    wireLabelButton(g, S.lbl_DontSteal,
                    {colours::White, false, false, true, "[ErrQLB007F-014]", "[ErrQLB007F-013]", "[ErrQLB007F-015]"});
    // Moving over the dialog's background puts both label buttons back to the button-face colour.
    S.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB007F-004]", [&] {
            g.StealForm().lbl_AttemptSteal.setBackColor(colours::ButtonFace);
            g.StealForm().lbl_DontSteal.setBackColor(colours::ButtonFace);
        });
    };
}

}  // namespace qlb
