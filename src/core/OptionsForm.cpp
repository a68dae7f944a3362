/*
 * Lays out the Options dialog: four check box rows with their captions, a screen resolution line,
 * two colour-change label buttons and a close box. The first two rows start ticked.
 */
#include "core/OptionsForm.h"

namespace qlb {

OptionsForm::OptionsForm(Runtime& rt)
    : Dialog(rt, "OptionsForm", 6015, 4815),
      Check1(*this, "Check1"), Check2(*this, "Check2"), Check3(*this, "Check3"), Check4(*this, "Check4"),
      Label2(*this, "Label2"), Label3(*this, "Label3"), Label4(*this, "Label4"), Label5(*this, "Label5"),
      lbl_ScreenRes(*this, "lbl_ScreenRes"), lbl_DefenseColor(*this, "lbl_DefenseColor"),
      lbl_OffenseColor(*this, "lbl_OffenseColor"), Label1(*this, "Label1") {
    setCaption("Options");
    const Font text{"Arial", 9.75f, true};
    CheckBox* boxes[] = {&Check1, &Check2, &Check3, &Check4};
    Label* texts[] = {&Label2, &Label3, &Label4, &Label5};
    const char* captions[] = {"Make defense labels transparent", "Make offense labels transparent",
                              "Turn on 'sticking' ball", "Make field dimension tools visible"};
    // Rows sit 480 twips apart, from 600 to 2040. Each box's caption starts 105 twips right of its
    // 255-twip box.
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setGeometry(480, 600 + i * 480, 255, 255);
        boxes[i]->setBackColor(colours::DarkGrey);
        texts[i]->setGeometry(840, 600 + i * 480, 4800, 300);
        texts[i]->setCaption(captions[i]);
        texts[i]->setFont(text);
        texts[i]->setBackColor(colours::DarkGrey);
        texts[i]->setForeColor(colours::White);
    }
    // Both label transparency options start ticked; the other two start as the CheckBox default.
    Check1.setValue(1);
    Check2.setValue(1);
    Label5.setToolTip("Makes controls such as the scoreboard, results ticker moveable");
    lbl_ScreenRes.setGeometry(480, 2640, 5055, 300);
    lbl_ScreenRes.setCaption("Screen Resolution");
    lbl_ScreenRes.setFont(Font{"Arial", 9.75f, false});
    lbl_ScreenRes.setBackColor(colours::DarkGrey);
    lbl_ScreenRes.setForeColor(colours::Yellow);
    designLabelButton(lbl_DefenseColor, "Change DEFENSE color", 480, 3240, 2415, 615, Font{"Arial", 12, true});
    designLabelButton(lbl_OffenseColor, "Change OFFENSE color", 3120, 3240, 2415, 615, Font{"Arial", 12, true});
    // The close box is placed from the form width, 6015, so it lands at the right edge.
    designCloseBox(Label1, 6015);
}

}  // namespace qlb
