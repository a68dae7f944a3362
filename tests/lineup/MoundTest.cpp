#include "EditorFixture.h"
#include "core/StatsForm.h"

using namespace qlb;

namespace {

void line(Grid& grid, int row, const std::string& name, const std::string& pos, const std::string& fpct) {
    grid.setTextMatrix(row, 0, std::to_string(row));
    grid.setTextMatrix(row, 1, name);
    grid.setTextMatrix(row, 3, pos);
    grid.setTextMatrix(row, 20, fpct);
}

// Two teams' pitchers. Vp1 and Hp3 also bat: their "Pi" lines must not give
// their record numbers or fielding percentages; Hp3 lies below row 32.
struct MoundTest : EditorTest {
    void SetUp() override {
        EditorTest::SetUp();
        answer(false);
        line(P.MSFlexGrid1, 10, "Vp1", "P", ".950");
        line(P.MSFlexGrid1, 11, "Vp2", "P", ".960");
        line(P.MSFlexGrid1, 12, "Vp1", "Pi", ".100");
        line(P.MSFlexGrid2, 5, "Hp3", "Pi", ".200");
        line(P.MSFlexGrid2, 10, "Hp1", "P", ".970");
        line(P.MSFlexGrid2, 11, "Hp2", "P", ".980");
        line(P.MSFlexGrid2, 40, "Hp3", "P", ".990");
        fill(P.lb_VisPitchers, {"Vp1_P", "Vp2_P"});
        fill(P.lb_HomePitchers, {"Hp1_P", "Hp2_P", "Hp3_P"});
        // Teams in the editor: the mound takes no drop without them.
        fill(P.lb_Team1Players, {"V1_C"});
        fill(P.lb_Team2Players, {"H1_C"});
    }
    void startersAndFirstBatter() {
        dragPitcher(P.lb_VisPitchers, 0);
        dragPitcher(P.lb_HomePitchers, 2);
        M.tb_GameInProgress.setText("1");
        M.tb_InningInProgress.setText("0");
        M.Text2(0).setText("Hp3");
        M.tb_AtBat.setText("1");
    }
    const Grid& homeBox() { return g.StatsForm().grd_HomeStats; }
    std::string inningsOf(const Grid& box, const std::string& pitcher) {
        for (int r = 0; r < box.rows(); ++r)
            if (box.textMatrix(r, 11) == pitcher) return box.textMatrix(r, 17);
        return "<no row>";
    }
};

}  // namespace

TEST_F(MoundTest, StartersFromBothListsEnableThePlayPanel) {
    dragPitcher(P.lb_VisPitchers, 0);
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "Vp1");
    EXPECT_EQ(P.tb_pitcher1.text(), "10");
    EXPECT_EQ(P.lb_VisPitchers.items(), Items{"Vp2_P"});
    EXPECT_EQ(M.tb_VisFatigueCounter.text(), "1");
    EXPECT_FALSE(P.Frame2.enabled());
    EXPECT_EQ(P.tb_Initialize.text(), "1");
    EXPECT_FALSE(M.pbx_Controls.enabled());

    dragPitcher(P.lb_HomePitchers, 2);
    EXPECT_EQ(P.lbl_HomePitcher.caption(), "Hp3");
    EXPECT_EQ(P.tb_pitcher2.text(), "40");
    EXPECT_TRUE(M.pbx_Controls.enabled());
    EXPECT_EQ(M.lbl_Pitch.caption(), "Hp3");
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".990");
    EXPECT_EQ(inningsOf(g.StatsForm().grd_VisStats, "Vp1"), "");
    EXPECT_EQ(inningsOf(homeBox(), "Hp3"), "");
    // Before a game nothing is booked and nothing marked.
    EXPECT_EQ(M.lb_IP_Home.items(), Items{".00"});
    EXPECT_EQ(P.MSFlexGrid2.cellBackColor(40, 1), 0);
}

TEST_F(MoundTest, PitchingChangeBooksTheStintOfThePitcherWhoLeaves) {
    startersAndFirstBatter();
    M.tb_Innings.setText("4.33");  // fifth inning, one out
    M.tb_HomeFatigueCounter.setText("5");
    P.lbl_HomePitcher.Click();  // a pitching change begins at the current pitcher
    dragPitcher(P.lb_HomePitchers, 0);
    EXPECT_EQ(P.lbl_HomePitcher.caption(), "Hp1");
    EXPECT_EQ(M.tb_InningsPitched_Home.text(), "4.33");
    EXPECT_EQ(M.lb_IP_Home.items(), Items{"4.33"});
    EXPECT_EQ(M.lb_IP_Home_ALL.items(), Items{"4.33"});
    EXPECT_EQ(M.tb_lb_IP_Home_count.text(), "1");
    EXPECT_EQ(M.tb_lb_IP_Home_ALL_count.text(), "1");
    EXPECT_EQ(inningsOf(homeBox(), "Hp3"), "4.33");
    EXPECT_EQ(M.tb_HomeFatigueCounter.text(), "1");
    EXPECT_EQ(P.MSFlexGrid2.cellBackColor(40, 0), colours::Red);
    EXPECT_EQ(P.MSFlexGrid2.cellBackColor(40, 20), colours::Red);
    EXPECT_EQ(P.MSFlexGrid2.cellBackColor(5, 1), 0);  // his batting line stays
    EXPECT_EQ(M.lbl_Pitch.caption(), "Hp1");

    M.tb_Innings.setText("5.67");
    P.lbl_HomePitcher.Click();
    dragPitcher(P.lb_HomePitchers, 0);
    EXPECT_EQ(M.tb_InningsPitched_Home.text(), "1.34");
    EXPECT_EQ(M.lb_IP_Home_ALL.items(), (Items{"4.33", "1.34"}));
    EXPECT_EQ(M.lb_IP_Home.items(), Items{"5.67"});
    EXPECT_EQ(inningsOf(homeBox(), "Hp1"), "1.34");
    EXPECT_EQ(M.tb_lb_IP_Home_ALL_count.text(), "2");
}

