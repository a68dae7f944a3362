/*
 * Exercises the "Next Up..." button lbl_Command3 through the flow fixture's windows M, S and P. A
 * click either stops early with a message, leaving order, cards and buttons as they were, or it
 * turns the batting order, fills the batter's card Text1 and the pitcher's card Text2, updates the
 * pitching side's fatigue and enables the swing button lbl_Command1. The tests cover the first
 * batter of a game, refusals, finding grid rows, the fatigue factor, and later batters' base
 * markers and banner.
 */
#include "FlowFixture.h"

using namespace qlb;

TEST_F(FlowTest, FirstBatterOfTheGameSetsItUp) {
    M.lbl_Command3.Click();
    EXPECT_EQ(M.tb_GameInProgress.text(), "1");
    EXPECT_TRUE(M.lbl_PlayBall.visible());
    EXPECT_EQ(M.lbl_TeamAtBat.caption(), "*Visitors");
    EXPECT_EQ(M.tb_InningInProgress.text(), "1");
    EXPECT_TRUE(M.Command4.enabled());
    EXPECT_FALSE(M.lbl_Command3.enabled());
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(M.lbl_Command1.backColor(), colours::Green);
    EXPECT_FALSE(P.windowEnabled);
    // The cards: the first visitor and the home pitcher's pitching line.
    EXPECT_EQ(M.Text1(0).text(), "vC");
    EXPECT_EQ(M.tb_batter.text(), "1");
    EXPECT_EQ(M.lbl_Batter.caption(), "vC");
    EXPECT_EQ(M.Text2(0).text(), "hArm");
    EXPECT_EQ(M.Text2(2).text(), "P");
    // The order shown is the one before the turn, then the empty entry.
    ASSERT_EQ(M.lb_NowBatting.listCount(), 10);
    EXPECT_EQ(M.lb_NowBatting.list(0), "vC_C");
    EXPECT_EQ(M.lb_NowBatting.list(9), "");
    // The lineup itself has turned: its first entry, vC_C, moved from index 0 to the last of the
    // nine, index 8, so v1B_1B now leads.
    EXPECT_EQ(P.lb_Team1Players.list(0), "v1B_1B");
    EXPECT_EQ(P.lb_Team1Players.list(8), "vC_C");
    EXPECT_EQ(M.lbl_PitcherFatigue.caption(), "1.000");
    // One second of virtual time is enough for the PlayBall banner to be hidden.
    t.clock().advance(1000);
    EXPECT_FALSE(M.lbl_PlayBall.visible());
}

TEST_F(FlowTest, AnOpenWindowRefusesTheBatter) {
    S.show();
    M.tb_tval.setText("5");
    recordBoxes(1);
    M.lbl_Command3.Click();
    EXPECT_EQ(boxes, Items{"Please close the form that is currently open."});
    EXPECT_EQ(M.tb_tval.text(), "0") << "the first steps run before the test";
    EXPECT_EQ(M.Text1(0).text(), "");
    EXPECT_EQ(P.lb_Team1Players.list(0), "vC_C");
    EXPECT_TRUE(M.lbl_Command3.enabled());
}

TEST_F(FlowTest, DuplicateExtensionLeavesTheLineupWindowUsable) {
    P.lb_Team1Players.setList(8, "vDH_lf");  // "_LF" twice, letter case aside
    M.lbl_Command3.Click();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Duplicate position");
    EXPECT_EQ(t.platform.messages[0].text,
              "Duplicate, improper, or missing player extension detected in one of your lineups.\r\n\r\n"
              "Exit the program and fix this in the master data file.");
    // A successful click disables the player data window, but this refusal leaves it shown and
    // enabled, and the swing button stays off.
    EXPECT_TRUE(P.isShown());
    EXPECT_TRUE(P.windowEnabled);
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
    EXPECT_EQ(M.Text1(0).text(), "");
    EXPECT_EQ(M.tb_GameInProgress.text(), "999");
}

// A card that cannot be filled ends the click on the "Duplicate position"
// path before the order turns: once the fault is mended, the same batter
// comes up.
TEST_F(FlowTest, ACardThatCannotBeFilledLeavesTheBatterHisTurn) {
    // Each case spoils the data so that filling a card fails, then mends it so that the same click
    // can succeed.
    struct Case {
        const char* fault;
        void (*spoil)(FlowTest&);
        void (*mend)(FlowTest&);
    } cases[] = {
        {"pitcher record past the grid",
         [](FlowTest& f) {
             f.P.lbl_HomePitcher.setCaption("hNobody");  // on no row: the record stays
             // Row 49 is the grid's last row, as the late-batter test uses it, so 50 lies one past
             // it, and -1 in the next case lies one before the first.
             f.P.tb_pitcher2.setText("50");
         },
         [](FlowTest& f) { f.P.lbl_HomePitcher.setCaption("hArm"); }},
        {"pitcher record below the grid",
         [](FlowTest& f) {
             f.P.lbl_HomePitcher.setCaption("hNobody");
             f.P.tb_pitcher2.setText("-1");
         },
         [](FlowTest& f) { f.P.lbl_HomePitcher.setCaption("hArm"); }},
        {"a runner passed over, then an entry too short",
         [](FlowTest& f) {
             f.M.lb_BaseRunner.setList(3, "vC");  // the first batter is on first
             // With the first batter on base he is passed over, so the card sought is the next
             // entry, which is cut to "v1" with no underscore extension.
             f.P.lb_Team1Players.setList(1, "v1");
         },
         [](FlowTest& f) {
             f.M.lb_BaseRunner.setList(3, ".");
             f.P.lb_Team1Players.setList(1, "v1B_1B");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case starts from the same lineup, a hidden player window, no messages and the
        // button enabled, so no case inherits the previous one's state.
        lineup(P.lb_Team1Players, "v");
        P.hide();
        t.platform.messages.clear();
        M.lbl_Command3.setEnabled(true);
        c.spoil(*this);
        const Items order = P.lb_Team1Players.items();
        M.lbl_Command3.Click();
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].title, "Duplicate position");
        EXPECT_EQ(P.lb_Team1Players.items(), order);
        c.mend(*this);
        // The failure showed the player data window again, so it is hidden before the retry.
        P.hide();
        M.lbl_Command3.Click();
        EXPECT_EQ(M.Text1(0).text(), "vC") << "the batter lost his turn";
        EXPECT_EQ(M.Text2(0).text(), "hArm");
    }
}

