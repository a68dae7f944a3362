/*
 * Checks the box score grids: their empty layout, the row rule that finds a player's row by a key
 * column, and the tallies that turn one plate-appearance result into counts in grd_VisStats,
 * grd_HomeStats and the line score grd_BoxScore. Each test sets a result and the cards, calls one
 * tally routine, then reads cells back as text. In both team grids column 1 keys a batter and
 * column 11 a pitcher, so one row can hold either name or both.
 */
#include "StatsFixture.h"

using namespace qlb;

TEST_F(StatsTest, WindowLaysOutAnEmptyBoxScore) {
    EXPECT_EQ(S.caption(), "Batting/Pitching statistics");
    // Both team grids share one layout of 18 columns: batter counts lie between the batter key in
    // column 1 and the pitcher key in column 11, and pitcher counts follow it up to innings
    // pitched in column 17.
    for (Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats}) {
        EXPECT_EQ(grid->rows(), 1);
        EXPECT_EQ(grid->cols(), 18);
        // The corner stays empty until ShowStatistics writes the team names there.
        EXPECT_EQ(cell(*grid, 0, 0), "");
        EXPECT_EQ(cell(*grid, 0, 10), "AB");
        EXPECT_EQ(cell(*grid, 0, 16), "R");
        EXPECT_EQ(grid->colWidth(0), 950);
        EXPECT_EQ(grid->colWidth(11), 2000);
        EXPECT_EQ(grid->colWidth(17), 500);
    }
    EXPECT_EQ(cell(S.grd_VisStats, 0, 1), "VIS_Player");
    EXPECT_EQ(cell(S.grd_HomeStats, 0, 11), "HOME_Pitcher");
    const Grid& line = S.grd_BoxScore;
    // There are 24 columns: the team name, innings 1 to 20, then R, H and E in columns 21 to 23.
    EXPECT_EQ(line.rows(), 3);
    EXPECT_EQ(line.cols(), 24);
    EXPECT_EQ(cell(line, 0, 20), "20");
    EXPECT_EQ(cell(line, 0, 23), "E");
    for (int row : {1, 2}) {
        EXPECT_EQ(cell(line, row, 0), "");
        EXPECT_EQ(cell(line, row, 1), "");
        // R, H and E start at "0" while every inning cell is still empty, since the zero fill
        // writes an inning only as its half closes.
        for (int c = 21; c <= 23; ++c) EXPECT_EQ(cell(line, row, c), "0");
    }
    EXPECT_EQ(line.colWidth(9), 350);
    // Extra-inning columns start at width 0, as columns 10 and 20 show here, and open only when
    // play reaches them.
    EXPECT_EQ(line.colWidth(10), 0);
    EXPECT_EQ(line.colWidth(20), 0);
    EXPECT_EQ(line.colAlignment(22), 3);
}

TEST_F(StatsTest, CloseBoxHidesTheWindowAndKeepsItsCounts) {
    // Disabled first, so that the check below shows the close turned cmd_GO back on.
    M.cmd_GO.setEnabled(false);
    S.grd_VisStats.addItem("");
    S.grd_VisStats.setTextMatrix(1, 2, "4");
    S.show();
    S.Label1.Click();
    EXPECT_FALSE(S.isShown());
    EXPECT_TRUE(M.cmd_GO.enabled());
    // Closing only hides the window: the count written before it is still in the grid.
    EXPECT_EQ(cell(S.grd_VisStats, 1, 2), "4");
}

TEST_F(StatsTest, ShowingFromTheSelectorPutsTheTeamNamesInTheCorners) {
    S.lbl_VisTeam.setCaption("Brindlemoor");
    S.lbl_HomeTeam.setCaption("Quillembury");
    ShowStatistics(g);  // the platform closes the modal window at once
    EXPECT_EQ(t.platform.modalsShown.back(), "StatsForm");
    EXPECT_EQ(cell(S.grd_VisStats, 0, 0), "Brindlemoor");
    EXPECT_EQ(cell(S.grd_HomeStats, 0, 0), "Quillembury");
}