// A change made without first pressing the current-pitcher label (the
// window opened from the option selector), and a second change in the same
// visit, still credit the pitcher who actually leaves.
TEST_F(MoundTest, InningsGoToTheDepartingPitcherHoweverTheChangeBegan) {
    startersAndFirstBatter();
    M.tb_Innings.setText("4.33");
    dragPitcher(P.lb_HomePitchers, 0);  // Hp1 relieves Hp3
    EXPECT_EQ(inningsOf(homeBox(), "Hp3"), "4.33");
    M.tb_Innings.setText("4.67");
    dragPitcher(P.lb_HomePitchers, 0);  // Hp2 relieves Hp1 at once
    EXPECT_EQ(inningsOf(homeBox(), "Hp1"), "0.34");
    EXPECT_EQ(inningsOf(homeBox(), "Hp3"), "4.33");
}

TEST_F(MoundTest, StintTextHasNoBinaryNoise) {
    startersAndFirstBatter();
    M.lb_IP_Home.setList(0, "2.67");
    M.tb_Innings.setText("4.33");
    dragPitcher(P.lb_HomePitchers, 0);
    EXPECT_EQ(M.tb_InningsPitched_Home.text(), "1.66");
}

TEST_F(MoundTest, AStrayDropOnTheMoundBooksNoStint) {
    startersAndFirstBatter();
    fill(P.lb_Team2Players, {"H1_C"});
    M.tb_Innings.setText("4.33");
    drag(P.lb_Team2Players, 0, &P.lbl_P);
    EXPECT_EQ(P.lbl_HomePitcher.caption(), "Hp3");
    EXPECT_EQ(M.lb_IP_Home.items(), Items{".00"});
    EXPECT_TRUE(M.lb_IP_Home_ALL.items().empty());
    EXPECT_EQ(inningsOf(homeBox(), "Hp3"), "");
}

TEST_F(MoundTest, DHSlotFollowsTheCurrentPitcherWhenPitchersBat) {
    TestGame t2;
    t2.start();
    auto& P2 = t2.g().PlayerDataForm();
    P2.Option1.setValue(true);
    fill(P2.lb_VisPitchers, {"Vp1_P"});
    fill(P2.lb_HomePitchers, {"Hp1_P"});
    fill(P2.lb_Team1Players, {"V1_C", "X_DH"});
    fill(P2.lb_Team2Players, {"H1_C", "Y_DH"});
    pressListEntry(P2.lb_VisPitchers, 0);
    P2.lbl_P.DragDrop("Vp1_P", 0, 0);
    EXPECT_EQ(P2.lb_Team1Players.items(), (Items{"V1_C", "Vp1_DH"}));
    // The home side has no pitcher yet: its DH stays, no nameless entry.
    EXPECT_EQ(P2.lb_Team2Players.items(), (Items{"H1_C", "Y_DH"}));
    pressListEntry(P2.lb_HomePitchers, 0);
    P2.lbl_P.DragDrop("Hp1_P", 0, 0);
    EXPECT_EQ(P2.lb_Team2Players.items(), (Items{"H1_C", "Hp1_DH"}));
}

// A game whose first "Next Up..." stopped during its set-up gets its play
// panel back from any drop on the mound.
TEST_F(MoundTest, ADropWhileSettingUpEnablesThePlayPanelAgain) {
    M.tb_GameInProgress.setText("999");
    M.lbl_Command3.setEnabled(false);
    dragPitcher(P.lb_VisPitchers, 0);
    EXPECT_TRUE(M.pbx_Controls.enabled());
    EXPECT_TRUE(M.lbl_Command3.enabled());
}

TEST_F(MoundTest, ADropWithoutTextIsAnErrorThatChangesNothing) {
    pressListEntry(P.lb_VisPitchers, 0);
    P.lbl_P.DragDrop("", 0, 0);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("[ErrQLB008F-016]"), std::string::npos);
    EXPECT_EQ(P.lb_VisPitchers.items(), (Items{"Vp1_P", "Vp2_P"}));
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "");
    EXPECT_EQ(P.tb_Initialize.text(), "0");
}

TEST_F(MoundTest, CurrentPitcherLabelsRememberThePreviousPitcher) {
    startersAndFirstBatter();
    P.lbl_HomePitcher.Click();
    EXPECT_EQ(P.tb_HomePreviousPitcher.text(), "Hp3");
    EXPECT_EQ(M.tb_FindSelection.text(), "Hp3");
    P.lbl_VisPitcher.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(P.tb_VisPreviousPitcher.text(), "Vp1");
    EXPECT_EQ(P.lb_VisPitchers.listIndex(), -1);
}

// From the first saved game of a run on, a pitcher-list click only names
// the pitcher; it no longer selects his line.
TEST_F(MoundTest, PitcherClickShowsHisLineUntilAGameIsSaved) {
    pressListEntry(P.lb_HomePitchers, 1);
    EXPECT_EQ(P.MSFlexGrid2.row(), 11);
    P.tb_SaveGameInitiated.setText("1");
    P.MSFlexGrid2.setRow(1);
    pressListEntry(P.lb_HomePitchers, 0);
    EXPECT_EQ(M.tb_FindSelection.text(), "Hp1");
    EXPECT_EQ(P.MSFlexGrid2.row(), 1);
}
