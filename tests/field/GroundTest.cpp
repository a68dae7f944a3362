/*
 * Checks the ground-ball animations and the out count. Timer2 rolls a grounder up to the infielder
 * coded in tb_G_out, and Timer6 rolls a ground single out to an outfielder. Each roll runs virtual
 * time through ticksUntilOff until the timer switches itself off. The ball climbs 70 per tick and
 * stops on the first tick whose top lies above the fielder's arrival line, then hides unless the
 * sticking-ball option is set. Tally_Out adds an out only from the card whose stats label carries
 * the blue mark.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FieldTestSupport.h"
#include "core/OptionsForm.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

struct GroundFixture : ::testing::Test {
    // A seed of 3 makes any draws the rolls or their follow-up make repeat from run to run.
    std::unique_ptr<TestGame> t = started(std::make_unique<SeededRng>(3));
    Main& M = t->g().Main();

    // Every row's tick count and sideways travel is counted from this 105-square ball at (8800,
    // 11400).
    void SetUp() override { M.Ob.move(8800, 11400, 105, 105); }

    // The batter card decided an out in play.
    void markBatterOut() {
        M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
        M.tb_BB_SO_SUM.setText("200");
        M.tb_bb_so_randnum.setText("650");
        M.tb_Out_SUM.setText("650");
    }
};

}  // namespace

TEST_F(GroundFixture, GroundBallRollsToItsFielder) {
    // Each row holds the fielder code, the sideways step per tick, the Timer2 interval the roll
    // leaves, and the line the ball must pass.
    struct Row { const char* code; float leftStep; int interval; float arrival; };
    const Row rows[] = {
        {"1", 0, 15, M.lbl_Pitch.top() + M.lbl_Pitch.height()},
        {"2", 0, 15, M.lbl_Catch.top() - 500},
        {"3", 115, 25, M.lbl_1st.top() + M.lbl_1B.height()},
        {"4", 50, 25, M.lbl_2nd.top() + M.lbl_2B.height()},
        {"5", -115, 25, M.lbl_3rd.top() + M.lbl_3B.height()},
        {"6", -30, 25, M.lbl_SS.top() + M.lbl_SS.height()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        M.Ob.move(8800, 11400, 105, 105);
        M.tb_G_out.setText(r.code);
        // Codes 1 and 2 leave the interval at 15, so each row starts again from 25.
        M.Timer2.setInterval(25);
        M.Timer2.setEnabled(true);
        int ticks = ticksUntilOff(*t, M.Timer2);
        // For code 2 the line is 11760 - 500 = 11260. floor((11400 - 11260) / 70) + 1 = 3, and
        // after 3 ticks the top is 11190, above the line.
        int expected = int(std::floor((11400 - r.arrival) / 70)) + 1;  // first tick strictly above the line
        EXPECT_EQ(ticks, expected);
        // The ball also steps sideways on the tick that ends the roll.
        EXPECT_FLOAT_EQ(M.Ob.left(), 8800 + r.leftStep * ticks);
        EXPECT_EQ(M.Timer2.interval(), r.interval);
        EXPECT_FALSE(M.Ob.visible());
        EXPECT_TRUE(M.lbl_Result.visible());
    }
}

TEST_F(GroundFixture, RollingBallShrinksToAFloorOf49) {
    M.tb_G_out.setText("4");
    M.Timer2.setEnabled(true);
    TickCounter counter(M.Timer2);
    // Stops once 20 ticks have run, within at most 2000 ms of virtual time.
    t->clock().runUntil([&] { return counter.ticks == 20; }, 2000);
    // The ball loses 0.775 per tick: 105 - 20 x 0.775 = 89.5. The size label still shows the
    // 90.275 from before the last shrink.
    EXPECT_NEAR(M.Ob.width(), 89.5, 1e-3);
    EXPECT_NEAR(M.Ob.height(), 89.5, 1e-3);
    EXPECT_EQ(M.lbl_ObSize.caption().substr(0, 4), "90.2");  // the width before the 20th tick
    // Eight more ticks from 55 would give 48.8, so the size is held at 49.
    M.Ob.move(8800, 11400, 55, 55);
    t->clock().runUntil([&] { return counter.ticks == 28; }, 2000);
    EXPECT_FLOAT_EQ(M.Ob.width(), 49);
    EXPECT_FLOAT_EQ(M.Ob.height(), 49);
    M.Timer2.setEnabled(false);
}

// Code 7 matches no fielder, so the ball never moves and the timer keeps running until the test
// switches it off.
TEST_F(GroundFixture, UnknownFielderCodeNeverArrives) {
    M.tb_G_out.setText("7");
    M.Timer2.setEnabled(true);
    t->clock().advance(1000);
    EXPECT_TRUE(M.Timer2.enabled());
    EXPECT_FLOAT_EQ(M.Ob.top(), 11400);
    M.Timer2.setEnabled(false);
}

TEST_F(GroundFixture, TallyOutCountsTheOutOfTheDecidingCardOnly) {
    M.tb_OUTS.setText("0");
    markBatterOut();
    Tally_Out(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    // A roll of 0 (a failed hit-and-run) adds nothing.
    M.tb_bb_so_randnum.setText("0");
    Tally_Out(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    // The pitcher card's numbers count only with its own mark.
    M.lbl_BatterStats.setBackColor(colours::DarkGrey);
    M.tb_BB_SO_SUM2.setText("10");
    M.tb_bb_so_randnum2.setText("11");
    M.tb_Out_SUM2.setText("900");
    Tally_Out(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    M.lbl_PitcherStats.setBackColor(colours::CardMarkBlue);
    Tally_Out(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "2");
}

TEST_F(GroundFixture, StickingBallStaysAtTheFielder) {
    // Check3 selects the sticking ball. The roll still takes 3 ticks, but the ball stays shown at
    // the fielder.
    t->g().OptionsForm().Check3.setValue(1);
    M.tb_G_out.setText("2");
    M.Timer2.setEnabled(true);
    EXPECT_EQ(ticksUntilOff(*t, M.Timer2), 3);
    EXPECT_TRUE(M.Ob.visible());
}

TEST_F(GroundFixture, GroundSingleRollsToTheOutfielderAndEndsLikeAHit) {
    struct Row { const char* code; float leftStep; const char* outfield; float line; };
    const Row rows[] = {{"1", 95, "RF", M.lbl_RF.top() + 500},
                        {"2", 0, "CF", M.lbl_CF.top() + 500},
                        {"3", -90, "LF", M.lbl_LF.top() + 500}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        M.Ob.move(8800, 11400, 105, 105);
        M.lbl_Result.setCaption("Single");
        // Starting from disabled shows that the roll's end ran MotionEnd.
        M.cmd_PrepLaunch.setEnabled(false);  // MotionEnd enables it again
        M.tb_single_GroundLoc.setText(r.code);
        M.Timer6.setEnabled(true);
        int ticks = ticksUntilOff(*t, M.Timer6);
        EXPECT_EQ(ticks, int(std::floor((11400 - r.line) / 70)) + 1);
        EXPECT_FLOAT_EQ(M.Ob.left(), 8800 + r.leftStep * ticks);
        EXPECT_EQ(M.lbl_Hit_Loc.caption(), r.outfield);
        // The roll names the outfield zone in lbl_Hit_Loc and resets the location code to 0.
        EXPECT_EQ(M.tb_single_GroundLoc.text(), "0");
        EXPECT_TRUE(M.cmd_PrepLaunch.enabled());
        EXPECT_FALSE(M.Ob.visible());
    }
}

TEST_F(GroundFixture, GroundSingleKeepsTheBallAt49Twips) {
    // Starting at 52, the shrink would pass below 49, so the ball is held at 49.
    M.Ob.move(8800, 11400, 52, 52);
    M.tb_single_GroundLoc.setText("2");
    M.Timer6.setEnabled(true);
    ticksUntilOff(*t, M.Timer6);
    EXPECT_FLOAT_EQ(M.Ob.width(), 49);
    EXPECT_FLOAT_EQ(M.Ob.height(), 49);
}

// Uses the default scripted source. A planned 3 becomes the outfielder code, and the roll starts
// at once.
TEST(GroundSingle, LocationDrawsTheOutfielderAndStartsTheRoll) {
    auto t = started();
    t->scripted().plan(3);
    single_GroundLocation(t->g());
    EXPECT_EQ(t->g().Main().tb_single_GroundLoc.text(), "3");
    EXPECT_TRUE(t->g().Main().Timer6.enabled());
    t->g().Main().Timer6.setEnabled(false);
}
