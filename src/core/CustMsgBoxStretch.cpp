/*
 * Builds the layout the three stretch prompts share: a centred white question on dark grey with
 * YES and NO buttons side by side below it.
 */
#include "core/CustMsgBoxStretch.h"

namespace qlb {

StretchPrompt::StretchPrompt(Runtime& rt, std::string name)
    : Dialog(rt, std::move(name), 6015, 2415), Label1(*this, "Label1"), lbl_Yes(*this, "lbl_Yes"),
      lbl_No(*this, "lbl_No") {
    Label1.setGeometry(120, 240, 5775, 975);
    Label1.setCaption("Label1");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 14.25f, false});
    Label1.setAlignment(Align::Center);
    // YES and NO share one bold font at the question's size.
    const Font button{"Arial", 14.25f, true};
    designLabelButton(lbl_Yes, "YES", 1440, 1440, 1215, 450, button);
    designLabelButton(lbl_No, "NO", 3360, 1440, 1215, 450, button);
}

}  // namespace qlb
