#pragma once
#include "core/Dialog.h"

namespace qlb {

// The intentional-walk dialog.
class BBForm : public Dialog {
public:
    explicit BBForm(Runtime& rt);
    Label Label1;       // "Issue an INTENTIONAL WALK?"
    Label Label2;       // "BB"
    Label lbl_GoForIt;  // "GO for it"
    Label lbl_BailOut;  // "EXIT"
};

}  // namespace qlb
