#pragma once
#include "core/Dialog.h"

namespace qlb {

// "Are you sure you are finished with this game?": YES throws the game away
// (box score included), NO keeps it.
class DiscardGameForm : public Dialog {
public:
    explicit DiscardGameForm(Runtime& rt);
    Label Label1;
    Label lbl_Yes, lbl_No;
    Label lbl_Save;  // hidden: nothing shows it
};

}  // namespace qlb
