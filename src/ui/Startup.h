#pragma once
#include <string>

namespace qlb {

class Game;

// The main window's load: every field a game reads in its start state, the
// screen check, the option selector, the grid title rows, the dialogs.
void Main_Form_Load(Game& g);
// Measures the screen, writes the resolution texts, sizes the main window
// and warns on a screen narrower than 1440 pixels.
std::string ScreenResolution(Game& g);
void Transparent_Labels(Game& g);

// Shutdown: unload every window and end the program at once.
void Main_Form_Unload(Game& g, int& cancel);
void mnu_Exit_Click(Game& g);
void ExitGame(Game& g);
// Ends the program at once, unloading nothing; nothing starts it.
void End_Program(Game& g);

}  // namespace qlb
