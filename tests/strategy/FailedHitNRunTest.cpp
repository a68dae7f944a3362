/*
 * Runs Negative_HitNRun_Result, the failed hit-and-run, from a committed play with planned draws.
 * The first draw, out of 99, picks strikeout, fly ball, pop-up or ground ball. A second draw
 * decides the runner: out of 2 after a strikeout, out of 100 otherwise. The checks cover outs,
 * markers, runner labels, commentary, the ticker, box-score cells and the colour marks on
 * tb_HitNRun and the hit-and-run button. Timer1 and Timer2 are stopped by hand after cases that
 * start the ball's flight. The last tests cover an error during the play and a dropped pop-up
 * finished by running the clock.
 */
#include "StrategyFixture.h"
#include "flow/Flow.h"
#include "forms/RuntimeError.h"
#include "strategy/Strategy.h"

using namespace qlb;

namespace {

struct FailedHitNRun : StrategyTest {
    // Each test starts with the play committed: tb_HitNRun "1" as the dialog's GO leaves it, its
    // base colour, and the button yellow.
    FailedHitNRun() {
        M.tb_HitNRun.setText("1");
        M.tb_HitNRun.setBackColor(rgb(86, 135, 33));
        M.Command4.setBackColor(colours::Yellow);
    }
    // f picks the outcome; `second` the draw that decides the runner.
    void fail(int f, int second = 0) {
        rng().plan(99, {f});
        // Strikeouts (draws up to 24) take the runner's draw out of 2; the other outcomes take it
        // out of 100.
        if (second) rng().plan(f <= 24 ? 2 : 100, {second});
        Negative_HitNRun_Result(g);
    }
    bool tickerHas(const std::string& s) { return M.lb_ResultsTicker.text().find(s) != std::string::npos; }
};

}  // namespace

// From the rows: 1 to 24 strike out, 25 to 49 fly out, 50 to 74 pop up, 75 to 99 ground out. Only
// a ground ball leaves the button Blue.
TEST_F(FailedHitNRun, TheFirstDrawPicksStrikeoutFlyPopOrGroundBall) {
    struct Case {
        int f;
        const char* goFo;
        const char* result;
    } cases[] = {{24, "0", "K"},         {25, "1", "Flyball"}, {49, "1", "Flyball"},
                 {50, "6", "Popfly"},    {74, "6", "Popfly"},  {75, "4", "Groundball"},
                 {99, "4", "Groundball"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        setBases(".", ".", "Runner");
        M.tb_OUTS.setText("0");
        M.tb_GoFo.setText("0");
        M.lbl_PureResult.setCaption("");
        fail(c.f, 2);
        EXPECT_EQ(M.tb_GoFo.text(), c.goFo);
        EXPECT_EQ(M.lbl_PureResult.caption(), c.result);
        EXPECT_EQ(M.Command4.backColor(), c.f >= 75 ? colours::Blue : colours::ButtonFace);
        // Stops the flight started by a case, so it can't run on into the next.
        M.Timer1.setEnabled(false);
        M.Timer2.setEnabled(false);
    }
    EXPECT_TRUE(programErrors().empty());
}

TEST_F(FailedHitNRun, AStrikeoutWithTheRunnerSafeCreditsHisSteal) {
    setBases(".", ".", "Runner");
    // The empty row stays empty; the runner's steal goes into a new row added after it.
    S.grd_VisStats.addItem("");  // an empty row is not reused for him
    fail(1, 1);
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(M.lbl_2Brunner.caption(), "Runner");
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_TRUE(tickerHas("* Pitch gets the strikeout, but Catch's throw is late; runner is SAFE with a stolen base.  "
                          "K.......Batter"));
    const Grid& grid = S.grd_VisStats;
    EXPECT_EQ(grid.textMatrix(grid.rows() - 1, 1), "Runner");
    EXPECT_EQ(grid.textMatrix(grid.rows() - 1, 8), "1");
    EXPECT_EQ(boxCell(grid, "Batter", 1, 2), "1");  // the batter's strikeout
    EXPECT_TRUE(M.lbl_Command3.enabled());

    // On second he steals third.
    M.tb_OUTS.setText("0");
    setBases(".", "Runner", ".");
    fail(1, 1);
    EXPECT_EQ(markers(), "G--");
    EXPECT_EQ(boxCell(grid, "Runner", 1, 8), "2");
}

// Draw 10 with one out: the strikeout and the runner thrown out make three outs, and the half ends
// with every base empty.
TEST_F(FailedHitNRun, AStrikeoutDoublePlayWithOneOutEndsTheHalf) {
    M.tb_OUTS.setText("1");
    setBases(".", ".", "Runner");
    fail(10, 2);
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));
    EXPECT_TRUE(tickerHas("Double play! Batter strikes out and Catch nails the runner on the move...he's OUT!  "));
    EXPECT_TRUE(tickerHas("[End T1]"));
}

