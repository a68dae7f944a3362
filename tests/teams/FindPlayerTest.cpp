/*
 * Tests of the look-ups that bring up a player's line in the team grids of the player data window:
 * by current pitcher, from the lineup, roster and pitcher lists, by a fielder between plate
 * appearances, and by an entry of the batting order. The fixture fills the visitor grid with six
 * lines and the home grid with thirty-three, and sets both grids' highlight to 1. A successful
 * look-up selects the found row, focuses its grid, sets the other grid's highlight to 2 and writes
 * headers, so titles() reading "/" means that no headers were written.
 */
#include "TeamsFixture.h"

namespace qlb {
namespace {

struct FindPlayer : TeamsTest {
    void SetUp() override {
        TeamsTest::SetUp();
        FillTeamGrid(P.MSFlexGrid1, ReadMasterData(text({line("Vic", "C"), line("Ace", "Pi"), line("Ace", "P"),
                                                          line("Twin", "LF"), line("Twin", "RF"), line("Both", "P")})));
        Items home = {line("Hal", "SS"), line("Both", "P")};
        while (home.size() < 32) home.push_back(line("h" + std::to_string(home.size()), "LF"));
        home.push_back(line("Deep", "CF"));  // row 33
        FillTeamGrid(P.MSFlexGrid2, ReadMasterData(text(home)));
        P.MSFlexGrid1.setHighLight(1);
        P.MSFlexGrid2.setHighLight(1);
    }
    static std::string text(const Items& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\r\n";
        return s;
    }
    void find(const std::string& name) { M.tb_FindSelection.setText(name); }
    // The selection a look-up leaves: row r from column 1 to 20, at the top.
    void expectShown(Grid& grid, int row) {
        EXPECT_EQ(grid.row(), row);
        EXPECT_EQ(grid.rowSel(), row);
        EXPECT_EQ(grid.col(), 1);
        EXPECT_EQ(grid.colSel(), 20);
        EXPECT_EQ(grid.topRow(), row);
        EXPECT_EQ(P.activeControl(), &grid);
        Grid& other = &grid == &P.MSFlexGrid1 ? P.MSFlexGrid2 : P.MSFlexGrid1;
        EXPECT_EQ(other.highLight(), 2);
    }
    std::string titles() { return P.MSFlexGrid1.textMatrix(0, 1) + "/" + P.MSFlexGrid2.textMatrix(0, 1); }
    // Between plate appearances, the given side at bat.
    void betweenPlays(const char* atBat) {
        M.lbl_Command3.setEnabled(true);
        M.lbl_Command1.setEnabled(false);
        M.tb_AtBat.setText(atBat);
    }
};

TEST_F(FindPlayer, CurrentPitcher) {
    find("Ace");
    Return_CurrentVisPitcher(g);  // no current pitcher: nothing at all
    // Headers that are still empty show the look-up did not run at all.
    EXPECT_EQ(titles(), "/");
    EXPECT_FALSE(P.isShown());

    P.lbl_VisPitcher.setCaption("Ace");
    Return_CurrentVisPitcher(g);
    EXPECT_EQ(titles(), "Pitcher/Pitcher");
    EXPECT_TRUE(P.isShown());
    expectShown(P.MSFlexGrid1, 3);  // his pitching line, not his batting line

    P.hide();
    P.lbl_HomePitcher.setCaption("Nobody");
    find("Nobody");
    Batter_Headers(g);
    // A name that is not in either grid still gets pitcher headers, but the window stays hidden.
    Return_CurrentHomePitcher(g);
    EXPECT_EQ(titles(), "Pitcher/Pitcher");
    EXPECT_FALSE(P.isShown());
}

TEST_F(FindPlayer, PitcherListsSearchTheVisitorsFirst) {
    find("Both");
    Return_PitcherData(g);  // "Will pitchers be batting?" unanswered
    EXPECT_EQ(titles(), "/");
    P.Option2.setValue(true);
    find("Both");
    Return_PitcherData(g);
    EXPECT_EQ(titles(), "Pitcher/Pitcher");
    // Both is on both grids; the visitor grid's row 6 wins over home row 2.
    expectShown(P.MSFlexGrid1, 6);
}

TEST_F(FindPlayer, LineupAndBenchFindBattingLinesInTheShownWindow) {
    find("Ace");
    Return_VisitorLineupData(g);  // hidden window: nothing
    EXPECT_EQ(titles(), "/");
    P.show();
    // Matching is exact: a change of case, a trailing space and a prefix all miss.
    for (const char* miss : {"ace", "Ace ", "Vi", "Nobody"}) {
        find(miss);
        Return_VisitorRosterData(g);
        EXPECT_EQ(titles(), "/") << miss;
    }
    find("Ace");
    Return_VisitorRosterData(g);
    EXPECT_EQ(titles(), "Batter/Batter");
    expectShown(P.MSFlexGrid1, 2);  // the "Pi" line
    find("Twin");
    Return_VisitorLineupData(g);
    expectShown(P.MSFlexGrid1, 4);  // the first of two
    find("Deep");
    Return_HomeLineupData(g);
    expectShown(P.MSFlexGrid2, 33);
}

TEST_F(FindPlayer, SearchesStopAtTheGridsEnd) {
    P.show();
    P.MSFlexGrid1.setRows(49);  // as the new-game reset leaves it
    P.lbl_VisPitcher.setCaption("x");
    find("Nobody");
    Return_VisitorLineupData(g);
    Return_CurrentVisPitcher(g);
    betweenPlays("2");
    PositionPlayerData(g);
    // None of these look-ups produces an error message on the shortened grid.
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(FindPlayer, FielderLookUpWorksOnlyBetweenPlateAppearances) {
    find("Hal");
    betweenPlays("1");
    M.lbl_Command1.setEnabled(true);  // a batter waits for the pitch
    // A waiting batter blocks the look-up, though the window is still made topmost.
    PositionPlayerData(g);
    EXPECT_TRUE(P.topmost());
    EXPECT_EQ(titles(), "/");
    // With tb_AtBat at "3" nothing is looked up either.
    betweenPlays("3");
    PositionPlayerData(g);
    EXPECT_EQ(titles(), "/");

    betweenPlays("1");  // the visitors bat: the home team fields
    PositionPlayerData(g);
    EXPECT_TRUE(P.isShown());
    EXPECT_EQ(titles(), "Batter/Batter");
    // Hal is row 1 of the home grid.
    expectShown(P.MSFlexGrid2, 1);

    P.hide();
    find("Deep");  // row 33 is beyond the field's search
    PositionPlayerData(g);
    EXPECT_FALSE(P.isShown());

    betweenPlays("2");
    find("Ace");  // stage 1 finds the pitching line
    PositionPlayerData(g);
    // With the home side at bat the visitor grid is searched; the pitching line is found, yet the
    // batter headers stay.
    expectShown(P.MSFlexGrid1, 3);
    EXPECT_EQ(titles(), "Batter/Batter");
}

TEST_F(FindPlayer, FielderDoubleClicks) {
    betweenPlays("2");
    M.lbl_Catch.setCaption("Vic");
    M.lbl_Catch.DblClick();
    // Double-clicking a fielder copies his name into the find box and looks him up.
    EXPECT_EQ(M.tb_FindSelection.text(), "Vic");
    expectShown(P.MSFlexGrid1, 1);

    P.lbl_VisPitcher.setCaption("Ace");
    P.lbl_HomePitcher.setCaption("Both");
    M.lbl_Pitch.setCaption("Ace");
    M.lbl_Pitch.DblClick();
    // The pitcher's double-click also copies both teams' pitchers into the previous-pitcher boxes,
    // and it shows the pitching line under pitcher headers.
    EXPECT_EQ(P.tb_VisPreviousPitcher.text(), "Ace");
    EXPECT_EQ(P.tb_HomePreviousPitcher.text(), "Both");
    expectShown(P.MSFlexGrid1, 3);
    EXPECT_EQ(titles(), "Pitcher/Pitcher");
}

struct BattingOrder : FindPlayer {
    // Replaces the batting order, selects one entry and presses the mouse on the list, which
    // starts the look-up.
    void press(const Items& order, int index) {
        M.lb_NowBatting.clear();
        for (const auto& e : order) M.lb_NowBatting.addItem(e);
        M.lb_NowBatting.setListIndex(index);
        M.lb_NowBatting.MouseDown(1, 0, 0, 0);
    }
};

TEST_F(BattingOrder, RefusedWithoutAnEntryOrWhileABatterWaits) {
    betweenPlays("1");
    // An empty entry is refused, so GO stays enabled.
    press({"Vic_C", ""}, 1);
    EXPECT_TRUE(M.cmd_GO.enabled());
    M.lbl_Command1.setEnabled(true);
    // So is any entry while a batter waits for the pitch.
    press({"Vic_C", ""}, 0);
    EXPECT_TRUE(M.cmd_GO.enabled());
    EXPECT_EQ(titles(), "/");

    betweenPlays("0");
    press({"Vic_C", ""}, 0);
    // An accepted press disables GO and writes batter headers.
    EXPECT_FALSE(M.cmd_GO.enabled());
    EXPECT_EQ(titles(), "Batter/Batter");
    EXPECT_EQ(M.tb_ListSelection.text(), "");
}

TEST_F(BattingOrder, FindsTheBatterByHisNamePart) {
    betweenPlays("1");
    P.lb_Team1Players.addItem("x_C");
    P.lb_Team1Players.setListIndex(0);
    press({"Ace_Pi", "Vic_C"}, 0);
    EXPECT_FALSE(M.cmd_GO.enabled());
    EXPECT_EQ(M.tb_ListSelection.text(), "Ace_Pi");
    EXPECT_EQ(M.tb_FindSelection.text(), "Ace");
    // The press also clears the visitor lineup's selection.
    EXPECT_EQ(P.lb_Team1Players.listIndex(), -1);
    EXPECT_TRUE(P.isShown());
    expectShown(P.MSFlexGrid1, 2);

    press({"Ace_Pi", "Vic_C"}, 1);  // "_C": the two-character rule
    expectShown(P.MSFlexGrid1, 1);

    betweenPlays("2");
    P.hide();
    find("kept");
    press({"Deep_CF"}, 0);  // row 33: not searched
    EXPECT_FALSE(P.isShown());
    // A look-up that finds nothing leaves the find box's earlier text, but the entry is still
    // recorded.
    EXPECT_EQ(M.tb_FindSelection.text(), "kept");
    EXPECT_EQ(M.tb_ListSelection.text(), "Deep_CF");
}

TEST_F(BattingOrder, AnEntryTooShortForItsEndingIsAnError) {
    betweenPlays("1");
    // An entry that is only its ending gives an error message carrying its code, and the entry is
    // still recorded.
    press({"_C"}, 0);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("[ErrQLB001F-025]"), std::string::npos);
    EXPECT_EQ(M.tb_ListSelection.text(), "_C");
}

}  // namespace
}  // namespace qlb
