// The one answer to "where does the plate appearance stand", read afresh
// from the game's own fields on every question.
#include "flow/PlayPhase.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/NumberText.h"
#include "lineup/SetUp.h"

namespace qlb {
namespace {

bool ballMoving(const Main& M) {
    return M.Timer4.enabled() || M.Timer1.enabled() || M.Timer2.enabled() || M.Timer6.enabled();
}

bool gameInProgress(const Main& M) { return Val(M.tb_GameInProgress.text()) == 1; }

// Before the first batter the play panel comes on once both starting
// pitchers stand on the mound, and the editor holds both lineups whole;
// once the game has begun the panel is off only for a ground-ball error's
// wait, which the runner timers tell apart.
bool gameSetUp(Game& g) {
    const auto& M = g.Main();
    if (gameInProgress(M)) return true;
    return M.pbx_Controls.enabled() && setUpStage(g) == SetUpStage::LineupsComplete;
}

}  // namespace

PlayPhase CurrentPlayPhase(Game& g) {
    const auto& M = g.Main();
    if (M.lbl_GameOver.visible()) return PlayPhase::GameOver;
    if (!gameSetUp(g)) return PlayPhase::NotSetUp;
    // SWING disables both play buttons for the whole play; the end-of-play
    // hub hands "Next Up..." back, sometimes while the ball still rolls.
    if (ballMoving(M) || (!M.lbl_Command3.enabled() && !M.lbl_Command1.enabled())) return PlayPhase::BallInPlay;
    if (M.tmr_ERR_groundout.enabled() || M.Timer7.enabled()) return PlayPhase::RunnersWaiting;
    if (Val(M.tb_OUTS.text()) > 2) return PlayPhase::HalfOver;
    if (M.lbl_Command1.enabled()) return PlayPhase::BatterUp;
    return PlayPhase::BetweenBatters;
}

bool BatterMayBePlayedFor(Game& g) { return CurrentPlayPhase(g) == PlayPhase::BatterUp; }

bool RunnerMaySteal(Game& g) {
    const PlayPhase p = CurrentPlayPhase(g);
    return p == PlayPhase::BetweenBatters || p == PlayPhase::BatterUp;
}

bool PlayUnderWay(Game& g) {
    const PlayPhase p = CurrentPlayPhase(g);
    return p == PlayPhase::BallInPlay || p == PlayPhase::RunnersWaiting || p == PlayPhase::HalfOver;
}

bool PlayerDataMayShow(Game& g) {
    const PlayPhase p = CurrentPlayPhase(g);
    if (p != PlayPhase::NotSetUp && p != PlayPhase::BetweenBatters) return false;
    return g.PlayerDataForm().windowEnabled;
}

void RecoverPlay(Game& g) {
    auto& M = g.Main();
    // A game-ending play still landing lands by itself.
    if (M.lbl_GameOver.visible()) return;
    if (!M.WholePlay && !PlayUnderWay(g)) {
        // With no play under way there is none to end, also on every later
        // poll that finds the key still held after it undid or finished
        // one: the key hands the game to "Next Up..." and does nothing else.
        // A batter in the box keeps what was chosen for him; "Next Up..."
        // clears it and closes the editor again for the next one.
        M.lbl_Command3.setEnabled(true);
        M.lbl_Command1.setEnabled(false);
    } else {
        // The ball stops where it is and the play ends whole: finished or
        // undone.
        StopFieldAnimations(g);
        M.lbl_Command1.setEnabled(false);
        if (PlayBroken(g)) {
            // An error box broke it: undone whole, by the event still
            // carrying it (a prompt's wait) when one runs.
            if (M.PlayEventsRunning == 0) UndoWholePlay(g);
        } else {
            PlayEvent(g, [&g] { EndPlayCutShort(g); });
        }
    }
    // In a game the play panel is left usable too, so that "Next Up..." can
    // be clicked whatever left the panel off: a play cut short, or a saved
    // game made by hand that holds it off between batters (the game itself
    // turns it off only while a play runs).
    if (gameInProgress(M)) M.pbx_Controls.setEnabled(true);
}

}  // namespace qlb
