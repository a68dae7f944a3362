#pragma once
#include <string>

namespace qlb {

class Game;

// --- Saving -----------------------------------------------------------------
// The "Save Game" menu item: saves only a game in progress, with no other
// window open.
void mnu_SaveGame_Click(Game& g);
// Writes the game into a saved game file chosen in the save dialog.
void SaveSettings(Game& g);

// --- Loading ----------------------------------------------------------------
// The "Load Game" menu item: refused while a game is in progress or over.
void mnu_LoadGame_Click(Game& g);
// Reads a saved game file back into every window; "" does nothing. The
// whole file, the team files and the layout it names are checked first: a
// file found bad shows its error and changes nothing.
void LoadSettings(Game& g, const std::string& fileName);

// --- Discarding -------------------------------------------------------------
void DiscardGameForm_Form_Load(Game& g);
void DiscardGameForm_lbl_Yes_Click(Game& g);
void DiscardGameForm_lbl_No_Click(Game& g);

// Assigns the event slots of the discard dialog.
void wireSavegame(Game& g);

}  // namespace qlb
