#pragma once
#include <functional>

namespace qlb {

class Game;

// Game flow and play-by-play: the plate-appearance cycle of the main window
// ("Next Up..." and "SWING"), the batting order, the end-of-play hub with
// the results ticker, half-inning changes, the end of the game and the
// new-game reset.

// --- The plate-appearance cycle ---------------------------------------------
void lbl_Command3_Click(Game& g);  // "Next Up..."
void lbl_Command1_Click(Game& g);  // "SWING"
// The at-bat start at the end of the pitch: the die roll, then the batter
// label is blanked.
void Start(Game& g);
// Shows "Please close the form that is currently open."
void FormIsOpen(Game& g);
// Copies the batting side's lineup into the batting-order list.
void LineupAtBat(Game& g);
// The 1 ms game poller: innings clock, game-over watch, Ctrl+F12.
void Timer3_Timer(Game& g);
// Runs one event that carries a play on ("SWING", a tick of the pitch, the
// flight, the roll, the error wait or the stretch correction). A play that
// an error box shown inside such an event broke on its way is taken back
// whole as the event ends (SettlePlay); a box of anything else the user
// does meanwhile is no failure of the play.
void PlayEvent(Game& g, const std::function<void()>& event);
// After an error box: a play left with no ball moving and both play
// buttons off ends here, whole: finished or undone as the recovery key
// ends it, then handed back as at the end of any play.
void EndPlayAfterError(Game& g);

// --- End of a play -----------------------------------------------------------
// The end-of-play hub: ticker line, play log, separator, stretch offer,
// box-score posting, "Next Up..." enabled, half-inning change.
void ResultsTicker(Game& g);
// The end-of-play step of a decided steal attempt.
void ResultsTicker_StolenBase(Game& g);
// The half-inning change; does nothing below three outs or once the game
// is over.
void WhosAtBat(Game& g);
// The end-of-game check: safe to call after any play, and to be called
// after every play that scores a run, once its runs are in.
void EndOfGame(Game& g);

// --- Hit calls: one of fifteen call lines into lbl_Result_2 -----------------
void Comment_Single(Game& g);
void Comment_Double(Game& g);
void Comment_Triple(Game& g);
void Comment_Homer(Game& g);

// --- New game ----------------------------------------------------------------
void Discard_New(Game& g);

// Assigns the flow's event slots (buttons, poller, ticker, innings fields).
void wireFlow(Game& g);

}  // namespace qlb
