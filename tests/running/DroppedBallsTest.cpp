/*
 * Tests the dropped-ball error routines (ERR_Flyout, ERR_Popout, ERR_Flyout_HitNRun and
 * HitNRun_Popout_AltResult) against main-window state set up through ErrorsFixture. The
 * DroppedBalls fixture names each fielder's label so the narration can be checked, clears the
 * hit-and-run field, and counts changes to the two team error labels so each charged error can be
 * tallied. setBases and markers take the bases as third, second, first, so "-G-" is a runner on
 * second and "--G" one on first. In lb_BaseRunner, entry 2 is second base and entry 3 is first.
 */
#include "ErrorsFixture.h"
#include "running/Running.h"

using namespace qlb;

struct DroppedBalls : ErrorsFixture {
    int homeErrors = 0, visitorErrors = 0;
    DroppedBalls() {
        // "B" is the batter's entry that later turns up in lb_BaseRunner.
        M.Text1(0).setText("B");
        M.lbl_LF.setCaption("Lefty");
        M.lbl_CF.setCaption("Centre");
        M.lbl_RF.setCaption("Righty");
        M.lbl_3rd.setCaption("Third");
        M.lbl_SS.setCaption("Short");
        M.lbl_2nd.setCaption("Second");
        M.lbl_1st.setCaption("First");
        M.tb_HitNRun.setText("0");
        // Each change to an error label adds one, so one charged error reads as 1.
        countChanges(M.lbl_HomeErrors, homeErrors);
        countChanges(M.lbl_VisitorErrors, visitorErrors);
    }
};

TEST_F(DroppedBalls, AFlyDroppedInEachZoneNamesItsOutfielderAndIsATwoBaseError) {
    struct Case {
        const char* zone;
        const char* text;
    } cases[] = {
        {"xLF", "Lefty couldn't keep the glove on it! 2 base error!"},
        {"LF", "Lefty drops the ball! 2 base error!"},
        {"LC", "Lefty gets turned around on the play! 2 base error!"},
        {"CFL", "Centre can't hang on to it! 2 base error!"},
        {"CFR", "Centre can't get the handle on it! 2 base error!"},
        {"RF", "Righty MUFFS the play! 2 base error!"},
        {"xRF", "Righty misjudges the ball! 2 base error!"},
    };
    // With tb_AtBat at "2" the error goes on the visitors' label: visitorErrors climbs case by
    // case while homeErrors stays 0.
    M.tb_AtBat.setText("2");
    M.tb_OUTS.setText("1");
    int charged = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        setBases(".", ".", ".");
        // TestFire is reset to DarkGrey in every case, so red afterwards proves that this call set
        // it.
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        M.lbl_Hit_Loc.setCaption(c.zone);
        // Outside a strategy play the commentary survives the call; compare the next test.
        M.lbl_Result_2.setCaption("commentary");
        ERR_Flyout(g);
        EXPECT_EQ(visitorErrors, ++charged);
        EXPECT_EQ(M.lbl_Result.caption(), c.text);
        EXPECT_EQ(M.lbl_Result_2.caption(), "commentary");
        EXPECT_EQ(markers(), "-G-");
        EXPECT_EQ(M.lb_BaseRunner.list(2), "B");
        EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
        // Outs stay at 1, so a dropped fly adds no out.
        EXPECT_EQ(M.tb_OUTS.text(), "1");
    }
    EXPECT_EQ(homeErrors, 0);
}

TEST_F(DroppedBalls, ADroppedFlyDuringAStrategyPlayLeavesOnlyTheErrorInTheTickerLine) {
    // With tb_HitNRun at "1", lbl_Result_2 is cleared and the ticker line carries only the error.
    M.tb_HitNRun.setText("1");
    M.lbl_Hit_Loc.setCaption("RF");
    M.lbl_Result_2.setCaption("hit-and-run commentary");
    ERR_Flyout(g);
    EXPECT_EQ(M.lbl_Result_2.caption(), "");
    EXPECT_EQ(M.lbl_Result.caption(), "Righty MUFFS the play! 2 base error!");
}

