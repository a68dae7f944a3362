#pragma once
#include "core/Dialog.h"

namespace qlb {

// The squeeze-bunt dialog. It stays loaded, hidden, after "GO for it": the
// swing reads its shown success chance and writes its roll into it.
class SqueezeBunt : public Dialog {
public:
    explicit SqueezeBunt(Runtime& rt);
    Label Label2;              // "SQUEEZE BUNT"
    Label Label1;              // the caption of the chance
    Label lbl_SuccessValue;    // success chance as shown, "#.000"
    Label lbl_GoForIt;         // "GO for it"
    Label lbl_BailOut;         // "EXIT"
    Label lbl_SuccessPctRaw;   // (B + P) / 2
    Label lbl_BatterSuccess;   // B, the batter's average
    Label lbl_PitcherSuccess;  // P, the average against the pitcher
    Label lbl_running;         // the steal rate of the runner on third
    Label lbl_genNum;          // the swing's roll, thousandths
    // Set by the squeeze button while it loads the dialog to show it: only
    // that load names the runner in tb_ManRunning. The dialog centring
    // reloads a hidden instance too, and those loads change nothing the
    // game keeps.
    bool openingForPlay = false;
};

}  // namespace qlb
