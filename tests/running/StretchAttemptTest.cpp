/*
 * Tests the offer to stretch a hit by one base. Stretch_SingleToDouble, Stretch_DoubleToTriple and
 * Stretch_TripleToHomer scale a scripted draw and compare it against a safe percentage. A safe
 * attempt upgrades the hit; a failed one adds an out and sets the raw hit to "OUT", with ticker
 * text to match either way. Base markers and the runner list are corrected only when the clock
 * advances after the hit's own advancement, which hitAdvanced simulates. Calling Timer7_Timer
 * early applies that pending correction once.
 */
#include "StretchFixture.h"

using namespace qlb;

// Each test starts from a single already recorded: raw hit, pure result and one ticker line.
struct StretchAttempt : Stretch {
    StretchAttempt() {
        M.tb_RawHit.setText("Single");
        M.lbl_PureResult.setCaption("Single");
        M.lb_ResultsTicker.setText("\r\n* hit line");
    }
    // The hit's own advancement: the batter alone on his base.
    void hitAdvanced(int entry) {
        // entry 3 means first, 2 second and 1 third, matching the marker colours set below.
        batterOn(entry);
        M.lbl_1B.setBackColor(entry == 3 ? colours::Green : colours::DarkGrey);
        M.lbl_2B.setBackColor(entry == 2 ? colours::Green : colours::DarkGrey);
        M.lbl_3B.setBackColor(entry == 1 ? colours::Green : colours::DarkGrey);
    }
};

// Draw 500 is safe here, so the hit becomes a double at once. The batter reaches second only when
// the clock moves 100 after hitAdvanced has put him on first.
TEST_F(StretchAttempt, ASafeSingleBecomesADoubleAndTheTickPutsHimOnSecond) {
    player(visitors, 5, "Speedy", "6", "3");
    batterOn(3);
    answer(true);
    t.scripted().plan(500);
    Stretch_SingleToDouble(g);
    EXPECT_EQ(outcome, "He's SAFE with a DOUBLE!");
    EXPECT_EQ(M.lbl_PureResult.caption(), "Double");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* hit line\r\n*Speedy stretches it to a DOUBLE!");
    EXPECT_EQ(M.tb_Stretch.text(), "500");
    EXPECT_EQ(M.lbl_StretchGenNum.caption(), "500");
    EXPECT_FALSE(g.CustMsgBoxStretch().isShown());
    hitAdvanced(3);
    t.clock().advance(100);
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", "Speedy", "."}));
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_FALSE(M.Timer7.enabled());
}

// The single compares the draw as drawn. The double scales it by 1.25, so 800 gives 1000 and 801
// gives 1001. The triple scales by 1.5. A case is safe when the scaled number is at most the
// percentage, so 1000 against 1000 is safe and 1001 is out; with a percentage of 0, even draw 1 is
// out.
TEST_F(StretchAttempt, EachDrawFactorHasItsSafeAndOutBoundary) {
    struct Case {
        void (*offer)(Game&);
        const char* hit;
        int entry;
        const char* pct;
        int draw;
        const char* genNum;
        bool safe;
    } cases[] = {
        {Stretch_SingleToDouble, "Single", 3, "1000", 999, "999", true},
        {Stretch_SingleToDouble, "Single", 3, "0", 1, "1", false},
        {Stretch_DoubleToTriple, "Double", 2, "1000", 800, "1000", true},
        {Stretch_DoubleToTriple, "Double", 2, "1000", 801, "1001", false},
        // 667 x 1.5 = 1000.5, rounded to the even 1000.
        {Stretch_TripleToHomer, "Triple", 1, "1000", 667, "1000", true},
        {Stretch_TripleToHomer, "Triple", 1, "1000", 668, "1002", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hit) + " " + std::to_string(c.draw));
        // Player figures "1"/"250" give a percentage of 0 and "299"/"1" give 1000, as the
        // lbl_SafePct check confirms.
        const bool none = std::string(c.pct) == "0";
        player(visitors, 5, "Speedy", none ? "1" : "299", none ? "250" : "1");
        M.tb_OUTS.setText("0");
        M.tb_RawHit.setText(c.hit);
        batterOn(c.entry);
        answer(true);
        t.scripted().plan(c.draw);
        c.offer(g);
        EXPECT_EQ(M.lbl_SafePct.caption(), c.pct);
        EXPECT_EQ(M.tb_Stretch.text(), std::to_string(c.draw));
        EXPECT_EQ(M.lbl_StretchGenNum.caption(), c.genNum);
        EXPECT_EQ(M.tb_OUTS.text(), c.safe ? "0" : "1");
        EXPECT_EQ(M.tb_RawHit.text(), c.safe ? c.hit : "OUT");
        // Lets each case's pending correction run before the next case is set up.
        t.clock().advance(100);
    }
}

