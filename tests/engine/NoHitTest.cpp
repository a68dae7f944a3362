/*
 * Drives the no-hit draw of the two cards, SO_BB_OUT_BATTER and SO_BB_OUT_PITCHER, with planned
 * uniform fractions so each draw lands in a chosen band. The no-hit bound is one minus the hit
 * probability, plus the walk bound, plus the out range. Draws up to the strikeout bound are
 * strikeouts, draws up to the walk bound are walks, and draws above it are outs in play. Each test
 * sets a card's figures, plans the draws, runs one pass and reads the marks, captions, runner
 * list, score and messages the engine leaves.
 */
#include <cmath>

#include "EngineFixture.h"
#include "core/StatsForm.h"
#include "engine/Engine.h"
#include "stats/StatsGrid.h"

using namespace qlb;

namespace {

// The batter-side figures of the example: hit probability .285, strikeout
// bound 181.818, walk bound 272.727, out range 442.273: out bound 715.715.
class NoHitDraw : public EngineTest {
protected:
    // By default the out bound is (1 - .285) + 272.727 + 442.273 = 715.715. The hit marker starts
    // yellow so a test can see whether the pass resets it.
    void setFigures(const char* outRange = "442.273") {
        M().tb_P_hit.setText(".285");
        M().tb_SO_range.setText("181.818");
        M().tb_BB_SO_SUM.setText("272.727");
        M().tb_Out_range.setText(outRange);
        M().lbl_HitStatus.setBackColor(colours::Yellow);
    }
    // The uniform number that makes the draw come out as r.
    void planDraw(int r, double bound = 715.715) { rng().planUniform(static_cast<float>((r - 0.5) / bound)); }
};

}  // namespace

TEST_F(NoHitDraw, BandsAndTheClamp) {
    struct Case {
        float u;
        const char* draw;
        const char* word;
    };
    // A fraction of (r - 0.5) over the bound comes out as r. So 180.5/715.715 draws 181, the last
    // strikeout below 181.818, and 181.5/715.715 draws 182, the first walk. The fraction 0.9999
    // gives about 715.64, which would draw 716, past the bound, and the draw is expected to be
    // held at the bound less one, 714.715.
    const Case cases[] = {
        {static_cast<float>(180.5 / 715.715), "181", "K"},
        {static_cast<float>(181.5 / 715.715), "182", "BB"},
        {static_cast<float>(271.5 / 715.715), "272", "BB"},
        {static_cast<float>(272.5 / 715.715), "273", "Groundball"},
        {static_cast<float>(714.5 / 715.715), "715", "Groundball"},
        {0.9999f, "714.715", "Groundball"},  // 716 is above the bound
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh plate appearance so no marks from the previous case carry
        // over.
        resetPlateAppearance();
        setFigures();
        rng().planUniform(c.u);
        // Out-in-play cases draw 3 on the six-way out type, which gives a groundball.
        rng().plan(6, {3});
        SO_BB_OUT_BATTER(t.g());
        EXPECT_EQ(M().tb_Out_SUM.text(), "715.715");
        EXPECT_EQ(M().tb_bb_so_randnum.text(), c.draw);
        EXPECT_EQ(M().lbl_PureResult.caption(), c.word) << c.draw;
    }
}

// A whole out bound is never passed: its top draw is the bound itself.
TEST_F(NoHitDraw, AWholeOutBoundNeedsNoClamp) {
    setFigures("399.3");  // with the two below: 1 - .3 + 300 + 399.3 = 700
    M().tb_P_hit.setText(".3");
    M().tb_BB_SO_SUM.setText("300");
    // 0.99999 of 700 is 699.993, which comes out as 700, the bound itself, so the draw stays
    // inside the bound and falls in the out band.
    rng().planUniform(0.99999f);
    rng().plan(6, {3});
    SO_BB_OUT_BATTER(t.g());
    EXPECT_EQ(M().tb_Out_SUM.text(), "700");
    EXPECT_EQ(M().tb_bb_so_randnum.text(), "700");
    EXPECT_EQ(M().lbl_Out.backColor(), colours::Red);
}

TEST_F(NoHitDraw, NoSixteenBitLimit) {
    // An out range of 40000 makes the bound 0.715 + 272.727 + 40000 = 40273.442. A fraction of
    // 0.99 then draws about 39870, above 32767, the largest 16-bit signed value, and no message
    // may appear.
    setFigures("40000");
    rng().planUniform(0.99f);
    SO_BB_OUT_BATTER(t.g());
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_GT(std::stod(M().tb_bb_so_randnum.text()), 32767);
    EXPECT_EQ(M().lbl_Out.backColor(), colours::Red);
}

