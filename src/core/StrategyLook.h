#pragma once
#include <string>

#include "forms/Control.h"

namespace qlb {

// The look the strategy dialogs share on their dark grey face: white
// texts, and bold label buttons resting on the button-face colour.
void designStrategyText(Label& l, const std::string& caption, float top, float height, const Font& font);
void designStrategyButton(Label& b, const std::string& caption, float left, float top);
// A working field of a dialog: never shown.
void designHiddenField(Control& c);

inline constexpr float kStrategyDialogWidth = 4800;

}  // namespace qlb
