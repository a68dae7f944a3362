#pragma once
#include "core/Dialog.h"

namespace qlb {

// The load dialog: reads the visiting and the home team's master data files
// into the team grids and hands them over to the lineup editor.
class LoadTeamsForm : public Dialog {
public:
    explicit LoadTeamsForm(Runtime& rt);
    Label lbl_LoadVisitor{*this, "lbl_LoadVisitor"}, lbl_LoadHome{*this, "lbl_LoadHome"};
    Label lbl_LoadedVisitor{*this, "lbl_LoadedVisitor"}, lbl_LoadedHome{*this, "lbl_LoadedHome"};
    Label lbl_SetLineups{*this, "lbl_SetLineups"};
    Label Label1{*this, "Label1"};  // close box "X"
};

}  // namespace qlb
