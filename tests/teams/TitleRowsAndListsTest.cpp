/*
 * Tests the player data window's two team grids and its lineup lists. Each grid's toggle label
 * switches only that grid's title row between batter and pitcher headings, while the two header
 * routines rewrite both grids. Clicking one grid changes the other's highlight. The loaders split
 * grid rows into lineup and pitcher lists until tb_Initialize is set.
 */
#include "TeamsFixture.h"
#include "core/StatsForm.h"

namespace qlb {
namespace {

using TitleRows = TeamsTest;

TEST_F(TitleRows, TogglesSwitchOneGridEach) {
    FillTeamGrid(P.MSFlexGrid1, {});
    FillTeamGrid(P.MSFlexGrid2, {});
    // Each click reads cell (0,1): exactly "Batter" switches to pitcher headings, and anything
    // else switches to batter headings. After the empty fill, the clicks therefore give Batter,
    // Pitcher, Batter.
    const char* expected[] = {"Batter", "Pitcher", "Batter"};
    for (const char* first : expected) {
        P.lbl_Toggle1.Click();
        EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 1), first);
        EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 20), "FPCT");
        EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 1), "");  // the other grid keeps its row
    }
    // Batter headings put G in column 4 and AVG in column 19; pitcher headings put AVG in column 4
    // and SO in column 19.
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 4), "G");
    P.MSFlexGrid2.setTextMatrix(0, 1, "batter");  // not exactly "Batter"
    P.lbl_Toggle2.Click();
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 1), "Batter");
    P.lbl_Toggle2.Click();
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 4), "AVG");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 19), "SO");

    // Both routines rewrite both grids, so the later call wins and each grid ends with batter
    // headings and a blank corner cell.
    Pitcher_Headers(g);
    Batter_Headers(g);
    for (Grid* grid : {&P.MSFlexGrid1, &P.MSFlexGrid2}) {
        EXPECT_EQ(grid->textMatrix(0, 1), "Batter");
        EXPECT_EQ(grid->textMatrix(0, 19), "AVG");
        EXPECT_EQ(grid->textMatrix(0, 0), "");
    }
}

TEST_F(TitleRows, UsingOneGridHidesTheOthersSelection) {
    P.MSFlexGrid1.Click();
    // Clicking a grid sets the other grid's highLight to 2.
    EXPECT_EQ(P.MSFlexGrid2.highLight(), 2);
    P.MSFlexGrid2.Click();
    EXPECT_EQ(P.MSFlexGrid1.highLight(), 2);
}

using TeamLists = TeamsTest;

TEST_F(TeamLists, WindowLoadWithEmptyGrids) {
    P.unload();
    // The load puts nine "_" placeholders in each lineup, empties both pitcher lists, resets the
    // team captions and places the window topmost at (225, 2400).
    FillTeamGrid(P.MSFlexGrid1, {});  // loads the window
    EXPECT_EQ(P.lb_Team1Players.items(), Items(9, "_"));
    EXPECT_EQ(P.lb_Team2Players.items(), Items(9, "_"));
    EXPECT_EQ(P.lb_VisPitchers.listCount(), 0);
    EXPECT_EQ(P.lb_HomePitchers.listCount(), 0);
    EXPECT_EQ(g.StatsForm().lbl_VisTeam.caption(), "");
    EXPECT_EQ(g.StatsForm().grd_BoxScore.textMatrix(2, 0), "");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "HOME");
    EXPECT_EQ(P.lbl_VisitorTeam2.caption(), "VISITOR");
    EXPECT_EQ(P.tb_Initialize.text(), "0");
    EXPECT_TRUE(P.topmost());
    EXPECT_EQ(P.left(), 225);
    EXPECT_EQ(P.top(), 2400);
}

TEST_F(TeamLists, LoadersBuildLineupsAndPitchersFromTheGrids) {
    // Only a position of exactly "P" counts as a pitcher, so "p" and "Pi" stay batters.
    Items lines = {line("A", "C"), line("B", "p"), line("Ace", "P"), line("D", "Pi")};
    while (lines.size() < 29) lines.push_back(line("x", "LF"));
    lines.push_back(line("Late", "P"));  // line 30
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    FillTeamGrid(P.MSFlexGrid2, ReadMasterData(text));
    Load_Home(g);
    // The lineup draws only on grid rows 1 to 9 and skips pitchers. Those rows hold A, B, Ace, D
    // and five x, so Ace's row leaves eight entries, not nine.
    EXPECT_EQ(P.lb_Team2Players.items(), (Items{"A_C", "B_p", "D_Pi", "x_LF", "x_LF", "x_LF", "x_LF", "x_LF"}));
    // Pitchers come from every row, so Late on row 30 joins Ace.
    EXPECT_EQ(P.lb_HomePitchers.items(), (Items{"Ace_P", "Late_P"}));
    EXPECT_EQ(P.lbl_HomeTeam2.caption(), "Reds");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "Reds");

    // Once the starting pitchers are set, the loaders leave everything alone.
    P.tb_Initialize.setText("1");
    // With tb_Initialize at "1", a Blues grid changes neither the pitchers nor the team captions.
    FillTeamGrid(P.MSFlexGrid2, ReadMasterData(line("Other", "C", ".9", "Blues")));
    Load_Home(g);
    EXPECT_EQ(P.lb_HomePitchers.items(), (Items{"Ace_P", "Late_P"}));
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "Reds");
}

}  // namespace
}  // namespace qlb
