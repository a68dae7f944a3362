#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "forms/Grid.h"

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

    // The teams as this opening found them, taken at its first load: a
    // dialog closed without the hand-over puts them back, so the editor's
    // lists never stand beside grids of other teams.
    struct TeamsBefore {
        Grid::Data visitorGrid, homeGrid;
        std::vector<std::string> visitorBench, homeBench;
        std::string dataConfirm;
    };
    std::optional<TeamsBefore> teamsBefore;
};

}  // namespace qlb
