#include "core/SqueezeBunt.h"

namespace qlb {

SqueezeBunt::SqueezeBunt(Runtime& rt)
    : Dialog(rt, "SqueezeBunt", 4800, 3000), lbl_SuccessValue(*this, "lbl_SuccessValue"), lbl_genNum(*this, "lbl_genNum") {
    setCaption("Squeeze Bunt");
    lbl_SuccessValue.setCaption("0");
    lbl_genNum.setCaption("0");
    lbl_genNum.setVisible(false);
}

}  // namespace qlb
