/*
 * Gives each dialog a borderless dark-grey body with a frame, and lays out label buttons,
 * including a close box at the top right.
 */
#include "core/Dialog.h"

namespace qlb {

Dialog::Dialog(Runtime& rt, std::string name, float width, float height)
    : Form(rt, std::move(name)), Shape1(*this, "Shape1") {
    borderless = true;
    designGeometry(0, 0, width, height);
    setBackColor(colours::DarkGrey);
    // Sized like the form, so the frame outlines the whole dialog.
    Shape1.setGeometry(0, 0, width, height);
    Shape1.setBorderColor(colours::FrameGrey);
    Shape1.setBorderWidth(7);
}

void designCloseBox(Label& x, float dialogWidth) {
    // On a 6015-wide dialog the box starts at 5520 and ends at 5895, leaving 120 to the right
    // edge, the same as its top offset.
    x.setGeometry(dialogWidth - 495, 120, 375, 255);
    x.setCaption("X");
    x.setFont(Font{"MS Sans Serif", 9.75f, true});
    x.setBackColor(colours::ButtonFace);
    x.setAlignment(Align::Center);
}

void designLabelButton(Label& b, const std::string& caption, float left, float top, float width, float height,
                       const Font& font) {
    b.setGeometry(left, top, width, height);
    b.setCaption(caption);
    b.setFont(font);
    b.setBackColor(colours::Grey);
    b.setAlignment(Align::Center);
}

}  // namespace qlb
