#pragma once
#include "core/Dialog.h"

namespace qlb {

// The hit-and-run dialog. It stays loaded, hidden, after "GO for it" so that
// the swing can read its success figure.
class HitNRun : public Dialog {
public:
    explicit HitNRun(Runtime& rt);
    Label lbl_SuccessPctRaw;  // success threshold, per mille
};

}  // namespace qlb
