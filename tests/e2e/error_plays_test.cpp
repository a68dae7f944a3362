// Fielding errors through the whole chain a real play takes: the engine's
// ground-ball locator, the ground-ball animation, the end-of-play hub and
// the error timer.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "engine/Engine.h"
#include "forms/NumberText.h"

using namespace qlb;

TEST(ErrorPlays, GroundBallErrorWithTheBasesLoadedForcesInARunNobodyBattedIn) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    // The batter card decided an out in play; the visitors bat, nobody out.
    M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
    M.tb_BB_SO_SUM.setText("100");
    M.tb_bb_so_randnum.setText("500");
    M.tb_Out_SUM.setText("900");
    M.Text1(0).setText("Batter");
    M.lbl_Batter.setCaption("Batter");
    M.Text2(0).setText("Pitcher");
    M.tb_AtBat.setText("1");
    M.tb_OUTS.setText("0");
    M.tb_HitNRun.setText("0");
    M.lbl_SS.setCaption("Shorty");
    M.tb_FieldPosition(5).setText(".950");
    M.lb_BaseRunner.clear();
    for (const char* r : {".", "Third", "Second", "First"}) M.lb_BaseRunner.addItem(r);
    for (Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) b->setBackColor(colours::Green);
    M.lbl_3Brunner.setCaption("Third");
    M.lbl_2Brunner.setCaption("Second");
    M.lbl_1Brunner.setCaption("First");

    // To the shortstop (6), who boots it (951 is above .950).
    t.scripted().plan({6, 951});
    Groundout_Location(t.g());
    EXPECT_EQ(M.lbl_Result.caption(), "E6--Shorty.....Runner safe at 1st");
    EXPECT_EQ(M.tb_OUTS.text(), "-1");
    EXPECT_FALSE(M.pbx_Controls.enabled());

    ASSERT_TRUE(t.clock().runUntil([&] { return !M.Timer2.enabled() && !M.tmr_ERR_groundout.enabled(); }, 10'000));
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.lbl_HomeErrors.caption(), "1");
    EXPECT_EQ(M.lbl_VisitorErrors.caption(), "0");
    EXPECT_EQ(M.lbl_VisitorScore.caption(), "1");
    EXPECT_EQ(M.lb_BaseRunner.items(), (std::vector<std::string>{"Third", "Second", "First", "Batter"}));
    EXPECT_EQ(M.lbl_1Brunner.caption(), "Batter");
    for (Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) EXPECT_EQ(b->backColor(), colours::Green);
    EXPECT_NE(M.lb_ResultsTicker.text().find("* E6--Shorty.....Runner safe at 1st"), std::string::npos);
    // The line score counts the run and the error; nobody batted the run in.
    auto& S = t.g().StatsForm();
    EXPECT_EQ(S.grd_BoxScore.textMatrix(1, 21), "1");
    EXPECT_EQ(S.grd_BoxScore.textMatrix(2, 23), "1");
    double rbi = 0;
    for (int r = 1; r < S.grd_VisStats.rows(); ++r)
        if (S.grd_VisStats.textMatrix(r, 1) == "Batter") rbi += Val(S.grd_VisStats.textMatrix(r, 9));
    EXPECT_EQ(rbi, 0);
    EXPECT_TRUE(M.pbx_Controls.enabled());
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_TRUE(t.platform.messages.empty());
}
