#include <gtest/gtest.h>

#include "FieldTestSupport.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

// Flights run through MotionEnd into the rest of the game, whose draws a
// seeded source answers.
struct FlightFixture : ::testing::Test {
    std::unique_ptr<TestGame> t = started(std::make_unique<SeededRng>(11));
    Main& M = t->g().Main();

    void SetUp() override {
        // As SWING leaves them, with the ball where the default pitch ends.
        M.Ob.move(8801.498f, 11400, 105, 105);
        M.Ob2.move(8801.498f, 11520, 105, 105);
        M.tb_L_R.setText("0");
        M.tb_BatterLabelTop.setText("11520");
        M.tb_VertCriteria.setText("0");
    }

    int fly(const char* sta, const char* stv) {
        M.sta.setText(sta);
        M.stv.setText(stv);
        cmd_Launch_Click(t->g());
        return ticksUntilOff(*t, M.Timer1);
    }
};

}  // namespace

TEST_F(FlightFixture, HitEndsByItsFlightTime) {
    M.tb_ItsaHit.setText("1");
    EXPECT_EQ(fly("52", "11"), 88);  // the clock had reached 1.74 >= 1.7336
    EXPECT_EQ(M.FlightClock, 0);
    EXPECT_EQ(M.BallHeight, 0);
    EXPECT_FALSE(M.Ob2.visible());
    EXPECT_TRUE(M.cmd_PrepLaunch.enabled());
    EXPECT_FALSE(M.cmd_Launch.enabled());
}

TEST_F(FlightFixture, FlatHitEndsOnTheFirstTickAfterOneClimb) {
    M.tb_ItsaHit.setText("1");
    EXPECT_EQ(fly("0", "18"), 1);
    EXPECT_FLOAT_EQ(M.Ob2.top(), 11520 - 25);
    EXPECT_FLOAT_EQ(M.Ob.width(), 105);  // an end by time leaves the tick at once
}

TEST_F(FlightFixture, DeepHomeRunEndsAtTheTopOfTheWall) {
    M.tb_ItsaHit.setText("1");
    M.lbl_HomerLoc.setCaption("1");
    M.tb_DeepHomer.setText("1");
    M.tb_ToTi_Add.setText("0.835");
    M.lbl_Hit_Loc.setCaption("LF");
    EXPECT_EQ(fly("52", "11"), 94);  // the gauge falls past lbl_TopWall(2).Top on clock 1.88
    EXPECT_EQ(M.tb_VertCriteria.text(), "1");
    EXPECT_GT(M.I_shape.top(), M.lbl_TopWall(2).top());
    // The tick that ended at the wall still put the ball on the gauge
    // (by its height before that tick's shrink).
    EXPECT_FLOAT_EQ(M.Ob.top(), M.I_shape.top() - (M.Ob.height() + 0.55f) / 2);
    EXPECT_NEAR(M.Ob.width(), 105 - 94 * 0.55, 1e-2);
}

TEST_F(FlightFixture, DeepHomeRunBelowTheHeightLineEndsByTime) {
    M.tb_ItsaHit.setText("1");
    M.lbl_HomerLoc.setCaption("1");
    M.tb_DeepHomer.setText("1");
    M.tb_ToTi_Add.setText("0.835");
    M.lbl_Hit_Loc.setCaption("LF");
    M.lbl_BottomWall(7).setTop(100);  // the gauge never rises above it
    EXPECT_EQ(fly("52", "11"), 130);  // clock 2.58 >= 1.7336 + 0.835
    EXPECT_EQ(M.tb_VertCriteria.text(), "0");
}