TEST_F(StatsTest, RowRuleFindsByNameThenTakesTheFirstEmptyKeyThenAppends) {
    Grid& grid = S.grd_VisStats;
    EXPECT_EQ(FindStatsRow(grid, 11, "Pitcher A"), 1);  // appended after the title row
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(FindStatsRow(grid, 1, "Batter A"), 1);  // the pitcher's row has an empty batter key
    // Batter B has no matching row and finds no empty column-1 key, so a third row is appended and
    // returned as row 2.
    EXPECT_EQ(FindStatsRow(grid, 1, "Batter B"), 2);
    grid.setTextMatrix(1, 1, "");
    // Row 2 is still found although row 1 now has an empty key above it, because every row is
    // searched for the name before an empty key is taken.
    EXPECT_EQ(FindStatsRow(grid, 1, "Batter B"), 2) << "a listed player is found below an empty key";
    EXPECT_EQ(FindStatsRow(grid, 1, "batter b"), 1) << "names compare with letter case";
    // The lowercase name took the empty row 1 rather than a new row, so the grid stays at 3 rows.
    EXPECT_EQ(grid.rows(), 3);
    grid.setTextMatrix(2, 4, "9");
    // IncrementStatsCell adds one to the cell's number and counts an empty cell as zero: "9" gives
    // "10", and "" gives "1".
    IncrementStatsCell(grid, 2, 4);
    IncrementStatsCell(grid, 2, 5);
    EXPECT_EQ(cell(grid, 2, 4), "10");
    EXPECT_EQ(cell(grid, 2, 5), "1");
}

TEST_F(StatsTest, BattingTallyCountsTheResultWordAndTheVisitorsHits) {
    struct Case {
        const char* word;
        int column;
        bool hit;
    };
    // A column of -1 marks a word that no batting column counts; only the four hit words raise the
    // hit totals.
    const Case cases[] = {{"K", 2, false},      {"BB", 3, false},     {"Single", 4, true},
                          {"Double", 5, true},  {"Triple", 6, true},  {"HOME RUN!", 7, true},
                          {"Flyball", -1, false}, {"Groundball", -1, false}, {"", -1, false}};
    cards("Vee Batter", "Home Arm", "1");
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        result(c.word);
        // Every case goes to the same batter, so all counts land in row 1 and each counted column
        // ends at "1".
        AddBatterStat(g);
        if (c.hit) ++hits;
        if (c.column > 0) {
            EXPECT_EQ(cell(S.grd_VisStats, 1, c.column), "1");
        }
        // The visitors' hit label and the H cell of the visitors' line (row 1, column 22) both
        // keep a running total over the cases so far, so after HOME RUN! both read "4".
        EXPECT_EQ(M.lbl_VisHit.caption(), std::to_string(hits));
        EXPECT_EQ(cell(S.grd_BoxScore, 1, 22), std::to_string(hits));
    }
    EXPECT_EQ(S.grd_VisStats.rows(), 2);
    EXPECT_EQ(cell(S.grd_VisStats, 1, 10), "") << "at-bats are posted elsewhere";

    cards("Home Batter", "Vis Arm", "2");
    result("Double");
    AddBatterStat(g);
    // The home batter's double is counted in column 5 of grd_HomeStats, just as the visitors' own
    // double is.
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 5), "1");
    EXPECT_EQ(M.lbl_HomeHit.caption(), "0") << "home hits come through the pitching tally";
}

TEST_F(StatsTest, PitchingTallyChargesTheFieldingTeamsPitcher) {
    cards("Home Batter", "Vis Arm", "2");
    S.grd_VisStats.addItem("");
    S.grd_VisStats.addItem("");
    // Row 1 has an empty pitcher key, but row 2 holds the name, and a match comes before an empty
    // key.
    S.grd_VisStats.setTextMatrix(1, 1, "Someone");
    S.grd_VisStats.setTextMatrix(2, 11, "Vis Arm");
    result("HOME RUN!");
    AddPitcherStat(g);
    // A home run against the visiting pitcher raises the home hit label and the home line's H cell
    // (row 2, column 22), and it also raises the pitcher's hits in column 14 and his home runs in
    // column 15.
    EXPECT_EQ(M.lbl_HomeHit.caption(), "1");
    EXPECT_EQ(cell(S.grd_BoxScore, 2, 22), "1");
    EXPECT_EQ(cell(S.grd_VisStats, 2, 14), "1");
    EXPECT_EQ(cell(S.grd_VisStats, 2, 15), "1");
    result("BB");
    AddPitcherStat(g);
    // A walk is charged to the pitcher in column 13.
    EXPECT_EQ(cell(S.grd_VisStats, 2, 13), "1");

    cards("Vis Batter", "Home Arm", "1");
    result("Triple");
    AddPitcherStat(g);
    // grd_HomeStats held only its title row, so a row is appended for the home pitcher with his
    // name in column 11.
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 11), "Home Arm");
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 14), "1");
    // The visitors' triple leaves both hit labels as they were: the pitching tally raises a hit
    // label only when the home team bats.
    EXPECT_EQ(M.lbl_HomeHit.caption(), "1");
    EXPECT_EQ(M.lbl_VisHit.caption(), "0");
}

