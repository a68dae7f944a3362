// The end of a play that does not end by itself: the recovery key, or an
// error box that leaves nothing running to carry it on. It ends whole, never
// in between: finished (all it decided lands, once) or undone (as if it had
// never been pitched). Under the recovery key a play that ends the game
// lands by itself; one its own error box breaks is undone, "GAME OVER" and
// all.
//
// A play is decided by its draws at "SWING" and lands over time. Until the
// end-of-play hub tells it in the ticker, "SWING"'s record of what the play
// can change is kept for the recovery key; from the hub on, what is still to
// land waits in the ground-ball error timer or the stretch timer. Until it
// has wholly landed, every window as the click found it is kept too, with
// what the user changes meanwhile, for a play its own error box breaks.
#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/NumberText.h"
#include "running/Running.h"

namespace qlb {
namespace {

std::array<Label*, 3> baseMarkers(Main& M) { return {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}; }
std::array<Label*, 3> runnerNames(Main& M) { return {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}; }

// The cards' marks of the play: the card that decided it, hit and out, and
// the result cells.
std::vector<Control*> playMarks(Main& M) {
    std::vector<Control*> marks = {&M.lbl_BatterStats, &M.lbl_PitcherStats, &M.lbl_HitStatus, &M.lbl_HitStatus2,
                                   &M.lbl_Out,         &M.lbl_Out2,         &M.tb_P_2B2,       &M.tb_P_3B2,
                                   &M.tb_P_HR2,        &M.tb_P_S2};
    for (int i = 0; i < M.tb_Text1.count(); ++i) marks.push_back(&M.tb_Text1(i));
    for (int i = 0; i < M.tb_Text2.count(); ++i) marks.push_back(&M.tb_Text2(i));
    return marks;
}

void setItems(ListBox& list, const std::vector<std::string>& items) {
    list.clear();
    for (const std::string& item : items) list.addItem(item);
}

// A ground ball moves its runners, and may score the run that ends the
// game, as soon as it is fielded: it can only finish.
bool groundBall(const Main& M) {
    const double kind = Val(M.tb_GoFo.text());
    return kind >= 3 && kind <= 5;
}

// What the ball's arrival at the fielder does: the batter's out and the
// end-of-play hub.
void finishGroundBall(Game& g) {
    auto& M = g.Main();
    M.Timer2.setEnabled(false);
    M.lbl_Result.setVisible(true);
    Tally_Out(g);
}

void undo(Game& g, const Main::PlayAtSwing& at) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    M.tb_OUTS.setText(at.outs);
    M.lbl_VisitorScore.setCaption(at.visitorScore);
    M.lbl_HomeScore.setCaption(at.homeScore);
    M.lbl_VisHit.setCaption(at.visitorHits);
    M.lbl_HomeHit.setCaption(at.homeHits);
    M.lbl_VisitorErrors.setCaption(at.visitorErrors);
    M.lbl_HomeErrors.setCaption(at.homeErrors);
    for (std::size_t i = 0; i < 3; ++i) {
        baseMarkers(M)[i]->setBackColor(at.bases[i]);
        runnerNames(M)[i]->setCaption(at.runnerNames[i]);
        runnerNames(M)[i]->setVisible(at.runnerNamesShown[i]);
    }
    setItems(M.lb_BaseRunner, at.runners);
    setItems(M.lb_PitcherOwnedRunner, at.pitcherOwnedRunners);
    M.lb_ResultsTicker.setText(at.ticker);
    M.tb_ResultsTracker.setText(at.playLog);
    M.lbl_Result.setVisible(false);
    const std::vector<Control*> marks = playMarks(M);
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->setBackColor(at.marks[i]);
    // After the scoreboard: its changes count in the line score.
    S.grd_VisStats.setContents(at.visitorStats);
    S.grd_HomeStats.setContents(at.homeStats);
    S.grd_BoxScore.setContents(at.lineScore);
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

bool playStillLanding(const Main& M) {
    return M.Timer1.enabled() || M.Timer2.enabled() || M.Timer4.enabled() || M.Timer6.enabled() ||
           M.tmr_ERR_groundout.enabled() || M.Timer7.enabled();
}

void KeepPlayAtSwing(Game& g, Checkpoint atClick) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    Main::PlayAtSwing at;
    at.outs = M.tb_OUTS.text();
    at.visitorScore = M.lbl_VisitorScore.caption();
    at.homeScore = M.lbl_HomeScore.caption();
    at.visitorHits = M.lbl_VisHit.caption();
    at.homeHits = M.lbl_HomeHit.caption();
    at.visitorErrors = M.lbl_VisitorErrors.caption();
    at.homeErrors = M.lbl_HomeErrors.caption();
    for (std::size_t i = 0; i < 3; ++i) {
        at.bases[i] = baseMarkers(M)[i]->backColor();
        at.runnerNames[i] = runnerNames(M)[i]->caption();
        at.runnerNamesShown[i] = runnerNames(M)[i]->visible();
    }
    at.runners = M.lb_BaseRunner.items();
    at.pitcherOwnedRunners = M.lb_PitcherOwnedRunner.items();
    at.ticker = M.lb_ResultsTicker.text();
    at.playLog = M.tb_ResultsTracker.text();
    for (const Control* mark : playMarks(M)) at.marks.push_back(mark->backColor());
    at.visitorStats = S.grd_VisStats.contents();
    at.homeStats = S.grd_HomeStats.contents();
    at.lineScore = S.grd_BoxScore.contents();
    M.UntoldPlay = std::move(at);
    M.WholePlay.emplace(Main::WholeAtSwing{std::move(atClick), PlayEventErrorsShown(g)});
}

void KeepUsersChange(Game& g, Form& form, Control* control, Properties properties, int part) {
    auto& M = g.Main();
    if (!M.WholePlay || M.PlayEventsRunning > 0 || g.scheduler().ticking()) return;
    M.WholePlay->windows.keep(form, control, properties, part);
}

void ForgetPlayAtSwing(Game& g) {
    g.Main().UntoldPlay.reset();
    g.Main().WholePlay.reset();
}

void ForgetUntoldPlay(Game& g) { g.Main().UntoldPlay.reset(); }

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
    M.UntoldPlay.reset();
    // The flight's clock is no window's: it comes to rest as at the end of
    // every flight.
    StopFieldAnimations(g);
    at.windows.putBack();
}

void EndPlayCutShort(Game& g) {
    auto& M = g.Main();
    // Not yet told: undone, unless it is a ground ball.
    if (std::optional<Main::PlayAtSwing> at = std::move(M.UntoldPlay)) {
        M.UntoldPlay.reset();
        if (groundBall(M))
            finishGroundBall(g);
        else
            undo(g, *at);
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
