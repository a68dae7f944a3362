// The bunt and squeeze dialogs: the chance of each play, committed for the
// coming swing by "GO for it" (on the press) or cancelled by "EXIT".
#include "core/Bunt.h"
#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "strategy/StrategyInternal.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
using namespace strategy;

namespace {

void Bunt_Form_Load(Game& g) {
    guarded(g, "[ErrQLB010F-001]", [&] {
        auto& M = g.Main();
        auto& B = g.Bunt();
        Center_Forms(g, B, M);
        B.lbl_GoForIt.setBorderStyle(0);
        B.lbl_BailOut.setBorderStyle(0);
        const bool gameInProgress = value(M.tb_GameInProgress) != 0;
        if (gameInProgress) {
            // A batter who never stole, or was never caught, is given a
            // record that keeps his rate between 0 and 1; the card keeps it
            // for the rest of his plate appearance once the bunt is offered.
            const double sb = value(M.Text1(14)) == 0 ? 1 : value(M.Text1(14));
            const double cs = value(M.Text1(15)) == 0 ? 2 : value(M.Text1(15));
            if (B.openingForPlay) {
                if (value(M.Text1(14)) == 0) M.Text1(14).setText("1");
                if (value(M.Text1(15)) == 0) M.Text1(15).setText("2");
            }
            B.tb_running_eff.setText(numberText(divide(sb, sb + cs)));
        }
        B.lbl_BatterSuccess.setCaption(numberText(value(M.Text1(18))));
        B.lbl_PitcherSuccess.setCaption(numberText(value(M.Text2(3))));
        const double chance =
            (value(B.lbl_BatterSuccess) + value(B.lbl_PitcherSuccess) + value(B.tb_running_eff)) / 4;
        B.lbl_SuccessPctRaw.setCaption(numberText(chance));
        B.lbl_SuccessValue.setCaption(Format(chance, "#.000"));
    });
}

void SqueezeBunt_Form_Load(Game& g) {
    guarded(g, "[ErrQLB012F-001]", [&] {
        auto& M = g.Main();
        auto& Q = g.SqueezeBunt();
        Center_Forms(g, Q, M);
        Q.lbl_GoForIt.setBorderStyle(0);
        Q.lbl_BailOut.setBorderStyle(0);
        Running_Efficiency(g);
        Q.lbl_BatterSuccess.setCaption(numberText(value(M.Text1(18))));
        Q.lbl_PitcherSuccess.setCaption(numberText(value(M.Text2(3))));
        Q.lbl_SuccessPctRaw.setCaption(
            numberText((value(Q.lbl_BatterSuccess) + value(Q.lbl_PitcherSuccess)) / 2));
        Q.lbl_SuccessValue.setCaption(numberText(value(Q.lbl_SuccessPctRaw) * value(Q.lbl_running)));
        Q.lbl_SuccessValue.setCaption(Format(value(Q.lbl_SuccessValue), "#.000"));
    });
}

// The rate of the named runner from one grid's first 32 rows, rounded as
// that grid's rates are.
void rateFromGrid(Game& g, Grid& grid, const std::string& runner, const char* rounding) {
    auto& Q = g.SqueezeBunt();
    for (int r = 1; r <= 32; ++r) {
        if (grid.textMatrix(r, 1) != runner) continue;
        Q.lbl_running.setCaption(numberText(stealRate(Val(grid.textMatrix(r, 15)), Val(grid.textMatrix(r, 16)))));
        Q.lbl_running.setCaption(numberText(Val(Format(value(Q.lbl_running), rounding))));
    }
}

// The label-button look shared by both dialogs; "GO for it" commits on the
// press with the dialog's play mode code.
struct PlayDialog {
    Form& form;
    Label& goForIt;
    Label& bailOut;
    CommandButton& button;
    const char* playMode;
    // Error codes: the window's mouse-move, its unload, the EXIT click, EXIT
    // down/move/up, GO down/move/up.
    const char* codes[9];
};

void wirePlayDialog(Game& g, const PlayDialog& d) {
    Form& form = d.form;
    Label& go = d.goForIt;
    Label& bail = d.bailOut;
    CommandButton& button = d.button;
    const std::string mode = d.playMode;
    const auto c = d.codes;
    form.MouseMove = [&g, &go, &bail, code = c[0]](int, int, float, float) {
        guarded(g, code, [&] {
            go.setBackColor(colours::ButtonFace);
            bail.setBackColor(colours::ButtonFace);
        });
    };
    form.Form_Unload = [&g, &button, code = c[1]](int&) {
        guarded(g, code, [&] { button.setBackColor(colours::ButtonFace); });
    };
    bail.Click = [&g, &form, code = c[2]] {
        guarded(g, code, [&] {
            g.Main().tb_HitNRun.setText("0");
            form.unload();
        });
    };
    wireLabelButton(g, bail, {colours::White, false, false, true, c[4], c[3], c[5]});
    wireLabelButton(g, go, {colours::White, false, false, true, c[7], nullptr, c[8]});
    go.MouseDown = [&g, &go, &form, &button, mode, code = c[6]](int, int, float, float) {
        guarded(g, code, [&] {
            // The bunt dialog stays open across "SWING"; once the pitch is
            // on its way, or the batter gone, it no longer changes the play.
            if (!BatterMayBePlayedFor(g)) {
                goTooLate(g, form, button, Val(mode));
                return;
            }
            go.setBorderStyle(1);
            form.hide();
            g.Main().tb_HitNRun.setText(mode);
        });
    };
}

}  // namespace

void Running_Efficiency(Game& g) {
    guarded(g, "[ErrQLB012F-002]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        const std::string runner = M.lbl_3Brunner.caption();
        // A hidden reload works out the same rate but names nobody.
        if (g.SqueezeBunt().openingForPlay) M.tb_ManRunning.setText(runner);
        // Both grids are searched whatever the batting side; a match in the
        // home grid overrides one in the visitors'.
        rateFromGrid(g, P.MSFlexGrid1, runner, ".00");
        rateFromGrid(g, P.MSFlexGrid2, runner, "#.000");
    });
}

void wireBuntDialogs(Game& g) {
    auto& B = g.Bunt();
    auto& Q = g.SqueezeBunt();
    B.Form_Load = [&g] { Bunt_Form_Load(g); };
    Q.Form_Load = [&g] { SqueezeBunt_Form_Load(g); };
    wirePlayDialog(g, {B, B.lbl_GoForIt, B.lbl_BailOut, g.Main().Command5, "777",
                       {"[ErrQLB010F-002]", "[ErrQLB010F-003]", "[ErrQLB010F-004]", "[ErrQLB010F-005]",
                        "[ErrQLB010F-006]", "[ErrQLB010F-007]", "[ErrQLB010F-008]", "[ErrQLB010F-009]",
                        "[ErrQLB010F-010]"}});
    wirePlayDialog(g, {Q, Q.lbl_GoForIt, Q.lbl_BailOut, g.Main().Command6, "555",
                       {"[ErrQLB012F-003]", "[ErrQLB012F-004]", "[ErrQLB012F-005]", "[ErrQLB012F-006]",
                        "[ErrQLB012F-007]", "[ErrQLB012F-008]", "[ErrQLB012F-009]", "[ErrQLB012F-010]",
                        "[ErrQLB012F-011]"}});
}

}  // namespace qlb
