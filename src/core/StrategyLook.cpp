/*
 * Shared placement and styling for the strategy dialogs' texts, label buttons and hidden working
 * fields.
 */
#include "core/StrategyLook.h"

namespace qlb {

void designStrategyText(Label& l, const std::string& caption, float top, float height, const Font& font) {
    // A left of 120 and a width 240 short of the dialog centre the text: 4800 gives 4560, spanning
    // 120 to 4680.
    l.setGeometry(120, top, kStrategyDialogWidth - 240, height);
    l.setCaption(caption);
    l.setFont(font);
    l.setForeColor(colours::White);
    l.setBackColor(colours::DarkGrey);
    l.setAlignment(Align::Center);
}

void designStrategyButton(Label& b, const std::string& caption, float left, float top) {
    // At lefts 480 and 2520 two 1800-wide buttons leave 240 between them and 480 at each edge of
    // 4800.
    b.setGeometry(left, top, 1800, 495);
    b.setCaption(caption);
    b.setFont(Font{"Arial", 12, true});
    b.setBackColor(colours::ButtonFace);
    b.setAlignment(Align::Center);
}

void designHiddenField(Control& c) {
    c.setGeometry(0, 0, 900, 285);
    c.setVisible(false);
}

}  // namespace qlb
