#pragma once
#include "core/Dialog.h"

namespace qlb {

// The steal dialog: the SAFE chance of the lone runner on first or second
// and the draw that decides his attempt.
class StealForm : public Dialog {
public:
    explicit StealForm(Runtime& rt);
    Label Label2;            // "STEAL A BASE"
    Label lbl_ManStealing;   // the runner
    Label Label1;            // "has a SAFE chance of:"
    Label lbl_StealPctRaw;   // the chance as shown, "#.000"
    Label lbl_StealPct;      // the chance the attempt uses, ".000"
    TextBox tb_RandNumSteal; // the draw, 1..1000
    Label lbl_AttemptSteal;  // "GO for it"
    Label lbl_DontSteal;     // "EXIT"
    // Set by the steal button while it loads the dialog to show it: only
    // that load draws the number of the attempt. The dialog centring keeps
    // a hidden instance loaded too, and its loads draw nothing.
    bool openingForSteal = false;
};

}  // namespace qlb
