/*
 * Tests stretching a hit by an extra base, from the safe chance, through the prompt, to the
 * attempt and its correction on a later timer tick. The Stretch fixture writes batting lines into
 * both team grids and puts the batter alone on a base. answer() queues a responder for the Yes/No
 * prompt and, on Yes, another for the outcome box, whose text it keeps in outcome. An attempt
 * takes a scripted draw, scales it by the hit's factor into lbl_StretchGenNum and compares the
 * result with lbl_SafePct. The hit's own advancement then runs, and a Timer7 tick 100 ms later
 * moves the runner on or clears the bases.
 */
#include "ErrorsFixture.h"
#include "core/CustMsgBoxStretch.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "running/Running.h"

using namespace qlb;

struct Stretch : ErrorsFixture {
    Grid& visitors;
    Grid& home;
    Stretch()
        : visitors(g.PlayerDataForm().MSFlexGrid1), home(g.PlayerDataForm().MSFlexGrid2) {
        // 50 rows by 21 columns leave room for rows 40 and 41 and for the SB and CS columns, 15
        // and 16.
        for (Grid* grid : {&visitors, &home}) {
            grid->setRows(50);
            grid->setCols(21);
        }
        M.Text1(0).setText("Speedy");
        M.tb_ManRunning.setText("");
        M.lbl_SafePct.setCaption("0");
    }
    // A batting line with its stolen bases and times caught.
    void player(Grid& grid, int row, const std::string& name, const std::string& sb, const std::string& cs,
                const std::string& pos = "LF") {
        // Column 1 holds the name, 3 the position, 15 stolen bases and 16 times caught; a position
        // of P makes a pitching line, which the chance ignores.
        grid.setTextMatrix(row, 1, name);
        grid.setTextMatrix(row, 3, pos);
        grid.setTextMatrix(row, 15, sb);
        grid.setTextMatrix(row, 16, cs);
    }
    // The batter alone on the base his hit reached (entry 3 first ... 1 third).
    void batterOn(int entry) {
        M.lb_BaseRunner.clear();
        // Entry 3 is first base, 2 second and 1 third; every other entry holds "." for nobody.
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(i == entry ? "Speedy" : ".");
    }
    // Answers the next prompt; then closes the outcome box and keeps its text.
    std::string outcome;
    void answer(bool yes) {
        t.platform.modalResponders.push_back([yes](Form& f) {
            auto& box = dynamic_cast<StretchPrompt&>(f);
            (yes ? box.lbl_Yes : box.lbl_No).Click();
        });
        // Only a Yes attempt opens the outcome box, so a No queues a single responder; clicking
        // Label2 closes that box.
        if (yes)
            t.platform.modalResponders.push_back([this](Form& f) {
                auto& box = dynamic_cast<CustMsgBox&>(f);
                outcome = box.Label1.caption();
                box.Label2.Click();
            });
    }
};

TEST_F(Stretch, TheChanceComesFromTheRunnersStolenBaseRecord) {
    struct Case {
        const char* sb;
        const char* cs;
        const char* pct;
    } cases[] = {
        {"0", "7", "500"},    // no steals: an even chance
        {"6", "3", "670"},    // .666... shown as .67
        {"12", "0", "750"},   // a perfect record counts as .75
        {"299", "1", "1000"}, // rounds to 1.00: better than perfect
        {"1", "250", "0"},    // rounds to .00
        {"1", "7", "130"},    // .125: halves round up
    };
    batterOn(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sb);
        player(visitors, 5, "Speedy", c.sb, c.cs);
        Calc_Safe_Percentage(g);
        EXPECT_EQ(M.tb_ManRunning.text(), "Speedy");
        EXPECT_EQ(M.lbl_SafePct.caption(), c.pct);
    }
}

TEST_F(Stretch, OnlyTheBattingTeamsLinesDecideTheChance) {
    batterOn(2);
    // 670 is row 40's 6 of 9; the pitching line's 8 of 16 would give 500, and the home line's
    // record would give 750.
    player(visitors, 40, "Speedy", "6", "3");     // below row 32 counts too
    player(home, 3, "Speedy", "12", "0");         // a namesake on the other team
    player(visitors, 41, "Speedy", "8", "8", "P");  // a pitching line of the same name
    Calc_Safe_Percentage(g);
    EXPECT_EQ(M.lbl_SafePct.caption(), "670");
    // With tb_AtBat at 2, the home grid is searched and its perfect record gives 750.
    M.tb_AtBat.setText("2");
    Calc_Safe_Percentage(g);
    EXPECT_EQ(M.lbl_SafePct.caption(), "750");
}

TEST_F(Stretch, AnUnknownRunnerKeepsTheChanceOfNextUp) {
    batterOn(1);
    Calc_Safe_Percentage(g);
    EXPECT_EQ(M.tb_ManRunning.text(), "Speedy");
    // No grid line names him, so the constructor's 0 stays.
    EXPECT_EQ(M.lbl_SafePct.caption(), "0");
}

