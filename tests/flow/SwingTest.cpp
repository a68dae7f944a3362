/*
 * Checks what clicking lbl_Command1 resets and starts, the two card checks that can stop it, and
 * what the game poller does on each tick of the test clock. SwingTest's SetUp clicks lbl_Command3
 * before every test, so each swing starts from the state that click leaves. The FlowTest tests
 * drive the poller only through t.clock().advance and the platform's ctrlF12 flag.
 */
#include "FlowFixture.h"

using namespace qlb;

namespace {

struct SwingTest : FlowTest {
    void SetUp() override {
        FlowTest::SetUp();
        M.lbl_Command3.Click();
    }
};

}  // namespace

TEST_F(SwingTest, SwingResetsTheFlightAndThrowsThePitch) {
    // Each value set here differs from what the swing writes, so every expectation below proves a
    // write and not a leftover.
    M.stv.setText("40");
    M.tb_ItsaHit.setText("1");
    M.lbl_HomerLoc.setCaption("7");
    M.Timer1.setInterval(12);
    M.lbl_TestFire.setBackColor(colours::Red);
    M.lbl_Command1.Click();
    EXPECT_EQ(M.stv.text(), "18");
    EXPECT_EQ(M.tb_ItsaHit.text(), "0");
    EXPECT_EQ(M.lbl_HomerLoc.caption(), "0");
    EXPECT_EQ(M.Timer1.interval(), 30);
    EXPECT_EQ(M.lbl_TestFire.backColor(), colours::DarkGrey);
    EXPECT_EQ(M.Ob.width(), 7 * 15);
    EXPECT_FALSE(M.lbl_Command1.enabled());
    EXPECT_FALSE(M.cmd_IntBB.enabled());
    EXPECT_TRUE(M.Timer4.enabled());
}

TEST_F(SwingTest, BlankCardFieldResetsForANewGame) {
    M.Text1(7).setText("");
    M.Text2(7).setText("");
    M.lbl_Command1.Click();
    // Exactly one message box is shown; a second check failing after the first would show up here
    // as a count of two.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Missing data");
    EXPECT_EQ(t.platform.messages[0].text,
              "Batter or Pitcher data above contains a blank cell or cells.\r\n\r\nBlank cells are invalid.\r\n\r\n"
              "Try reloading the teams. Correct missing data in the master data file if necessary.\r\n\r\n"
              "The program will now reset.");
    // The reset clears the game-in-progress flag and the card, and the flight timer Timer4 is
    // never started.
    EXPECT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_EQ(M.Text1(0).text(), "");
    EXPECT_FALSE(M.Timer4.enabled());
}

TEST_F(SwingTest, TitleRowOnACardKeepsTheBatterInTheBox) {
    // A title row is not blank, so it passes the blank-cell check and fails the extension check.
    // Unlike the blank case, there is no reset, and the batter can swing again.
    M.Text1(0).setText("Batter");
    M.Text2(0).setText("Batter");
    M.lbl_Command1.Click();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "One of your players in the batting order is missing a valid extension.\r\nFix this error in the master "
              "data file.");
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_FALSE(M.Timer4.enabled());
}

TEST_F(FlowTest, PollerKeepsTheInningsClock) {
    // Each case is inning, outs and the clock text expected. For 4 and 2 that is 3 whole innings
    // plus 2 of 3 outs, 3.67. Below one the text has no leading zero (".33"), and an empty inning
    // reads as ".00".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "0", ".00"}, {"1", "1", ".33"}, {"1", "3", "1.00"}, {"4", "2", "3.67"}, {"9", "0", "8.00"}};
    for (auto [inning, outs, clock] : cases) {
        M.tb_INN.setText(inning);
        M.tb_OUTS.setText(outs);
        t.clock().advance(1);
        EXPECT_EQ(M.tb_Innings.text(), clock) << inning << "/" << outs;
    }
    // Rewritten on every tick, also when inning and outs stand still.
    M.tb_Innings.setText("1");
    t.clock().advance(1);
    // The last case left inning 9 with 0 outs, so the tick writes "8.00" over the "1" again.
    EXPECT_EQ(M.tb_Innings.text(), "8.00");
}

TEST_F(FlowTest, CtrlF12HandsThePlayBackToNextUp) {
    M.lbl_Command3.setEnabled(false);
    M.lbl_Command1.setEnabled(true);
    // Five milliseconds of ticks alone do not hand the play back; only the Ctrl+F12 flag does.
    t.clock().advance(5);
    EXPECT_FALSE(M.lbl_Command3.enabled());
    t.platform.ctrlF12 = true;
    t.clock().advance(1);
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
}

TEST_F(FlowTest, PollerWritesTheFinalInningsOnceAndStops) {
    S.grd_HomeStats.addItem("");
    S.grd_HomeStats.setTextMatrix(1, 11, "hArm");
    state("9", "B", "1", "3", "54");
    M.lbl_GameOver.setVisible(true);
    t.clock().advance(1);
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 17), "9");
    EXPECT_FALSE(M.Timer3.enabled());
    // By the clock cases above, 0 outs in the ninth would read 8.00, and Ctrl+F12 would enable
    // lbl_Command3. Neither happens, so Timer3 stopped for good after writing the final innings.
    M.tb_OUTS.setText("0");
    t.platform.ctrlF12 = true;
    M.lbl_Command3.setEnabled(false);
    t.clock().advance(10);
    EXPECT_EQ(M.tb_Innings.text(), "9.00");
    EXPECT_FALSE(M.lbl_Command3.enabled());
}
