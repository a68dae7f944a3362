#pragma once
#include <string>

namespace qlb {

class Game;
class Grid;

// Which lines a look-up accepts by their position cell (column 3).
enum class PositionTest { Pitching, NotPitching, Any };

// The first of rows 1..lastRow (never past the grid's end) whose name cell
// equals `name` exactly and whose position passes the test; 0: none.
int findPlayerRow(const Grid& grid, const std::string& name, int lastRow, PositionTest test);

// Selects a found line across its fields, scrolls it to the top, gives its
// grid the focus and hides the other grid's selection while it lacks it.
void showPlayerLine(Game& g, Grid& grid, int row, bool showWindow);

}  // namespace qlb
