/*
 * Tests of the moves that swap a team grid's line with the line above or below it, of their errors
 * at the grid's ends, and of the header refreshes. number() fills a grid so that every cell shows
 * where it came from as "row.col", which lets a test see which rows traded places.
 */
#include "TeamsFixture.h"

namespace qlb {
namespace {

struct GridRows : TeamsTest {
    // A team grid with a distinct text in every field of rows 1..49.
    void number(Grid& grid) {
        // An empty team sets the grid's shape and column 0; the loop then overwrites every other
        // non-header cell.
        FillTeamGrid(grid, {});
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 1; c < grid.cols(); ++c) grid.setTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
    }
    static std::string origin(const Grid& grid, int row) { return grid.textMatrix(row, 1); }
};

// Each move with its grid: the swapped rows, where the current row ends.
TEST_F(GridRows, MovesSwapTheLineWithItsNeighbourAndTheSelectionFollows) {
    struct Case {
        void (*move)(Game&);
        bool home;
        int from;
        int swappedWith;  // 0: nothing swapped
        int rowAfter;
    };
    const Case cases[] = {
        {Grid1_MoveRowDown, false, 5, 6, 6},  {Grid2_MoveRowDown, true, 5, 6, 6},
        {Move_Grid1_Row_Up, false, 5, 4, 4},  {Grid2_MoveRowUp, true, 5, 4, 4},
        {Grid1_MoveRowDown, false, 47, 48, 31},  // below row 31 the current row comes back to 31
        {Grid1_MoveRowDown, false, 48, 0, 31},   // row 48 is never swapped with the last row
        {Move_Grid1_Row_Up, false, 1, 0, 1},     // the first player row stays, the row stays at 1
        {Grid2_MoveRowUp, true, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Grid& grid = c.home ? P.MSFlexGrid2 : P.MSFlexGrid1;
        Grid& other = c.home ? P.MSFlexGrid1 : P.MSFlexGrid2;
        number(grid);
        number(other);
        grid.setRow(c.from);
        // Column 5 is set so the test can show that every move resets the selection to columns 1
        // through 20.
        grid.setCol(5);
        c.move(g);
        if (c.swappedWith) {
            // Columns 1 and 20 show that the whole line moved, while column 0 stays with its row.
            EXPECT_EQ(origin(grid, c.swappedWith), std::to_string(c.from) + ".1");
            EXPECT_EQ(grid.textMatrix(c.swappedWith, 20), std::to_string(c.from) + ".20");
            EXPECT_EQ(origin(grid, c.from), std::to_string(c.swappedWith) + ".1");
            EXPECT_EQ(grid.textMatrix(c.swappedWith, 0), std::to_string(c.swappedWith));  // the record number stays
        } else {
            EXPECT_EQ(origin(grid, c.from), std::to_string(c.from) + ".1");
        }
        EXPECT_EQ(grid.row(), c.rowAfter);
        EXPECT_EQ(grid.col(), 1);
        EXPECT_EQ(grid.colSel(), 20);
        EXPECT_EQ(P.activeControl(), &grid);
        // The other grid is left as it was.
        EXPECT_EQ(origin(other, c.from), std::to_string(c.from) + ".1");
        EXPECT_TRUE(t.platform.messages.empty());
    }
}

TEST_F(GridRows, MovingPastAnEndOfTheGridIsAnError) {
    number(P.MSFlexGrid2);
    // Row 49 has no row below it: the move gives an error carrying its code, and the row stays in
    // place.
    P.MSFlexGrid2.setRow(49);
    Grid2_MoveRowDown(g);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("[ErrQLB001F-015]"), std::string::npos);
    EXPECT_EQ(origin(P.MSFlexGrid2, 49), "49.1");

    // Row 0 holds the headers, so moving it up gives an error with a code of its own.
    P.MSFlexGrid1.setRow(0);
    Move_Grid1_Row_Up(g);
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_NE(t.platform.messages[1].text.find("[ErrQLB001F-103]"), std::string::npos);
}

TEST_F(GridRows, HeaderRefreshesToggleOneGridEach) {
    // Batter_Headers gives both grids batter headers; each refresh then turns only its own grid to
    // pitcher headers, with FPCT in column 20.
    Batter_Headers(g);
    Refresh_Grid1_Headers(g);
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 1), "Pitcher");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 1), "Batter");
    Refresh_Grid2_Headers(g);
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 1), "Pitcher");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 1), "Pitcher");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 20), "FPCT");
}

}  // namespace
}  // namespace qlb