TEST_F(DroppedBalls, AFlyOutsideTheZonesIsChargedButMovesNobody) {
    setBases(".", ".", "R1");
    // "CF" is none of the seven zones above: the error is charged and TestFire turns red, but
    // lbl_Result and the bases are left alone.
    M.lbl_Hit_Loc.setCaption("CF");
    M.lbl_Result.setCaption("flight text");
    ERR_Flyout(g);
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
    EXPECT_EQ(M.lbl_Result.caption(), "flight text");
    EXPECT_EQ(markers(), "--G");
}

TEST_F(DroppedBalls, APopupDroppedByEachInfielderIsAOneBaseErrorNarratedAtOnce) {
    struct Case {
        const char* position;
        const char* line;
    } cases[] = {
        {"3B", "Popup to 3B---Third misses the catch! 1 base error!"},
        {"SS", "Popup to SS---Short drops the ball! 1 base error!"},
        {"2B", "Popup to 2B---Second stumbles on the play! 1 base error!"},
        {"1B", "Popup to 1B---First takes his eyes of the ball! 1 base error!"},
    };
    int charged = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        setBases(".", ".", ".");
        M.tb_Popout_Loc.setText(c.position);
        M.lbl_Result.setCaption("Popfly");
        // Disabled before the call, so seeing it enabled afterwards shows that the end-of-play hub
        // ran.
        M.lbl_Command3.setEnabled(false);
        ERR_Popout(g);
        EXPECT_EQ(homeErrors, ++charged);
        EXPECT_EQ(M.lbl_Result_2.caption(), c.line);
        EXPECT_EQ(markers(), "--G");
        EXPECT_EQ(M.lb_BaseRunner.list(3), "B");
        // The end-of-play hub has run: the ticker line, "Next Up..." back.
        const std::string ticker = M.lb_ResultsTicker.text();
        // The ticker joins "* ", the narration and lbl_Result's "Popfly" with nothing between
        // them.
        EXPECT_NE(ticker.find(std::string("* ") + c.line + "Popfly"), std::string::npos);
        EXPECT_TRUE(M.lbl_Command3.enabled());
        // Outs stay at "0": a dropped popup adds no out.
        EXPECT_EQ(M.tb_OUTS.text(), "0");
    }
}

TEST_F(DroppedBalls, APopupDroppedDuringAHitAndRunLeavesTheRunnersToIt) {
    for (const char* mode : {"1", "777", "555"}) {
        SCOPED_TRACE(mode);
        M.tb_HitNRun.setText(mode);
        setBases(".", ".", "R1");
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        M.tb_Popout_Loc.setText("SS");
        ERR_Popout(g);
        // Only "1" counts as hit-and-run. With "777" or "555" the runner goes to second, the
        // batter to first and TestFire turns red; with "1" the bases read "--G" and TestFire is
        // untouched, while the narration is the same.
        const bool hitAndRun = std::string(mode) == "1";
        EXPECT_EQ(markers(), hitAndRun ? "--G" : "-GG");
        EXPECT_EQ(M.lbl_TestFire.backColor(), hitAndRun ? colours::DarkGrey : colours::Red);
        EXPECT_EQ(M.lbl_Result_2.caption(), "Popup to SS---Short drops the ball! 1 base error!");
    }
}

TEST_F(DroppedBalls, APopupWithNoKnownInfielderIsChargedAndStillEndsThePlay) {
    // With no location the error is still charged, but nothing is narrated and no base changes,
    // and the hub still enables Command3 again.
    M.tb_Popout_Loc.setText("");
    M.lbl_Result_2.setCaption("");
    M.lbl_Command3.setEnabled(false);
    ERR_Popout(g);
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(M.lbl_Result_2.caption(), "");
    EXPECT_EQ(markers(), "---");
    EXPECT_TRUE(M.lbl_Command3.enabled());
}

