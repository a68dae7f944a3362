#pragma once
#include <string>

namespace qlb {

class Control;
class Form;
class Game;
class ListBox;

// The user's mouse and keys as the view delivers them to the game, headless:
// the same handlers in the same order (see qt/FormViewInput.cpp), so that a
// sequence found here is one a user can click.

// The window takes mouse and keys (the player data window refuses both
// while the game has it disabled).
bool takesInput(Game& g, const Form& form);
// The control can be clicked: its window shown and taking input, the
// control and every container holding it visible and enabled.
bool clickable(Game& g, const Control& c);

// A press and release on the control: MouseDown, MouseUp, then Click (a
// check box or option button changes its value instead, as Qt does).
void click(Game& g, Control& c);
// Qt's double-click: press, release (a click), then DblClick and a release.
void doubleClick(Game& g, Control& c);
// A press on list entry `index` (selection, MouseDown, Click when changed;
// a lineup or bench list starts its drag from MouseDown), then the release.
void pressEntry(Game& g, ListBox& list, int index);
// A press on the window's background.
void clickWindow(Form& form);
// The option selector's entry chosen from its drop-down.
void chooseEntry(Game& g, ListBox& combo, int index);

}  // namespace qlb
