#pragma once
#include "forms/Form.h"

namespace qlb {

// The look every dialog of the game shares: no title bar or border, dark
// grey, framed by a light grey rectangle 7 pixels wide (its `Shape1`).
class Dialog : public Form {
public:
    Dialog(Runtime& rt, std::string name, float width, float height);
    Shape Shape1;
};

// A close box "X": a label button at the top right corner.
void designCloseBox(Label& x, float dialogWidth);
// A grey label button with a bold caption.
void designLabelButton(Label& b, const std::string& caption, float left, float top, float width, float height,
                       const Font& font);

}  // namespace qlb
