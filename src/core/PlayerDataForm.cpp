#include "core/PlayerDataForm.h"

namespace qlb {

PlayerDataForm::PlayerDataForm(Runtime& rt)
    : Form(rt, "PlayerDataForm", "Player Data"), MSFlexGrid1(*this, "MSFlexGrid1", 50, 21),
      MSFlexGrid2(*this, "MSFlexGrid2", 50, 21) {
    designGeometry(0, 0, 21210, 13470);
    setBackColor(colours::DarkGrey);
    MSFlexGrid1.setGeometry(120, 480, 20900, 2800);
    MSFlexGrid2.setGeometry(120, 3600, 20900, 2800);
}

}  // namespace qlb
