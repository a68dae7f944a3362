/*
 * Checks the figures the hit-and-run, bunt and squeeze dialogs show, each worked from the batting
 * card, the pitcher's card and steal counts looked up by name in player grids. They also check
 * what GO and the exit label leave in tb_HitNRun and on the button colours. The hit-and-run and
 * squeeze dialogs are modal and are committed from a responder; the bunt dialog is modeless and is
 * pressed directly. Two tests load the bunt dialog through its timed centring instead of a click,
 * and there the batter's card is left as it was.
 */
#include "StrategyFixture.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"

using namespace qlb;

namespace {

struct HitNRunDialog : StrategyTest {
    HitNRun& H = g.HitNRun();
    // Opens the dialog and commits the play with "GO for it" (on the press).
    void goForIt() {
        // The responder presses GO while the dialog is modal. Clearing the responders afterwards
        // keeps them from answering later openings.
        onModal([this](Form&) { press(H.lbl_GoForIt); });
        M.Command4.Click();
        t.platform.modalResponders.clear();
    }
};

// Uses only the fixture's base state and helpers.
struct BuntDialogs : StrategyTest {};

}  // namespace

TEST_F(HitNRunDialog, TheChanceAndTheFigureFromAveragesAndTheRunnersRate) {
    // From the rows: with .300 and .200, a runner without figures gives 231, a 3/1 or a 7/0 runner
    // gives 346.5 (1.5 times as much), and a 0/5 runner gives 173.25 (0.75 times). The shown value
    // is the figure over 1000, rounded to three places.
    struct Case {
        const char* avg;
        const char* pitcherAvg;
        const char* sb;
        const char* cs;
        bool onSecond;
        const char* shown;
        const char* figure;
    } cases[] = {
        {".280", ".250", "20", "5", false, ".346", "345.84"},
        {".280", ".250", "20", "5", true, ".346", "345.84"},  // no reduction for a runner who steals
        {".300", ".200", "0", "5", true, ".173", "173.25"},
        {".300", ".200", "", "", false, ".231", "231"},
        {".300", ".200", "3", "1", true, ".347", "346.5"},
        {".300", ".200", "7", "0", true, ".347", "346.5"},
        {".300", "1.000", "7", "0", false, ".149", "148.5"},  // the pitcher term is gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.avg) + " " + c.pitcherAvg + " " + c.sb + "/" + c.cs);
        M.Text1(18).setText(c.avg);
        M.Text2(3).setText(c.pitcherAvg);
        // The runner's steal counts go into row 7 of the first player grid, the row the lookup
        // finds by name.
        putPlayer(P.MSFlexGrid1, 7, "Runner", c.sb, c.cs);
        c.onSecond ? setBases(".", "Runner", ".") : setBases(".", ".", "Runner");
        // Reset each case so the "1" checked below is this case's commit.
        M.tb_HitNRun.setText("0");
        goForIt();
        EXPECT_EQ(H.lbl_SuccessValue.caption(), c.shown);
        EXPECT_EQ(H.lbl_SuccessPctRaw.caption(), c.figure);
        EXPECT_EQ(H.lbl_ManRunning.caption(), "Runner");
        EXPECT_EQ(M.tb_HitNRun.text(), "1");
        EXPECT_TRUE(H.isLoaded());
        EXPECT_FALSE(H.isShown());
        EXPECT_EQ(M.Command4.backColor(), colours::Yellow);
    }
}

// "Other" is only in the second grid, and the hit-and-run lookup finds no rate for him: an empty
// steal percentage and a zero chance.
TEST_F(HitNRunDialog, ARunnerNotInTheGridGivesNoChance) {
    putPlayer(P.MSFlexGrid1, 7, "Runner", "20", "5");
    putPlayer(P.MSFlexGrid2, 9, "Other", "20", "5");
    setBases(".", ".", "Other");
    goForIt();
    EXPECT_EQ(H.lbl_StealPct.caption(), "");
    EXPECT_EQ(H.lbl_SuccessValue.caption(), ".000");
    EXPECT_EQ(H.lbl_SuccessPctRaw.caption(), "0");
    // The later of two rows decides.
    putPlayer(P.MSFlexGrid1, 30, "Runner", "3", "1");
    setBases(".", ".", "Runner");
    goForIt();
    EXPECT_EQ(H.lbl_StealPct.caption(), "0.75");
}

