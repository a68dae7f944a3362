/*
 * Checks Base_Move_Flyout, the base running after a caught fly ball, through a table of rows over
 * base state, first draw, outs, hit-and-run flag and ball-marker depth. It also covers the kinds
 * that do nothing and home-side scoring. Each row builds a fresh RunningFixture and plans exactly
 * the draws the routine may use. It then checks the shown bases, runner list, outs, score, RBIs
 * and the narration appended to the opening result caption. The runner labels are checked only
 * where the play changed the list or they were already written.
 */
#include <gtest/gtest.h>

#include "RunningFixture.h"
#include "running/Running.h"

using namespace qlb;
using qlb::running_test::RunningFixture;

namespace {

// The result caption before the play; the routine appends its narration after five spaces, and an
// empty narration leaves the caption as it is.
const std::string kOpening = "Flyball-LC.....Bo";

// The fly-ball narration lines for zone "LC" and draw 1, with the left
// fielder "Lefty" and the catcher "Cat".
const std::string kAdvance1st =
    "Flyball; runner may be able to advance; Lefty makes a perfect throw!---the tag---the ball pops out!---SAFE at 2nd!";
const std::string kDP1st = "Flyball; runner tags; he's going try for 2nd...Lefty nailed him!...OUT at 2nd";
const std::string kAdvance2nd = "Flyball; Runner tags; he's trying for 3rd...Lefty's throw is wide...SAFE!";
const std::string kScores3rd = "Runner tags; he's trying for home...wide throw by Lefty...he's SAFE!";
// With first and third, a draw of 90 and one out, the runner from third scores and the runner from
// first is out at second: outs go from 1 to 2 and one run counts.
const std::string kDPAt2nd =
    "Runner on 3rd scores; Runner tries to take 2nd; here's the throw from Lefty bulls-eye---he's OUT!";
const std::string kDPAtHome = "Runner on 3rd is going to take off!---the throw to the plate by Lefty---he 's  OUT!";
const std::string kDP12 = "Runner heads to 3rd---he's SAFE; Runner breaks for 2nd...OUT at 2nd!";
const std::string kScores23 =
    "Runner's going to try to score from 3rd---here's the throw from Lefty....there's no cutoff----SAFE; Runner on 2nd "
    "moves to 3rd!";
const std::string kScoresLoaded =
    "Runner's going to try to score from 3rd---here's the throw from Lefty....Cat goes for the tag---he's SAFE!";
const std::string kOutAtHomeLoaded =
    "Lefty makes the catch.The runner on 3rd is going to try to score---here's the throw, Cat goes for the tag---he's "
    "OUT!";

// One fly-ball play: bases and outs (the catch counted) before, the draw p,
// a hit-and-run or not and where the ball marker ended; then the bases, the
// runner list (nullptr: untouched), the outs, the runs and the narration
// line (with its separator) that follow. Narration routines draw 1.
struct FlyRow {
    // Occupied bases as digits, e.g. "13" for first and third.
    const char* before;
    // The first draw planned for the routine.
    int p;
    // Outs including the catch, so 3 means the catch ended the inning.
    int outs;
    // First, second, third: 'o' occupied, 'e' emptied, 'k' never written.
    const char* shown;
    std::array<const char*, 4> list;
    int outsAfter;
    int runs;
    std::string said;
    // Whether the narration routine makes its own draw, planned as 1.
    bool narrationDraw = false;
    bool hitAndRun = false;
    // The ball marker's top, 9000 by default. The rows mark the deep rule's edge: with only third
    // occupied, a draw of 2 scores the runner at 7699.9, while at 7700 a draw of 94 still holds as
    // it does at 9000.
    float top = 9000;
};

// Read down a base state to see its bands. With only first occupied, draws up to 94 hold, 95 and
// 97 take second with fewer than three outs, and 98 doubles the runner off with one out; its
// hit-and-run row moves nobody and says nothing. With three outs most rows say nothing and move
// nobody, though some double plays still add a fourth out.
const FlyRow kFlyRows[] = {
    // First only.
    {"1", 94, 1, "okk", {"Lou", ".", ".", "Fay"}, 1, 0, "Runner holds"},
    {"1", 94, 3, "okk", {"Lou", ".", ".", "Fay"}, 3, 0, ""},
    {"1", 95, 2, "eok", {".", ".", "Fay", "."}, 2, 0, kAdvance1st, true},
    {"1", 97, 1, "eok", {".", ".", "Fay", "."}, 1, 0, kAdvance1st, true},
    {"1", 97, 3, "okk", {"Lou", ".", ".", "Fay"}, 3, 0, ""},
    {"1", 98, 1, "eek", {".", ".", ".", "."}, 2, 0, kDP1st, true},
    {"1", 100, 2, "okk", {"Lou", ".", ".", "Fay"}, 2, 0, ""},  // never doubled off with two outs
    {"1", 98, 1, "okk", {"Lou", ".", ".", "Fay"}, 1, 0, "", false, true},
    {"1", 50, 1, "okk", {"Lou", ".", ".", "Fay"}, 1, 0, "Runner holds", false, false, 100},  // no deep rule
    // Second only.
    {"2", 94, 1, "kok", {"Lou", ".", "Sam", "."}, 1, 0, "Runner holds at 2nd."},
    {"2", 94, 2, "kok", {"Lou", ".", "Sam", "."}, 2, 0, ""},
    {"2", 95, 1, "keo", {".", "Sam", ".", "."}, 1, 0, kAdvance2nd, true},
    {"2", 100, 2, "kok", {"Lou", ".", "Sam", "."}, 2, 0, ""},
    {"2", 95, 1, "kok", {"Lou", ".", "Sam", "."}, 1, 0, "", false, true},
    // Third only.
    {"3", 95, 1, "kke", {"Tom", ".", ".", "."}, 1, 1, kScores3rd, true},
    {"3", 100, 2, "kke", {"Tom", ".", ".", "."}, 2, 1, kScores3rd, true},
    {"3", 95, 3, "kke", {"Tom", ".", ".", "."}, 3, 0, ""},  // leaves third without scoring
    {"3", 95, 2, "kke", {"Tom", ".", ".", "."}, 2, 1, "", false, true},
    {"3", 94, 1, "kko", {"Lou", "Tom", ".", "."}, 1, 0, "Runner on 3rd holds."},
    {"3", 94, 2, "kko", {"Lou", "Tom", ".", "."}, 2, 0, "Runner stays at 3rd."},
    {"3", 94, 3, "kko", {"Lou", "Tom", ".", "."}, 3, 0, ""},
    {"3", 94, 1, "kko", {"Lou", "Tom", ".", "."}, 1, 0, "", false, true},
    {"3", 2, 1, "kke", {"Tom", ".", ".", "."}, 1, 1, kScores3rd, true, false, 7699.9f},  // deep
    {"3", 94, 1, "kko", {"Lou", "Tom", ".", "."}, 1, 0, "Runner on 3rd holds.", false, false, 7700},
    // First and third.
    {"13", 90, 1, "eee", {"Tom", ".", ".", "."}, 2, 1, kDPAt2nd, true},
    {"13", 1, 2, "eee", {"Tom", ".", ".", "."}, 3, 0, kDPAtHome, true},
    {"13", 50, 3, "eee", {"Tom", ".", ".", "."}, 4, 0, ""},
    {"13", 91, 1, "eoo", {"Lou", "Tom", "Fay", "."}, 1, 0,
     "Runner at 3rd stays put; Runner heads for 2nd, he's OUT!...WAIT, the ball's loose...he's SAFE!"},
    {"13", 100, 2, "eoo", {"Lou", "Tom", "Fay", "."}, 2, 0, "Runner at 3rd holds; Runner heads for 2nd...he's in there!"},
    {"13", 100, 3, "eoo", {"Lou", "Tom", "Fay", "."}, 3, 0, ""},
    {"13", 99, 1, "eee", {"Tom", ".", ".", "."}, 2, 1, kDPAt2nd, true, false, 7000},  // deep
    {"13", 90, 1, "eee", {"Tom", ".", ".", "."}, 2, 1, kDPAt2nd, true, true},  // no hit-and-run condition
    // First and second.
    {"12", 5, 1, "eeo", {".", "Sam", ".", "."}, 2, 0, kDP12, true},
    {"12", 1, 3, "eeo", {".", "Sam", ".", "."}, 4, 0, ""},
    {"12", 6, 1, "ook", {"Lou", ".", "Sam", "Fay"}, 1, 0, "Runners HOLD"},
    {"12", 95, 3, "ook", {"Lou", ".", "Sam", "Fay"}, 3, 0, ""},
    {"12", 96, 1, "eoo", {".", "Sam", "Fay", "."}, 1, 0, "Runners move UP!"},
    {"12", 100, 2, "eoo", {".", "Sam", "Fay", "."}, 2, 0, "Runners advance!"},
    {"12", 50, 1, "ook", {"Lou", ".", "Sam", "Fay"}, 1, 0, "Runners HOLD", false, false, 100},  // no deep rule
    // Second and third.
    {"23", 5, 1, "keo", {"Tom", "Sam", ".", "."}, 1, 1, kScores23, true},
    {"23", 1, 3, "keo", {"Tom", "Sam", ".", "."}, 3, 0, ""},
    {"23", 6, 2, "koo", {"Lou", "Tom", "Sam", "."}, 2, 0, "Runners HOLD."},
    {"23", 100, 3, "koo", {"Lou", "Tom", "Sam", "."}, 3, 0, ""},
    {"23", 60, 2, "keo", {"Tom", "Sam", ".", "."}, 2, 1, kScores23, true, false, 7699.9f},  // deep
    // Bases loaded.
    {"123", 10, 2, "eoo", {"Tom", "Sam", "Fay", "."}, 2, 1, kScoresLoaded, true},
    {"123", 1, 3, "eoo", {"Tom", "Sam", "Fay", "."}, 3, 0, ""},
    {"123", 11, 1, "eoo", {"Tom", "Sam", "Fay", "."}, 2, 0, kOutAtHomeLoaded, true},
    {"123", 29, 3, "eoo", {"Tom", "Sam", "Fay", "."}, 4, 0, ""},
    {"123", 30, 1, "ooo", {"Lou", "Tom", "Sam", "Fay"}, 1, 0, "Runner's HOLD"},
    {"123", 100, 3, "ooo", {"Lou", "Tom", "Sam", "Fay"}, 3, 0, ""},
    {"123", 80, 2, "eoo", {"Tom", "Sam", "Fay", "."}, 2, 1, kScoresLoaded, true, false, 50},  // deep
};

}  // namespace

