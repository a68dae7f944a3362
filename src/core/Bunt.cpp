/*
 * Builds the bunt dialog, with the raw-chance and roll labels starting at "0" and hidden.
 */
#include "core/Bunt.h"

namespace qlb {

Bunt::Bunt(Runtime& rt)
    : Dialog(rt, "Bunt", 4800, 3000), lbl_SuccessPctRaw(*this, "lbl_SuccessPctRaw"), lbl_genNum(*this, "lbl_genNum") {
    setCaption("Bunt");
    for (Label* l : {&lbl_SuccessPctRaw, &lbl_genNum}) {
        l->setCaption("0");
        l->setVisible(false);
    }
}

}  // namespace qlb
