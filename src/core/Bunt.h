#pragma once
#include "core/Dialog.h"

namespace qlb {

// The bunt dialog. It stays loaded, hidden, after "GO for it": the swing
// reads its success chance and writes its roll into it.
class Bunt : public Dialog {
public:
    explicit Bunt(Runtime& rt);
    Label lbl_SuccessPctRaw;  // success chance, an unrounded fraction
    Label lbl_genNum;         // the swing's roll, thousandths
};

}  // namespace qlb