TEST(Flyout, EveryBandByBaseStateOutsAndPlayMode) {
    for (const FlyRow& row : kFlyRows) {
        // The trace names every input of the row, since a failure inside the loop otherwise does
        // not say which row broke.
        SCOPED_TRACE(std::string("bases ") + row.before + ", p " + std::to_string(row.p) + ", outs " +
                     std::to_string(row.outs) + (row.hitAndRun ? ", hit-and-run" : "") + ", top " +
                     std::to_string(row.top));
        // A fresh fixture per row keeps bases, outs, score and planned draws of one row out of the
        // next.
        RunningFixture f;
        f.bases(row.before);
        // GoFo 2 is one of the kinds that run the fly-ball moves; the next test shows 0, 3, 6 and
        // empty doing nothing.
        f.m.tb_GoFo.setText("2");
        f.m.tb_HitNRun.setText(row.hitAndRun ? "1" : "0");
        f.m.tb_OUTS.setText(std::to_string(row.outs));
        f.m.Ob.setTop(row.top);
        // Zone LC and these fielder names are what the narration strings above are built from.
        f.m.lbl_Hit_Loc.setCaption("LC");
        f.m.lbl_LF.setCaption("Lefty");
        f.m.lbl_CF.setCaption("Center");
        f.m.lbl_Catch.setCaption("Cat");
        f.m.lbl_Result.setCaption(kOpening);
        f.rng().plan(row.p);
        if (row.narrationDraw) f.rng().plan(1);
        // Snapshot of the list, to tell afterwards whether the play changed it.
        const std::vector<std::string> listBefore = f.list();

        Base_Move_Flyout(f.t.g());

        // Every planned draw must be used, so a row whose routine skips a draw fails here.
        EXPECT_EQ(f.rng().remaining(), 0u);
        EXPECT_EQ(f.basesShown(), row.shown);
        EXPECT_EQ(f.list(), (std::vector<std::string>{row.list.begin(), row.list.end()}));
        EXPECT_EQ(f.m.tb_OUTS.text(), std::to_string(row.outsAfter));
        EXPECT_EQ(f.m.lbl_VisitorScore.caption(), std::to_string(row.runs));
        EXPECT_EQ(f.rbis(), row.runs);
        // An empty narration means the caption must stay exactly the opening, with no separator.
        EXPECT_EQ(f.m.lbl_Result.caption(), row.said.empty() ? kOpening : kOpening + "     " + row.said);
        // The runner labels are either left alone or show the list, and
        // they always show it once it has changed.
        const std::vector<std::string> mirrored{row.list[1], row.list[2], row.list[3]};
        // Labels still all "?" over an unchanged list were left alone; otherwise they must show
        // third, second and first from the list.
        if (f.list() != listBefore || f.runnerLabels() != std::vector<std::string>{"?", "?", "?"}) {
            EXPECT_EQ(f.runnerLabels(), mirrored);
        }
    }
}

