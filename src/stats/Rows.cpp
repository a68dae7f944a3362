// The box-score row rule shared by every posting, and the columns the
// postings count in.
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "stats/StatsGrid.h"
#include "stats/Stats.h"

namespace qlb {

// Row 0 is searched too, so a name equal to a title such as "VIS_Player" matches the title row.
int rowNamed(const Grid& grid, int keyColumn, const std::string& name) {
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.textMatrix(r, keyColumn) == name) return r;
    return -1;
}

int appendStatsRow(Grid& grid, int keyColumn, const std::string& name) {
    grid.addItem("");
    const int row = grid.rows() - 1;
    grid.setTextMatrix(row, keyColumn, name);
    return row;
}

// The name is looked up first so a player already listed never gets a second row. Otherwise an
// empty key cell is reused: a row made for a batter in column 1 can take a pitcher in column 11.
int FindStatsRow(Grid& grid, int keyColumn, const std::string& name) {
    if (int row = rowNamed(grid, keyColumn, name); row >= 0) return row;
    for (int r = 0; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, keyColumn).empty()) {
            grid.setTextMatrix(r, keyColumn, name);
            return r;
        }
    }
    return appendStatsRow(grid, keyColumn, name);
}

int findOrAppendStatsRow(Grid& grid, int keyColumn, const std::string& name) {
    if (int row = rowNamed(grid, keyColumn, name); row >= 0) return row;
    return appendStatsRow(grid, keyColumn, name);
}

void IncrementStatsCell(Grid& grid, int row, int column) {
    grid.setTextMatrix(row, column, numberText(Val(grid.textMatrix(row, column)) + 1));
}

}  // namespace qlb
