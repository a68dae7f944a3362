/*
 * Checks the steal that Command1 opens. The chance comes from the runner's SB and CS columns in
 * the batting side's grid, and a single draw in 1..1000 decides safe or out. open() queues two
 * responders, one for StealForm and one for the outcome box, clicks the button, then clears
 * whatever is left. chances() reads both chance captions and exits, while goForIt() attempts the
 * steal.
 */
#include "StrategyFixture.h"
#include "core/StealForm.h"

using namespace qlb;

namespace {

struct Steal : StrategyTest {
    StealForm& D = g.StealForm();
    // Opens the steal dialog with draw `d`; `act` plays the user's part.
    void open(int d, std::function<void(Form&)> act) {
        // The steal takes exactly one draw, in range 1..1000, which these tests plan as d.
        rng().plan(1000, {d});
        onModal(std::move(act));
        onModal();  // the outcome's box
        M.Command1.Click();
        // When "EXIT" means no outcome box appears, the second responder is still queued; clearing
        // it keeps it from answering a later dialog.
        t.platform.modalResponders.clear();
    }
    // The chance the dialog shows and the one it uses, then "EXIT".
    std::pair<std::string, std::string> chances() {
        std::pair<std::string, std::string> seen;
        open(1, [&](Form&) {
            // The captions are read inside the responder, while the dialog is still open.
            seen = {D.lbl_StealPctRaw.caption(), D.lbl_StealPct.caption()};
            D.lbl_DontSteal.Click();
        });
        return seen;
    }
    void goForIt(int d) {
        open(d, [&](Form&) { D.lbl_AttemptSteal.Click(); });
    }
};

}  // namespace