TEST(Flyout, NothingHappensWithoutAFlyBallOrWithTheBasesEmpty) {
    // 0, 3, 6 and empty are not fly-ball kinds, so the loaded bases stay shown occupied and
    // nothing is appended.
    for (const char* kind : {"0", "3", "6", ""}) {
        RunningFixture f;
        f.bases("123");
        f.m.tb_GoFo.setText(kind);
        f.m.lbl_Result.setCaption(kOpening);
        Base_Move_Flyout(f.t.g());  // no draw planned: none may be made
        EXPECT_EQ(f.basesShown(), "ooo");
        EXPECT_EQ(f.m.lbl_Result.caption(), kOpening);
    }
    // With empty bases and kind 1, no base marker is written at all.
    RunningFixture f;
    f.bases("");
    f.m.tb_GoFo.setText("1");
    Base_Move_Flyout(f.t.g());
    EXPECT_EQ(f.basesShown(), "kkk");
}

TEST(Flyout, TheHomeSideScoresIntoItsOwnLabel) {
    RunningFixture f;
    f.bases("3");
    f.m.tb_AtBat.setText("2");
    f.m.tb_GoFo.setText("1");
    f.m.tb_OUTS.setText("1");
    f.m.lbl_Hit_Loc.setCaption("3B");  // no fly zone: the narration adds nothing
    // 97 sends the runner home from third with one out; 2 is the narration draw, used even though
    // zone 3B adds no text.
    f.rng().plan({97, 2});
    Base_Move_Flyout(f.t.g());
    EXPECT_EQ(f.m.lbl_HomeScore.caption(), "1");
    EXPECT_EQ(f.m.lbl_VisitorScore.caption(), "0");
    EXPECT_EQ(f.rng().remaining(), 0u);
}
