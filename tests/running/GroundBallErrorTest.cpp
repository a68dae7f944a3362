/*
 * Checks the ground-ball error. ERR_GO_1Base at once takes back one out and enables
 * tmr_ERR_groundout. The timer's first tick, 1500 ms later, charges the error to the fielding
 * side, paints the test-fire label red and moves the runners one base if tb_Text1(4) is still
 * blue. It then re-enables the controls panel and stops the timer. The fixture counts changes of
 * both error labels and the visitor score; error() sets up the state before the call, and
 * ballArrives() adds back the out the fielder's play counts.
 */
#include "ErrorsFixture.h"
#include "running/Running.h"

using namespace qlb;

struct GroundBallError : ErrorsFixture {
    int homeErrors = 0, visitorErrors = 0, visitorRuns = 0;
    GroundBallError() {
        M.Text1(0).setText("B");
        countChanges(M.lbl_HomeErrors, homeErrors);
        countChanges(M.lbl_VisitorErrors, visitorErrors);
        countChanges(M.lbl_VisitorScore, visitorRuns);
    }
    // What the ground-ball locator does on an error before it calls us.
    void error() {
        // The tick moves runners only while this marker stays blue, as the repainted-marker test
        // shows.
        M.tb_Text1(4).setBackColor(colours::Blue);
        M.pbx_Controls.setEnabled(false);
        ERR_GO_1Base(g);
    }
    // The ball reaches the fielder: the at-bat's out is counted.
    void ballArrives() { M.tb_OUTS.setText(std::to_string(std::stoi(M.tb_OUTS.text()) + 1)); }
};

// Outs go from 2 to 1 at the error, back to 2 when the ball arrives, and stay there after the
// tick.
TEST_F(GroundBallError, TakesTheOutBackAtOnceAndMovesTheRunners1500msLater) {
    M.tb_OUTS.setText("2");
    setBases(".", "R2", ".");
    error();
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_TRUE(M.tmr_ERR_groundout.enabled());
    ballArrives();
    // One millisecond short of the interval, nothing has been charged and the panel is still
    // disabled.
    t.clock().advance(1499);
    EXPECT_EQ(homeErrors, 0);
    EXPECT_FALSE(M.pbx_Controls.enabled());
    t.clock().advance(1);
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(visitorErrors, 0);
    EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Gone", ".", "R2", "B"}));
    EXPECT_EQ(markers(), "-GG");
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_TRUE(M.pbx_Controls.enabled());
    EXPECT_FALSE(M.tmr_ERR_groundout.enabled());
    // One tick only: the error is never charged twice.
    t.clock().advance(5000);
    EXPECT_EQ(homeErrors, 1);
}

// With no outs the take-back runs below zero, which the arriving ball then cancels.
TEST_F(GroundBallError, WithNoOutTheCountReadsMinusOneWhileTheBallRolls) {
    error();
    EXPECT_EQ(M.tb_OUTS.text(), "-1");
    ballArrives();
    EXPECT_EQ(M.tb_OUTS.text(), "0");
}

// A forced run scores but is neither batted in nor charged: "" means the grid has no row for the
// batter or the pitcher.
TEST_F(GroundBallError, BasesLoadedForceInAnUnbattedRunChargedToTheFieldingSide) {
    setBases("R3", "R2", "R1");
    M.lbl_VisitorScore.setCaption("2");
    visitorRuns = 0;
    error();
    ballArrives();
    t.clock().advance(1500);
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(visitorErrors, 0);
    EXPECT_EQ(visitorRuns, 1);
    EXPECT_EQ(M.lbl_VisitorScore.caption(), "3");
    EXPECT_EQ(rbi(g.StatsForm().grd_VisStats, "B"), "");
    EXPECT_EQ(runsCharged(g.StatsForm().grd_HomeStats, "Pitcher"), "");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"R3", "R2", "R1", "B"}));
    EXPECT_EQ(markers(), "GGG");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
}

TEST_F(GroundBallError, TheHomeTeamBattingChargesTheVisitors) {
    M.tb_AtBat.setText("2");
    error();
    t.clock().advance(1500);
    EXPECT_EQ(visitorErrors, 1);
    EXPECT_EQ(homeErrors, 0);
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "B"}));
}

TEST_F(GroundBallError, ARepaintedMarkerMovesNobodyButStillEndsTheErrorOnce) {
    setBases(".", ".", "R1");
    error();
    M.tb_Text1(4).setBackColor(colours::White);
    t.clock().advance(1500);
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Gone", ".", ".", "R1"}));
    EXPECT_FALSE(M.tmr_ERR_groundout.enabled());
    EXPECT_TRUE(M.pbx_Controls.enabled());
    t.clock().advance(3000);
    EXPECT_EQ(homeErrors, 1);
}

// Bottom of the ninth, tied 4-4, bases loaded: the forced run ends the game, and the panel stays
// disabled.
TEST_F(GroundBallError, AWalkOffRunEndsTheGameAndKeepsThePanelDisabled) {
    M.tb_AtBat.setText("2");
    M.tb_INN.setText("9");
    M.tb_INN_status.setText("B");
    M.tb_TOTAL_OUTS.setText("51");
    M.lbl_VisitorScore.setCaption("4");
    M.lbl_HomeScore.setCaption("4");
    setBases("R3", "R2", "R1");
    error();
    ballArrives();
    t.clock().advance(1500);
    EXPECT_EQ(M.lbl_HomeScore.caption(), "5");
    EXPECT_TRUE(M.lbl_GameOver.visible());
    EXPECT_FALSE(M.pbx_Controls.enabled());
}
