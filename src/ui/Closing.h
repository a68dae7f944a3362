#pragma once

namespace qlb {

class Game;

// What each window does when the user closes it the window system's way
// (title-bar close, Alt+F4) and, in the dialogs, on Escape.
void wireWindowCloses(Game& g);

}  // namespace qlb
