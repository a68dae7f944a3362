/*
 * Defines the Save Game and Load Game menu commands with bodies that do nothing.
 */
#include "savegame/Savegame.h"

namespace qlb {

void mnu_SaveGame_Click(Game&) {}
void mnu_LoadGame_Click(Game&) {}

}  // namespace qlb
