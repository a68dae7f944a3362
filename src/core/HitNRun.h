#pragma once
#include "core/Dialog.h"

namespace qlb {

// The hit-and-run dialog. It stays loaded, hidden, after "GO for it" so that
// the swing can read its success figure.
class HitNRun : public Dialog {
public:
    explicit HitNRun(Runtime& rt);
    Label Label2;              // "HIT-N-RUN"
    Label Label1;              // the caption of the chance
    Label lbl_SuccessValue;    // the chance as shown, "#.000"
    Label lbl_GoForIt;         // "GO for it"
    Label lbl_BailOut;         // "EXIT"
    Label lbl_BatterSuccess;   // B, the batter's average
    Label lbl_PitcherSuccess;  // P, the average against the pitcher
    Label lbl_StealPct;        // S, the runner's steal rate ("" when not found)
    Label lbl_ManRunning;      // the runner
    Label lbl_SuccessPctRaw;   // success threshold, per mille, unrounded
};

}  // namespace qlb
