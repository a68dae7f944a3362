#pragma once

namespace qlb {

class Game;

// Connects the shell's windows (main window, message boxes, options window)
// to their handlers.
void wireShell(Game& g);

// Keeps the player data window at the main window's corner and the dialogs
// centred; every 100 ms.
void tmr_MainMove_Timer(Game& g);

}  // namespace qlb
