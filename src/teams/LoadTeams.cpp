#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

constexpr const char* kTeamFileFilter = "Comma-delim Files (*.csv)|*.csv| Text Files (*.txt)|*.txt";

constexpr const char* kBadExtension =
    "Improper or missing player extension found in one or both master data files. Check master data file for "
    "these teams and correct the error. Valid player extensions are: P, Pi, C, 1B, 2B, 3B, SS, LF, CF, RF, DH";

LoadTeamsForm::TeamsBefore::Bench benchOf(const ListBox& bench) {
    return {bench.items(), bench.listIndex(), bench.topIndex()};
}

struct TeamLoad {
    Grid PlayerDataForm::*grid;
    ListBox PlayerDataForm::*bench;
    Label LoadTeamsForm::*loaded;
    bool visitors;
};

// Reads one team's file into its grid and bench. The file is read whole
// before anything is replaced, so a file that cannot be read leaves the
// team as it was (the error box of the load reports it).
void loadTeam(Game& g, const TeamLoad& team) {
    auto& M = g.Main();
    FileDialogRequest request;
    request.filter = kTeamFileFilter;
    if (team.visitors) M.CommonDialog1_InitDir = (g.platform().programFolder() / "teams").string();
    request.initialDir = M.CommonDialog1_InitDir;
    auto file = g.platform().openFile(request);
    if (!file) return;  // a cancel ends the load quietly
    const auto lines = ReadMasterDataFile(*file);

    auto& P = g.PlayerDataForm();
    auto& D = g.LoadTeamsForm();
    if (!D.teamsBefore)
        D.teamsBefore = LoadTeamsForm::TeamsBefore{P.MSFlexGrid1.contents(), P.MSFlexGrid2.contents(),
                                                   benchOf(P.lb_Team1Roster), benchOf(P.lb_Team2Roster),
                                                   M.lbl_DataConfirm.caption()};
    Grid& grid = P.*team.grid;
    FillTeamGrid(grid, lines);
    if (team.visitors && !grid.textMatrix(21, 1).empty())
        M.lbl_DataConfirm.setCaption(numberText(Val(M.lbl_DataConfirm.caption()) + 1));

    Label& loaded = D.*team.loaded;
    loaded.setVisible(true);
    loaded.setCaption(grid.textMatrix(1, 2));

    // The bench: lines 10 to 32 that are neither pitchers nor without a
    // position. Emptied first, so a second load does not keep the first's.
    ListBox& bench = P.*team.bench;
    bench.clear();
    for (int r = 10; r <= 32; ++r) {
        const std::string& pos = grid.textMatrix(r, 3);
        if (pos != "P" && !pos.empty()) bench.addItem(grid.textMatrix(r, 1) + "_" + pos);
    }

    if (D.lbl_LoadedVisitor.visible() && D.lbl_LoadedHome.visible()) D.lbl_SetLineups.setVisible(true);
}

