#include "core/HitNRun.h"

namespace qlb {

HitNRun::HitNRun(Runtime& rt) : Dialog(rt, "HitNRun", 4800, 3000), lbl_SuccessPctRaw(*this, "lbl_SuccessPctRaw") {
    setCaption("Hit & Run");
    lbl_SuccessPctRaw.setCaption("0");
    lbl_SuccessPctRaw.setVisible(false);
}

}  // namespace qlb
