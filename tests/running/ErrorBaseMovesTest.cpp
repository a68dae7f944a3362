/*
 * Checks the one-base and two-base error moves against every base state through two case tables.
 * It then checks which side gets the runs and how many are batted in. The fixture renames the
 * batter "B" and wraps both score labels so every score change is counted. Each table case resets
 * the visitor score and counter, sets the bases and runs the move. It then compares the runner
 * list, markers, runner labels, run count, score caption and test-fire colour with the row.
 */
#include "ErrorsFixture.h"
#include "running/Running.h"

using namespace qlb;

namespace {

// One base state before an error and what the move must leave: the runner list, the three marker
// colours and the runs scored.
struct MoveCase {
    const char* name;
    std::array<std::string, 3> before;  // third, second, first
    std::array<std::string, 4> after;   // entry 0, third, second, first
    std::string markers;                // third, second, first
    // Both the number of score-label changes and the amount added to the score caption.
    int runs;
};

// "B" is the batter; "Gone" the runner who had left the bases before.
const MoveCase kOneBase[] = {
    {"empty", {".", ".", "."}, {".", ".", ".", "B"}, "--G", 0},
    {"first", {".", ".", "R1"}, {".", ".", "R1", "B"}, "-GG", 0},
    {"second", {".", "R2", "."}, {"Gone", ".", "R2", "B"}, "-GG", 0},
    {"third", {"R3", ".", "."}, {"Gone", "R3", ".", "B"}, "G-G", 0},
    {"first and second", {".", "R2", "R1"}, {".", "R2", "R1", "B"}, "GGG", 0},
    {"first and third", {"R3", ".", "R1"}, {"Gone", "R3", "R1", "B"}, "GGG", 0},
    {"second and third", {"R3", "R2", "."}, {"Gone", "R3", "R2", "B"}, "GGG", 0},
    {"loaded", {"R3", "R2", "R1"}, {"R3", "R2", "R1", "B"}, "GGG", 1},
};

// Every runner goes two bases and the batter stops at second, so first is empty in each row after
// the move. With the bases loaded, the runners from third and second score (2 runs) and the one
// from first reaches third.
const MoveCase kTwoBase[] = {
    {"empty", {".", ".", "."}, {".", ".", "B", "."}, "-G-", 0},
    {"first", {".", ".", "R1"}, {".", "R1", "B", "."}, "GG-", 0},
    {"second", {".", "R2", "."}, {"R2", ".", "B", "."}, "-G-", 1},
    {"third", {"R3", ".", "."}, {".", ".", "B", "."}, "-G-", 1},
    {"first and second", {".", "R2", "R1"}, {"R2", "R1", "B", "."}, "GG-", 1},
    {"first and third", {"R3", ".", "R1"}, {".", "R1", "B", "."}, "GG-", 1},
    {"second and third", {"R3", "R2", "."}, {"R2", ".", "B", "."}, "-G-", 2},
    {"loaded", {"R3", "R2", "R1"}, {"R2", "R1", "B", "."}, "GG-", 2},
};

}  // namespace

struct ErrorBaseMoves : ErrorsFixture {
    int visitorRuns = 0, homeRuns = 0;
    ErrorBaseMoves() {
        M.Text1(0).setText("B");
        // countChanges chains any handler already on the label, so the score's own reaction still
        // runs while the move is counted.
        countChanges(M.lbl_VisitorScore, visitorRuns);
        countChanges(M.lbl_HomeScore, homeRuns);
    }
};

TEST_F(ErrorBaseMoves, OneBaseErrorMovesOnlyForcedRunnersInEveryBaseState) {
    for (const auto& c : kOneBase) {
        SCOPED_TRACE(c.name);
        setBases(c.before[0], c.before[1], c.before[2]);
        // Set to dark grey first, so the red check after the move proves the one-base move
        // repainted it.
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        // Starting at 3 shows the runs are added to the existing total: the loaded case must read
        // "4".
        M.lbl_VisitorScore.setCaption("3");
        // Reset after the caption is set, so only the changes made by the move are counted.
        visitorRuns = 0;
        ERR_Base_Move(g);
        EXPECT_EQ(runnerList(), c.after);
        EXPECT_EQ(markers(), c.markers);
        EXPECT_TRUE(labelsMirrorList());
        EXPECT_EQ(visitorRuns, c.runs);
        EXPECT_EQ(M.lbl_VisitorScore.caption(), std::to_string(3 + c.runs));
        EXPECT_EQ(M.lbl_TestFire.backColor(), colours::Red);
        EXPECT_EQ(M.tb_OUTS.text(), "0");
    }
    EXPECT_EQ(homeRuns, 0);
}

TEST_F(ErrorBaseMoves, OneBaseErrorPaintsNoBaseGrey) {
    // A marker of any colour but green is an empty base; the move leaves
    // the bases that stay empty as they are.
    setBases(".", "R2", ".");
    M.lbl_3B.setBackColor(colours::Yellow);
    ERR_Base_Move(g);
    EXPECT_EQ(M.lbl_3B.backColor(), colours::Yellow);
}

TEST_F(ErrorBaseMoves, TwoBaseErrorMovesEveryRunnerTwoBasesInEveryBaseState) {
    for (const auto& c : kTwoBase) {
        SCOPED_TRACE(c.name);
        setBases(c.before[0], c.before[1], c.before[2]);
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        M.lbl_VisitorScore.setCaption("0");
        visitorRuns = 0;
        ERR_Base_Move2(g);
        EXPECT_EQ(runnerList(), c.after);
        EXPECT_EQ(markers(), c.markers);
        EXPECT_TRUE(labelsMirrorList());
        // Each run is its own change, so the line score counts both.
        EXPECT_EQ(visitorRuns, c.runs);
        EXPECT_EQ(M.lbl_VisitorScore.caption(), std::to_string(c.runs));
        // Unlike the one-base move, the two-base move leaves the test-fire colour as it was.
        EXPECT_EQ(M.lbl_TestFire.backColor(), colours::DarkGrey);
    }
}

// At-bat "2" makes the home side bat, so the runners from second and third both score into the
// home counter.
TEST_F(ErrorBaseMoves, RunsGoToTheHomeTeamWhenItBats) {
    M.tb_AtBat.setText("2");
    setBases("R3", "R2", ".");
    ERR_Base_Move2(g);
    EXPECT_EQ(homeRuns, 2);
    EXPECT_EQ(visitorRuns, 0);
}

// The loaded one-base error forces in one run, credited as an RBI to the batter and charged to the
// pitcher. The two-base error that follows scores two more (3 home runs in all) but adds no RBI
// and no charged run.
TEST_F(ErrorBaseMoves, OnlyTheOneBaseErrorsForcedRunIsBattedIn) {
    auto& S = g.StatsForm();
    M.tb_AtBat.setText("2");
    setBases("R3", "R2", "R1");
    ERR_Base_Move(g);
    EXPECT_EQ(homeRuns, 1);
    EXPECT_EQ(rbi(S.grd_HomeStats, "B"), "1");
    EXPECT_EQ(runsCharged(S.grd_VisStats, "Pitcher"), "1");

    setBases("R3", "R2", "R1");
    ERR_Base_Move2(g);
    EXPECT_EQ(homeRuns, 3);
    EXPECT_EQ(rbi(S.grd_HomeStats, "B"), "1");
    EXPECT_EQ(runsCharged(S.grd_VisStats, "Pitcher"), "1");
}
