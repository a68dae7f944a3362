/*
 * Lays out the About box on a 6135 by 4620 form. The icon is at the top left, with title, version,
 * description and link stacked in a column at left 1050. The grey disclaimer is below, and OK and
 * System Info are on the right.
 */
#include "core/frmAbout.h"

namespace qlb {

frmAbout::frmAbout(Runtime& rt)
    : Form(rt, "frmAbout", "About"), picIcon(*this, "picIcon"), lblTitle(*this, "lblTitle"),
      lblVersion(*this, "lblVersion"), lblDescription(*this, "lblDescription"),
      lblDisclaimer(*this, "lblDisclaimer"), Label1(*this, "Label1"), cmdOK(*this, "cmdOK"),
      cmdSysInfo(*this, "cmdSysInfo") {
    designGeometry(0, 0, 6135, 4620);
    picIcon.setGeometry(240, 240, 540, 540);
    lblTitle.setGeometry(1050, 240, 4845, 480);
    lblTitle.setFont(Font{"Arial", 14.25f, true});
    lblVersion.setGeometry(1050, 780, 4845, 225);
    lblDescription.setGeometry(1050, 1125, 4845, 1500);
    Label1.setGeometry(1050, 2700, 4845, 255);
    // The link label shows the product web address constant in blue.
    Label1.setCaption(kProductWebAddress);
    Label1.setForeColor(colours::Blue);
    Label1.setFont(Font{"MS Sans Serif", 8.25f, false, false, true});
    lblDisclaimer.setGeometry(255, 3120, 3870, 1200);
    lblDisclaimer.setCaption(
        "This program is provided as is, without warranty of any kind. The teams and players of the "
        "sample files are invented; statistics of real players remain the property of their owners.");
    // The grey rgb(0x80, 0x80, 0x80) sets the disclaimer apart from the black text above it.
    lblDisclaimer.setForeColor(rgb(0x80, 0x80, 0x80));
    cmdOK.setGeometry(4560, 3240, 1335, 375);
    cmdOK.setCaption("OK");
    cmdSysInfo.setGeometry(4560, 3780, 1335, 375);
    cmdSysInfo.setCaption("&System Info...");
    // OK is both the default and the cancel button, so the box closes the same way whichever of
    // the two is used.
    defaultButton = &cmdOK;
    cancelButton = &cmdOK;
}

}  // namespace qlb
