#include "core/MessageBoxes.h"

namespace qlb {

CustMsgBox::CustMsgBox(Runtime& rt) : Dialog(rt, "CustMsgBox", 6015, 2415), Label1(*this, "Label1"), Label2(*this, "Label2") {
    Label1.setGeometry(120, 960, 5775, 1215);
    Label1.setCaption("Custom message box");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 14.25f, false});
    Label1.setAlignment(Align::Center);
    Label2.setGeometry(5520, 120, 375, 255);
    Label2.setCaption("X");
    Label2.setBackColor(colours::ButtonFace);
    Label2.setFont(Font{"MS Sans Serif", 9.75f, true});
    Label2.setAlignment(Align::Center);
}

CustMsgBoxERR::CustMsgBoxERR(Runtime& rt)
    : Dialog(rt, "CustMsgBoxERR", 6015, 2415), Label1(*this, "Label1"), Label2(*this, "Label2") {
    Label1.setGeometry(480, 600, 5175, 1575);
    Label1.setCaption("Label1");
    Label1.setForeColor(colours::Yellow);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 12, false});
    Label1.setAlignment(Align::Left);
    Label2.setGeometry(5520, 120, 375, 255);
    Label2.setCaption("X");
    Label2.setBackColor(colours::ButtonFace);
    Label2.setFont(Font{"MS Sans Serif", 9.75f, true});
    Label2.setAlignment(Align::Center);
}

CustMsgBoxBinary::CustMsgBoxBinary(Runtime& rt)
    : Dialog(rt, "CustMsgBoxBinary", 6015, 2415), Label1(*this, "Label1"), lbl_Yes(*this, "lbl_Yes"), lbl_No(*this, "lbl_No") {
    Label1.setGeometry(120, 240, 5775, 975);
    Label1.setCaption("Label 1");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"@Arial Unicode MS", 14.25f, false});
    Label1.setAlignment(Align::Center);
    designLabelButton(lbl_Yes, "YES", 1560, 1440, 975, 330, Font{"Arial", 14.25f, true});
    designLabelButton(lbl_No, "NO", 3240, 1320, 1215, 450, Font{"Arial", 18, true});
}

}  // namespace qlb