TEST_F(Stretch, EachPromptStatesTheChanceWithItsDisplayFactor) {
    struct Case {
        void (*offer)(Game&);
        int entry;
        const char* text;
    } cases[] = {
        {Stretch_SingleToDouble, 3,
         "Speedy has a 67% chance to stretch this into a DOUBLE; do you want to attempt?"},
        {Stretch_DoubleToTriple, 2,
         "Speedy has a 50.25% chance to stretch this into a TRIPLE; do you want to attempt?"},
        {Stretch_TripleToHomer, 1,
         "Speedy has a 33.5% chance to stretch this into a HOMER; do you want to attempt?"},
    };
    // A chance of .67, scaled by 1, .75 and .5, gives the three prompts' 67%, 50.25% and 33.5%.
    player(visitors, 5, "Speedy", "6", "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        batterOn(c.entry);
        std::string shown;
        bool wasModal = false;
        // The responder runs inside c.offer, while these loop locals are still in scope.
        t.platform.modalResponders.push_back([&](Form& f) {
            auto& box = dynamic_cast<StretchPrompt&>(f);
            shown = box.Label1.caption();
            wasModal = f.isModal();
            box.lbl_No.Click();
        });
        c.offer(g);
        EXPECT_EQ(shown, c.text);
        EXPECT_TRUE(wasModal);
        // NO: the hit stands as drawn.
        EXPECT_FALSE(M.Timer7.enabled());
        EXPECT_EQ(M.tb_Stretch.text(), "");
    }
    EXPECT_EQ(t.platform.modalsShown,
              (std::vector<std::string>{"CustMsgBoxStretch", "CustMsgBoxStretch2B", "CustMsgBoxStretch3B"}));
}

TEST_F(Stretch, PromptButtonsLightUpOnHoverAndResetOnTheWindow) {
    auto& box = g.CustMsgBoxStretch2B();
    box.lbl_Yes.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_Yes.backColor(), colours::White);
    box.lbl_No.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_No.backColor(), colours::White);
    // Moving over the window turns both buttons back to grey.
    box.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_Yes.backColor(), colours::Grey);
    EXPECT_EQ(box.lbl_No.backColor(), colours::Grey);
}

struct StretchAttempt : Stretch {
    // Starts from a single that was already drawn and written to the ticker, so the tests can see
    // what an attempt adds or changes.
    StretchAttempt() {
        M.tb_RawHit.setText("Single");
        M.lbl_PureResult.setCaption("Single");
        M.lb_ResultsTicker.setText("\r\n* hit line");
    }
    // The hit's own advancement: the batter alone on his base.
    void hitAdvanced(int entry) {
        batterOn(entry);
        // Lights the marker of the one base the batter holds: entry 3 lights first, 2 second, 1
        // third.
        M.lbl_1B.setBackColor(entry == 3 ? colours::Green : colours::DarkGrey);
        M.lbl_2B.setBackColor(entry == 2 ? colours::Green : colours::DarkGrey);
        M.lbl_3B.setBackColor(entry == 1 ? colours::Green : colours::DarkGrey);
    }
};

TEST_F(StretchAttempt, ASafeSingleBecomesADoubleAndTheTickPutsHimOnSecond) {
    player(visitors, 5, "Speedy", "6", "3");
    batterOn(3);
    answer(true);
    // With a factor of 1 for a single, the draw of 500 stays 500, which is not above the chance of
    // 670, so he is safe.
    t.scripted().plan(500);
    Stretch_SingleToDouble(g);
    EXPECT_EQ(outcome, "He's SAFE with a DOUBLE!");
    EXPECT_EQ(M.lbl_PureResult.caption(), "Double");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* hit line\r\n*Speedy stretches it to a DOUBLE!");
    EXPECT_EQ(M.tb_Stretch.text(), "500");
    EXPECT_EQ(M.lbl_StretchGenNum.caption(), "500");
    EXPECT_FALSE(g.CustMsgBoxStretch().isShown());
    hitAdvanced(3);
    // The tick moves him from first to second; markers() reads third, second, first, so "-G-" is
    // second base.
    t.clock().advance(100);
    EXPECT_EQ(markers(), "-G-");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", "Speedy", "."}));
    EXPECT_TRUE(labelsMirrorList());
    EXPECT_FALSE(M.Timer7.enabled());
}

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
        // A record of 1 in 251 gives a chance of 0, and 299 in 300 gives 1000.
        const bool none = std::string(c.pct) == "0";
        player(visitors, 5, "Speedy", none ? "1" : "299", none ? "250" : "1");
        // Outs are reset in each case, so a failed attempt shows as exactly 1.
        M.tb_OUTS.setText("0");
        M.tb_RawHit.setText(c.hit);
        batterOn(c.entry);
        answer(true);
        t.scripted().plan(c.draw);
        c.offer(g);
        EXPECT_EQ(M.lbl_SafePct.caption(), c.pct);
        EXPECT_EQ(M.tb_Stretch.text(), std::to_string(c.draw));
        // The draw is scaled by 1 for a single, 1.25 for a double and 1.5 for a triple; he is safe
        // unless the result passes the chance. For example, 801 x 1.25 = 1001.25 gives 1001, which
        // is above 1000, so he is out.
        EXPECT_EQ(M.lbl_StretchGenNum.caption(), c.genNum);
        EXPECT_EQ(M.tb_OUTS.text(), c.safe ? "0" : "1");
        EXPECT_EQ(M.tb_RawHit.text(), c.safe ? c.hit : "OUT");
        // Runs the tick each attempt arms before the next case starts.
        t.clock().advance(100);
    }
}

