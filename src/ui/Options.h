#pragma once

namespace qlb {

class Game;

// The options window's transparency options applied to the main window's
// field labels.
void Check1_DoStuff(Game& g);
void Check2_DoStuff(Game& g);

}  // namespace qlb