// A failed stretch for the third out adds an end-of-half line for the top of the 4th, followed by
// 54 equals signs. The tick then empties every base, even though hitAdvanced had put the batter on
// first.
TEST_F(StretchAttempt, AFailedStretchForTheThirdOutClosesTheHalfAndEmptiesTheBases) {
    player(visitors, 5, "Speedy", "1", "250");
    M.tb_OUTS.setText("2");
    M.tb_INN.setText("4");
    M.tb_INN_status.setText("T");
    batterOn(3);
    answer(true);
    t.scripted().plan(1);
    Stretch_SingleToDouble(g);
    EXPECT_EQ(outcome, "He's OUT!");
    EXPECT_EQ(M.tb_OUTS.text(), "3");
    EXPECT_EQ(M.lbl_PureResult.caption(), "Single");
    EXPECT_EQ(M.lb_ResultsTicker.text(),
              "\r\n* hit line\r\n*Speedy is OUT trying to stretch the single!\r\n[End T4] " + std::string(54, '='));
    // Whatever the hit's advancement did meanwhile, the tick clears it.
    hitAdvanced(3);
    t.clock().advance(100);
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));
    EXPECT_TRUE(labelsMirrorList());
}

// Only the second out, so no end-of-half line is written, and the triple's message names home
// plate.
TEST_F(StretchAttempt, AFailedStretchWithOneOutWritesNoEndOfHalfLine) {
    player(visitors, 5, "Speedy", "1", "250");
    M.tb_OUTS.setText("1");
    M.tb_RawHit.setText("Triple");
    batterOn(1);
    answer(true);
    t.scripted().plan(5);
    Stretch_TripleToHomer(g);
    EXPECT_EQ(outcome, "He's OUT at the plate!");
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.lb_ResultsTicker.text(),
              "\r\n* hit line\r\n*Speedy is nailed at home plate; he's OUT trying to stretch the triple!");
}

// The run is scored on the tick, not at the offer: the visitor score changes once, after the clock
// advances. The batter gets one run batted in and lands in the list's first slot, the one the
// fixture uses for a runner who has just left.
TEST_F(StretchAttempt, AnInsideTheParkHomerScoresOnTheTick) {
    int visitorRuns = 0;
    countChanges(M.lbl_VisitorScore, visitorRuns);
    player(visitors, 5, "Speedy", "299", "1");
    M.tb_RawHit.setText("Triple");
    M.lbl_PureResult.setCaption("Triple");
    batterOn(1);
    answer(true);
    t.scripted().plan(10);
    Stretch_TripleToHomer(g);
    EXPECT_EQ(outcome, "He's SAFE with an inside-the-park HOMER!");
    EXPECT_EQ(M.lbl_PureResult.caption(), "HOME RUN!");
    hitAdvanced(1);
    EXPECT_EQ(visitorRuns, 0);
    t.clock().advance(100);
    EXPECT_EQ(visitorRuns, 1);
    EXPECT_EQ(rbi(g.StatsForm().grd_VisStats, "Speedy"), "1");
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Speedy", ".", ".", "."}));
}

// A direct Timer7_Timer call applies the correction and disables the timer. After the raw hit
// changes, a second call and a later tick leave the batter on third as before.
TEST_F(StretchAttempt, APendingCorrectionIsAppliedOnceWhenCalledEarly) {
    player(visitors, 5, "Speedy", "299", "1");
    M.tb_RawHit.setText("Double");
    batterOn(2);
    answer(true);
    t.scripted().plan(10);
    Stretch_DoubleToTriple(g);
    hitAdvanced(2);
    // "Next Up..." applies it before it clears the hit type.
    Timer7_Timer(g);
    EXPECT_EQ(markers(), "G--");
    EXPECT_FALSE(M.Timer7.enabled());
    M.tb_RawHit.setText("Single");
    Timer7_Timer(g);
    t.clock().advance(500);
    EXPECT_EQ(markers(), "G--");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", "Speedy", ".", "."}));
}