TEST_F(StatsTest, RunBattedInAppendsRowsAndChargesThePitcher) {
    cards("Slugger", "Home Arm", "1");
    S.grd_VisStats.addItem("");
    S.grd_VisStats.setTextMatrix(1, 11, "Vis Arm");  // a row with an empty batter key
    RBI(g);
    RBI(g);
    EXPECT_EQ(S.grd_VisStats.rows(), 3) << "RBI never takes an empty row";
    EXPECT_EQ(cell(S.grd_VisStats, 2, 1), "Slugger");
    // Column 9 holds the batter's RBI, so two calls give "2"; column 16 of the fielding pitcher's
    // row takes the same two runs.
    EXPECT_EQ(cell(S.grd_VisStats, 2, 9), "2");
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 11), "Home Arm");
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 16), "2");
    // With tb_AtBat empty there is no batting side, and RBI changes nothing.
    M.tb_AtBat.setText("");
    RBI(g);
    EXPECT_EQ(cell(S.grd_VisStats, 2, 9), "2");
}

TEST_F(StatsTest, AtBatsSkipWalksAndTakeEmptyRows) {
    cards("Leadoff", "Home Arm", "1");
    S.grd_VisStats.addItem("");
    S.grd_VisStats.setTextMatrix(1, 11, "Vis Arm");
    // While tb_IntBB is "1", neither at-bat routine posts anything.
    M.tb_IntBB.setText("1");
    VisitorAtBat(g);
    HomeAtBat(g);
    EXPECT_EQ(cell(S.grd_VisStats, 1, 1), "");
    M.tb_IntBB.setText("0");
    VisitorAtBat(g);
    HomeAtBat(g);
    // Unlike RBI, the at-bat posting takes row 1, whose batter key is empty, and writes the
    // batter's name there.
    EXPECT_EQ(cell(S.grd_VisStats, 1, 1), "Leadoff");
    EXPECT_EQ(cell(S.grd_VisStats, 1, 10), "1");
    // HomeAtBat, called with these cards, adds no row to grd_HomeStats.
    EXPECT_EQ(S.grd_HomeStats.rows(), 1);
}

TEST_F(StatsTest, TakeBackLowersTheCountOrEmptiesIt) {
    cards("Bunter", "Home Arm", "1");
    Grid& grid = S.grd_VisStats;
    grid.addItem("");
    grid.setTextMatrix(1, 1, "Bunter");
    // Taking back a count of "1" leaves the cell empty rather than "0", and each take-back sets
    // the flag back to "0".
    for (auto [before, after] : {std::pair{"5", "4"}, std::pair{"1", ""}}) {
        grid.setTextMatrix(1, 10, before);
        M.tb_SacBuntSuccess.setText("1");
        SacBunt_RemoveAtBat(g);
        EXPECT_EQ(cell(grid, 1, 10), after);
        EXPECT_EQ(M.tb_SacBuntSuccess.text(), "0");
    }
    grid.setTextMatrix(1, 10, "3");
    SacBunt_RemoveAtBat(g);  // flag down
    EXPECT_EQ(cell(grid, 1, 10), "3");
}

// The sacrifice outcome raises the flag and calls the take-back before the
// hub posts the at-bat: the bunter ends with the count he had, and no other
// batter loses one.
TEST_F(StatsTest, SacrificeIsNeverAnAtBatOfTheBunter) {
    // Runs once with no row yet for the bunter and once with two at-bats already on record; in
    // both passes the other batter's 3 must stay as it was.
    for (const char* before : {"", "2"}) {
        SCOPED_TRACE(before);
        Grid& grid = S.grd_HomeStats;
        // Cut back to the title row so that each pass starts from the same grid.
        grid.setRows(1);
        grid.addItem("");
        grid.setTextMatrix(1, 1, "Other");
        grid.setTextMatrix(1, 10, "3");
        cards("Bunter", "Vis Arm", "2");
        if (*before) {
            grid.addItem("");
            grid.setTextMatrix(2, 1, "Bunter");
            grid.setTextMatrix(2, 10, before);
        }
        M.tb_SacBuntSuccess.setText("1");
        SacBunt_RemoveAtBat(g);  // the outcome's own call
        HomeAtBat(g);            // the hub's at-bat posting
        SacBunt_RemoveAtBat(g);  // the hub's later call
        // The bunter's row is looked up only after the calls, so the check holds whether or not
        // they made that row.
        const int row = FindStatsRow(grid, 1, "Bunter");
        EXPECT_EQ(cell(grid, row, 10), before);
        EXPECT_EQ(cell(grid, 1, 10), "3");
        EXPECT_EQ(M.tb_SacBuntSuccess.text(), "0");
    }
}
