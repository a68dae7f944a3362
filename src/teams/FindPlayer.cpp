#include <algorithm>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"
#include "teams/TeamsInternal.h"
#include "ui/FormOnTop.h"

namespace qlb {

int findPlayerRow(const Grid& grid, const std::string& name, int lastRow, PositionTest test) {
    // A search ends at the grid's last row: after the new-game reset a grid
    // holds one row less than a loaded team, and a name that is not found
    // must change nothing.
    lastRow = std::min(lastRow, grid.rows() - 1);
    for (int r = 1; r <= lastRow; ++r) {
        if (grid.textMatrix(r, 1) != name) continue;
        const bool pitching = grid.textMatrix(r, 3) == "P";
        if (test == PositionTest::Pitching && !pitching) continue;
        if (test == PositionTest::NotPitching && pitching) continue;
        return r;
    }
    return 0;
}

void showPlayerLine(Game& g, Grid& grid, int row, bool showWindow) {
    auto& P = g.PlayerDataForm();
    Grid& other = &grid == &P.MSFlexGrid1 ? P.MSFlexGrid2 : P.MSFlexGrid1;
    if (showWindow) P.show();
    grid.setCol(1);
    grid.setRow(row);
    grid.setCol(grid.fixedCols());
    grid.setRow(row);
    grid.setColSel(grid.cols() - 1);
    grid.setTopRow(row);
    grid.setFocus();
    other.setHighLight(2);
}

namespace {

const std::string& findSelection(Game& g) { return g.Main().tb_FindSelection.text(); }

void currentPitcher(Game& g, Label& current, Grid& grid) {
    if (current.caption().empty()) return;
    Pitcher_Headers(g);
    if (int r = findPlayerRow(grid, findSelection(g), 49, PositionTest::Pitching)) showPlayerLine(g, grid, r, true);
}

// Lineup and bench look-ups find any line of the team that is not a
// pitching line; they work only in the shown window.
void batterLookUp(Game& g, Grid& grid) {
    if (!g.PlayerDataForm().isShown()) return;
    if (int r = findPlayerRow(grid, findSelection(g), 49, PositionTest::NotPitching)) {
        Batter_Headers(g);
        showPlayerLine(g, grid, r, false);
    }
}

}  // namespace

void Return_CurrentVisPitcher(Game& g) {
    guarded(g, "[ErrQLB001F-031]", [&] {
        auto& P = g.PlayerDataForm();
        currentPitcher(g, P.lbl_VisPitcher, P.MSFlexGrid1);
    });
}

void Return_CurrentHomePitcher(Game& g) {
    guarded(g, "[ErrQLB001F-032]", [&] {
        auto& P = g.PlayerDataForm();
        currentPitcher(g, P.lbl_HomePitcher, P.MSFlexGrid2);
    });
}

void PositionPlayerData(Game& g) {
    guarded(g, "[ErrQLB001F-033]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        Keep_Form_On_Top(P, true);
        // Only between plate appearances, with nothing of the last play
        // still to happen: a play may disable the window under the user.
        if (!M.lbl_Command3.enabled() || M.lbl_Command1.enabled()) return;
        if (!PlayerDataMayShow(g)) return;
        const double atBat = Val(M.tb_AtBat.text());
        if (atBat != 1 && atBat != 2) return;
        Grid& grid = atBat == 2 ? P.MSFlexGrid1 : P.MSFlexGrid2;  // the fielding team's
        for (PositionTest test : {PositionTest::Pitching, PositionTest::Any}) {
            Batter_Headers(g);
            if (int r = findPlayerRow(grid, findSelection(g), 32, test)) {
                showPlayerLine(g, grid, r, true);
                return;
            }
        }
    });
}

// The visitors' grid is searched first, whichever pitcher list was used.
void Return_PitcherData(Game& g) {
    guarded(g, "[ErrQLB001F-034]", [&] {
        auto& P = g.PlayerDataForm();
        if (!P.Option1.value() && !P.Option2.value()) return;
        for (Grid* grid : {&P.MSFlexGrid1, &P.MSFlexGrid2}) {
            if (int r = findPlayerRow(*grid, findSelection(g), 49, PositionTest::Pitching)) {
                Pitcher_Headers(g);
                showPlayerLine(g, *grid, r, false);
                return;
            }
        }
    });
}

void Return_VisitorLineupData(Game& g) {
    guarded(g, "[ErrQLB001F-035]", [&] { batterLookUp(g, g.PlayerDataForm().MSFlexGrid1); });
}

void Return_VisitorRosterData(Game& g) {
    guarded(g, "[ErrQLB001F-036]", [&] { batterLookUp(g, g.PlayerDataForm().MSFlexGrid1); });
}

void Return_HomeLineupData(Game& g) {
    guarded(g, "[ErrQLB001F-037]", [&] { batterLookUp(g, g.PlayerDataForm().MSFlexGrid2); });
}

void Return_HomeRosterData(Game& g) {
    guarded(g, "[ErrQLB001F-038]", [&] { batterLookUp(g, g.PlayerDataForm().MSFlexGrid2); });
}

}  // namespace qlb
