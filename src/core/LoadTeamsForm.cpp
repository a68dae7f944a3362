/*
 * Lays out the load dialog: two load buttons side by side, a hidden "LOADED" badge above each, a
 * hidden lineup button across the foot, and the close box.
 */
#include "core/LoadTeamsForm.h"

namespace qlb {

LoadTeamsForm::LoadTeamsForm(Runtime& rt) : Dialog(rt, "LoadTeamsForm", 6015, 3495) {
    setCaption("Load Teams");
    const Font button{"Arial", 11.25f, true};
    const Font loaded{"Arial", 8.25f, true};
    designLabelButton(lbl_LoadVisitor, "Load VISITOR Team", 360, 1080, 2520, 450, button);
    designLabelButton(lbl_LoadHome, "Load HOME Team", 3135, 1080, 2520, 450, button);
    // The two badges share every setting except their left edge, which matches the load button
    // under each (360 and 3135); both start hidden.
    for (auto [label, left] : {std::pair{&lbl_LoadedVisitor, 360.f}, std::pair{&lbl_LoadedHome, 3135.f}}) {
        label->setGeometry(left, 720, 2520, 285);
        label->setCaption("LOADED");
        label->setFont(loaded);
        label->setForeColor(colours::White);
        label->setBackColor(colours::DarkGrey);
        label->setAlignment(Align::Center);
        label->setVisible(false);
    }
    designLabelButton(lbl_SetLineups, "Set Pitchers/Lineups", 360, 2160, 5295, 600, Font{"Arial", 15.75f, true});
    lbl_SetLineups.setVisible(false);
    // The close box is given 6015, the same width this dialog was built with.
    designCloseBox(Label1, 6015);
}

}  // namespace qlb
