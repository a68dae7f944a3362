// Innings pitched in the pitching columns of the box score: the stint of a
// pitcher who leaves the mound, and a row for every pitcher who takes it.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"

namespace qlb {
namespace {

constexpr int kPitcherName = 11;
constexpr int kInningsPitched = 17;

int rowNamed(const Grid& grid, const std::string& name) {
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.textMatrix(r, kPitcherName) == name) return r;
    return -1;
}

int appendRow(Grid& grid, const std::string& name) {
    grid.addItem("");
    int row = grid.rows() - 1;
    grid.setTextMatrix(row, kPitcherName, name);
    return row;
}

// Gives the current pitcher a row unless he has one: the first row with no
// pitcher, else a new row (and then he is the side's previous pitcher).
void addPitcher(const Label& current, Grid& grid, TextBox& previous) {
    const std::string name = current.caption();
    if (rowNamed(grid, name) >= 0) return;
    for (int r = 0; r < grid.rows(); ++r) {
        const std::string& cell = grid.textMatrix(r, kPitcherName);
        if (cell.empty() && cell != name) {
            grid.setTextMatrix(r, kPitcherName, name);
            return;
        }
    }
    appendRow(grid, name);
    previous.setText(name);
}

}  // namespace

void IP(Game& g, int team) {
    guarded(g, "[ErrQLB001F-138]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        auto& S = g.StatsForm();
        if (team != 1 && team != 2) return;
        const bool home = team == 2;
        // The mound drop has just named the pitcher who left as the side's
        // previous pitcher. The pitcher card is no guide: it still shows the
        // starter after a second change before the next batter, and the
        // fielding side's pitcher when the batting side changes.
        const std::string& name = (home ? P.tb_HomePreviousPitcher : P.tb_VisPreviousPitcher).text();
        Grid& grid = home ? S.grd_HomeStats : S.grd_VisStats;
        const TextBox& innings = home ? M.tb_InningsPitched_Home : M.tb_InningsPitched_Visitor;
        int row = rowNamed(grid, name);
        if (row < 0) row = appendRow(grid, name);
        grid.setTextMatrix(row, kInningsPitched, numberText(Val(innings.text())));
    });
}

void Add_Vis_Pitcher(Game& g) {
    guarded(g, "[ErrQLB001F-139]", [&] {
        auto& P = g.PlayerDataForm();
        addPitcher(P.lbl_VisPitcher, g.StatsForm().grd_VisStats, P.tb_VisPreviousPitcher);
    });
}

void Add_Home_Pitcher(Game& g) {
    guarded(g, "[ErrQLB001F-140]", [&] {
        auto& P = g.PlayerDataForm();
        addPitcher(P.lbl_HomePitcher, g.StatsForm().grd_HomeStats, P.tb_HomePreviousPitcher);
    });
}

}  // namespace qlb