TEST_F(FailedHitNRun, AStrikeoutWithTwoOutsCostsOneOutAndNoSteal) {
    // With two outs the strikeout ends the inning whatever the runner's draw. Total outs go from 0
    // to 3, and no steal is credited.
    for (int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        M.tb_AtBat.setText("1");
        M.tb_OUTS.setText("2");
        M.tb_TOTAL_OUTS.setText("0");
        setBases(".", ".", "Runner");
        fail(5, pick);
        EXPECT_EQ(M.tb_TOTAL_OUTS.text(), "3");
        EXPECT_TRUE(tickerHas("* Batter can't execute the hit and run...he strikes out to end the inning.  "));
        EXPECT_EQ(boxCell(S.grd_VisStats, "Runner", 1, 8), "");
        EXPECT_EQ(markers(), "---");
    }
}

TEST_F(FailedHitNRun, AFlyBallDecidesTheRunnerFromFirst) {
    struct Case {
        int h;
        int outs;
        const char* commentary;
        const char* markers;
        const char* second;   // runner label of second afterwards
        bool secondHidden;
        const char* outsAfter;
    } cases[] = {
        {94, 1, "Hit and run fails. Runner turns and retreats. ", "--G", ".", true, "1"},
        {96, 1, "Batter flies out. Runner tags...he's going...he's SAFE!  ", "-G-", "Runner", true, "1"},
        {96, 2, "", "--G", ".", true, "2"},
        {100, 0,
         "Double play! Batter flies out and Runner is too far off base...he stumbles; he can't get back in time...he's "
         "OUT!  ",
         "---", ".", false, "1"},
        {100, 2, "", "--G", ".", false, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h * 10 + c.outs);
        M.tb_OUTS.setText(std::to_string(c.outs));
        M.lbl_Result_2.setCaption("");
        M.lbl_1Brunner.setVisible(true);
        M.lbl_2Brunner.setVisible(true);
        setBases(".", ".", "Runner");
        fail(30, c.h);
        // Every fly ball starts Timer1 and turns tb_HitNRun green, whatever happens to the runner.
        EXPECT_TRUE(M.Timer1.enabled());
        EXPECT_EQ(M.tb_HitNRun.backColor(), colours::Green);
        EXPECT_EQ(M.lbl_Result_2.caption(), c.commentary);
        EXPECT_EQ(markers(), c.markers);
        EXPECT_EQ(M.lbl_2Brunner.caption(), c.second);
        EXPECT_EQ(M.lbl_2Brunner.visible(), !c.secondHidden);
        // Only a draw of 100 with two outs leaves first's label showing.
        EXPECT_EQ(M.lbl_1Brunner.visible(), c.h == 100 && c.outs == 2);
        EXPECT_EQ(M.tb_OUTS.text(), c.outsAfter);
        M.Timer1.setEnabled(false);
    }
}

