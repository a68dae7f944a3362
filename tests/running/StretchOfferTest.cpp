/*
 * Checks the chance a runner gets to stretch a hit by one base, and the prompts that offer it.
 * Calc_Safe_Percentage looks up the batting team's grid line for the runner, writes his name to
 * tb_ManRunning and writes the chance to lbl_SafePct. Each Stretch_ offer then shows its own modal
 * Yes/No prompt, which the tests answer through queued responders.
 */
#include "StretchFixture.h"

using namespace qlb;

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
    // The batter stands on first, and every case rewrites the same visitors' row 5, so only SB and
    // CS change from one case to the next.
    batterOn(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sb);
        player(visitors, 5, "Speedy", c.sb, c.cs);
        Calc_Safe_Percentage(g);
        EXPECT_EQ(M.tb_ManRunning.text(), "Speedy");
        // The caption is the rate rounded to two decimals and scaled by 1000, so in each case it
        // ends in 0.
        EXPECT_EQ(M.lbl_SafePct.caption(), c.pct);
    }
}

TEST_F(Stretch, OnlyTheBattingTeamsLinesDecideTheChance) {
    batterOn(2);
    player(visitors, 40, "Speedy", "6", "3");     // below row 32 counts too
    player(home, 3, "Speedy", "12", "0");         // a namesake on the other team
    player(visitors, 41, "Speedy", "8", "8", "P");  // a pitching line of the same name
    Calc_Safe_Percentage(g);
    // 670 is row 40's 6 of 9; the pitching line's 8 of 16 would give 500, and the home line's
    // perfect record would give 750.
    EXPECT_EQ(M.lbl_SafePct.caption(), "670");
    // With tb_AtBat at 2, the home grid is searched instead, and its perfect record gives 750.
    M.tb_AtBat.setText("2");
    Calc_Safe_Percentage(g);
    EXPECT_EQ(M.lbl_SafePct.caption(), "750");
}

TEST_F(Stretch, AnUnknownRunnerKeepsTheChanceOfNextUp) {
    batterOn(1);
    Calc_Safe_Percentage(g);
    EXPECT_EQ(M.tb_ManRunning.text(), "Speedy");
    // No grid line carries his name, so the caption keeps the constructor's 0 while his name is
    // still shown.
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
    // 6 of 9 gives a chance of .67, which the three prompts scale by 1, .75 and .5: 67%, 50.25%
    // and 33.5%.
    player(visitors, 5, "Speedy", "6", "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        batterOn(c.entry);
        std::string shown;
        bool wasModal = false;
        // The responder runs inside c.offer below, while shown and wasModal are still in scope.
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
    // Each offer opens its own prompt form, in the order the cases ran.
    EXPECT_EQ(t.platform.modalsShown,
              (std::vector<std::string>{"CustMsgBoxStretch", "CustMsgBoxStretch2B", "CustMsgBoxStretch3B"}));
}

TEST_F(Stretch, PromptButtonsLightUpOnHoverAndResetOnTheWindow) {
    auto& box = g.CustMsgBoxStretch2B();
    box.lbl_Yes.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_Yes.backColor(), colours::White);
    box.lbl_No.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_No.backColor(), colours::White);
    // Moving over the window itself turns both buttons back to grey.
    box.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(box.lbl_Yes.backColor(), colours::Grey);
    EXPECT_EQ(box.lbl_No.backColor(), colours::Grey);
}
