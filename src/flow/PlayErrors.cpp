// A play that an error box cut short. Every procedure ends at its own error
// and its caller goes on, so a failed pitch, flight, roll or hub can leave
// the play with nothing running to finish it and both play buttons off.
#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "flow/Flow.h"

namespace qlb {
namespace {

bool ballMoving(const Main& M) {
    return M.Timer1.enabled() || M.Timer2.enabled() || M.Timer4.enabled() || M.Timer6.enabled();
}

}  // namespace

void PlayEvent(Game& g, const std::function<void()>& event) {
    const unsigned errorsBefore = g.programErrorsShown();
    event();
    if (g.programErrorsShown() != errorsBefore) EndPlayAfterError(g);
}

void EndPlayAfterError(Game& g) {
    auto& M = g.Main();
    // A ball still on its way carries the play to its end by itself; a
    // batter still waiting for the pitch is no stalled play.
    if (ballMoving(M) || M.lbl_Command3.enabled() || M.lbl_Command1.enabled()) return;
    // A third out the play had already counted still changes sides, as the
    // hub would have: no batter comes up with three outs.
    WhosAtBat(g);
    StopFieldAnimations(g);
    M.Shape2.setVisible(false);
    M.Shape4.setVisible(false);
    M.Ob2.setVisible(false);
    M.Ob.setVisible(g.OptionsForm().Check3.value() == 1);
    // Handed back as the end-of-play hub hands every play back.
    M.lbl_Command3.setEnabled(true);
    if (!M.lbl_GameOver.visible()) g.PlayerDataForm().windowEnabled = true;
}

}  // namespace qlb
