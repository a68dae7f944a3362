/*
 * Checks how a committed hit-and-run moves the bases in three procedures: the dropped popup
 * (ERR_During_HitNRun), the popup's mark (BaseMove_HitNRun) and the failed hit-and-run's ground
 * ball (Negative_HitNRun_Result). Every check goes through the StrategyTest helpers: setBases sets
 * up third, second and first, then markers() and runnerList() read the result back. KeyedRng keys
 * each planned draw by its range, so a test plans only the draws it cares about. Any draw that is
 * not planned returns 1.
 */
#include "StrategyFixture.h"
#include "strategy/Strategy.h"

using namespace qlb;

namespace {

struct HitNRunBaseMoves : StrategyTest {
    // The base constructor leaves tb_HitNRun at "0", so every test here starts with the
    // hit-and-run already called.
    HitNRunBaseMoves() { M.tb_HitNRun.setText("1"); }
};

// The ground ball of a failed hit-and-run is reached through the failed
// hit-and-run's last draw.
struct HitNRunGroundBall : HitNRunBaseMoves {
    // Plans 90 as the next draw in range 1..99 and d as the next in 1..3, then plays the failure;
    // the tests below show d alone choosing among three outcomes for a runner from second.
    void groundBall(int d) {
        rng().plan(99, {90});
        rng().plan(3, {d});
        Negative_HitNRun_Result(g);
        // Switches off Timer2, which the booted-ball test waits on after this same call, so no
        // roll carries into the next loop pass.
        M.Timer2.setEnabled(false);
    }
};

}  // namespace

TEST_F(HitNRunBaseMoves, ADroppedPopupMovesTheRunnerAndPutsTheBatterOnFirst) {
    M.tb_HitNRun.setBackColor(colours::Red);
    setBases(".", ".", "Runner");
    // With a runner on first and a red mark, the runner reaches second and the batter first, so
    // markers read "-GG".
    ERR_During_HitNRun(g);
    EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
    EXPECT_EQ(markers(), "-GG");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", "Runner", "Batter"}));
    EXPECT_TRUE(labelsMirrorList());

    // From second the runner goes to third and the batter to first, leaving second empty: "G-G".
    setBases(".", "Runner", ".");
    ERR_During_HitNRun(g);
    EXPECT_EQ(markers(), "G-G");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", "Runner", ".", "Batter"}));

    // Only the light without the red mark.
    M.tb_HitNRun.setBackColor(colours::Blue);
    // Starting the light dark grey shows that the red comes from the call itself; under a blue
    // mark the runner on first stays and no batter is added.
    M.lbl_TestFire.setBackColor(colours::DarkGrey);
    setBases(".", ".", "Runner");
    ERR_During_HitNRun(g);
    EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
    EXPECT_EQ(markers(), "--G");
}

TEST_F(HitNRunBaseMoves, TheMarkOfAPopupDecidesTheRunnerOnSecond) {
    M.tb_HitNRun.setBackColor(colours::Yellow);
    setBases(".", "Runner", ".");
    // A yellow mark takes the runner off second and clears the whole list, entry 0 included.
    BaseMove_HitNRun(g);
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));

    M.tb_HitNRun.setBackColor(colours::Blue);
    setBases(".", "Runner", ".");
    // Under blue the runner keeps second only with its marker green, set here after setBases.
    M.lbl_2B.setBackColor(colours::Green);
    BaseMove_HitNRun(g);
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(M.lbl_2Brunner.caption(), "Runner");

    // Other marks or base states: nothing.
    M.tb_HitNRun.setBackColor(colours::Yellow);
    setBases(".", ".", "Runner");
    // Yellow with the runner on first changes nothing, which shows the yellow removal is tied to
    // second base.
    BaseMove_HitNRun(g);
    EXPECT_EQ(markers(), "--G");
    EXPECT_EQ(M.lbl_1Brunner.caption(), "Runner");
}

TEST_F(HitNRunGroundBall, TheRunnerFromFirstAlwaysReachesSecond) {
    // Outs and the ticker are reset each pass because every ground ball adds an out and ticker
    // text.
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        M.tb_OUTS.setText("0");
        M.lb_ResultsTicker.setText("");
        setBases(".", ".", "Runner");
        groundBall(d);
        EXPECT_EQ(M.tb_OUTS.text(), "1");
        EXPECT_EQ(markers(), "-G-");
        EXPECT_EQ(M.lbl_2Brunner.caption(), "Runner");
        EXPECT_EQ(M.lbl_Result_2.caption(), "The hit and run was on...Batter moves Runner down to 2nd base.\r\n");
        EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n---------- HIT-N-RUN SUCCESS! ----------");
    }
}

