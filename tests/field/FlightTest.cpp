#include <gtest/gtest.h>

#include <string>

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

TEST_F(FlightFixture, ClockIsAddedUpTickByTick) {
    // Flight time 0.2: ten steps of 0.02 add up to just below 0.2, so the
    // hit ends on the twelfth tick, not on the eleventh.
    M.tb_ItsaHit.setText("1");
    EXPECT_EQ(fly("90", "1"), 12);
}

TEST_F(FlightFixture, DeepFlightsStepSidewaysByTheirOwnDivisor) {
    struct Case { const char *lr, *stv, *flyout, *homer; float climb, sideways; };
    const Case cases[] = {
        {"26", "10", "1", "0", 43, 26 / (52 + 5.2f)},  // deep fly-outs: 52 + 52 / stv
        {"26", "12", "2", "0", 31, 26 / (52 + 52 / 12.0f)},
        {"-13", "8", "3", "0", 43, -13 / (52 + 6.5f)},
        {"26", "12", "4", "0", 42, 26 / (52 + 52 / 12.0f)},
        {"26", "11", "0", "1", 57, 26 / (52 + 52 / 11.0f)},  // deep home runs
        {"26", "13", "0", "2", 45, 26 / (52 - 4.0f)},        // the second: 52 - 52 / stv
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flyout) + "/" + c.homer);
        SetUp();
        const bool homer = std::string(c.homer) != "0";
        M.tb_ItsaHit.setText(homer ? "1" : "0");
        M.lbl_HomerLoc.setCaption(homer ? "1" : "0");
        M.tb_GoFo.setText(homer ? "0" : "1");
        M.tb_FlyoutType.setText(homer ? "0" : "2");
        M.tb_DeepFlyout.setText(c.flyout);
        M.tb_DeepHomer.setText(c.homer);
        M.tb_L_R.setText(c.lr);
        M.stv.setText(c.stv);
        M.sta.setText("52");
        M.Ob2.setTop(12000);  // 600 below the ball: a deep home run keeps it shown
        MotionStart(t->g());
        Timer1_Timer(t->g());
        EXPECT_FLOAT_EQ(M.Ob2.top(), 12000 - c.climb);
        EXPECT_NEAR(M.Ob2.left(), 8801.498f + c.sideways + 2 * std::stof(c.lr), 1e-3);
        EXPECT_TRUE(M.Ob2.visible());
        M.Timer1.setEnabled(false);
    }
    // A deep home run hides its shadow once it is less than 150 twips below the ball.
    SetUp();
    M.tb_ItsaHit.setText("1");
    M.lbl_HomerLoc.setCaption("1");
    M.tb_DeepHomer.setText("1");
    M.sta.setText("52");
    M.stv.setText("11");
    MotionStart(t->g());
    Timer1_Timer(t->g());
    EXPECT_FLOAT_EQ(M.Ob2.top(), 11520 - 57);
    EXPECT_FALSE(M.Ob2.visible());
    M.Timer1.setEnabled(false);
}

TEST_F(FlightFixture, DeepFlyoutsOfVariantsOneAndFourEndBelowTheFootOfTheirWall) {
    struct Case { const char *zone, *variant, *stv; int wall; };
    for (const Case& c : {Case{"LF", "1", "10", 2}, Case{"CFR", "4", "12", 4}, Case{"xRF", "1", "10", 6}}) {
        SCOPED_TRACE(c.zone);
        SetUp();
        M.tb_GoFo.setText("2");
        M.tb_FlyoutType.setText("2");
        M.tb_DeepFlyout.setText(c.variant);
        M.tb_ToTi_Add.setText("0.999");
        M.lbl_Hit_Loc.setCaption(c.zone);
        M.lbl_NormalField.setBackColor(rgb(255, 0, 255));
        int ticks = fly("52", c.stv);
        EXPECT_GT(ticks, 0);
        EXPECT_LT(ticks * 0.02, M.FlightTime + 0.999);  // ended by the wall, not by time
        EXPECT_GT(M.I_shape.top(), M.lbl_BottomWall(c.wall).top());
        EXPECT_EQ(M.tb_VertCriteria.text(), "1");
        EXPECT_EQ(M.lbl_NormalField.backColor(), rgb(255, 0, 255));
    }
}

TEST_F(FlightFixture, GaugeTextHasThreeDecimals) {
    M.SpeedUp = 0;
    M.HeightScale = 6000;
    M.FlightClock = 0;
    M.tb_DeepFlyout.setText("0");
    M.tb_BatterLabelTop.setText("0.25");
    VerMotion(t->g());
    EXPECT_EQ(M.tb_tval.text(), ".250");
    M.tb_BatterLabelTop.setText("11520");
    M.FlightClock = 0.5;
    M.SpeedUp = 1;  // height 0.5 - 2.5 / 3: below the ground line
    VerMotion(t->g());
    EXPECT_FLOAT_EQ(M.I_shape.top(), float(11520 - (0.5 - 2.5 / 3) * 6000));
    EXPECT_EQ(M.tb_tval.text(), "13520.000");
}
