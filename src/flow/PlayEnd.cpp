// The end of a play that does not end by itself: the recovery key, or an
// error box that leaves nothing running to carry it on. It ends whole, never
// in between: finished (all it decided lands, once) or undone (as if it had
// never been pitched). Under the recovery key a play that ends the game
// lands by itself; one its own error box breaks is undone, "GAME OVER" and
// all.
//
// A play is decided by its draws at "SWING" and lands over time. Until it
// has wholly landed, every window as the click found it is kept, with what
// the user changes meanwhile: a play its own error box breaks, or one the
// recovery key cuts short before the end-of-play hub has told it in the
// ticker, is put back from there. From the hub on, what is still to land
// waits in the ground-ball error timer or the stretch timer, and the key
// lets it land.
#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/NumberText.h"
#include "running/Running.h"

namespace qlb {
namespace {

// A ground ball moves its runners, and may score the run that ends the
// game, as soon as it is fielded: it can only finish.
bool groundBall(const Main& M) {
    const double kind = Val(M.tb_GoFo.text());
    return kind >= 3 && kind <= 5;
}

// What the ball's arrival at the fielder does: the roll's pace left on its
// timer, as its ticks leave it however few ran, the batter's out and the
// end-of-play hub.
void finishGroundBall(Game& g) {
    auto& M = g.Main();
    if (const int pace = RollInterval(Val(M.tb_G_out.text()))) M.Timer2.setInterval(pace);
    M.Timer2.setEnabled(false);
    M.lbl_Result.setVisible(true);
    Tally_Out(g);
}

// Handed back as the end-of-play hub hands back every play: the ball is put
// away, "Next Up..." is usable and so is the player data window.
void handBack(Game& g) {
    auto& M = g.Main();
    StopFieldAnimations(g);
    M.Shape2.setVisible(false);
    M.Shape4.setVisible(false);
    M.Ob2.setVisible(false);
    M.Ob.setVisible(g.OptionsForm().Check3.value() == 1);
    for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6}) b->setBackColor(colours::ButtonFace);
    M.lbl_Command3.setEnabled(true);
    if (!M.lbl_GameOver.visible()) g.PlayerDataForm().windowEnabled = true;
}

}  // namespace

void PassOverBatter(Game& g) {
    auto& M = g.Main();
    M.lbl_Command3.setEnabled(true);
    M.lbl_Command1.setEnabled(false);
    for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6}) b->setBackColor(colours::ButtonFace);
    g.PlayerDataForm().windowEnabled = true;
}

bool playStillLanding(const Main& M) {
    return M.Timer1.enabled() || M.Timer2.enabled() || M.Timer4.enabled() || M.Timer6.enabled() ||
           M.tmr_ERR_groundout.enabled() || M.Timer7.enabled();
}

void KeepPlayAtSwing(Game& g, Checkpoint atClick) {
    g.Main().WholePlay.emplace(Main::WholeAtSwing{std::move(atClick), PlayEventErrorsShown(g)});
}

void KeepUsersChange(Game& g, Form& form, Control* control, Properties properties, int part) {
    auto& M = g.Main();
    if (!M.WholePlay || M.PlayEventsRunning > 0 || g.scheduler().ticking()) return;
    M.WholePlay->windows.keep(form, control, properties, part);
}

void ForgetPlayAtSwing(Game& g) { g.Main().WholePlay.reset(); }

void PlayTold(Game& g) {
    if (auto& at = g.Main().WholePlay) at->told = true;
}

bool PlayBroken(Game& g) {
    const auto& at = g.Main().WholePlay;
    return at && PlayEventErrorsShown(g) != at->playErrorsShown;
}

void SettlePlay(Game& g) {
    auto& M = g.Main();
    if (!M.WholePlay || M.PlayEventsRunning > 0) return;
    // A failed procedure cannot land what it decided, whether or not the
    // ticker told it: undone whole is the only whole ending left, and it
    // comes at once, so that no half-landed play is ever shown while the
    // ball goes on.
    if (PlayBroken(g))
        UndoWholePlay(g);
    else if (!playStillLanding(M))
        M.WholePlay.reset();
}

void UndoWholePlay(Game& g) {
    auto& M = g.Main();
    const Main::WholeAtSwing at = std::move(*M.WholePlay);
    M.WholePlay.reset();
    // The flight's clock is no window's: it comes to rest as at the end of
    // every flight.
    StopFieldAnimations(g);
    at.windows.putBack();
}

void EndPlayCutShort(Game& g) {
    auto& M = g.Main();
    // Not yet told: undone whole, unless it is a ground ball.
    if (M.WholePlay && !M.WholePlay->told) {
        if (!groundBall(M)) {
            UndoWholePlay(g);
            PassOverBatter(g);
            return;
        }
        finishGroundBall(g);
    }
    // Told: it finishes as told, with the batter put on first by the error
    // or the bases put right after a stretch attempt.
    if (M.tmr_ERR_groundout.enabled()) tmr_ERR_groundout_Timer(g);
    Timer7_Timer(g);
    // Handed back as the end-of-play hub hands back every play, a third out
    // changing sides.
    WhosAtBat(g);
    handBack(g);
}

}  // namespace qlb
