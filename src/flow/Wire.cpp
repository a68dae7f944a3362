/*
 * Connects the main window's controls to their flow handlers, and each property change to the
 * play's record of user changes.
 */
#include "core/Game.h"
#include "core/Main.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"

namespace qlb {

void wireFlow(Game& g) {
    auto& M = g.Main();
    M.lbl_Command3.Click = [&g] { lbl_Command3_Click(g); };
    // SWING alone runs as a play event, so error boxes shown during it count as the play's own.
    M.lbl_Command1.Click = [&g] { PlayEvent(g, [&g] { lbl_Command1_Click(g); }); };
    M.Timer3.Tick = [&g] { Timer3_Timer(g); };
    M.tmr_PlayBall.Tick = [&g] { tmr_PlayBall_Timer(g); };
    M.lb_ResultsTicker.Change = [&g] { lb_ResultsTicker_Change(g); };
    M.tb_INN.Change = [&g] { tb_INN_Change(g); };
    g.PropertyChanged = [&g](Form& f, Control* c, Properties p, int part) { KeepUsersChange(g, f, c, p, part); };
}

}  // namespace qlb
