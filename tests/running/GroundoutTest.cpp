/*
 * Checks Base_Move_Groundout, the base running after a ground-ball out. A table covers every base
 * state with draws 1 to 3, each played at none, one and two out. Further tests cover empty bases,
 * the order of text and score, home scoring and a walk-off. A row says at which starting outs an
 * out is added, the run scores and the narration handler speaks. When the handler speaks, a second
 * draw of 2 is planned and its line general[1] is expected after the separator, then the row's
 * fixed text and any text that brings its own blank.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RunningFixture.h"
#include "running/GroundoutNarration.h"
#include "running/Running.h"

using namespace qlb;
using qlb::running::GroundoutPlay;
using qlb::running_test::RunningFixture;

namespace {

const std::string kOpening = "Groundball-SS.......Bo";

// One row of the ground-ball base running: the bases and the draw before,
// what the bases and the runner list show after, and at which outs at the
// start ("0", "1", "2" in any combination) an out is added, the run scores,
// the narration handler speaks; and the fixed text appended after the
// separator, by the outs at the start.
struct GroundRow {
    const char* before;
    // The first draw, from 1 to 3.
    int draw;
    const char* shown;  // 1st, 2nd, 3rd: 'o' occupied, 'e' empty, 'k' not written
    std::array<const char*, 4> list;
    // Digit strings read by at(): "012" adds an out at every count, "" at none.
    const char* outAt;
    const char* runAt;
    // The GroundoutPlay whose lines are expected; std::nullopt rows never narrate.
    std::optional<GroundoutPlay> narration;
    const char* narrationAt;
    // One text per starting outs, nullptr for none; e.g. "13" with draw 1 appends "DOUBLE PLAY!"
    // only with one out.
    std::array<const char*, 3> text;
    // A text that brings its own leading blank instead of the separator.
    const char* ownText = nullptr;
    const char* ownTextAt = "";
};

using P = GroundoutPlay;
// As an example of reading a row, "13" with draw 1 adds an out at every count and empties the
// bases. The run counts and the narration speaks only with none out.
const GroundRow kGroundRows[] = {
    {"1", 1, "eok", {".", ".", "Fay", "."}, "", "", P::FirstOccupied_AdvanceTo2nd, "01", {}},
    {"1", 2, "eek", {".", ".", ".", "."}, "012", "", P::FirstOccupied_DoublePlay, "01", {}},
    {"1", 3, "oee", {".", ".", ".", "Bo"}, "", "", P::FirstOccupied_Safe1st, "01", {}},
    {"2", 1, "keo", {".", "Sam", ".", "."}, "", "", P::SecondOccupied_AdvanceTo3rd, "01", {}},
    {"2", 2, "eoe", {"Lou", ".", "Sam", "."}, "", "", P::SecondOccupied_Hold2nd, "01", {}},
    {"2", 3, "oee", {"Lou", ".", ".", "Bo"}, "", "", P::SecondOccupied_Rundown, "012", {}},
    {"3", 1, "kke", {"Tom", ".", ".", "."}, "", "01", P::ThirdOccupied_RunScores, "01", {}},
    {"3", 2, "kko", {"Lou", "Tom", ".", "."}, "", "", P::ThirdOccupied_3rdHolds, "01", {}},
    {"3", 3, "kko", {"Lou", "Tom", ".", "."}, "", "", P::ThirdOccupied_3rdHolds, "01", {}},
    {"13", 1, "eee", {"Tom", ".", ".", "."}, "012", "0", P::FirstThirdOccupied_DP_RunScores, "0", {nullptr, "DOUBLE PLAY!", nullptr}},
    {"13", 2, "eoo", {"Lou", "Tom", "Fay", "."}, "", "", P::FirstThirdOccupied_2ndSafe_3rdHold, "01", {}},
    {"13", 3, "oee", {"Tom", ".", ".", "Bo"}, "01", "", P::FirstThirdOccupied_Force2nd_DP_ALL, "01", {nullptr, nullptr, "force OUT at 2nd"}},
    {"12", 1, "eeo", {".", "Sam", ".", "."}, "012", "", P::FirstSecondOccupied_DoublePlay, "0", {nullptr, "DOUBLE PLAY!", nullptr}},
    {"12", 2, "eoo", {".", "Sam", "Fay", "."}, "", "", P::FirstSecondOccupied_Advance2nd3rd, "01", {}},
    {"12", 3, "ooe", {"Lou", ".", "Fay", "Bo"}, "", "", P::FirstSecondOccupied_Force3rd, "01", {}},
    {"23", 1, "eeo", {"Tom", "Sam", ".", "."}, "", "01", P::SecondThirdOccupied_RunScores, "01", {}},
    {"23", 2, "koo", {"Lou", "Tom", "Sam", "."}, "", "", P::SecondThirdOccupied_Hold, "01", {}},
    // Only the runner from third is out: no out of its own, no double play.
    {"23", 3, "oeo", {"Tom", "Sam", ".", "Bo"}, "", "", P::SecondThirdOccupied_OutHome_Safe3rd, "0", {}},
    {"123", 1, "eoo", {"Tom", "Sam", "Fay", "."}, "", "01", P::BasesLoaded_RunScores_Advance, "01", {}},
    {"123", 2, "eeo", {"Tom", "Sam", ".", "."}, "012", "0", std::nullopt, "", {"DOUBLE PLAY! Run scores!", "DOUBLE PLAY!", nullptr}},
    {"123", 3, "ooo", {"Tom", "Sam", "Fay", "Bo"}, "", "", std::nullopt, "",
     {nullptr, nullptr, "The play is to the plate....force OUT at home"}, " force OUT at home!; all runners move up", "01"},
};

// True when the digit for o appears in the string; "" never matches.
bool at(const char* outs, int o) { return std::string(outs).find(char('0' + o)) != std::string::npos; }

}  // namespace

// 21 rows times 3 out counts, each case with a fresh fixture.
TEST(Groundout, EveryRowOfTheTableAtEveryOutCount) {
    for (const GroundRow& row : kGroundRows) {
        for (int o = 0; o <= 2; ++o) {
            SCOPED_TRACE(std::string("bases ") + row.before + ", draw " + std::to_string(row.draw) + ", outs " +
                         std::to_string(o));
            RunningFixture f;
            f.bases(row.before);
            f.m.tb_OUTS.setText(std::to_string(o));
            // tb_G_out is 6 for the whole table; the home-side test sets 0 and still expects both
            // of its planned draws used.
            f.m.tb_G_out.setText("6");
            f.m.lbl_Result.setCaption(kOpening);
            f.rng().plan(row.draw);
            const bool narrated = row.narration && at(row.narrationAt, o);
            // The narration draw is planned only where the row speaks at this count, and the
            // remaining-draw check then holds the routine to it.
            if (narrated) f.rng().plan(2);

            Base_Move_Groundout(f.t.g());

            EXPECT_EQ(f.rng().remaining(), 0u);
            EXPECT_EQ(f.basesShown(), row.shown);
            EXPECT_EQ(f.list(), (std::vector<std::string>{row.list.begin(), row.list.end()}));
            // Unlike the fly-ball test, the runner labels must mirror the list in every row.
            EXPECT_EQ(f.runnerLabels(), (std::vector<std::string>{row.list[1], row.list[2], row.list[3]}));
            EXPECT_EQ(f.m.tb_OUTS.text(), std::to_string(o + (at(row.outAt, o) ? 1 : 0)));
            const int runs = at(row.runAt, o) ? 1 : 0;
            EXPECT_EQ(f.m.lbl_VisitorScore.caption(), std::to_string(runs));
            EXPECT_EQ(f.rbis(), runs);
            std::string expected = kOpening;
            // Order matters: the narration first, then the row's text, each after five spaces, and
            // the own text last with no separator.
            if (narrated)
                expected += "     " + std::string(running::groundoutLines()[static_cast<std::size_t>(*row.narration)].general[1]);
            if (const char* text = row.text[static_cast<std::size_t>(o)]) expected += "     " + std::string(text);
            if (row.ownText && at(row.ownTextAt, o)) expected += row.ownText;
            EXPECT_EQ(f.m.lbl_Result.caption(), expected);
        }
    }
}

// With nobody on, only first is written, as empty, and the list, labels and caption stay as they
// were.
TEST(Groundout, BasesEmptyRepaintsFirstOnlyAndTellsNothing) {
    RunningFixture f;
    f.bases("");
    f.setList({"Lou", ".", ".", "."});
    f.m.lbl_Result.setCaption(kOpening);
    f.rng().plan(2);
    Base_Move_Groundout(f.t.g());
    EXPECT_EQ(f.basesShown(), "ekk");
    EXPECT_EQ(f.list(), (std::vector<std::string>{"Lou", ".", ".", "."}));
    EXPECT_EQ(f.runnerLabels(), (std::vector<std::string>{"?", "?", "?"}));
    EXPECT_EQ(f.m.lbl_Result.caption(), kOpening);
}

TEST(Groundout, DoublePlayRunScoresTextSitsBetweenTheScoreAndItsRbi) {
    RunningFixture f;
    f.bases("123");
    f.m.lbl_Result.setCaption(kOpening);
    std::vector<std::string> resultAtScore;
    // Records the caption at the moment the score changes.
    f.m.lbl_VisitorScore.Change = [&] { resultAtScore.push_back(f.m.lbl_Result.caption()); };
    f.rng().plan(2);
    Base_Move_Groundout(f.t.g());
    // Only the opening was there when the run scored, so the double-play text is appended after
    // the score changes.
    EXPECT_EQ(resultAtScore, std::vector<std::string>{kOpening});
    EXPECT_EQ(f.m.lbl_Result.caption(), kOpening + "     DOUBLE PLAY! Run scores!");
    EXPECT_EQ(f.rbis(), 1);
}

TEST(Groundout, TheHomeSideScoresIntoItsOwnLabel) {
    RunningFixture f;
    f.bases("3");
    f.m.tb_AtBat.setText("2");
    f.m.tb_G_out.setText("0");  // no narration set: the draw is still made
    // 1 scores the runner from third; 4 is the second draw, made even with tb_G_out 0.
    f.rng().plan({1, 4});
    Base_Move_Groundout(f.t.g());
    EXPECT_EQ(f.rng().remaining(), 0u);
    EXPECT_EQ(f.m.lbl_HomeScore.caption(), "1");
    EXPECT_EQ(f.m.lbl_VisitorScore.caption(), "0");
}

// Bottom of the ninth, tied 2-2, one out, runner on third: draw 1 scores him, the game ends and
// the out count is left at 1.
TEST(Groundout, ARunThatPutsTheHomeSideAheadInTheNinthEndsTheGameAtOnce) {
    RunningFixture f;
    f.bases("3");
    f.m.tb_AtBat.setText("2");
    f.m.tb_INN.setText("9");
    f.m.tb_INN_status.setText("B");
    f.m.tb_TOTAL_OUTS.setText("51");
    f.m.tb_OUTS.setText("1");
    f.m.lbl_VisitorScore.setCaption("2");
    f.m.lbl_HomeScore.setCaption("2");
    f.m.tb_G_out.setText("6");
    f.rng().plan({1, 1});
    ASSERT_FALSE(f.m.lbl_GameOver.visible());
    Base_Move_Groundout(f.t.g());
    EXPECT_EQ(f.m.lbl_HomeScore.caption(), "3");
    EXPECT_TRUE(f.m.lbl_GameOver.visible());
    EXPECT_EQ(f.m.tb_OUTS.text(), "1");
}
