#pragma once

namespace qlb {

class Game;

// The "Save Game" and "Load Game" menu items.
void mnu_SaveGame_Click(Game& g);
void mnu_LoadGame_Click(Game& g);

}  // namespace qlb
