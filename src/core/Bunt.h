#pragma once
#include "core/Dialog.h"

namespace qlb {

// The bunt dialog. It stays loaded, hidden, after "GO for it": the swing
// reads its success chance and writes its roll into it.
class Bunt : public Dialog {
public:
    explicit Bunt(Runtime& rt);
    Label Label2;              // "BUNT"
    Label Label1;              // the caption of the chance
    Label lbl_SuccessValue;    // the chance as shown, "#.000"
    Label lbl_GoForIt;         // "GO for it"
    Label lbl_BailOut;         // "EXIT"
    Label lbl_SuccessPctRaw;   // success chance, an unrounded fraction
    Label lbl_BatterSuccess;   // B, the batter's average
    Label lbl_PitcherSuccess;  // P, the average against the pitcher
    TextBox tb_running_eff;    // R, the batter's own steal rate
    Label lbl_genNum;          // the swing's roll, thousandths
    // Set by the bunt button while it loads the dialog to show it: only
    // that load gives the batter card the record the chance assumes. The
    // dialog centring reloads a hidden instance too, and those loads
    // change nothing the game keeps.
    bool openingForPlay = false;
};

}  // namespace qlb
