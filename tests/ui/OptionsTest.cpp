/*
 * Tests how the Options window drives the main window. Its check boxes decide which position
 * labels are transparent and whether the field-dimension labels show. Its colour labels recolour
 * the defence or offence labels through the colour chooser, and its close label hides it and
 * re-enables GO.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "core/OptionsForm.h"

using namespace qlb;

TEST(Options, TransparencyOfDefenceAndOffenceLabels) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    auto& O = t.g().OptionsForm();
    // Check1 at 0 makes the nine fielder labels opaque (backStyle 1) while the batter and runner
    // labels stay transparent. Check1 at 1 makes the fielders transparent again.
    O.Check1.setValue(0);
    for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                     &M.lbl_CF, &M.lbl_RF})
        EXPECT_EQ(l->backStyle(), 1) << l->name();
    for (Label* l : {&M.lbl_Batter, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}) EXPECT_EQ(l->backStyle(), 0);
    O.Check1.setValue(1);
    EXPECT_EQ(M.lbl_RF.backStyle(), 0);
    // Check2 at 0 makes the offence labels opaque and leaves the fielders as Check1 set them.
    O.Check2.setValue(0);
    EXPECT_EQ(M.lbl_Batter.backStyle(), 1);
    EXPECT_EQ(M.lbl_Pitch.backStyle(), 0);
}

TEST(Options, ColourChooserRecoloursUnlessCancelled) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    auto& O = t.g().OptionsForm();
    Colour before = M.lbl_LF.foreColor();
    // A nullopt answer stands for a cancelled chooser, and the colour must then stay unchanged.
    t.platform.colourAnswers.push_back(std::nullopt);  // cancel
    O.lbl_DefenseColor.Click();
    EXPECT_EQ(M.lbl_LF.foreColor(), before);
    // The defence colour reaches only the fielder labels, so the batter label keeps its own
    // colour.
    t.platform.colourAnswers.push_back(colours::Black);  // black is a choice
    O.lbl_DefenseColor.Click();
    EXPECT_EQ(M.lbl_LF.foreColor(), colours::Black);
    EXPECT_NE(M.lbl_Batter.foreColor(), colours::Black);
    t.platform.colourAnswers.push_back(rgb(1, 2, 3));
    O.lbl_OffenseColor.Click();
    EXPECT_EQ(M.lbl_3Brunner.foreColor(), rgb(1, 2, 3));
}

TEST(Options, DimensionToolsFollowCheck4AndCloseBoxEnablesGo) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    auto& O = t.g().OptionsForm();
    // Check4 alone shows or hides the pole, distance and wall-segment labels.
    O.Check4.setValue(1);
    EXPECT_TRUE(M.lbl_Lpole.visible());
    EXPECT_TRUE(M.lbl_BottomWall(7).visible());
    O.Check4.setValue(0);
    EXPECT_FALSE(M.lbl_HomeToCF.visible());
    EXPECT_FALSE(M.lbl_TopWall(6).visible());
    M.cmd_GO.setEnabled(false);
    O.show();
    // Label1 hides the window and enables GO, leaving Check4 as it was set.
    O.Label1.Click();
    EXPECT_FALSE(O.isShown());
    EXPECT_TRUE(M.cmd_GO.enabled());
    EXPECT_EQ(O.Check4.value(), 0);
}
