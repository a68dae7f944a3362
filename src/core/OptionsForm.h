#pragma once
#include "core/Dialog.h"

namespace qlb {

// Display options of the field and the measured screen resolution.
class OptionsForm : public Dialog {
public:
    explicit OptionsForm(Runtime& rt);
    CheckBox Check1, Check2, Check3, Check4;
    Label Label2, Label3, Label4, Label5;
    Label lbl_ScreenRes;
    Label lbl_DefenseColor, lbl_OffenseColor;
    Label Label1;  // close box
};

}  // namespace qlb