TEST_F(HitNRunDialog, PressingAgainRecomputesAndExitCancelsThePlay) {
    putPlayer(P.MSFlexGrid1, 7, "Runner", "20", "5");
    setBases(".", ".", "Runner");
    goForIt();
    EXPECT_EQ(H.lbl_SuccessValue.caption(), ".346");
    M.Text1(18).setText(".300");
    Colour duringSecondOpening = 0;
    onModal([&](Form&) {
        duringSecondOpening = M.Command4.backColor();
        // Opening again reads the changed average, so .346 becomes .356 before anything is
        // pressed.
        EXPECT_EQ(H.lbl_SuccessValue.caption(), ".356");
        H.lbl_BailOut.Click();
    });
    M.Command4.Click();
    EXPECT_EQ(duringSecondOpening, colours::Yellow);
    // The exit label undoes the earlier GO: tb_HitNRun back to "0", the button back to ButtonFace.
    EXPECT_EQ(M.tb_HitNRun.text(), "0");
    EXPECT_EQ(M.Command4.backColor(), colours::ButtonFace);
}

TEST_F(BuntDialogs, TheBuntChanceCountsTheBattersOwnStealRate) {
    struct Case {
        const char* sb;
        const char* cs;
        const char* cardSb;
        const char* cardCs;
        const char* rate;
        const char* raw;
        const char* shown;
    } cases[] = {
        {"10", "5", "10", "5", "0.666666666666667", "0.294166666666667", ".294"},
        {"0", "0", "1", "2", "0.333333333333333", "0.210833333333333", ".211"},
        {"0", "5", "1", "5", "0.166666666666667", "0.169166666666667", ".169"},
        {"4", "0", "4", "2", "0.666666666666667", "0.294166666666667", ".294"},
    };
    M.Text1(18).setText(".250");
    M.Text2(3).setText(".260");
    auto& B = g.Bunt();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sb) + "/" + c.cs);
        // A click rewrites Text1(14) and Text1(15) on the card: a 0 in 14 becomes 1 and a 0 in 15
        // becomes 2. The rate is then 14/(14+15) from the new card: 0/0 becomes 1/2, rate 1/3. 4/0
        // becomes 4/2, rate 2/3.
        M.Text1(14).setText(c.sb);
        M.Text1(15).setText(c.cs);
        M.Command5.Click();
        EXPECT_EQ(M.Text1(14).text(), c.cardSb);
        EXPECT_EQ(M.Text1(15).text(), c.cardCs);
        EXPECT_EQ(B.tb_running_eff.text(), c.rate);
        // The raw figure rises by a quarter of the rate: rate 2/3 gives 0.2942, rate 1/3 gives
        // 0.2108, 0.0833 less.
        EXPECT_EQ(B.lbl_SuccessPctRaw.caption(), c.raw);
        EXPECT_EQ(B.lbl_SuccessValue.caption(), c.shown);
    }
    // The dialog is still open from the last click, so GO is pressed directly.
    press(B.lbl_GoForIt);
    EXPECT_EQ(M.tb_HitNRun.text(), "777");
    EXPECT_FALSE(B.isShown());
    EXPECT_TRUE(B.isLoaded());
    EXPECT_EQ(M.Command5.backColor(), colours::Yellow);
}

TEST_F(BuntDialogs, WithoutAGameInProgressTheCardIsLeftAlone) {
    // With no game in progress the reload leaves the card's 0, shows a rate of 0 and a chance of
    // .128.
    M.tb_GameInProgress.setText("0");
    M.Text1(14).setText("0");
    M.Text1(18).setText(".250");
    M.Text2(3).setText(".260");
    g.Bunt().unload();
    t.clock().advance(100);  // the dialog centring loads it again
    EXPECT_EQ(M.Text1(14).text(), "0");
    EXPECT_EQ(g.Bunt().tb_running_eff.text(), "0");
    EXPECT_EQ(g.Bunt().lbl_SuccessValue.caption(), ".128");
}

