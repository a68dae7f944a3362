#pragma once
#include <any>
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
        // A bench comes back as the user left it: its entries, the one he
        // pressed and where he had scrolled it.
        struct Bench {
            std::vector<std::string> items;
            int selected, top;
        };
        Bench visitorBench, homeBench;
        std::string dataConfirm;
    };
    std::optional<TeamsBefore> teamsBefore;
    // They belong to the opening that took them, and go with it whenever
    // the window is put back (a fresh start puts it back unloaded).
    std::any ownState() const override { return teamsBefore; }
    void setOwnState(const std::any& state) override {
        teamsBefore = std::any_cast<const std::optional<TeamsBefore>&>(state);
    }
};

}  // namespace qlb
