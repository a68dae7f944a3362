// A play that an error box cut short. Every procedure ends at its own error
// and its caller goes on, so a failed pitch, flight, roll or hub can leave
// the play with nothing running to finish it and both play buttons off.
#include "core/Game.h"
#include "core/Main.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"

namespace qlb {
namespace {

bool ballMoving(const Main& M) {
    return M.Timer1.enabled() || M.Timer2.enabled() || M.Timer4.enabled() || M.Timer6.enabled();
}

}  // namespace

void PlayEvent(Game& g, const std::function<void()>& event) {
    auto& M = g.Main();
    const unsigned errorsBefore = g.programErrorsShown();
    {
        if (M.PlayEventsRunning++ == 0) M.ErrorsBeforePlayEvent = errorsBefore;
        struct Done {
            Game& game;
            Main& main;
            ~Done() {
                if (--main.PlayEventsRunning == 0)
                    main.PlayEventErrors += game.programErrorsShown() - main.ErrorsBeforePlayEvent;
            }
        } done{g, M};
        g.runGameEvent(event);
    }
    if (M.WholePlay)
        SettlePlay(g);
    else if (g.programErrorsShown() != errorsBefore)
        EndPlayAfterError(g);
}

unsigned PlayEventErrorsShown(Game& g) {
    const auto& M = g.Main();
    // A box shown while an event of the play runs is the play's own: the
    // user acts on no other window then, only on the play's own prompts.
    if (M.PlayEventsRunning == 0) return M.PlayEventErrors;
    return M.PlayEventErrors + (g.programErrorsShown() - M.ErrorsBeforePlayEvent);
}

void EndPlayAfterError(Game& g) {
    auto& M = g.Main();
    // A play kept from "SWING" is settled whole once nothing of it runs.
    if (M.WholePlay) {
        SettlePlay(g);
        return;
    }
    // A ball still on its way carries the play to its end by itself; a
    // batter still waiting for the pitch is no stalled play.
    if (ballMoving(M) || M.lbl_Command3.enabled() || M.lbl_Command1.enabled()) return;
    EndPlayCutShort(g);
}

}  // namespace qlb
