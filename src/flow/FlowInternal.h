#pragma once
#include <string>

namespace qlb {

class Game;
class Form;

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

}  // namespace qlb