bool validExtension(const std::string& pos) {
    for (const char* ext : {"P", "Pi", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"})
        if (pos == ext) return true;
    return false;
}

// A row is checked when it holds a player line: name, team and position.
bool rowPasses(const Grid& grid, int r) {
    const std::string& pos = grid.textMatrix(r, 3);
    if (grid.textMatrix(r, 1).empty() || grid.textMatrix(r, 2).empty() || pos.empty()) return true;
    return validExtension(pos);
}

void fill(ListBox& list, const std::vector<std::string>& items) {
    list.clear();
    for (const std::string& item : items) list.addItem(item);
}

// The user's press made the selection and ran its click then: putting it
// back runs no click again.
void putBack(ListBox& list, const LoadTeamsForm::TeamsBefore::Bench& bench) {
    fill(list, bench.items);
    list.selectWithoutClick(bench.selected);
    list.setTopIndex(bench.top);
}

// A new set-up starts from a clean editor, as the new-game reset leaves it,
// holding only what this opening's loads filled: the grids and the benches.
// Nothing of an earlier set-up stays: no answer to the pitchers-bat question,
// no starters, no open lists. The park's name is not the teams': it stays
// with the park on the screen, which a game saved later names.
void cleanEditorForNewTeams(Game& g) {
    auto& P = g.PlayerDataForm();
    const Grid::Data visitors = P.MSFlexGrid1.contents(), home = P.MSFlexGrid2.contents();
    const std::vector<std::string> visitorBench = P.lb_Team1Roster.items(), homeBench = P.lb_Team2Roster.items();
    const std::string park = P.lbl_BallparkPathPart2.caption();
    P.unload();
    P.load();
    P.lbl_BallparkPathPart2.setCaption(park);
    P.MSFlexGrid1.setContents(visitors);
    P.MSFlexGrid2.setContents(home);
    fill(P.lb_Team1Roster, visitorBench);
    fill(P.lb_Team2Roster, homeBench);
    // The earlier starters go with them: no play panel without pitchers, and
    // no box-score rows for pitchers of teams that no longer play.
    g.Main().pbx_Controls.setEnabled(false);
    g.StatsForm().unload();
    g.StatsForm().load();
}

}  // namespace

void lbl_LoadVisitor_Click(Game& g) {
    guarded(g, "[ErrQLB003F-005]", [&] {
        loadTeam(g, {&PlayerDataForm::MSFlexGrid1, &PlayerDataForm::lb_Team1Roster, &LoadTeamsForm::lbl_LoadedVisitor,
                     true});
    });
}

void lbl_LoadHome_Click(Game& g) {
    guarded(g, "[ErrQLB003F-001]", [&] {
        loadTeam(g, {&PlayerDataForm::MSFlexGrid2, &PlayerDataForm::lb_Team2Roster, &LoadTeamsForm::lbl_LoadedHome,
                     false});
    });
}

void lbl_SetLineups_Click(Game& g) {
    guarded(g, "[ErrQLB003F-004]", [&] {
        // The teams loaded now are the game's: closing keeps them.
        g.LoadTeamsForm().teamsBefore.reset();
        cleanEditorForNewTeams(g);
        auto& P = g.PlayerDataForm();
        Load_Home(g);
        Load_Visitor(g);
        g.LoadTeamsForm().unload();
        // Every row of both grids is checked before anything is shown.
        bool sound = true;
        for (int r = 1; r <= 49 && sound; ++r)
            sound = rowPasses(P.MSFlexGrid1, r) && rowPasses(P.MSFlexGrid2, r);
        if (!sound) {
            ShowCustMsgBoxERR(g, kBadExtension);
            Center_Forms(g, g.LoadTeamsForm(), g.Main());
            Discard_New(g);
            return;
        }
        Batter_Headers(g);
        P.show();
    });
}

void LoadTeamsForm_Form_Unload(Game& g) {
    auto& D = g.LoadTeamsForm();
    if (!D.teamsBefore) return;
    const LoadTeamsForm::TeamsBefore before = std::move(*D.teamsBefore);
    D.teamsBefore.reset();
    auto& P = g.PlayerDataForm();
    P.MSFlexGrid1.setContents(before.visitorGrid);
    P.MSFlexGrid2.setContents(before.homeGrid);
    putBack(P.lb_Team1Roster, before.visitorBench);
    putBack(P.lb_Team2Roster, before.homeBench);
    g.Main().lbl_DataConfirm.setCaption(before.dataConfirm);
}

// The close box closes the dialog at the press already.
void LoadTeamsForm_Label1_MouseDown(Game& g) {
    guarded(g, "[ErrQLB003F-017]", [&] {
        g.LoadTeamsForm().Label1.setBackColor(colours::ButtonFace);
        g.LoadTeamsForm().unload();
    });
}

void LoadTeamsForm_Label1_Click(Game& g) {
    guarded(g, "[ErrQLB003F-008]", [&] {
        g.LoadTeamsForm().Label1.setBackColor(colours::ButtonFace);
        g.LoadTeamsForm().unload();
    });
}

}  // namespace qlb
