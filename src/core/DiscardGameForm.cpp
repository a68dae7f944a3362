/*
 * Lays out the discard-game confirmation: the question on top, YES and NO on one row, and a hidden
 * SAVE button below them.
 */
#include "core/DiscardGameForm.h"

namespace qlb {

DiscardGameForm::DiscardGameForm(Runtime& rt)
    : Dialog(rt, "DiscardGameForm", 6015, 2415), Label1(*this, "Label1"), lbl_Yes(*this, "lbl_Yes"),
      lbl_No(*this, "lbl_No"), lbl_Save(*this, "lbl_Save") {
    setCaption("Discard game");
    Label1.setGeometry(120, 240, 5775, 975);
    Label1.setCaption("Are you sure you are finished with this game?");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 14.25f, false});
    Label1.setAlignment(Align::Center);
    designLabelButton(lbl_Yes, "YES", 1440, 1440, 1215, 450, Font{"Arial", 14.25f, true});
    // NO gets a larger font (18) than YES (14.25).
    designLabelButton(lbl_No, "NO", 3360, 1440, 1215, 450, Font{"Arial", 18, true});
    // Centred: 2400 + 1215/2 = 3007.5, half of the dialog's 6015.
    designLabelButton(lbl_Save, "SAVE", 2400, 1980, 1215, 300, Font{"Arial", 9.75f, true});
    lbl_Save.setVisible(false);
}

}  // namespace qlb