// The first three rows match SB/(SB+CS): 12/(12+4) = .750. On second the chance is three quarters
// of that, .5625, shown rounded to .563. Zero, blank or non-numeric records give .500, and 5/0
// gives .750.
TEST_F(Steal, TheChanceComesFromTheRunnersOwnRecord) {
    struct Case {
        const char* sb;
        const char* cs;
        const char* onFirst;
        const char* onSecond;
    } cases[] = {
        {"12", "4", ".750", ".563"}, {"12", "3", ".800", ".600"}, {"2", "1", ".667", ".500"},
        {"5", "0", ".750", ".563"},  {"0", "9", ".500", ".375"},  {"", "2", ".500", ".375"},
        {"x", "", ".500", ".375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sb) + "/" + c.cs);
        putPlayer(P.MSFlexGrid1, 3, "Runner", c.sb, c.cs);
        setBases(".", ".", "Runner");
        // For a runner found in the grid, the shown chance and the used chance are the same
        // string.
        EXPECT_EQ(chances(), std::make_pair(std::string(c.onFirst), std::string(c.onFirst)));
        setBases(".", "Runner", ".");
        EXPECT_EQ(chances(), std::make_pair(std::string(c.onSecond), std::string(c.onSecond)));
    }
}

// Rows 3 and 40 both name "Runner"; row 40's 2/(2+1) = .667 wins. Switching tb_AtBat to "2" reads
// MSFlexGrid2 instead, giving 5/0 and .750.
TEST_F(Steal, TheBattingSidesGridAndItsLastMatchingRowDecide) {
    putPlayer(P.MSFlexGrid1, 3, "Runner", "12", "4");
    putPlayer(P.MSFlexGrid1, 40, "Runner", "2", "1");
    putPlayer(P.MSFlexGrid2, 5, "Runner", "5", "0");
    setBases(".", ".", "Runner");
    EXPECT_EQ(chances().first, ".667");
    M.tb_AtBat.setText("2");
    EXPECT_EQ(chances().first, ".750");
    setBases(".", ".", "runner");  // names are compared exactly
    // A runner with no matching row shows ".000" and leaves the used chance empty.
    EXPECT_EQ(chances(), std::make_pair(std::string(".000"), std::string("")));
}

TEST_F(Steal, GoForItIsSafeUpToTheChanceInThousandths) {
    putPlayer(P.MSFlexGrid1, 3, "Runner", "12", "4");
    setBases(".", ".", "Runner");
    // Safe means the draw is at most the chance in thousandths: 750 is safe and 751 is out at
    // .750.
    goForIt(751);
    EXPECT_EQ(shown.back(), "He's OUT!");
    setBases(".", ".", "Runner");
    goForIt(750);
    EXPECT_EQ(shown.back(), "He's SAFE!");
    // On second the rounded chance .563 is the one used.
    setBases(".", "Runner", ".");
    // On second the limit is 563, the rounded figure rather than 562.5.
    goForIt(563);
    EXPECT_EQ(shown.back(), "He's SAFE!");
    setBases(".", "Runner", ".");
    goForIt(564);
    EXPECT_EQ(shown.back(), "He's OUT!");
}

TEST_F(Steal, AStolenBaseMovesTheRunnerAndIsCreditedAndTold) {
    putPlayer(P.MSFlexGrid1, 3, "Runner", "12", "4");
    // "Gone" in entry 0 is replaced by "." once the runner moves up.
    setBases(".", ".", "Runner", "Gone");
    goForIt(100);
    EXPECT_EQ(shown, (std::vector<std::string>{"StealForm", "He's SAFE!"}));
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", "Runner", "."}));
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_NE(M.lb_ResultsTicker.text().find("*Runner is SAFE at 2nd with a stolen base!"), std::string::npos);
    // Column 8 of the visitors' box row counts the stolen bases: 1 now, 2 after the second steal.
    EXPECT_EQ(boxCell(S.grd_VisStats, "Runner", 1, 8), "1");
    EXPECT_TRUE(M.Command1.enabled());
    // The batter stays in the box.
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_FALSE(M.lbl_Command3.enabled());
    EXPECT_EQ(M.tb_OUTS.text(), "0");

    // And on to third.
    goForIt(100);
    EXPECT_EQ(markers(), "G--");
    EXPECT_EQ(M.lbl_3Brunner.caption(), "Runner");
    EXPECT_EQ(boxCell(S.grd_VisStats, "Runner", 1, 8), "2");
    EXPECT_NE(M.lb_ResultsTicker.text().find("*Runner is SAFE at 3rd with a stolen base!"), std::string::npos);
}

TEST_F(Steal, CaughtStealingIsAnOutAndEmptiesTheBases) {
    // Without a row the chance is ".000", so even a draw of 1 is caught.
    setBases(".", "Runner", ".");  // not in any grid: always caught
    M.tb_OUTS.setText("1");
    goForIt(1);
    EXPECT_EQ(shown.back(), "He's OUT!");
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_NE(M.lb_ResultsTicker.text().find("*Runner is caught stealing 3rd--he's OUT!"), std::string::npos);
    // A caught stealing leaves the runner's column 8 empty.
    EXPECT_EQ(boxCell(S.grd_VisStats, "Runner", 1, 8), "");
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(M.lbl_Batter.caption(), "Batter");
}

TEST_F(Steal, TheThirdOutEndsTheHalfBeforeTheBoxOnFirstAndAfterItOnSecond) {
    for (const bool onFirst : {true, false}) {
        SCOPED_TRACE(onFirst ? "on first" : "on second");
        M.tb_AtBat.setText("1");
        M.tb_INN_status.setText("T");
        M.tb_OUTS.setText("2");
        batterInTheBox(true);
        M.lbl_Batter.setCaption("Batter");
        onFirst ? setBases(".", ".", "Runner") : setBases(".", "Runner", ".");
        std::string sideWhenTold;
        onModal([&](Form&) { D.lbl_AttemptSteal.Click(); });
        onModal([&](Form&) {
            // Records whose turn tb_AtBat shows at the moment the outcome box is answered.
            sideWhenTold = M.tb_AtBat.text();
            g.CustMsgBox().Label2.Click();
        });
        // 1000 is above any chance, so the steal always fails here, and that out is the third.
        rng().plan(1000, {1000});
        M.Command1.Click();
        // From first the side has already changed ("2") when the box shows; from second it changes
        // only after ("1").
        EXPECT_EQ(sideWhenTold, onFirst ? "2" : "1");
        EXPECT_EQ(M.tb_AtBat.text(), "2");
        EXPECT_EQ(M.tb_INN_status.text(), "B");
        EXPECT_TRUE(M.lbl_Command3.enabled());
        EXPECT_FALSE(M.lbl_Command1.enabled());
        EXPECT_EQ(M.lbl_Batter.caption(), "");
    }
}

TEST_F(Steal, ANegativeCaughtStealingIsADivisionByZero) {
    // SB 3 plus CS -3 makes a zero denominator.
    putPlayer(P.MSFlexGrid1, 3, "Runner", "3", "-3");
    setBases(".", ".", "Runner");
    EXPECT_EQ(chances(), std::make_pair(std::string(""), std::string("")));
    ASSERT_EQ(programErrors().size(), 1u);
    // The message has to begin with this code and text, since rfind at position 0 tests for a
    // prefix; both captions then stay empty.
    EXPECT_EQ(programErrors()[0].rfind("[ErrQLB007F-003] The following error has occurred: 11, Division by zero", 0),
              0u);
}

TEST_F(Steal, OnlyTheStealButtonsOpeningDraws) {
    // The dialog centring reloads a hidden steal dialog after every close;
    // that load must not take a draw from the game.
    rng().plan(1000, {777});
    // Unloading and advancing 250 clock units lets the centring reload the hidden dialog.
    g.StealForm().unload();
    t.clock().advance(250);
    EXPECT_TRUE(g.StealForm().isLoaded());
    // The planned 777 must still be waiting, which shows the reload took no draw in 1..1000.
    EXPECT_FALSE(rng().allUsed());
}
