#pragma once

namespace qlb {

class Game;

// The hidden computations test bench of the main window.
void Command3_Click(Game& g);
void cmd_G_out_Click(Game& g);
void Command7_Click(Game& g);
// One random draw of 1..50, discarded; every launch of a flight makes it.
void cmd_Compute_Click(Game& g);

}  // namespace qlb
