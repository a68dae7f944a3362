#pragma once
#include "core/Dialog.h"

namespace qlb {

// The statistics window: the box score and the line score.
class StatsForm : public Dialog {
public:
    explicit StatsForm(Runtime& rt);
    Label Label1;  // close box
};

}  // namespace qlb
