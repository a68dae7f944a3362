/*
 * Fills the player-data editor's lists and team captions from the two team grids, and refreshes
 * headers and highlights as the grids are used. Load_Home reads the home grid (MSFlexGrid2) and
 * Load_Visitor the visitors' grid (MSFlexGrid1). Each takes the team name from row 1, column 2,
 * for the editor, the stats form's box score and the main window, then builds the lineup and
 * pitcher lists. The form load runs both loaders after Check1_DoStuff and Check2_DoStuff.
 */
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"
#include "ui/FormOnTop.h"
#include "ui/Options.h"

namespace qlb {
namespace {

// Once the starting pitchers are set the lists belong to the editor: the
// loaders leave them alone until the window is loaded anew.
bool pitchersSet(Game& g) { return Val(g.PlayerDataForm().tb_Initialize.text()) == 1; }

// The default batting order: the non-pitcher lines among the first nine.
void fillLineup(ListBox& lineup, const Grid& grid) {
    // Only rows 1 to 9 are read, and a pitcher's line among them is skipped. The list is not
    // cleared here: both loaders clear it before calling.
    for (int r = 1; r <= 9; ++r)
        if (grid.textMatrix(r, 3) != "P") lineup.addItem(grid.textMatrix(r, 1) + "_" + grid.textMatrix(r, 3));
}

void fillPitchers(ListBox& pitchers, const Grid& grid) {
    pitchers.clear();
    // Unlike the lineup, every row below the fixed one is searched, so a pitcher anywhere in the
    // 49 lines is listed. Clearing first keeps a reload from doubling the entries.
    for (int r = 1; r <= grid.rows() - 1; ++r)
        if (grid.textMatrix(r, 3) == "P") pitchers.addItem(grid.textMatrix(r, 1) + "_P");
}

}  // namespace

void PlayerDataForm_Form_Load(Game& g) {
    guarded(g, "[ErrQLB008F-033]", [&] {
        auto& P = g.PlayerDataForm();
        Check1_DoStuff(g);
        Check2_DoStuff(g);
        Load_Home(g);
        Load_Visitor(g);
        for (Grid* grid : {&P.MSFlexGrid1, &P.MSFlexGrid2}) grid->setFont(Font{"Arial", 8.25f, false});
        Keep_Form_On_Top(P, true);
        P.move(225, 2400);
        // An index of -1 leaves no entry of any of the four lists selected.
        for (ListBox* l : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster})
            l->setListIndex(-1);
    });
}

void Load_Home(Game& g) {
    guarded(g, "[ErrQLB008F-034]", [&] {
        if (pitchersSet(g)) return;
        auto& P = g.PlayerDataForm();
        auto& S = g.StatsForm();
        const Grid& grid = P.MSFlexGrid2;
        P.lb_Team2Players.clear();
        P.lbl_TeamName2.setCaption(grid.textMatrix(1, 2));
        S.lbl_HomeTeam.setCaption(grid.textMatrix(1, 2));
        // In the box score, row 2 is the home team and row 1 the visitors.
        S.grd_BoxScore.setTextMatrix(2, 0, S.lbl_HomeTeam.caption());
        S.lbl_HomeTeamPitch.setCaption(S.lbl_HomeTeam.caption());
        fillLineup(P.lb_Team2Players, grid);
        fillPitchers(P.lb_HomePitchers, grid);
        const std::string& name = P.lbl_TeamName2.caption();
        // An empty grid gives an empty name, and the main window keeps its earlier captions.
        if (!name.empty()) {
            g.Main().lbl_HomeTeam.setCaption(name);
            P.lbl_HomeTeam2.setCaption(name);
        }
    });
}

void Load_Visitor(Game& g) {
    guarded(g, "[ErrQLB008F-035]", [&] {
        if (pitchersSet(g)) return;
        auto& P = g.PlayerDataForm();
        auto& S = g.StatsForm();
        const Grid& grid = P.MSFlexGrid1;
        P.lb_Team1Players.clear();
        fillPitchers(P.lb_VisPitchers, grid);
        P.lbl_TeamName1.setCaption(grid.textMatrix(1, 2));
        S.lbl_VisTeam.setCaption(grid.textMatrix(1, 2));
        S.grd_BoxScore.setTextMatrix(1, 0, S.lbl_VisTeam.caption());
        S.lbl_VisTeamPitch.setCaption(S.lbl_VisTeam.caption());
        fillLineup(P.lb_Team1Players, grid);
        const std::string& name = P.lbl_TeamName1.caption();
        if (!name.empty()) {
            // The visitors bat first: theirs is the at-bat mark.
            g.Main().lbl_VisitorTeam.setCaption("*" + name);
            P.lbl_VisitorTeam2.setCaption("*" + name);
        }
    });
}

void lbl_Toggle1_Click(Game& g) {
    guarded(g, "[ErrQLB008F-070]", [&] { Set_Headers(g); });
}

void lbl_Toggle2_Click(Game& g) {
    guarded(g, "[ErrQLB008F-074]", [&] { Set_Headers2(g); });
}

// Using one grid hides the other grid's selection while it lacks the focus.
void MSFlexGrid1_Notify(Game& g) {
    guarded(g, "[ErrQLB008F-079]", [&] { g.PlayerDataForm().MSFlexGrid2.setHighLight(2); });
}

void MSFlexGrid2_Notify(Game& g) {
    guarded(g, "[ErrQLB008F-080]", [&] { g.PlayerDataForm().MSFlexGrid1.setHighLight(2); });
}

}  // namespace qlb
