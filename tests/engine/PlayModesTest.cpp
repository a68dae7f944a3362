/*
 * Runs the bunt and squeeze paths through Batter_Stats and Pitcher_Stats. The Bunting fixture sets
 * the hit-and-run field and a .5 success chance. Each bunt then plans two 1..999 rolls, the
 * 1..1000 bunt roll and the 1..100 outcome draw, and pushes a responder that records the message
 * box text and hides the dialog. Tests then read the result caption, runner list, out count, call
 * line and button colours.
 */
#include "EngineFixture.h"
#include "core/Bunt.h"
#include "core/MessageBoxes.h"
#include "core/SqueezeBunt.h"
#include "engine/Engine.h"
#include "engine/Runners.h"

using namespace qlb;

namespace {

class Bunting : public EngineTest {
protected:
    Bunting() {
        M().tb_HitNRun.setText("777");
        t.g().Bunt().lbl_SuccessPctRaw.setCaption("0.5");
    }
    // The roll g (1..1000) and, when the bunt is down, the 1..100 draw.
    void bunt(int g, int d = 0) {
        // Two 1..999 rolls of 500 come before the bunt roll.
        rng().plan(999, {500, 500});
        rng().plan(1000, {g});
        if (d) rng().plan(100, {d});
        // The responder reads CustMsgBox's label while the box is shown, then hides the form.
        t.platform.modalResponders.push_back([this](Form& f) {
            box = t.g().CustMsgBox().Label1.caption();
            f.hide();
        });
        Batter_Stats(t.g());
    }
    std::string box;
};

}  // namespace

TEST_F(Bunting, TheRollIsComparedWithTheUnroundedChance) {
    t.g().Bunt().lbl_SuccessPctRaw.setCaption("0.3456");
    rng().plan(5, {2});  // the failed bunt's narration: a pop-up, not a strikeout
    // A roll of 346 reads as .346, above the raw chance of .3456, so the bunt fails; the unrounded
    // chance is what decides.
    bunt(346, 50);  // .346 above .3456: failed
    EXPECT_EQ(box, "Bunt has FAILED.");
    EXPECT_EQ(M().lbl_PureResult.caption(), "");
    // A hit's preparation runs for a bunt whatever comes of it.
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Green);
    EXPECT_EQ(M().tb_ItsaHit.text(), "1");
    // The hit roll and the threshold are written though nothing reads them.
    EXPECT_EQ(M().randnum.text(), "500");
    EXPECT_EQ(M().tb_Hit_Upper_Range.text(), "300");

    resetPlateAppearance();
    M().tb_HitNRun.setText("777");
    t.g().Bunt().lbl_SuccessPctRaw.setCaption("0.346");
    // Against .346 the same roll is equal, and an equal roll counts as down.
    bunt(346, 50);  // equal: down
    EXPECT_EQ(box, "Bunt was a success!");
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
}

TEST_F(Bunting, BuntSingleOnALowDraw) {
    M().tb_OUTS.setText("1");
    setBases(true, false, false);
    setRunners({".", ".", ".", "F"});
    // Draw 9 with a runner on first gives a bunt single: the runner goes to second, the batter to
    // first, the outs are unchanged and the bunt form is unloaded.
    bunt(100, 9);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
    EXPECT_EQ(M().tb_Text1(0).backColor(), colours::Green);
    EXPECT_EQ(runners(), (std::vector<std::string>{".", ".", "F", "Casey Tollard"}));
    EXPECT_EQ(M().lbl_Result_2.caption(), "The BUNT was on...SUCCESS!  Casey Tollard lays down a beauty! ");
    EXPECT_NE(M().lb_ResultsTicker.text().find("---------- BUNT SUCCESS! ----------"), std::string::npos);
    EXPECT_EQ(M().tb_OUTS.text(), "1");
    EXPECT_TRUE(occupied(M().lbl_1B));
    EXPECT_TRUE(occupied(M().lbl_2B));
    EXPECT_FALSE(occupied(M().lbl_3B));
    EXPECT_EQ(M().tb_HitNRun.backColor(), rgb(86, 135, 33));
    EXPECT_EQ(M().Command5.backColor(), colours::ButtonFace);
    EXPECT_FALSE(t.g().Bunt().isLoaded());
    EXPECT_TRUE(M().lbl_Command3.enabled());
}

