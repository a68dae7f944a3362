#pragma once

namespace qlb {

class Game;
class Label;
class Form;

// The label-button idiom: a hover colour (and optionally the hand cursor)
// while the pointer moves over the label, a single border while the mouse
// button is held down on it (when `pressedBorder`), none after release.
struct LabelButtonLook {
    int hover = -1;            // colour; -1: keeps its colour on hover
    bool hand = false;
    bool handFirst = false;    // the cursor before the colour
    bool pressedBorder = true;
    const char* moveCode = nullptr;
    const char* downCode = nullptr;
    const char* upCode = nullptr;
};
void wireLabelButton(Game& g, Label& button, const LabelButtonLook& look);

// The shell's own label buttons and reset handlers.
void wireShellLabelButtons(Game& g);

}  // namespace qlb
