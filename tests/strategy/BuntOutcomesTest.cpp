/*
 * Drives the three bunt outcome routines, Bunt_Fail, SqueezeBunt_Fail and SqueezeBunt_Success, on
 * bases set third-second-first. Each routine's draws are planned in advance, so every case lands
 * on one known branch. The checks cover the message box recorded in `shown`, the outs, the base
 * markers (third to first, G for a man on base, - for an empty base), the runner list, the ticker,
 * the box-score cells and the state of the buttons afterwards. A two-out case also covers the
 * switch of the half.
 */
#include "StrategyFixture.h"
#include "core/Bunt.h"
#include "core/SqueezeBunt.h"
#include "strategy/Strategy.h"

using namespace qlb;

namespace {

// Answers the outcome's message box from the start, so a routine that shows one returns. The
// ticker helpers look for a line anywhere in the ticker's accumulated text, not only at its end.
struct BuntOutcomes : StrategyTest {
    BuntOutcomes() { onModal(); }  // the outcome's box
    const std::string& ticker() { return M.lb_ResultsTicker.text(); }
    bool tickerHas(const std::string& s) { return ticker().find(s) != std::string::npos; }
};

}  // namespace

TEST_F(BuntOutcomes, AFailedBuntIsTheBattersOutOnly) {
    // Third empty, S on second, F on first; the markers read "-GG" before and after, because a
    // failed bunt only takes the batter.
    setBases(".", "S", "F");
    // "777" is the value the bunt dialog's GO leaves in tb_HitNRun (see the bunt dialog tests), so
    // the failure runs with that play committed.
    M.tb_HitNRun.setText("777");
    // Draw 1 out of 5 gives the strikeout; draws 2 to 5 give the pop-ups of the next test.
    rng().plan(5, {1});
    Bunt_Fail(g);
    EXPECT_EQ(shown, std::vector<std::string>{"Bunt has FAILED."});
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(markers(), "-GG");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Gone", ".", "S", "F"}));
    EXPECT_TRUE(tickerHas("* Bunt fails; Batter strikes out.  K.......Batter"));
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 2), "1");   // a strikeout
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 10), "1");  // and an at-bat
    // Afterwards lbl_Command3 is enabled again and the bunt button loses its yellow.
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_EQ(M.Command5.backColor(), colours::ButtonFace);
    EXPECT_TRUE(programErrors().empty());
}

TEST_F(BuntOutcomes, EachFailedBuntHasItsNarration) {
    M.lbl_Catch.setCaption("Catch");
    const char* lines[] = {
        "Bunt fails; Batter pops it right to the catcher Catch for an easy play.",
        "Bunt fails; Batter sends a little bloop popup toward the pitcher...Pitch has it.",
        "Bunt fails; Batter pops up to the charging 3rd baseman... Third snags it...nice grab!",
        "Bunt fails; Batter hits a tiny foul popup above the plate... Catch pulls it in.",
    };
    // Outs and the result are reset and a responder is armed for each draw, so no case ends the
    // half or inherits the last caption. Draw 2 is checked against lines[0], draw 5 against
    // lines[3].
    for (int d = 2; d <= 5; ++d) {
        M.tb_OUTS.setText("0");
        M.lbl_PureResult.setCaption("");
        rng().plan(5, {d});
        onModal();
        Bunt_Fail(g);
        EXPECT_EQ(M.lbl_Result_2.caption(), lines[d - 2]);
        // None of the pop-up narrations sets a pure result, unlike the strikeout of draw 1.
        EXPECT_EQ(M.lbl_PureResult.caption(), "");
    }
}

// The batter's out is the third: tb_AtBat goes from 1 to 2, the outs reset to 0, the bases clear
// and the ticker marks the end of the top of the first.
TEST_F(BuntOutcomes, AFailedBuntWithTwoOutsEndsTheHalf) {
    M.tb_OUTS.setText("2");
    setBases(".", ".", "F");
    rng().plan(5, {3});
    Bunt_Fail(g);
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(markers(), "---");
    EXPECT_TRUE(tickerHas("[End T1]"));
}

