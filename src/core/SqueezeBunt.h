#pragma once
#include "core/Dialog.h"

namespace qlb {

// The squeeze-bunt dialog. It stays loaded, hidden, after "GO for it": the
// swing reads its shown success chance and writes its roll into it.
class SqueezeBunt : public Dialog {
public:
    explicit SqueezeBunt(Runtime& rt);
    Label lbl_SuccessValue;  // success chance as shown, "#.000"
    Label lbl_genNum;        // the swing's roll, thousandths
};

}  // namespace qlb
