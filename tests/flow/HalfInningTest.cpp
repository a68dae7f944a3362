/*
 * Tests WhosAtBat, the change of sides run once three outs stand, and EndOfGame, the check for a
 * decided game, on the started FlowTest program. Each test sets the inning, half, batting side,
 * outs and score by hand, calls one of the two, then reads the main window and the box score. The
 * tests cover a half ending mid-game, the ninth-inning endings, a walk-off and extra innings.
 */
#include "FlowFixture.h"

using namespace qlb;

namespace {

// The box score grid: row 1 is the visitors, row 2 the home team, and column k is inning k.
struct HalfInningTest : FlowTest {
    Grid& line = S.grd_BoxScore;
    // Three outs and the change of sides, as a play that ends a half leaves them.
    void thirdOut() {
        M.tb_OUTS.setText("3");
        WhosAtBat(g);
    }
    // The visible game-over label is the only sign of a finished game these tests read.
    bool over() { return M.lbl_GameOver.visible(); }
};

}  // namespace

TEST_F(HalfInningTest, TwoOutsChangeNothing) {
    state("4", "T", "1", "2", "21");
    WhosAtBat(g);
    EXPECT_EQ(M.tb_AtBat.text(), "1");
    EXPECT_EQ(M.tb_TOTAL_OUTS.text(), "21");
}

// Total outs goes up by three at the change of sides, from 21 to 24 here, while the inning number
// stays until the bottom half ends.
TEST_F(HalfInningTest, EndOfATopHalfGivesTheHomeTeamTheBat) {
    state("4", "T", "1", "3", "21");
    M.lbl_2B.setBackColor(colours::Green);
    M.lb_BaseRunner.setList(2, "vC");
    M.lb_PitcherOwnedRunner.addItem("vC --- hArm");
    M.lbl_Command1.setEnabled(true);
    WhosAtBat(g);
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(M.tb_TOTAL_OUTS.text(), "24");
    EXPECT_EQ(M.tb_INN_status.text(), "B");
    EXPECT_EQ(M.tb_INN.text(), "4");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "*Homers");
    EXPECT_EQ(M.lbl_VisitorTeam.caption(), "Visitors");
    EXPECT_EQ(P.lbl_HomeTeam2.caption(), "*Homers");
    EXPECT_EQ(M.lbl_TeamAtBat.caption(), "*Homers");
    EXPECT_EQ(M.lbl_2B.backColor(), colours::DarkGrey);
    EXPECT_EQ(M.lb_BaseRunner.items(), (Items{".", ".", ".", "."}));
    EXPECT_EQ(M.lbl_2Brunner.caption(), ".");
    EXPECT_EQ(M.lb_PitcherOwnedRunner.listCount(), 0);
    EXPECT_EQ(M.lb_NowBatting.list(0), "hC_C");
    EXPECT_EQ(cell(line, 1, 4), "0");
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
    thirdOut();  // the bottom half ends: the fifth inning starts
    EXPECT_EQ(M.tb_INN.text(), "5");
    EXPECT_EQ(M.tb_INN_status.text(), "T");
    EXPECT_EQ(M.lbl_VisitorTeam.caption(), "*Visitors");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "Homers");
    EXPECT_EQ(cell(line, 2, 4), "0");
}

// Ending the game here still sets the side to "2" and total outs to 51, but the inning status
// reads "X" and the home team gets no star.
TEST_F(HalfInningTest, HomeTeamAheadAfterTheTopOfTheNinthEndsTheGame) {
    score(2, 3);
    state("9", "T", "1", "3", "48");
    WhosAtBat(g);
    EXPECT_TRUE(over());
    EXPECT_EQ(M.tb_INN_status.text(), "X");
    EXPECT_EQ(M.tb_OUTS.text(), "3");
    EXPECT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_FALSE(M.pbx_Controls.enabled());
    EXPECT_FALSE(M.Command5.enabled());
    EXPECT_EQ(cell(line, 1, 9), "0");
    EXPECT_EQ(cell(line, 2, 9), "");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "Homers") << "nothing of the next half is set up";
    // Once the game is over a later call changes nothing.
    WhosAtBat(g);
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(M.tb_TOTAL_OUTS.text(), "51");
}

TEST_F(HalfInningTest, TieAfterTheTopOfTheNinthGoesOn) {
    score(2, 2);
    state("9", "T", "1", "3", "48");
    WhosAtBat(g);
    EXPECT_FALSE(over());
    EXPECT_EQ(M.tb_INN_status.text(), "B");
}

// EndOfGame is called straight after the run scores, with no third out and no WhosAtBat.
TEST_F(HalfInningTest, WalkOffEndsTheGameAtOnceWithOneOut) {
    score(3, 3);
    state("9", "B", "2", "1", "51");
    M.lbl_HomeScore.setCaption("4");  // the run of the play
    EndOfGame(g);
    EXPECT_TRUE(over());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(M.tb_INN_status.text(), "B");
    EXPECT_EQ(cell(line, 2, 9), "1");
}

TEST_F(HalfInningTest, VisitorsAheadAfterTheBottomOfTheNinthWin) {
    score(5, 4);
    state("9", "B", "2", "3", "51");
    WhosAtBat(g);
    EXPECT_TRUE(over());
    EXPECT_EQ(M.tb_INN.text(), "9");
    EXPECT_EQ(M.tb_OUTS.text(), "3");
    EXPECT_EQ(cell(line, 2, 9), "0");
}

// Of the extra-inning columns, only the next one (10) gets a width, 350; the later columns stay at
// width 0, even once play reaches the twenty-first inning.
TEST_F(HalfInningTest, TieAfterTheNinthOpensExtraInningsUpToTheTwentieth) {
    score(4, 4);
    state("9", "B", "2", "3", "51");
    WhosAtBat(g);
    EXPECT_FALSE(over());
    EXPECT_EQ(M.tb_INN.text(), "10");
    EXPECT_EQ(M.tb_INN_status.text(), "T");
    EXPECT_EQ(line.colWidth(10), 350);
    EXPECT_EQ(line.colWidth(11), 0);
    state("20", "B", "2", "3", "117");
    WhosAtBat(g);
    EXPECT_EQ(M.tb_INN.text(), "21");
    EXPECT_EQ(cell(line, 2, 20), "0");
    for (int k = 11; k < 20; ++k) EXPECT_EQ(line.colWidth(k), 0) << k;
}

TEST_F(HalfInningTest, HomeLeadBeforeTheNinthEndsNothing) {
    score(1, 6);
    state("8", "T", "1", "3", "42");
    WhosAtBat(g);
    EXPECT_FALSE(over());
    EndOfGame(g);
    EXPECT_FALSE(over());
}
