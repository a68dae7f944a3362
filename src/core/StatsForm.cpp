#include "core/StatsForm.h"

namespace qlb {

StatsForm::StatsForm(Runtime& rt) : Dialog(rt, "StatsForm", 16215, 9615), Label1(*this, "Label1") {
    setCaption("Statistics");
    designCloseBox(Label1, 16215);
}

}  // namespace qlb
