/*
 * Checks that Discard_New, called in a live game whose controls, lists and timers have been
 * dirtied, puts the main, statistics and player data windows back to a fresh start while the play
 * log keeps earlier games. Advancing the clock afterwards shows that no timer of the old game
 * still acts.
 */
#include "FlowFixture.h"

using namespace qlb;

TEST_F(FlowTest, NewGameResetLeavesAFreshStart) {
    // Starting a game first means the reset is tested against a live game.
    M.lbl_Command3.Click();
    state("7", "B", "2", "2", "39");
    score(3, 5);
    M.lbl_GameOver.setVisible(true);
    M.Timer3.setEnabled(false);
    M.lb_ResultsTicker.setText("\r\n* K");
    M.tb_ResultsTracker.setText("__K\r\n");
    S.grd_VisStats.addItem("");
    M.lb_IP_Home.addItem("4.33");
    // A ground-ball error's runners still to move, a flight still going.
    M.tmr_ERR_groundout.setEnabled(true);
    M.Timer1.setEnabled(true);
    // Both flight timers are left running into the reset, and the checks after the clock advance
    // show that it stops them.
    Discard_New(g);

    EXPECT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_FALSE(M.lbl_GameOver.visible());
    EXPECT_TRUE(M.Timer3.enabled());
    EXPECT_EQ(M.tb_INN.text(), "1");
    EXPECT_EQ(M.tb_INN_status.text(), "T");
    EXPECT_EQ(M.tb_AtBat.text(), "1");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.tb_TOTAL_OUTS.text(), "0");
    EXPECT_EQ(M.lbl_VisitorTeam.caption(), "VISITOR");
    EXPECT_EQ(M.lbl_HomeScore.caption(), "0");
    EXPECT_EQ(M.tb_HomeFatigueCounter.text(), "1");
    EXPECT_EQ(M.tb_VisFatigueCounter.text(), "1");
    EXPECT_EQ(M.lbl_PitcherFatigue.caption(), "1.000");
    EXPECT_EQ(M.lb_IP_Home.items(), Items{".00"});
    EXPECT_EQ(M.lb_IP_Visitor.items(), Items{".00"});
    EXPECT_EQ(M.lb_BaseRunner.items(), (Items{".", ".", ".", "."}));
    EXPECT_EQ(M.lbl_Batter.caption(), ". ");
    EXPECT_EQ(M.lbl_1Brunner.caption(), ".");
    EXPECT_EQ(M.lbl_LF.caption(), "D");
    EXPECT_EQ(M.Text1(0).text(), "");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "");
    EXPECT_EQ(M.tb_ResultsTracker.text(), "__K\r\n") << "the play log keeps earlier games";
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
    EXPECT_FALSE(M.pbx_Controls.enabled());
    EXPECT_FALSE(M.Command4.enabled());
    EXPECT_EQ(M.lb_NowBatting.listCount(), 0);
    // A fresh statistics window and a fresh, empty team data store.
    EXPECT_EQ(S.grd_VisStats.rows(), 1);
    EXPECT_EQ(cell(S.grd_BoxScore, 1, 21), "0");
    EXPECT_EQ(cell(S.grd_BoxScore, 2, 7), "");
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "");
    // The rotated first batter's entry must not survive in the fresh team store.
    for (const std::string& entry : P.lb_Team1Players.items()) EXPECT_NE(entry, "vC_C");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), "");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(0, 1), "Batter");  // as at start-up
    EXPECT_EQ(P.MSFlexGrid2.colWidth(1), 1250);
    EXPECT_TRUE(P.windowEnabled);
    // Two seconds of virtual time give any timer still enabled the chance to fire; errors, the
    // box-score cell and outs staying at 0 show that none did.
    t.clock().advance(2000);
    EXPECT_EQ(M.lbl_HomeErrors.caption(), "0") << "nothing of the old game runs on";
    EXPECT_EQ(cell(S.grd_BoxScore, 2, 23), "0");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
}
