#pragma once

namespace qlb {

class Game;

// The "Game Setup" menu and the option selector with its "GO" button: the
// ways to every secondary window.
void cmd_GO_Click(Game& g);
void mnu_LoadTeams_Click(Game& g);
void mnuHelp_Click(Game& g);
void mnu_About_Click(Game& g);
void wireMenus(Game& g);

}  // namespace qlb
