#pragma once

#include <string>

namespace qlb {

class Game;

// The at-bat outcome engine: decides a plate appearance once the pitch has
// ended and hands the ball in play to the flight, ground-ball and running
// stages. The outcome is left in the main window's at-bat number sets and
// colour marks, which the later stages read.

// At-bat start: the die picks the batter card (1..3) or the pitcher card
// (4, 5), runs that card and marks it as the card in use.
void Die_Roll(Game& g);
// Resolution on the batter card / on the pitcher card.
void Batter_Stats(Game& g);
void Pitcher_Stats(Game& g);
// The no-hit draw: strikeout, walk or out in play, per card.
void SO_BB_OUT_BATTER(Game& g);
void SO_BB_OUT_PITCHER(Game& g);
// Out type of an out in play: fly ball, ground ball or pop-up.
void GoFo_RandNum(Game& g);
// Outfield zone of a hit / of a fly ball.
void Hit_Loc(Game& g);
void Flyout_Loc(Game& g);
// Ground-ball fielder and the clean-or-error test.
void Groundout_Location(Game& g);
// The fielder (1..6) of the ground ball a ground-ball text tells (the one
// Groundout_Location writes, clean or an error), or 0.
int GroundBallFielder(const std::string& told);
// Pop-up fielder, launch values and launch.
void Coordinates_Popout(Game& g);
// "G-Out reset": ground-ball fielder back to the pitcher, ball marker size.
void cmd_G_out_reset_Click(Game& g);
// Clears the batter-side number set (no caller in the play cycle).
void Batter_Reset(Game& g);

// Connects the engine's button on the computations test bench.
void wireEngine(Game& g);

}  // namespace qlb