TEST_F(StretchAttempt, AFailedStretchForTheThirdOutClosesTheHalfAndEmptiesTheBases) {
    player(visitors, 5, "Speedy", "1", "250");
    M.tb_OUTS.setText("2");
    M.tb_INN.setText("4");
    M.tb_INN_status.setText("T");
    batterOn(3);
    answer(true);
    // A chance of 0 makes even the lowest draw, 1, an out.
    t.scripted().plan(1);
    Stretch_SingleToDouble(g);
    EXPECT_EQ(outcome, "He's OUT!");
    EXPECT_EQ(M.tb_OUTS.text(), "3");
    // The pure result stays Single, because only a safe attempt rewrites it.
    EXPECT_EQ(M.lbl_PureResult.caption(), "Single");
    // The third out ends the top of the fourth, so tb_INN_status and tb_INN give "[End T4] ",
    // followed by 54 "=" signs.
    EXPECT_EQ(M.lb_ResultsTicker.text(),
              "\r\n* hit line\r\n*Speedy is OUT trying to stretch the single!\r\n[End T4] " + std::string(54, '='));
    // Whatever the hit's advancement did meanwhile, the tick clears it.
    hitAdvanced(3);
    t.clock().advance(100);
    EXPECT_EQ(markers(), "---");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));
    EXPECT_TRUE(labelsMirrorList());
}

TEST_F(StretchAttempt, AFailedStretchWithOneOutWritesNoEndOfHalfLine) {
    player(visitors, 5, "Speedy", "1", "250");
    M.tb_OUTS.setText("1");
    M.tb_RawHit.setText("Triple");
    batterOn(1);
    answer(true);
    t.scripted().plan(5);
    Stretch_TripleToHomer(g);
    EXPECT_EQ(outcome, "He's OUT at the plate!");
    // This out is only the second, so the ticker gets the failure line and no end-of-half line.
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.lb_ResultsTicker.text(),
              "\r\n* hit line\r\n*Speedy is nailed at home plate; he's OUT trying to stretch the triple!");
}

TEST_F(StretchAttempt, AnInsideTheParkHomerScoresOnTheTick) {
    int visitorRuns = 0;
    countChanges(M.lbl_VisitorScore, visitorRuns);
    player(visitors, 5, "Speedy", "299", "1");
    M.tb_RawHit.setText("Triple");
    M.lbl_PureResult.setCaption("Triple");
    batterOn(1);
    answer(true);
    // The draw of 10, scaled by 1.5, is 15, well inside the chance of 1000.
    t.scripted().plan(10);
    Stretch_TripleToHomer(g);
    EXPECT_EQ(outcome, "He's SAFE with an inside-the-park HOMER!");
    EXPECT_EQ(M.lbl_PureResult.caption(), "HOME RUN!");
    hitAdvanced(1);
    // No run is counted yet: the hit's advancement has left him on third, and the run waits for
    // the tick.
    EXPECT_EQ(visitorRuns, 0);
    t.clock().advance(100);
    EXPECT_EQ(visitorRuns, 1);
    EXPECT_EQ(rbi(g.StatsForm().grd_VisStats, "Speedy"), "1");
    EXPECT_EQ(markers(), "---");
    // After scoring he is left only in entry 0, outside the three base entries, with no marker
    // lit.
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{"Speedy", ".", ".", "."}));
}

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
    // The direct call moves him from second to third ("G--") and stops Timer7.
    EXPECT_EQ(markers(), "G--");
    EXPECT_FALSE(M.Timer7.enabled());
    // After a changed hit type, a second direct call and 500 ms of clock find nothing pending, so
    // he stays on third, which is entry 1.
    M.tb_RawHit.setText("Single");
    Timer7_Timer(g);
    t.clock().advance(500);
    EXPECT_EQ(markers(), "G--");
    EXPECT_EQ(runnerList(), (std::array<std::string, 4>{".", "Speedy", ".", "."}));
}
