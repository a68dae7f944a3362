#include <gtest/gtest.h>

#include "FieldTestSupport.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

// The pitch ends in Start, which plays the at-bat on with seeded draws.
struct PitchFixture : ::testing::Test {
    std::unique_ptr<TestGame> t = started(std::make_unique<SeededRng>(5));
    Main& M = t->g().Main();

    // As "Next Up..." and SWING leave the field before the pitch.
    void SetUp() override {
        Pitch_Anchor(t->g());
        M.Ob.move(8760, 11400, 105, 105);
        M.Ob2.move(8760, 11420, 105, 105);
    }
    int pitch() {
        M.Timer4.setEnabled(true);
        Pitch_Aim(t->g());
        return ticksUntilOff(*t, M.Timer4);
    }
};

}  // namespace

TEST_F(PitchFixture, AnchorPutsTheBallOnTheMound) {
    EXPECT_FLOAT_EQ(M.Shape2.top(), 10080 - 255);
    EXPECT_FLOAT_EQ(M.Shape2.left(), 8280 + 667.5f);
    EXPECT_FLOAT_EQ(M.Shape4.top(), 10080 - 105);
    EXPECT_FLOAT_EQ(M.Shape4.left(), 8280 + 667.5f);
}

TEST_F(PitchFixture, DefaultPitchAimsAtThePlateAndEndsOnTheSixteenthTick) {
    M.Timer4.setEnabled(true);
    Pitch_Aim(t->g());
    EXPECT_FLOAT_EQ(Atan2(t->g(), 172.5f, -1882.5f), -1.479418f);
    EXPECT_NEAR(M.PitchStepX, -9.125117f, 1e-5);
    EXPECT_NEAR(M.PitchStepY, 99.58279f, 1e-4);
    EXPECT_FALSE(M.Shape2.visible());  // nothing shows before the first tick

    TickCounter counter(M.Timer4);
    t->clock().runUntil([&] { return counter.ticks == 15; }, 1000);
    EXPECT_TRUE(M.Shape2.visible());
    EXPECT_TRUE(M.Timer4.enabled());
    float left = 8947.5f, top = 9825;
    for (int i = 0; i < 16; ++i) {
        left += M.PitchStepX;
        top += M.PitchStepY;
    }
    t->clock().runUntil([&] { return !M.Timer4.enabled(); }, 1000);
    EXPECT_EQ(counter.ticks, 16);
    EXPECT_EQ(t->clock().now() % 25, 0);
    EXPECT_FLOAT_EQ(M.Ob.left(), left);
    EXPECT_FLOAT_EQ(M.Ob2.left(), left);
    EXPECT_FLOAT_EQ(M.Ob.top(), 11400);  // only Left changes
    EXPECT_FALSE(M.Shape2.visible());
    EXPECT_FALSE(M.Shape4.visible());
    EXPECT_FLOAT_EQ(M.Shape2.top(), 9825);  // back on the mound
    EXPECT_GT(top, 11400);
    EXPECT_LT(top - M.PitchStepY, 11400);
}

TEST_F(PitchFixture, BallStraightAboveThePlateDropsStraightDown) {
    M.lbl_Catch.setLeft(9000 - 667.5f);  // the ball's centre over the middle of the plate
    M.Timer4.setEnabled(true);
    Pitch_Aim(t->g());
    EXPECT_NEAR(M.PitchStepX, -0.0000314, 1e-6);
    EXPECT_FLOAT_EQ(M.PitchStepY, 100);
    EXPECT_FLOAT_EQ(Atan2(t->g(), 0, 0), float(-3.141592 / 2));
    M.Timer4.setEnabled(false);
}

TEST_F(PitchFixture, BallLevelWithTheBattedBallGoesOnOneMoreTick) {
    M.lbl_Catch.setLeft(9000 - 667.5f);  // straight down, 100 twips a tick
    M.Ob.setTop(9825 + 300);             // reached exactly after three steps
    EXPECT_EQ(pitch(), 4);
    EXPECT_NEAR(M.Ob.left(), 8947.5f, 1e-2);
}

TEST_F(PitchFixture, PitcherBelowTheBattedBallEndsOnTheFirstTick) {
    M.lbl_Pitch.setTop(11800);
    Pitch_Anchor(t->g());
    EXPECT_EQ(pitch(), 1);
}

TEST_F(PitchFixture, CatcherDraggedAboveTheMoundStillEndsThePitch) {
    M.lbl_Catch.setTop(8000);  // the batted ball stays below: its Top test never holds
    int ticks = pitch();
    EXPECT_GT(ticks, 0);
    EXPECT_LT(ticks, 25);
}
