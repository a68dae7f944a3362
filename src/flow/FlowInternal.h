#pragma once
#include <string>

#include "forms/Properties.h"

namespace qlb {

class Checkpoint;
class Control;
class Game;
class Form;
class Main;

// A window of another part of the game by name (the steal, About, discard
// and load windows may not exist yet); nullptr when there is none.
Form* windowNamed(Game& g, const char* name);
// Shown on screen; a window that does not exist or was never opened is not.
bool windowShown(Game& g, const char* name);
// Closes and discards a window that exists.
void discardWindow(Game& g, const char* name);

// Pitcher fatigue of the side in the field, before each batter.
void FatigueStep(Game& g);
// Fills both cards from the team data store and turns the batting order.
void FillCards(Game& g);
// The inning field's change: both pitchers begin one more inning.
void tb_INN_Change(Game& g);
// Hides the "PLAY BALL!" banner.
void tmr_PlayBall_Timer(Game& g);
// The ticker's change: no blank lines.
void lb_ResultsTicker_Change(Game& g);
// Opens the line-score column of an extra inning as it begins.
void ExtraInnings(Game& g);
// The line closing a half-inning in the ticker.
std::string SeparatorLine(Game& g);
// Every CR LF CR LF replaced by one CR LF, left to right, non-overlapping.
std::string CollapseBlankLines(const std::string& text);

// "SWING" keeps what the play can change (every window as it stood when
// the click came); "Next Up..." and the new-game reset forget it.
void KeepPlayAtSwing(Game& g, Checkpoint atClick);
void ForgetPlayAtSwing(Game& g);
// A change made while a play is kept, outside the play's own events and
// outside every timer's tick, is the user's: it stays if the play is undone.
void KeepUsersChange(Game& g, Form& form, Control* control, Properties properties, int part);
// The end-of-play hub tells the play: from here the recovery key finishes
// it, and only an error box that breaks it before it has wholly landed
// takes it back.
void PlayTold(Game& g);
// A ball still moving, an error wait or a stretch correction still to run.
bool playStillLanding(const Main& M);
// Decides, once no event carrying the play is running, how a play ends that
// an error box broke on its way: undone at once to the game as it was when
// "SWING" was clicked, the batter in the box. A play that has landed with
// no error box (nothing of it left to run) is let go.
void SettlePlay(Game& g);
// Puts every window back as it was when "SWING" was clicked (timers, the
// game poller and a "GAME OVER" the play reached included), but for what
// the user changed meanwhile.
void UndoWholePlay(Game& g);
// An error box of the play's own events has been shown since "SWING" of
// the play still kept.
bool PlayBroken(Game& g);
// The error boxes shown while events carrying a play ran, so far.
unsigned PlayEventErrorsShown(Game& g);
// Ends a play that cannot end by itself, whole: a play the ticker has told
// finishes as told (a ground-ball error puts the batter on first, a stretch
// attempt puts the bases right), and is handed back as the hub hands it
// back. One it has not told is undone as the game stood at "SWING", but for
// what the user changed meanwhile, and handed to "Next Up...", which passes
// the batter over; a ground ball, which moved its runners as it was
// fielded, finishes instead (the batter's out and the hub).
void EndPlayCutShort(Game& g);
// The game handed to "Next Up...", which passes the batter over: "Next
// Up..." on, "SWING" off, no play chosen for anyone and the player data
// window usable, as every play's hand-back leaves them; the rest (the ball,
// the batter's label, the cards) stays as it is.
void PassOverBatter(Game& g);

}  // namespace qlb