TEST_F(Bunting, SacrificeMovesTheRunnersAndCostsAnOut) {
    M().tb_OUTS.setText("1");
    setBases(true, true, false);
    setRunners({".", ".", "S", "F"});
    // Draw 10 with runners on first and second gives a sacrifice that moves both runners up and
    // takes the outs from 1 to 2.
    bunt(100, 10);
    EXPECT_EQ(M().lbl_PureResult.caption(), "");
    EXPECT_EQ(M().tb_OUTS.text(), "2");
    EXPECT_EQ(runners(), (std::vector<std::string>{".", "S", "F", "."}));
    EXPECT_FALSE(occupied(M().lbl_1B));
    EXPECT_TRUE(occupied(M().lbl_2B));
    EXPECT_TRUE(occupied(M().lbl_3B));
    EXPECT_EQ(M().tb_HitNRun.backColor(), colours::Yellow);
    EXPECT_EQ(M().tb_Text1(0).backColor(), colours::White);
    EXPECT_EQ(M().lbl_Result_2.caption(), "The BUNT was on...SUCCESS! Casey Tollard gets it done...perfect bunt! ");
    EXPECT_EQ(box, "Bunt was a success!");
}

TEST_F(Bunting, WithTheBasesEmptyTheBatterReachesFirst) {
    // With nobody on, a draw of 50 still puts the batter on first as a single, with no out.
    bunt(100, 50);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
    EXPECT_EQ(M().tb_OUTS.text(), "0");
    EXPECT_EQ(runners(), (std::vector<std::string>{".", ".", ".", "Casey Tollard"}));
    EXPECT_TRUE(occupied(M().lbl_1B));
    EXPECT_EQ(M().lbl_Result_2.caption(), "The BUNT was on...SUCCESS! Casey Tollard gets it done...perfect bunt! ");
}

TEST_F(Bunting, WithTwoOutsTheBatterIsTheThirdOut) {
    M().tb_OUTS.setText("2");
    M().Command5.setBackColor(colours::Yellow);
    setBases(true, false, false);
    setRunners({".", ".", ".", "F"});
    rng().plan(5, {3});  // the failed bunt's narration: a pop-up, not a strikeout
    // The failed bunt's out is the third, and Command5 goes back to the button face colour.
    bunt(100, 5);
    // The failed bunt counts the one out, and the side changes.
    EXPECT_EQ(M().tb_AtBat.text(), "2");
    EXPECT_EQ(t.platform.modalsShown.back(), "CustMsgBox");
    EXPECT_EQ(M().lbl_PureResult.caption(), "");
    EXPECT_EQ(M().Command5.backColor(), colours::ButtonFace);
}

TEST_F(Bunting, ThePitcherCardWordsItsOwnCallLines) {
    M().tb_OUTS.setText("1");
    // Pitcher_Stats uses the same draw ranges. A bunt roll of 1 is a success and a draw of 3 gives
    // the [P1] line, while a draw of 30 below gives [P2].
    rng().plan(999, {100, 100});
    rng().plan(1000, {1});
    rng().plan(100, {3});
    Pitcher_Stats(t.g());
    EXPECT_EQ(M().lbl_Result_2.caption(),
              "[P1] The BUNT was on...SUCCESS; textbook bunt!  Casey Tollard lays down a beautiful bunt; perfect "
              "technique! ");
    // The batter card's first cell is marked green even though the pitcher card decided.
    EXPECT_EQ(M().tb_Text1(0).backColor(), colours::Green);
    EXPECT_EQ(M().tb_Text2(0).backColor(), colours::White);
    EXPECT_EQ(M().lbl_HitStatus2.backColor(), colours::Green);

    resetPlateAppearance();
    M().tb_HitNRun.setText("777");
    t.g().Bunt().lbl_SuccessPctRaw.setCaption("0.5");
    rng().plan(999, {100, 100});
    rng().plan(1000, {1});
    rng().plan(100, {30});
    Pitcher_Stats(t.g());
    EXPECT_EQ(M().lbl_Result_2.caption(), "[P2] The BUNT was on...SUCCESS! Casey Tollard laid down a beauty. ");
}

TEST_F(EngineTest, SqueezeRollIsRoundedAndHandedOn) {
    M().tb_HitNRun.setText("555");
    M().Command6.setBackColor(colours::Yellow);
    M().lbl_Command3.setEnabled(false);
    t.g().SqueezeBunt().lbl_SuccessValue.setCaption(".500");
    // The squeeze plans its own rolls: 900 and 1 for the two 1..999 rolls, and 500 for the 1..1000
    // roll.
    rng().plan(999, {900, 1});
    rng().plan(1000, {500});
    // The squeeze's outcome box comes before its dialog is closed.
    std::string roll;
    t.platform.modalResponders.push_back([&](Form& f) {
        roll = t.g().SqueezeBunt().lbl_genNum.caption();
        f.hide();
    });
    Batter_Stats(t.g());
    // The roll of 500 is shown rounded as .500, equal to the success value, which counts as a
    // success. The squeeze button colour and Command3 are restored.
    EXPECT_EQ(roll, ".500");
    EXPECT_EQ(M().Command6.backColor(), colours::ButtonFace);
    EXPECT_TRUE(M().lbl_Command3.enabled());
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Green);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");  // equal to the chance: a success
}
