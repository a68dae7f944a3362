// The intentional walk: the batter takes first without a pitch, forced
// runners move up one base, and the play is posted as a walk.
#include "core/BBForm.h"
#include "core/Game.h"
#include "flow/Flow.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "strategy/StrategyInternal.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
using namespace strategy;

namespace {

// By the base state before the walk: the bases painted and the runner-list
// entry that makes room for the batter. Removing entry 0 moves every runner
// up; removing an empty base's "." moves nobody.
struct WalkCase {
    bool first, second, third;            // before
    bool paintFirst, paintSecond, paintThird;
    int entryRemoved;
};
constexpr WalkCase kWalkCases[] = {
    {false, false, false, true, false, false, 0},
    {true, false, false, true, true, false, 0},
    {false, true, false, true, true, false, 3},
    {false, false, true, true, false, true, 3},
    {true, true, false, true, true, true, 0},
    {true, false, true, true, true, true, 2},
    {false, true, true, true, true, true, 3},
};

void lbl_GoForIt_Click(Game& g) {
    guarded(g, "[ErrQLB009F-007]", [&] {
        auto& M = g.Main();
        // A dialog still open when its batter's turn has gone walks nobody
        // and closes, as its "EXIT" does.
        if (!BatterMayBePlayedFor(g)) {
            g.BBForm().unload();
            return;
        }
        M.tb_IntBB.setText(numberText(value(M.tb_IntBB) + 1));
        M.cmd_IntBB.setEnabled(false);
        M.lbl_Command1.setEnabled(false);
        IntentBB(g);
        g.BBForm().unload();
    });
}

}  // namespace

void IntentBB(Game& g) {
    guarded(g, "[ErrQLB001F-093]", [&] {
        auto& M = g.Main();
        const Bases b = bases(M);
        for (const WalkCase& c : kWalkCases) {
            if (c.first != b.first || c.second != b.second || c.third != b.third) continue;
            if (c.paintFirst) paint(M.lbl_1B, true);
            if (c.paintSecond) paint(M.lbl_2B, true);
            if (c.paintThird) paint(M.lbl_3B, true);
            M.lbl_Result.setCaption("BB......." + M.lbl_Batter.caption());
            M.lb_BaseRunner.removeItem(c.entryRemoved);
            M.lb_BaseRunner.addItem(M.Text1(0).text());
            recopyRunnerLabels(M);
            pbx_Reset(g);
            return;
        }
    });
}

void pbx_Reset(Game& g) {
    guarded(g, "[ErrQLB001F-094]", [&] {
        auto& M = g.Main();
        M.Text1(12).setBackColor(colours::White);
        M.tb_Text1(4).setBackColor(colours::Yellow);
        M.lbl_HitStatus.setBackColor(systemColour(12));
        M.lbl_Result.setCaption("BB");
        M.lbl_PureResult.setCaption(M.lbl_Result.caption());
        M.lbl_Result.setCaption("BB......." + M.lbl_Batter.caption());
        M.lbl_Result.setVisible(true);
        ResultsTicker(g);
        M.lb_PitcherOwnedRunner.addItem(M.Text1(0).text() + " --- " + M.Text2(0).text());
        M.lbl_Batter.setCaption("");
    });
}

void wireIntentionalWalk(Game& g) {
    auto& B = g.BBForm();
    B.Form_Load = [&g] {
        guarded(g, "[ErrQLB009F-001]", [&] {
            auto& B = g.BBForm();
            B.lbl_GoForIt.setBorderStyle(0);
            B.lbl_BailOut.setBorderStyle(0);
            Center_Forms(g, B, g.Main());
        });
    };
    B.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB009F-002]", [&] {
            g.BBForm().lbl_GoForIt.setBackColor(colours::ButtonFace);
            g.BBForm().lbl_BailOut.setBackColor(colours::ButtonFace);
        });
    };
    B.lbl_BailOut.Click = [&g] { guarded(g, "[ErrQLB009F-003]", [&] { g.BBForm().unload(); }); };
    B.lbl_GoForIt.Click = [&g] { lbl_GoForIt_Click(g); };
    wireLabelButton(g, B.lbl_BailOut,
                    {colours::White, false, false, true, "[ErrQLB009F-005]", "[ErrQLB009F-004]", "[ErrQLB009F-006]"});
    wireLabelButton(g, B.lbl_GoForIt,
                    {colours::White, false, false, true, "[ErrQLB009F-009]", "[ErrQLB009F-008]", "[ErrQLB009F-010]"});
}

}  // namespace qlb