TEST_F(FlowTest, CardsFindCatchersPitchingLinesAndTheLastRow) {
    // The catcher's one-letter extension; the home pitcher's "P" line
    // before his "Pi" line this time; a visiting batter on row 49.
    M.tb_GameInProgress.setText("1");
    M.tb_AtBat.setText("2");
    // The home pitcher's line is sought by column 3; with P on row 10 before Pi on row 11, row 10
    // is taken and recorded in tb_pitcher1.
    P.MSFlexGrid1.setTextMatrix(10, 3, "P");
    P.MSFlexGrid1.setTextMatrix(11, 3, "Pi");
    M.lbl_Command3.Click();
    EXPECT_EQ(M.Text1(0).text(), "hC");
    EXPECT_EQ(M.Text2(2).text(), "P");
    EXPECT_EQ(P.tb_pitcher1.text(), "10");

    P.MSFlexGrid1.setTextMatrix(49, 1, "vLate");
    P.MSFlexGrid1.setTextMatrix(49, 0, "49");
    // Columns 2 to 20 are copied from row 1 so the late batter has a full card; column 0 holds the
    // row number that tb_batter reports.
    for (int c = 2; c <= 20; ++c) P.MSFlexGrid1.setTextMatrix(49, c, P.MSFlexGrid1.textMatrix(1, c));
    P.lb_Team1Players.setList(0, "vLate_C");
    M.tb_AtBat.setText("1");
    M.lbl_Command3.setEnabled(true);
    M.lbl_Command3.Click();
    EXPECT_EQ(M.tb_batter.text(), "49");
    EXPECT_EQ(M.Text1(0).text(), "vLate");
}

TEST_F(FlowTest, FatigueOfThePitcherAboutToPitch) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1.076"}, {"1", "1.000"}, {"2", ".934"}, {"3", ".877"}, {"5", ".780"}, {"15", ".504"}};
    // Counters 0, 1, 2, 3, 5 and 15 give 1.076, 1.000, .934, .877, .780 and .504, so the factor
    // falls as the counter rises, while the home pitcher's field keeps its value.
    for (auto [counter, factor] : cases) {
        SCOPED_TRACE(counter);
        M.tb_AtBat.setText("2");
        M.tb_VisFatigueCounter.setText(counter);
        M.tb_HomePitcherFatigue.setText("keep");
        M.lbl_Command3.setEnabled(true);
        M.lbl_Command3.Click();
        EXPECT_EQ(M.tb_VisPitcherFatigue.text(), factor);
        EXPECT_EQ(M.lbl_PitcherFatigue.caption(), factor);
        EXPECT_EQ(M.tb_HomePitcherFatigue.text(), "keep");
    }
    M.tb_INN.setText("10");
    EXPECT_EQ(M.tb_VisFatigueCounter.text(), "16");
    EXPECT_EQ(M.tb_HomeFatigueCounter.text(), "2");
}

TEST_F(FlowTest, SacrificeFlagNeverOutlivesItsPlateAppearance) {
    M.tb_SacBuntSuccess.setText("1");
    M.lbl_Command3.Click();
    EXPECT_EQ(M.tb_SacBuntSuccess.text(), "0");
}

TEST_F(FlowTest, LaterBattersRepaintOccupiedBasesAndEndTheBanner) {
    M.lbl_Command3.Click();
    t.clock().advance(1500);
    EXPECT_TRUE(M.tmr_PlayBall.enabled()) << "the banner's timer ticks on until the next batter";
    // Entries 1 and 3 (third and first) hold runners, entry 2 does not.
    for (int i = 0; i < 4; ++i) M.lb_BaseRunner.setList(i, i % 2 ? "vC" : ".");
    // Second base is painted red first so that the test can tell a repaint from a marker left
    // alone.
    M.lbl_2B.setBackColor(colours::Red);
    M.lbl_PlayBall.setVisible(true);
    M.lbl_Command3.setEnabled(true);
    M.lbl_Command3.Click();
    EXPECT_EQ(M.lbl_3B.backColor(), colours::Green);
    EXPECT_EQ(M.lbl_1B.backColor(), colours::Green);
    EXPECT_EQ(M.lbl_2B.backColor(), colours::Red) << "an empty entry leaves its base as it was";
    EXPECT_FALSE(M.tmr_PlayBall.enabled());
    EXPECT_FALSE(M.lbl_PlayBall.visible());
    EXPECT_EQ(M.Text1(0).text(), "v1B");
}
