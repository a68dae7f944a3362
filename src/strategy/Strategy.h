#pragma once

namespace qlb {

class Game;
class Main;

// Managerial strategies: steal, hit-and-run, bunt, squeeze and intentional
// walk.

// The strategy buttons of the main window: each checks the base state (and
// for the plays of the coming swing that a batter is in the box), then opens
// its dialog.
void cmd_IntBB_Click(Game& g);   // "BB"
void Command1_Click(Game& g);    // "SB"
void Command4_Click(Game& g);    // "HnR"
void Command5_Click(Game& g);    // "Bunt"
void Command6_Click(Game& g);    // "Sqz"

// The steal dialog's close: the cards' statistics and the result cells lose
// whatever marks the last at-bat left on them, whether the runner went or
// not.
void WhitenCardsAfterSteal(Main& M);

// Each strategy button is enabled exactly while its click would open its
// dialog, and greyed while the click would do nothing: bases its play does
// not fit, outside the plate appearance its play needs, or another play
// chosen for the batter. A chosen play keeps its colour through the grey.
void EnableStrategyButtons(Game& g);
// The bunt and squeeze buttons alone, the same way.
void EnableBuntButtons(Game& g);

// Closes every strategy dialog. The hit-and-run, bunt and squeeze dialogs
// keep their figures for the swing while loaded; closed, they work them
// out afresh at their next use, from the game in play then.
void CloseStrategyDialogs(Game& g);
// Paints the button of the play the play mode code names yellow, as its
// button did when the play was chosen (a loaded game's chosen play), while
// that play is still to come for the batter in the box.
void ShowChosenPlay(Game& g);

// Outcomes the swing hands over when a called play is resolved.
void Negative_HitNRun_Result(Game& g);
void Bunt_Fail(Game& g);
void SqueezeBunt_Success(Game& g);
void SqueezeBunt_Fail(Game& g);
// After a dropped ball during a play mode: the runners by the base state.
void ERR_During_HitNRun(Game& g);
// The runner moves of a hit-and-run by its variant colour.
void BaseMove_HitNRun(Game& g);

// Assigns the strategy buttons' and the five dialogs' event slots.
void wireStrategy(Game& g);

}  // namespace qlb
