// Row moves of the team grids and the header refreshes: procedures of the
// main window that no control, menu or other procedure starts.
#include <string>

#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// Swaps the player fields of two rows; the record number in column 0 stays
// with its row.
void swapRows(Grid& grid, int a, int b) {
    for (int c = 1; c <= grid.cols() - 1; ++c) {
        std::string upper = grid.textMatrix(a, c);
        grid.setTextMatrix(a, c, grid.textMatrix(b, c));
        grid.setTextMatrix(b, c, std::move(upper));
    }
}

// The selection follows the moved line across all fields and the grid takes
// the focus. A row past either end of the grid is a run-time error.
void follow(Grid& grid, int row) {
    grid.setRow(row);
    grid.setCol(grid.fixedCols());
    grid.setColSel(grid.cols() - 1);
    grid.setFocus();
}

void moveRowDown(Grid& grid) {
    const int r = grid.row();
    if (r < grid.rows() - 2) swapRows(grid, r, r + 1);
    follow(grid, grid.rowSel() + 1);
    if (grid.row() > 31) grid.setRow(31);
}

void moveRowUp(Grid& grid) {
    const int r = grid.row();
    if (r > 1) swapRows(grid, r, r - 1);
    follow(grid, grid.rowSel() - 1);
    if (grid.row() < 1) grid.setRow(1);
}

}  // namespace

void Grid1_MoveRowDown(Game& g) {
    guarded(g, "[ErrQLB001F-014]", [&] { moveRowDown(g.PlayerDataForm().MSFlexGrid1); });
}

void Grid2_MoveRowDown(Game& g) {
    guarded(g, "[ErrQLB001F-015]", [&] { moveRowDown(g.PlayerDataForm().MSFlexGrid2); });
}

void Move_Grid1_Row_Up(Game& g) {
    guarded(g, "[ErrQLB001F-103]", [&] { moveRowUp(g.PlayerDataForm().MSFlexGrid1); });
}

void Grid2_MoveRowUp(Game& g) {
    guarded(g, "[ErrQLB001F-016]", [&] { moveRowUp(g.PlayerDataForm().MSFlexGrid2); });
}

void Refresh_Grid1_Headers(Game& g) {
    guarded(g, "[ErrQLB001F-013]", [&] { Set_Headers(g); });
}

void Refresh_Grid2_Headers(Game& g) {
    guarded(g, "[ErrQLB001F-020]", [&] { Set_Headers2(g); });
}

}  // namespace qlb