TEST_F(BuntOutcomes, ASqueezeScoresTheRunnerFromThirdAndPutsTheBatterOnFirst) {
    struct Case {
        const char* second;
        const char* first;
        const char* markers;
        std::array<std::string, 4> after;
    } cases[] = {
        {".", ".", "--G", {"T", ".", ".", "Batter"}},
        {"S", ".", "G-G", {"T", "S", ".", "Batter"}},
        {".", "F", "-GG", {"T", ".", "F", "Batter"}},
        {"S", "F", "GGG", {"T", "S", "F", "Batter"}},
    };
    // The score is never reset between cases, so after the n-th squeeze the visitors must show n.
    // This only holds if each success scores exactly one run.
    int runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second) + c.first);
        setBases("T", c.second, c.first);
        // Yellow is the colour a chosen play keeps while its dialog is open; each success must put
        // the squeeze button back to ButtonFace.
        M.Command6.setBackColor(colours::Yellow);
        onModal();
        SqueezeBunt_Success(g);
        EXPECT_EQ(M.lbl_VisitorScore.caption(), std::to_string(++runs));
        EXPECT_EQ(markers(), c.markers);
        EXPECT_EQ(runnerList(), c.after);
        EXPECT_TRUE(labelsMirrorList());
        EXPECT_EQ(M.Command6.backColor(), colours::ButtonFace);
    }
    // All four successes show the same box, so only the first recorded entry is compared.
    EXPECT_EQ(shown.front(), "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!");
    EXPECT_TRUE(tickerHas("---------- SQUEEZE BUNT SUCCESS! ----------\r\n* The SQUEEZE BUNT was on...SUCCESS!  Batter "
                          "lays down a beauty! "));
    // Four successes for the same batter: 4 singles and 4 runs batted in for him, 4 runs charged
    // to the home pitcher.
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 4), "4");   // singles
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 9), "4");   // runs batted in
    EXPECT_EQ(boxCell(S.grd_HomeStats, "Pitcher", 11, 16), "4");  // runs charged
    EXPECT_EQ(M.tb_Text1(0).backColor(), colours::Green);
    EXPECT_TRUE(M.lbl_Command3.enabled());
}

// Draw 4 with two outs: Tom, from third, is tagged at home for the third out. No run scores and
// the half ends.
TEST_F(BuntOutcomes, AFailedSqueezeWithTwoOutsIsTheThirdOutAtHome) {
    M.tb_OUTS.setText("2");
    setBases("Tom", ".", "F");
    rng().plan(5, {4});
    SqueezeBunt_Fail(g);
    EXPECT_EQ(shown, std::vector<std::string>{"Squeeze bunt FAILED!"});
    EXPECT_EQ(M.lbl_VisitorScore.caption(), "0");
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(markers(), "---");
    EXPECT_TRUE(tickerHas("* The SQUEEZE BUNT FAILS! Batter taps a little dribbler in front of the catcher; Tom gets "
                          "tagged OUT at home!"));
}

// Draw 49 is below 50: Tom is out at the plate (outs 1 to 2), S holds second, the batter reaches
// first, and neither an at-bat nor a sacrifice is charged.
TEST_F(BuntOutcomes, AFailedSqueezeBelowFiftyPutsTheBatterOnAndChargesNoAtBat) {
    M.tb_OUTS.setText("1");
    setBases("Tom", "S", ".");
    rng().plan(100, {49});
    rng().plan(5, {2});
    SqueezeBunt_Fail(g);
    EXPECT_EQ(shown, std::vector<std::string>{"Squeeze bunt FAILED!"});
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.lbl_VisitorScore.caption(), "0");
    EXPECT_EQ(markers(), "G-G");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Tom", "S", ".", "Batter"}));
    EXPECT_TRUE(tickerHas("---------- SQUEEZE BUNT FAILS! ----------\r\n* The SQUEEZE BUNT FAILS! Batter puts down a "
                          "bad bunt; Tom is tagged OUT at the plate! Runners advance. "));
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 10), "");
    EXPECT_EQ(M.tb_SacBuntSuccess.text(), "0");
}

// Draw 50 gives the double play: the outs go from 0 to 2, first ends up empty and the runner list
// keeps Tom, S and F.
TEST_F(BuntOutcomes, AFailedSqueezeFromFiftyIsADoublePlay) {
    setBases("Tom", "S", "F");
    rng().plan(100, {50});
    rng().plan(5, {5});
    SqueezeBunt_Fail(g);
    EXPECT_EQ(shown, std::vector<std::string>{"Squeeze bunt failed. Double play!"});
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(markers(), "GG-");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Tom", "S", "F", "."}));
    EXPECT_EQ(M.lbl_Result_2.caption(),
              "Squeeze bunt fails; Batter hits a tiny foul popup above the plate... Catch pulls it in... he runs down "
              "Tom and tags him for the out; Double play!");

    // With one out the double play ends the half; the bases stay empty.
    M.tb_OUTS.setText("1");
    M.tb_AtBat.setText("1");
    setBases("Tom", ".", "F");
    // Draw 100 also gives the double play. With one out it is the third out and the half ends;
    // draw 1 out of 5 makes the batter's part a strikeout.
    rng().plan(100, {100});
    rng().plan(5, {1});
    onModal();
    SqueezeBunt_Fail(g);
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(M.lbl_PureResult.caption(), "K");
    EXPECT_TRUE(tickerHas("Double Play.  K.......Batter"));
    EXPECT_TRUE(programErrors().empty());
}
