// The hit-and-run dialog: the chance of the play from both averages and the
// runner's steal rate, and the per-mille figure the swing tests.
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "strategy/StrategyInternal.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
using namespace strategy;

namespace {

struct RunnerCase {
    Grid* grid;
    bool secondBaseReduction;
};

RunnerCase runnerCase(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    const double side = value(M.tb_AtBat);
    if (side == 1 && occupied(M.lbl_1B)) return {&P.MSFlexGrid1, false};
    if (side == 1 && occupied(M.lbl_2B)) return {&P.MSFlexGrid1, true};
    if (side == 2 && occupied(M.lbl_1B)) return {&P.MSFlexGrid2, false};
    if (side == 2 && occupied(M.lbl_2B)) return {&P.MSFlexGrid2, true};
    return {nullptr, false};
}

// The runner's steal rate. The second-base reduction only touches a runner
// without steals: a runner who steals keeps his rate on either base.
double hitAndRunStealRate(double sb, double cs, bool secondBaseReduction) {
    const double rate = stealRate(sb, cs);
    return sb <= 0 && secondBaseReduction ? rate * 0.75 : rate;
}

void HitNRun_Form_Load(Game& g) {
    guarded(g, "[ErrQLB011F-001]", [&] {
        Calc_HitNRun(g);
        Center_Forms(g, g.HitNRun(), g.Main());
    });
}

void resetButtons(Game& g) {
    g.HitNRun().lbl_GoForIt.setBackColor(colours::ButtonFace);
    g.HitNRun().lbl_BailOut.setBackColor(colours::ButtonFace);
}

}  // namespace

void Calc_HitNRun(Game& g) {
    guarded(g, "[ErrQLB011F-003]", [&] {
        auto& M = g.Main();
        auto& H = g.HitNRun();
        H.lbl_BatterSuccess.setCaption(numberText(value(M.Text1(18))));
        H.lbl_PitcherSuccess.setCaption(numberText(value(M.Text2(3))));
        H.lbl_SuccessValue.setCaption("");
        H.lbl_SuccessPctRaw.setCaption("");
        const std::string runner = firstRunner(M);
        if (!runner.empty()) H.lbl_ManRunning.setCaption(runner);
        const RunnerCase c = runnerCase(g);
        if (!c.grid) return;
        H.lbl_StealPct.setCaption("");
        // Every row with his name counts; the last one decides.
        for (int r = 1; r <= 49; ++r) {
            if (c.grid->textMatrix(r, 1) != H.lbl_ManRunning.caption()) continue;
            H.lbl_StealPct.setCaption(numberText(hitAndRunStealRate(
                Val(c.grid->textMatrix(r, 15)), Val(c.grid->textMatrix(r, 16)), c.secondBaseReduction)));
        }
        HitNRun_value(g);
    });
}

void HitNRun_value(Game& g) {
    guarded(g, "[ErrQLB011F-002]", [&] {
        auto& H = g.HitNRun();
        const double b = value(H.lbl_BatterSuccess), p = value(H.lbl_PitcherSuccess), s = value(H.lbl_StealPct);
        // The working value goes through the shown field's text at each step,
        // so the figure carries what a number's text carries.
        H.lbl_SuccessValue.setCaption(numberText((b + (1 - p) / 2) * s));
        H.lbl_SuccessValue.setCaption(numberText(value(H.lbl_SuccessValue) * 0.66));
        const double v = value(H.lbl_SuccessValue);
        H.lbl_SuccessPctRaw.setCaption(numberText(v * 1000));
        H.lbl_SuccessValue.setCaption(Format(v, "#.000"));
    });
}

void wireHitNRunDialog(Game& g) {
    auto& H = g.HitNRun();
    H.Form_Load = [&g] { HitNRun_Form_Load(g); };
    H.Form_Unload = [&g](int&) {
        guarded(g, "[ErrQLB011F-005]", [&] { g.Main().Command4.setBackColor(colours::ButtonFace); });
    };
    H.MouseMove = [&g](int, int, float, float) { guarded(g, "[ErrQLB011F-004]", [&] { resetButtons(g); }); };
    H.lbl_BailOut.Click = [&g] {
        guarded(g, "[ErrQLB011F-006]", [&] {
            g.Main().tb_HitNRun.setText("0");
            g.HitNRun().unload();
        });
    };
    wireLabelButton(g, H.lbl_BailOut,
                    {colours::White, false, false, true, "[ErrQLB011F-008]", "[ErrQLB011F-007]", "[ErrQLB011F-009]"});
    wireLabelButton(g, H.lbl_GoForIt,
                    {colours::White, false, false, true, "[ErrQLB011F-011]", nullptr, "[ErrQLB011F-012]"});
    // "GO for it" acts on the press: the dialog hides and stays loaded with
    // its figure for the swing.
    H.lbl_GoForIt.MouseDown = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB011F-010]", [&] {
            // Left open when the batter's turn is gone, the dialog no longer
            // changes the play.
            if (!BatterMayBePlayedFor(g)) {
                goTooLate(g, g.HitNRun(), g.Main().Command4, 1);
                return;
            }
            g.HitNRun().lbl_GoForIt.setBorderStyle(1);
            g.HitNRun().hide();
            g.Main().tb_HitNRun.setText("1");
        });
    };
}

}  // namespace qlb