// The reload shows the rate the card would have after its rewrite (1/3 from 1 and 2), but leaves
// "0" and "" on the card, unlike a click.
TEST_F(BuntDialogs, TheDialogCentringReloadsTheBuntFiguresForTheNewBatterButLeavesHisCard) {
    M.Text1(14).setText("0");
    M.Text1(15).setText("");
    g.Bunt().unload();  // as "Next Up..." does
    t.clock().advance(100);
    ASSERT_TRUE(g.Bunt().isLoaded());
    EXPECT_EQ(g.Bunt().tb_running_eff.text(), "0.333333333333333");
    EXPECT_EQ(M.Text1(14).text(), "0");
    EXPECT_EQ(M.Text1(15).text(), "");
}

TEST_F(BuntDialogs, TheSqueezeChanceTakesTheRateOfTheRunnerOnThird) {
    struct Case {
        int visitorRow;  // 0: not in that grid
        int homeRow;
        const char* sb;
        const char* cs;
        const char* rate;
        const char* shown;
    } cases[] = {
        {3, 0, "2", "1", "0.67", ".171"},   {0, 3, "2", "1", "0.667", ".170"}, {3, 0, "7", "0", "0.75", ".191"},
        {0, 3, "0", "4", "0.5", ".128"},    {0, 0, "2", "1", "0", ".000"},     {33, 0, "2", "1", "0", ".000"},
        {0, 32, "7", "0", "0.75", ".191"},
    };
    M.Text1(18).setText(".250");
    M.Text2(3).setText(".260");
    auto& Q = g.SqueezeBunt();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.visitorRow) + "/" + std::to_string(c.homeRow) + " " + c.sb + "/" + c.cs);
        // Column 1 of rows 1 to 49 is cleared in both grids, so a runner put there by an earlier
        // case can't be found.
        for (int r = 1; r < 50; ++r) {
            P.MSFlexGrid1.setTextMatrix(r, 1, "");
            P.MSFlexGrid2.setTextMatrix(r, 1, "");
        }
        if (c.visitorRow) putPlayer(P.MSFlexGrid1, c.visitorRow, "Runner", c.sb, c.cs);
        if (c.homeRow) putPlayer(P.MSFlexGrid2, c.homeRow, "Runner", c.sb, c.cs);
        setBases("Runner", ".", ".");
        onModal([&](Form&) { press(Q.lbl_GoForIt); });
        M.Command6.Click();
        // A visitors' row shows the rate to two places (0.67), a home row to three (0.667).
        // Visitors' row 33 is not found, while home row 32 is.
        EXPECT_EQ(Q.lbl_running.caption(), c.rate);
        // The raw figure is the same 0.255 whatever the rate; only the shown chance moves with it.
        EXPECT_EQ(Q.lbl_SuccessPctRaw.caption(), "0.255");
        EXPECT_EQ(Q.lbl_SuccessValue.caption(), c.shown);
        EXPECT_EQ(M.tb_ManRunning.text(), "Runner");
        EXPECT_EQ(M.tb_HitNRun.text(), "555");
        EXPECT_EQ(M.Command6.backColor(), colours::Yellow);
    }
    // The home grid's row overrides the visitors'.
    P.MSFlexGrid2.setTextMatrix(32, 1, "");
    putPlayer(P.MSFlexGrid1, 3, "Runner", "7", "0");
    putPlayer(P.MSFlexGrid2, 3, "Runner", "2", "1");
    onModal([&](Form&) { Q.lbl_BailOut.Click(); });
    M.Command6.Click();
    EXPECT_EQ(M.tb_HitNRun.text(), "0");
    EXPECT_EQ(M.Command6.backColor(), colours::ButtonFace);
    // With both grids naming Runner at row 3, the home row's 2/1 shows, at three places.
    EXPECT_EQ(Q.lbl_running.caption(), "0.667");
}

// The hit-and-run is committed first; the bunt dialog's exit label then resets tb_HitNRun even
// though the bunt was never committed.
TEST_F(BuntDialogs, ExitCancelsAPlayCommittedInAnotherDialog) {
    putPlayer(P.MSFlexGrid1, 7, "Runner", "20", "5");
    setBases(".", ".", "Runner");
    onModal([&](Form&) { press(g.HitNRun().lbl_GoForIt); });
    M.Command4.Click();
    ASSERT_EQ(M.tb_HitNRun.text(), "1");
    M.Command5.Click();
    g.Bunt().lbl_BailOut.Click();
    EXPECT_EQ(M.tb_HitNRun.text(), "0");
    EXPECT_EQ(M.Command5.backColor(), colours::ButtonFace);
    EXPECT_FALSE(g.Bunt().isShown());
}