TEST_F(NoHitDraw, Strikeout) {
    setFigures();
    M().tb_OUTS.setText("1");
    // A draw of 100 is below the strikeout bound of 181.818.
    planDraw(100);
    SO_BB_OUT_BATTER(t.g());
    // Text1(5) is the batter card's strikeout cell, and the hit and out markers go back to the
    // system colour.
    EXPECT_EQ(M().tb_Text1(5).backColor(), colours::Red);
    EXPECT_EQ(M().lbl_HitStatus.backColor(), systemColour(12));
    EXPECT_EQ(M().lbl_Out.backColor(), systemColour(12));
    EXPECT_EQ(M().lbl_PureResult.caption(), "K");
    EXPECT_EQ(M().lbl_Result.caption(), "K.......Casey Tollard");
    EXPECT_TRUE(M().lbl_Result.visible());
}

// The out is counted before the hub runs, so a strikeout for the third out
// changes sides.
TEST_F(NoHitDraw, AThirdOutStrikeoutChangesSides) {
    setFigures();
    M().tb_OUTS.setText("2");
    // With two outs already, this strikeout is the third, so AtBat moves from 1 to 2, OUTS returns
    // to 0 and the play text still reaches the ticker.
    planDraw(100);
    SO_BB_OUT_BATTER(t.g());
    EXPECT_EQ(M().tb_AtBat.text(), "2");
    EXPECT_EQ(M().tb_OUTS.text(), "0");
    EXPECT_NE(M().lb_ResultsTicker.text().find("K.......Casey Tollard"), std::string::npos);
}

// A walk with the bases loaded forces in the winning run in the bottom of
// the ninth: one run, one run batted in, and the game ends at once.
TEST_F(NoHitDraw, AWalkOffWalkEndsTheGame) {
    setFigures();
    M().tb_AtBat.setText("2");
    M().tb_INN.setText("9");
    M().tb_INN_status.setText("B");
    M().tb_TOTAL_OUTS.setText("52");
    M().tb_OUTS.setText("1");
    M().tb_GameInProgress.setText("1");
    M().lbl_VisitorScore.setCaption("3");
    M().lbl_HomeScore.setCaption("3");
    setBases(true, true, true);
    setRunners({".", "T", "S", "F"});
    // A draw of 200 is in the walk band, 182 to 272. With the bases loaded it forces the runner on
    // third home, so the home side, batting in the bottom, goes from 3 to 4.
    planDraw(200);
    SO_BB_OUT_BATTER(t.g());
    EXPECT_EQ(M().lbl_HomeScore.caption(), "4");
    EXPECT_EQ(M().lbl_VisitorScore.caption(), "3");
    EXPECT_TRUE(M().lbl_GameOver.visible());
    EXPECT_EQ(M().tb_GameInProgress.text(), "0");
    Grid& home = t.g().StatsForm().grd_HomeStats;
    const int row = rowNamed(home, statcol::Batter, "Casey Tollard");
    // The batter's row in the home stats grid must exist before its RBI cell is read.
    ASSERT_GE(row, 0);
    EXPECT_EQ(home.textMatrix(row, statcol::RBI), "1");
}

TEST_F(NoHitDraw, OutInPlayLeavesTheHitMarkerYellow) {
    setFigures();
    // A draw of 500 is in the out band, and an out-type draw of 6 makes a pop-up. The out count
    // stays at 0 and the hit marker keeps its yellow.
    planDraw(500);
    rng().plan(6, {6});
    SO_BB_OUT_BATTER(t.g());
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Yellow);
    EXPECT_EQ(M().lbl_Out.backColor(), colours::Red);
    EXPECT_EQ(M().tb_GoFo.text(), "6");
    EXPECT_EQ(M().tb_OUTS.text(), "0");
}

