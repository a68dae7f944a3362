/*
 * Checks that grd_BoxScore follows the score labels and the half-inning code. A run goes into R
 * and into the cell of the inning being played. Moving to the next half writes "0" into the half
 * just closed if it had no run.
 */
#include "StatsFixture.h"

using namespace qlb;

namespace {

struct LineScoreTest : StatsTest {
    Grid& line = S.grd_BoxScore;
    void half(const char* code, const char* inning) {
        M.tb_INN.setText(inning);
        M.tb_INN_status.setText(code);
    }
    // Raises a score label by one through its caption, so "1" becomes "2"; the line score reacts
    // to that change.
    void run(Label& score) { score.setCaption(std::to_string(std::stoi(score.caption()) + 1)); }
};

}  // namespace

TEST_F(LineScoreTest, RunsGoToTheTotalAndTheInningBeingPlayed) {
    half("T", "3");
    run(M.lbl_VisitorScore);
    EXPECT_EQ(cell(line, 1, 21), "1");
    EXPECT_EQ(cell(line, 1, 3), "1");
    run(M.lbl_VisitorScore);
    EXPECT_EQ(cell(line, 1, 3), "2");
    half("B", "3");
    // The fill writes "0" only into an empty cell, so the two runs stay.
    EXPECT_EQ(cell(line, 1, 3), "2") << "the zero fill keeps a count";
    run(M.lbl_HomeScore);
    EXPECT_EQ(cell(line, 2, 3), "1");
    EXPECT_EQ(cell(line, 2, 21), "1");
    M.lbl_VisitorErrors.setCaption("1");
    M.lbl_HomeErrors.setCaption("7");  // one change counts one
    // Column 23 counts the changes of each errors label, not the label's value.
    EXPECT_EQ(cell(line, 1, 23), "1");
    EXPECT_EQ(cell(line, 2, 23), "1");
}

TEST_F(LineScoreTest, ZeroFillClosesEachScorelessHalf) {
    half("B", "3");
    EXPECT_EQ(cell(line, 1, 3), "0");
    EXPECT_EQ(cell(line, 2, 3), "");
    // The top of the fourth closes the home team's third, just as the bottom of the third closed
    // the visitors' third.
    half("T", "4");
    EXPECT_EQ(cell(line, 2, 3), "0");
    EXPECT_EQ(cell(line, 2, 4), "");
    M.tb_INN_status.setText("X");
    // The game-over code X fills nothing.
    EXPECT_EQ(cell(line, 1, 4), "");
}

TEST_F(LineScoreTest, ExtraInningsOpenTheirColumnsUpToTheTwentieth) {
    half("T", "12");
    run(M.lbl_VisitorScore);
    // An extra inning's hidden column opens to 350, the width of innings 1 to 9, once play reaches
    // it.
    EXPECT_EQ(line.colWidth(12), 350);
    EXPECT_EQ(cell(line, 1, 12), "1");
    half("B", "15");
    EXPECT_EQ(line.colWidth(15), 350);
    EXPECT_EQ(cell(line, 1, 15), "0");
    run(M.lbl_HomeScore);
    EXPECT_EQ(cell(line, 2, 15), "1");
    // The 21st inning: the visitors' runs share column 20, the home team's
    // count only in R.
    half("T", "21");
    EXPECT_EQ(cell(line, 2, 20), "0");
    run(M.lbl_VisitorScore);
    EXPECT_EQ(cell(line, 1, 20), "1");
    EXPECT_EQ(line.colWidth(20), 350);
    half("B", "21");
    run(M.lbl_HomeScore);
    EXPECT_EQ(cell(line, 2, 21), "2");
    // The home team's run in the 21st inning shows only in R, which reads 2 with the run from the
    // 15th; no inning cell holds it.
    for (int c = 1; c <= 20; ++c) EXPECT_NE(cell(line, 2, c), "2");
}

TEST_F(LineScoreTest, ScoreOutsideAHalfCountsOnlyInTheTotal) {
    half("B", "");
    run(M.lbl_HomeScore);
    run(M.lbl_VisitorScore);  // wrong half for the visitors
    // With no inning number, each run, including the visitors' run in the bottom half, is counted
    // in R only.
    EXPECT_EQ(cell(line, 2, 21), "1");
    EXPECT_EQ(cell(line, 1, 21), "1");
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(cell(line, 1, c), "");
        EXPECT_EQ(cell(line, 2, c), "");
    }
}