struct HitAndRunFly : DroppedBalls {
    HitAndRunFly() {
        // tb_GoFo "1" makes the ball a fly for ERR_Flyout_HitNRun; "3" in
        // DoesNothingWhenTheBallIsNoFly does not. The card mark is on the batter here; the
        // perfect-fielder test moves it to the pitcher.
        M.tb_HitNRun.setText("1");
        M.tb_GoFo.setText("1");
        M.lbl_Hit_Loc.setCaption("CFL");
        M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
        M.lbl_PitcherStats.setBackColor(colours::DarkGrey);
    }
};

TEST_F(HitAndRunFly, IsCaughtOrDroppedByTheZonesFielder) {
    M.tb_FieldPosition(7).setText(".500");
    // With .500 fielding, a planned 500 is caught and 501 is dropped; 1000 against 1.000 is also
    // caught, so a catch needs a planned value no higher than the fielding times 1000.
    t.scripted().plan(500);
    ERR_Flyout_HitNRun(g);
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(homeErrors, 0);

    t.scripted().plan(501);
    // After the drop, outs stay at the 1 left by the catch, while tb_ERR and homeErrors go to 1.
    ERR_Flyout_HitNRun(g);
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(M.tb_ERR.text(), "1");
    EXPECT_EQ(homeErrors, 1);
    EXPECT_EQ(M.lbl_Result.caption(), "Centre can't hang on to it! 2 base error!");
}

TEST_F(HitAndRunFly, APerfectFielderAlwaysCatchesAndThePitcherCardMarkWorksToo) {
    M.lbl_BatterStats.setBackColor(colours::DarkGrey);
    M.lbl_PitcherStats.setBackColor(colours::CardMarkBlue);
    M.tb_FieldPosition(7).setText("1.000");
    t.scripted().plan(1000);
    ERR_Flyout_HitNRun(g);
    EXPECT_EQ(M.tb_OUTS.text(), "1");
}

TEST_F(HitAndRunFly, DoesNothingWhenTheBallIsNoFly) {
    M.tb_GoFo.setText("3");
    ERR_Flyout_HitNRun(g);  // no draw planned: none may be made
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    // Besides taking no out, the call shows no message box.
    EXPECT_EQ(t.platform.messages.size(), 0u);
}

TEST(HitAndRunPopup, DoublesOffTheRunnerOnFirstOnlyWhenMarkedBlue) {
    struct Case {
        Colour variant;
        std::array<std::string, 3> bases;
        bool doubledOff;
    } cases[] = {
        {colours::Blue, {".", ".", "R1"}, true},
        {colours::Blue, {".", "R2", "R1"}, false},
        {colours::Yellow, {".", ".", "R1"}, false},
    };
    for (const auto& c : cases) {
        // The local struct supplies the TestBody that a gtest Test needs, so each case gets a
        // fresh ErrorsFixture.
        struct Fixture : ErrorsFixture {
            void TestBody() override {}
        } f;
        f.M.tb_OUTS.setText("1");
        // The variant is read from tb_HitNRun's back colour. Only blue with a lone runner on first
        // doubles him off: outs go from 1 to 2 and all four entries, the batter's included, become
        // ".".
        f.M.tb_HitNRun.setBackColor(c.variant);
        f.setBases(c.bases[0], c.bases[1], c.bases[2]);
        const auto before = f.runnerList();
        HitNRun_Popout_AltResult(f.g);
        if (c.doubledOff) {
            EXPECT_EQ(f.M.tb_OUTS.text(), "2");
            EXPECT_EQ(f.runnerList(), (std::array<std::string, 4>{".", ".", ".", "."}));
            EXPECT_EQ(f.markers(), "---");
            EXPECT_TRUE(f.labelsMirrorList());
        } else {
            EXPECT_EQ(f.M.tb_OUTS.text(), "1");
            EXPECT_EQ(f.runnerList(), before);
        }
    }
}