// A walk forces the runners on by the base state before it.
TEST_F(NoHitDraw, WalkWithEveryBaseState) {
    struct Case {
        bool before[3];
        std::vector<std::string> list;
        bool after[3];
        std::vector<std::string> listAfter;
        int runs;
    };
    const std::string B = "Casey Tollard";
    // Runner lists run from index 3 at first base to index 1 at third, and a runner forced home
    // moves to index 0. Only the loaded case scores, one run for the visitors, who bat while AtBat
    // is 1.
    const Case cases[] = {
        {{false, false, false}, {".", ".", ".", "."}, {true, false, false}, {".", ".", ".", B}, 0},
        {{true, false, false}, {".", ".", ".", "F"}, {true, true, false}, {".", ".", "F", B}, 0},
        {{false, true, false}, {".", ".", "S", "."}, {true, true, false}, {".", ".", "S", B}, 0},
        {{false, false, true}, {".", "T", ".", "."}, {true, false, true}, {".", "T", ".", B}, 0},
        {{true, true, false}, {".", ".", "S", "F"}, {true, true, true}, {".", "S", "F", B}, 0},
        {{true, false, true}, {".", "T", ".", "F"}, {true, true, true}, {".", "T", "F", B}, 0},
        {{false, true, true}, {".", "T", "S", "."}, {true, true, true}, {".", "T", "S", B}, 0},
        {{true, true, true}, {".", "T", "S", "F"}, {true, true, true}, {"T", "S", "F", B}, 1},
    };
    for (const Case& c : cases) {
        resetPlateAppearance();
        M().lbl_VisitorScore.setCaption("2");
        M().lbl_HomeScore.setCaption("5");
        setFigures();
        setBases(c.before[0], c.before[1], c.before[2]);
        M().lb_BaseRunner.clear();
        for (const auto& r : c.list) M().lb_BaseRunner.addItem(r);
        planDraw(200);
        SO_BB_OUT_BATTER(t.g());
        EXPECT_EQ(M().lbl_PureResult.caption(), "BB");
        EXPECT_EQ(M().tb_IntBB.text(), "1");
        // Text1(4) is the batter card's walk cell.
        EXPECT_EQ(M().tb_Text1(4).backColor(), colours::Yellow);
        EXPECT_EQ(M().lbl_1B.backColor() == colours::Green, c.after[0]);
        EXPECT_EQ(M().lbl_2B.backColor() == colours::Green, c.after[1]);
        EXPECT_EQ(M().lbl_3B.backColor() == colours::Green, c.after[2]);
        EXPECT_EQ(runners(), c.listAfter);
        // lbl_2Brunner shows the runner at index 2, the one now on second.
        EXPECT_EQ(M().lbl_2Brunner.caption(), c.listAfter[2]);
        EXPECT_EQ(M().lbl_VisitorScore.caption(), c.runs ? "3" : "2");
        EXPECT_EQ(M().lbl_HomeScore.caption(), "5");
        // Every walk records the batter as a runner owned by the current pitcher.
        EXPECT_EQ(M().lb_PitcherOwnedRunner.items(), std::vector<std::string>{B + " --- Orrin Blake"});
    }
}

TEST_F(NoHitDraw, PitcherCardMarksItsTripleAndHomeRunCells) {
    // The pitcher figures give a bound of 0.74 + 262.5 + 477.5 = 740.74. The fraction 99.5/740.74
    // draws 100, below the strikeout bound of 187.5, so Text2(3) is marked while the batter card's
    // strikeout cell stays white.
    M().tb_P_hit2.setText(".26");
    M().tb_SO_range2.setText("187.5");
    M().tb_BB_SO_SUM2.setText("262.5");
    M().tb_Out_range2.setText("477.5");
    rng().planUniform(static_cast<float>(99.5 / 740.74));
    SO_BB_OUT_PITCHER(t.g());
    EXPECT_EQ(M().tb_Out_SUM2.text(), "740.74");
    EXPECT_EQ(M().tb_Text2(3).backColor(), colours::Red);
    EXPECT_EQ(M().tb_Text1(5).backColor(), colours::White);

    resetPlateAppearance();
    // The fraction 199.5/740.74 draws 200, between 187.5 and 262.5, which is a walk. It marks
    // Text2(2) yellow and puts the batter on first.
    rng().planUniform(static_cast<float>(199.5 / 740.74));
    SO_BB_OUT_PITCHER(t.g());
    EXPECT_EQ(M().tb_Text2(2).backColor(), colours::Yellow);
    EXPECT_EQ(M().lbl_HitStatus2.backColor(), systemColour(12));
    EXPECT_EQ(runners(), (std::vector<std::string>{".", ".", ".", "Casey Tollard"}));
}

// A broken runner list makes the walk's forced advance fail: the batter
// card's twin reports the error without a code, the pitcher card's with its
// own, and each ends after its message. Both are counted as error boxes of
// the play, so the play they cut short still ends.
TEST_F(NoHitDraw, ErrorMessages) {
    setFigures();
    // An empty runner list has no slots for the forced advance, so the walk's pass fails.
    M().lb_BaseRunner.clear();
    planDraw(200);
    SO_BB_OUT_BATTER(t.g());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Program Error");
    EXPECT_EQ(t.platform.messages[0].text.rfind("The following error has occurred: ", 0), 0u);
    EXPECT_EQ(t.g().programErrorsShown(), 1u);

    M().tb_P_hit2.setText(".26");
    M().tb_SO_range2.setText("187.5");
    M().tb_BB_SO_SUM2.setText("262.5");
    M().tb_Out_range2.setText("477.5");
    rng().planUniform(static_cast<float>(199.5 / 740.74));
    SO_BB_OUT_PITCHER(t.g());
    ASSERT_EQ(t.platform.messages.size(), 2u);
    // The pitcher card's message puts its code before the same prefix, and the error count reaches
    // two.
    EXPECT_EQ(t.platform.messages[1].text.rfind("[ErrQLB001F-092] The following error has occurred: ", 0), 0u);
    EXPECT_EQ(t.g().programErrorsShown(), 2u);
}
