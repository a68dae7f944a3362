#include "core/OptionsForm.h"
#include "field/Field.h"
#include "field/FieldInternal.h"
#include "flow/Flow.h"
#include "forms/NumberText.h"
#include "running/Running.h"
#include "strategy/Strategy.h"

namespace qlb {
namespace {
using namespace field;

// Fielder index of the outfielder who plays each zone (order of kZones).
constexpr int kZoneFielder[7] = {6, 6, 6, 7, 7, 8, 8};

struct PopupFielder {
    const char* position;
    int fielder;
};
constexpr PopupFielder kPopupFielders[4] = {{"3B", 4}, {"SS", 5}, {"2B", 3}, {"1B", 2}};

// A fly-ball out of an ordinary at-bat: caught (one more out) or dropped.
void flyballCatch(Game& g) {
    auto& M = g.Main();
    int zone = zoneIndex(M.lbl_Hit_Loc.caption());
    if (zone < 0) return;
    if (catchTest(g, kZoneFielder[zone])) {
        addToField(M.tb_OUTS, 1);
    } else {
        M.tb_ERR.setText("1");
        ERR_Flyout(g);
    }
}

// With the game over, an out count that a double play took past three
// reads three.
void capOutsAtGameOver(Main& M) {
    if (M.lbl_GameOver.visible() && Val(M.tb_OUTS.text()) > 3) M.tb_OUTS.setText("3");
}

}  // namespace

void MotionEnd(Game& g) {
    guarded(g, "[ErrQLB001F-153]", [&] {
        auto& M = g.Main();
        M.Timer1.setEnabled(false);
        M.Ob2.setVisible(false);
        M.cmd_PrepLaunch.setEnabled(true);
        M.FlightClock = 0;
        M.BallHeight = 0;
        M.lbl_Result.setVisible(true);
        for (Label* runner : {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner})
            runner->setVisible(!runner->caption().empty());

        if (batterCardOutInPlay(g)) flyballCatch(g);
        if (pitcherCardOutInPlay(g)) flyballCatch(g);

        M.Ob.setVisible(g.OptionsForm().Check3.value() == 1);

        // A failed hit-and-run's fly ball has its own catch test. Made first,
        // so that the fly-ball running sees the catch already counted, as it
        // expects, and no running for a caught ball follows a drop: the
        // runner the hit-and-run sent to third is then never lost.
        const bool hitAndRun = Val(M.tb_HitNRun.text()) == 1;
        if (hitAndRun) ERR_Flyout_HitNRun(g);

        double goFo = Val(M.tb_GoFo.text());
        if (Val(M.tb_ERR.text()) != 1 && goFo != 0 && goFo <= 3) Base_Move_Flyout(g);

        for (const PopupFielder& row : kPopupFielders) {
            if (!(Val(M.tb_PopoutStatus.text()) == 1 && M.tb_Popout_Loc.text() == row.position)) continue;
            if (catchTest(g, row.fielder)) {
                addToField(M.tb_OUTS, 1);
                if (Val(M.tb_HitNRun.text()) == 1) HitNRun_Popout_AltResult(g);
                continue;
            }
            M.tb_ERR.setText("1");
            ERR_Popout(g);  // writes its own ticker line
            if (Val(M.tb_HitNRun.text()) != 0) {
                M.tb_HitNRun.setBackColor(colours::Red);
                ERR_During_HitNRun(g);
            }
            // Runs may have scored on the drop: the game can end on it.
            EndOfGame(g);
            capOutsAtGameOver(M);
            return;
        }

        if (hitAndRun) BaseMove_HitNRun(g);
        ResultsTicker(g);
        Base_Move_Batter(g);
        Base_Move_Pitcher(g);
        EndOfGame(g);
        capOutsAtGameOver(M);
    });
}

}  // namespace qlb