// Each case starts with one out and ends with two. Taking d=2 as an example, the runner returns to
// second, the batter is out and entry 0 keeps setBases' "Gone". Only d=1 posts the success line.
TEST_F(HitNRunGroundBall, TheRunnerFromSecondHasThreeFates) {
    struct Case {
        int d;
        const char* markers;
        std::array<std::string, 4> runners;
        const char* commentary;
        bool success;
    } cases[] = {
        {1, "G--", {".", "Runner", ".", "."},
         "The hit and run was on...Batter moves Runner from 2nd to 3rd.. \r\n", true},
        {2, "-G-", {"Gone", ".", "Runner", "."},
         "Batter can't come through on the hit and run; Runner slams on the brakes and barely makes it back to 2nd. "
         "\r\n",
         false},
        {3, "--G", {"Gone", ".", ".", "Batter"},
         "The hit and run was on...Runner gets hung up between 2nd and 3rd...he's OUT. \r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        M.tb_OUTS.setText("1");
        M.lb_ResultsTicker.setText("");
        setBases(".", "Runner", ".");
        groundBall(c.d);
        EXPECT_EQ(M.tb_OUTS.text(), "2");
        EXPECT_EQ(markers(), c.markers);
        EXPECT_EQ(runnerList(), c.runners);
        EXPECT_TRUE(labelsMirrorList());
        EXPECT_EQ(M.lbl_Result_2.caption(), c.commentary);
        // Success is judged by the substring alone, because the failure cases write other ticker
        // text.
        EXPECT_EQ(M.lb_ResultsTicker.text().find("HIT-N-RUN SUCCESS") != std::string::npos, c.success);
    }
}

// The ground ball booted: the error puts the batter on first, and the
// runner hung up between second and third is out all the same.
TEST_F(HitNRunGroundBall, ABootedBallPutsTheBatterOnFirstOnceAndTheRunnersOutStands) {
    // Fielding value "0" at index 0; the base constructor sets every position to "1", which fields
    // cleanly.
    M.tb_FieldPosition(0).setText("0");  // the pitcher boots every ball
    struct Case {
        int outs;
        const char* outsAfter;
        const char* markers;
        std::array<std::string, 4> runners;
    } cases[] = {
        {0, "1", "--G", {".", ".", ".", "Batter"}},
        {1, "2", "--G", {".", ".", ".", "Batter"}},
        // The runner's out is the third: the half changes and nobody of it
        // stays on base.
        {2, "0", "---", {".", ".", ".", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outs);
        M.tb_AtBat.setText("1");
        M.tb_INN_status.setText("T");
        M.tb_OUTS.setText(std::to_string(c.outs));
        M.lbl_HomeErrors.setCaption("0");
        M.lbl_VisitorErrors.setCaption("0");
        // Both buttons start disabled so that the wait below ends only once the play re-enables
        // "Next Up..." (lbl_Command3).
        M.lbl_Command3.setEnabled(false);
        M.lbl_Command1.setEnabled(false);
        setBases(".", "Runner", ".");
        rng().plan(99, {90});
        rng().plan(3, {3});
        Negative_HitNRun_Result(g);
        // The wait is capped at 10,000 clock units, and the assertion fails if either timer is
        // still running then.
        ASSERT_TRUE(t.clock().runUntil(
            [&] { return !M.Timer2.enabled() && !M.tmr_ERR_groundout.enabled() && M.lbl_Command3.enabled(); },
            10'000));
        EXPECT_EQ(M.tb_OUTS.text(), c.outsAfter);
        EXPECT_EQ(markers(), c.markers);
        EXPECT_EQ(runnerList(), c.runners);
        EXPECT_TRUE(labelsMirrorList());
        // Charged to the side in the field when the ball was booted.
        EXPECT_EQ(M.lbl_HomeErrors.caption(), "1");
        // With "T" and the visitors at bat, the home side is in the field, so the home side is
        // charged and the visitors' errors stay "0".
        EXPECT_EQ(M.lbl_VisitorErrors.caption(), "0");
        EXPECT_TRUE(M.pbx_Controls.enabled());
        // Only the third out (two outs going in) switches tb_AtBat from "1" to "2" and resets the
        // outs to "0".
        EXPECT_EQ(M.tb_AtBat.text(), c.outs == 2 ? "2" : "1");
    }
    EXPECT_TRUE(programErrors().empty());
}