TEST_F(FlightFixture, DeepFlyoutOfVariantTwoEndsBelowTheLeftPoleAndWhitensTheStraightedge) {
    M.tb_GoFo.setText("1");
    M.tb_FlyoutType.setText("2");
    M.tb_DeepFlyout.setText("2");
    M.tb_ToTi_Add.setText("0.999");
    M.lbl_Hit_Loc.setCaption("RF");  // measured against the left pole in every zone
    int ticks = fly("52", "12");
    EXPECT_GT(ticks, 0);
    EXPECT_GT(M.I_shape.top(), M.lbl_Lpole.top() + M.lbl_Lpole.height());
    EXPECT_EQ(M.lbl_NormalField.backColor(), colours::White);
}

TEST_F(FlightFixture, BallPastAFoulPoleEndsBeforeItMoves) {
    M.tb_ItsaHit.setText("1");
    M.Ob.setLeft(M.lbl_Lpole.left() - 1);
    EXPECT_EQ(fly("52", "11"), 1);
    EXPECT_FLOAT_EQ(M.Ob2.top(), 11520);
}

TEST_F(FlightFixture, FlightThatNoKindClaimsStillEnds) {
    // SWING's defaults select no flight kind.
    M.tb_GoFo.setText("0");
    int ticks = fly("0", "18");
    EXPECT_GE(ticks, 50);
    EXPECT_LE(ticks, 52);
}

TEST_F(FlightFixture, DeepFlightWithSpeedZeroSkipsTheSidewaysStep) {
    M.tb_GoFo.setText("1");
    M.tb_FlyoutType.setText("2");
    M.tb_DeepFlyout.setText("1");
    M.tb_ToTi_Add.setText("0.999");
    M.tb_L_R.setText("0");
    M.stv.setText("0");
    M.sta.setText("0");
    MotionStart(t->g());
    M.tb_L_R.setText("30");  // would step sideways if a divisor were used
    float before = M.Ob2.left();
    Timer1_Timer(t->g());
    EXPECT_FLOAT_EQ(M.Ob2.left(), before + 60);  // only the general drift of 2 x tb_L_R
    EXPECT_TRUE(t->platform.messages.empty());
    M.Timer1.setEnabled(false);
}

TEST_F(FlightFixture, FaultyTickStopsItsTimerAndShowsOneMessage) {
    M.tb_ItsaHit.setText("1");
    M.lbl_HomerLoc.setCaption("");  // read strictly: not a number
    fly("52", "11");
    ASSERT_EQ(t->platform.messages.size(), 1u);
    EXPECT_NE(t->platform.messages[0].text.find("[ErrQLB001F-176]"), std::string::npos);
    EXPECT_FALSE(M.Timer1.enabled());
}

TEST_F(FlightFixture, StoppingTheAnimationsZeroesTheClock) {
    M.tb_ItsaHit.setText("1");
    M.sta.setText("52");
    M.stv.setText("11");
    cmd_Launch_Click(t->g());
    t->clock().advance(300);
    EXPECT_GT(M.FlightClock, 0);
    M.Timer4.setEnabled(true);
    M.Timer2.setEnabled(true);
    M.Timer6.setEnabled(true);
    StopFieldAnimations(t->g());
    for (Timer* timer : {&M.Timer1, &M.Timer2, &M.Timer4, &M.Timer6}) EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(M.FlightClock, 0);
}

TEST_F(FlightFixture, PopupsShrinkTheBallToSixtyFiveAndItsShadowOn) {
    M.tb_GoFo.setText("6");
    M.tb_PopoutType.setText("1");  // high: 0.3 s beyond its flight time
    EXPECT_EQ(fly("52", "6"), 64);  // flight time 0.9456, clock 1.26
    EXPECT_NEAR(M.Ob.width(), 105 - 64 * 0.55, 1e-2);

    SetUp();
    M.tb_PopoutType.setText("2");
    EXPECT_EQ(fly("26", "18"), 80);  // flight time 1.5782, clock 1.58
    EXPECT_FLOAT_EQ(M.Ob.width(), 65);
    EXPECT_FLOAT_EQ(M.Ob.height(), 65);
    EXPECT_NEAR(M.Ob2.width(), 105 - 80 * 0.55, 1e-2);
}