// Draw 95 with two outs moves the runner to third with no commentary and his label hidden.
TEST_F(FailedHitNRun, AFlyBallDecidesTheRunnerFromSecond) {
    M.tb_OUTS.setText("2");
    setBases(".", "Runner", ".");
    fail(40, 95);
    EXPECT_EQ(markers(), "G--");  // he moves up even with two outs, untold
    EXPECT_EQ(M.lbl_3Brunner.caption(), "Runner");
    EXPECT_EQ(M.lbl_Result_2.caption(), "");
    EXPECT_FALSE(M.lbl_3Brunner.visible());
    M.Timer1.setEnabled(false);

    M.tb_OUTS.setText("0");
    M.tb_HitNRun.setBackColor(rgb(86, 135, 33));
    setBases(".", "Runner", ".");
    // Draw 94 with no outs sends him back to second and marks tb_HitNRun with rgb(255, 0, 255).
    fail(40, 94);
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(M.lbl_Result_2.caption(), "Batter flies out. Runner has to retreat back to 2nd. ");
    EXPECT_EQ(M.tb_HitNRun.backColor(), rgb(255, 0, 255));
}

TEST_F(FailedHitNRun, APopupMarksTheRunnersFate) {
    struct Case {
        bool onSecond;
        int p;
        int outs;
        Colour mark;
        const char* outsAfter;
        const char* commentary;
    } cases[] = {
        {false, 86, 0, colours::Blue, "0",
         "Double play! Batter pops out and Runner can't get back in time...he's OUT! Popup-"},
        {false, 85, 1, rgb(86, 135, 33), "1", "Batter pops out on the Hit-And-Run. Runner safely retreats. Popup-"},
        {true, 85, 0, colours::Blue, "0", "Batter pops out on the Hit-And-Run. Runner safely retreats. Popup-"},
        {true, 86, 0, colours::Yellow, "1",
         "Batter pops out and Runner stumbles....he isn't going to make it back...he's OUT! Double play! Popup-"},
        {true, 86, 1, colours::Cyan, "2",
         "Double play! Batter pops out and Runner can't get back in time...he's OUT! Popup-"},
        {true, 85, 2, rgb(86, 135, 33), "2", "Batter pops out on the Hit-And-Run. Popup-"},
        {true, 86, 2, colours::Black, "2", "Batter pops out on the Hit-And-Run. Popup-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onSecond) + " " + std::to_string(c.p) + " " + std::to_string(c.outs));
        M.tb_OUTS.setText(std::to_string(c.outs));
        // The mark is reset each case, so every expected colour is this case's own.
        M.tb_HitNRun.setBackColor(rgb(86, 135, 33));
        c.onSecond ? setBases(".", "Runner", ".") : setBases(".", ".", "Runner");
        fail(60, c.p);
        EXPECT_EQ(M.tb_HitNRun.backColor(), c.mark);
        EXPECT_EQ(M.tb_OUTS.text(), c.outsAfter);
        EXPECT_EQ(M.tb_PopoutStatus.text(), "1");
        // The tail names the infielder and the batter from the card.
        EXPECT_EQ(M.lbl_Result_2.caption(), c.commentary + M.lbl_Hit_Loc.caption() + ".....Batter");
        EXPECT_FALSE(M.lbl_Hit_Loc.caption().empty());
        M.Timer1.setEnabled(false);
    }
}

// With two outs the batter's ground out is counted first (outs 2 to 3), and the runner still moves
// to second. lbl_Result_2 keeps "before" and no success appears in the ticker.
TEST_F(FailedHitNRun, AGroundBallCountsTheBattersOutBeforeTheRunnerMoves) {
    M.tb_OUTS.setText("2");
    setBases(".", ".", "Runner");
    M.lbl_Result_2.setCaption("before");
    fail(80);
    EXPECT_EQ(M.tb_OUTS.text(), "3");
    EXPECT_EQ(markers(), "-G-");  // moved, but untold
    EXPECT_EQ(M.lbl_Result_2.caption(), "before");
    EXPECT_FALSE(tickerHas("HIT-N-RUN SUCCESS"));
    EXPECT_EQ(M.Command4.backColor(), colours::Blue);
}

TEST_F(FailedHitNRun, ItsErrorMessageCarriesNoCode) {
    setBases(".", ".", "Runner");
    // Emptying the runner list makes the failure raise an error, which the program reports with
    // the generic prefix.
    M.lb_BaseRunner.clear();  // a runner list cut short
    fail(1, 1);
    ASSERT_EQ(programErrors().size(), 1u);
    EXPECT_EQ(programErrors()[0].rfind("The following error has occurred: ", 0), 0u);
}

// The pitch's last tick hands the plate appearance to the failed hit-and-run;
// an error box there, before any ball is on its way, ends the play.
TEST_F(FailedHitNRun, ItsErrorBoxEndsThePlayInEveryOutcome) {
    struct Case {
        int f;
        const char* result;
    } cases[] = {{10, "K"}, {30, "Flyball"}, {60, "Popfly"}, {90, "Groundball"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        t.platform.messages.clear();
        M.tb_OUTS.setText("0");
        M.lbl_PureResult.setCaption("");
        setBases(".", ".", "Runner");
        // "SWING" taken: both play buttons are off while the play runs.
        M.lbl_Command3.setEnabled(false);
        M.lbl_Command1.setEnabled(false);
        // The handler clears itself before throwing, so only the first change of the pure result
        // fails, and the caption already holds the outcome.
        M.lbl_PureResult.Change = [this] {
            M.lbl_PureResult.Change = nullptr;
            throw errors::overflow();
        };
        rng().plan(99, {c.f});
        rng().plan(2, {1});
        // The failure runs inside PlayEvent, which turns the throw into a single error box instead
        // of ending the test.
        PlayEvent(g, [this] { Negative_HitNRun_Result(g); });
        ASSERT_EQ(programErrors().size(), 1u);
        EXPECT_EQ(programErrors()[0].rfind("The following error has occurred: 6, Overflow", 0), 0u);
        EXPECT_EQ(M.lbl_PureResult.caption(), c.result);
        // After the box lbl_Command3 is enabled again, lbl_Command1 stays off, and neither flight
        // timer runs.
        EXPECT_TRUE(M.lbl_Command3.enabled());
        EXPECT_FALSE(M.lbl_Command1.enabled());
        EXPECT_FALSE(M.Timer1.enabled() || M.Timer2.enabled());
    }
}

// A runner doubled off second has his out before the flight; when the
// infielder drops the pop-up nobody is doubled off: the drop moves the
// runner to third, the batter to first, and the out is gone again.
TEST_F(FailedHitNRun, ADroppedPopupTakesBackTheOutOfTheRunnerItMovesOn) {
    for (int k = 0; k <= 8; ++k) M.tb_FieldPosition(k).setText("0");  // every pop-up dropped
    for (int outs : {0, 1}) {
        SCOPED_TRACE(outs);
        M.tb_OUTS.setText(std::to_string(outs));
        M.tb_HitNRun.setBackColor(rgb(86, 135, 33));
        M.tb_HitNRun.setText("1");
        setBases(".", "Runner", ".");
        // No batter in the box and lbl_Command3 off, as during a play, so its re-enabling after
        // the flight is this play's doing.
        batterInTheBox(false);
        M.lbl_Command3.setEnabled(false);
        // Draw 60 pops up; draw 86 with the runner on second doubles him off, counted at once.
        fail(60, 86);
        ASSERT_EQ(M.tb_OUTS.text(), std::to_string(outs + 1));  // counted before the flight
        // Runs the clock until the flight's Timer1 stops, failing if that takes more than 20,000.
        ASSERT_TRUE(t.clock().runUntil([&] { return !M.Timer1.enabled(); }, 20'000));
        EXPECT_EQ(M.tb_OUTS.text(), std::to_string(outs));
        // After the drop the runner is on third and the batter on first, and the out taken before
        // the flight is gone.
        EXPECT_EQ(markers(), "G-G");
        EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", "Runner", ".", "Batter"}));
        EXPECT_TRUE(labelsMirrorList());
        EXPECT_TRUE(M.lbl_Command3.enabled());
    }
    EXPECT_TRUE(programErrors().empty());
}
