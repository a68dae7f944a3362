#include <gtest/gtest.h>

#include <random>
#include <set>

#include "RunningFixture.h"
#include "forms/NumberText.h"
#include "running/HitAdvance.h"
#include "running/Running.h"

using namespace qlb;

namespace {

// Plays thousands of hits, ground-ball outs and caught fly balls through the
// base running with a seeded generator, standing in for the engine and the
// half-inning change around it: the hit moves the runner names as the
// engine does, the ball's own out is counted, three outs clear the bases.
struct Soak {
    TestGame t{std::make_unique<SeededRng>(20261214)};
    Main& m;
    std::mt19937 pick{7};
    int batterNo = 0;
    int runs[3] = {0, 0, 0};

    Soak() : m((t.start(), t.g().Main())) {
        m.tb_AtBat.setText("1");
        m.tb_OUTS.setText("0");
        m.lbl_VisitorScore.setCaption("0");
        m.lbl_HomeScore.setCaption("0");
        // Count every score write and keep the line score's own reaction.
        for (int side : {1, 2}) {
            Label& score = side == 1 ? m.lbl_VisitorScore : m.lbl_HomeScore;
            score.Change = [this, side, lineScore = score.Change] {
                ++runs[side];
                if (lineScore) lineScore();
            };
        }
        m.lbl_LF.setCaption("Lefty");
        m.lbl_CF.setCaption("Centre");
        m.lbl_RF.setCaption("Righty");
        m.lbl_Catch.setCaption("Cat");
        clearBases();
    }
    int roll(int n) { return std::uniform_int_distribution<int>(1, n)(pick); }

    void clearBases() {
        for (Label* b : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) b->setBackColor(colours::DarkGrey);
        m.lb_BaseRunner.clear();
        for (int i = 0; i < 4; ++i) m.lb_BaseRunner.addItem(".");
        showRunners(t.g());
    }

    void nextBatter() {
        m.Text1(0).setText("Batter" + std::to_string(++batterNo));
        for (int i = 0; i < 4; ++i) {
            m.tb_Text1(i).setBackColor(colours::White);
            m.tb_Text2(i).setBackColor(colours::White);
        }
        m.lbl_Result.setCaption("Play");
    }

    // The engine's part of a hit: the names move as the bases will.
    void hit() {
        const auto& kind = running::kHitKinds[static_cast<std::size_t>(roll(6) - 1)];
        auto names = runners(t.g());
        std::array<std::string, 4> after{".", ".", ".", "."};  // 0 gone, 1 third, 2 second, 3 first
        for (int base = 1; base <= 3; ++base) {
            const std::string& who = names[static_cast<std::size_t>(4 - base)];
            if (who == ".") continue;
            const int to = base + kind.runnerAdvance;
            after[to >= 4 ? 0 : static_cast<std::size_t>(4 - to)] = who;
        }
        if (kind.batterBase < 4) after[static_cast<std::size_t>(4 - kind.batterBase)] = m.Text1(0).text();
        setRunners(t.g(), after);
        showRunners(t.g());
        (roll(2) == 1 ? m.tb_Text1 : m.tb_Text2)(kind.cell).setBackColor(kind.colour);
        Base_Move_Batter(t.g());
        Base_Move_Pitcher(t.g());
    }

    void groundout() {
        m.tb_G_out.setText(std::to_string(roll(6)));
        Base_Move_Groundout(t.g());
        addOut(t.g());  // the batter's out, when the ball reaches the fielder
    }

    void flyout() {
        static const char* zones[] = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};
        m.lbl_Hit_Loc.setCaption(zones[roll(7) - 1]);
        m.tb_GoFo.setText(std::to_string(roll(2)));
        m.tb_HitNRun.setText("0");
        m.Ob.setTop(static_cast<float>(6500 + roll(3000)));
        addOut(t.g());  // the catch
        Base_Move_Flyout(t.g());
    }

    void checkBases() {
        const auto names = runners(t.g());
        const bool on[3] = {occupied(m.lbl_1B), occupied(m.lbl_2B), occupied(m.lbl_3B)};
        std::set<std::string> seen;
        for (int base = 1; base <= 3; ++base) {
            const std::string& who = names[static_cast<std::size_t>(4 - base)];
            ASSERT_EQ(on[base - 1], who != ".") << "base " << base << " runner '" << who << "'";
            if (who != ".") {
                ASSERT_TRUE(seen.insert(who).second) << who << " on two bases";
            }
        }
        ASSERT_EQ(m.lbl_1Brunner.caption(), names[3]);
        ASSERT_EQ(m.lbl_2Brunner.caption(), names[2]);
        ASSERT_EQ(m.lbl_3Brunner.caption(), names[1]);
    }
};

}  // namespace

TEST(RunningSoak, RunnersNeverDoubleUpAndRunsAllCount) {
    Soak s;
    for (int play = 0; play < 20000; ++play) {
        s.nextBatter();
        const int what = s.roll(10);
        if (what <= 3) s.hit();
        else if (what <= 6) s.groundout();
        else s.flyout();
        s.checkBases();
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "after play " << play << ": " << s.m.lbl_Result.caption();
            return;
        }
        if (Val(s.m.tb_OUTS.text()) > 2) {
            s.clearBases();
            s.m.tb_OUTS.setText("0");
            s.m.tb_AtBat.setText(s.m.tb_AtBat.text() == "1" ? "2" : "1");
        }
    }
    EXPECT_EQ(s.m.lbl_VisitorScore.caption(), std::to_string(s.runs[1]));
    EXPECT_EQ(s.m.lbl_HomeScore.caption(), std::to_string(s.runs[2]));
    // Every run is batted in, and the line score counts each one.
    auto& stats = s.t.g().StatsForm();
    for (int side : {1, 2}) {
        const Grid& grid = side == 1 ? stats.grd_VisStats : stats.grd_HomeStats;
        long rbis = 0;
        for (int r = 1; r < grid.rows(); ++r) rbis += static_cast<long>(Val(grid.textMatrix(r, 9)));
        EXPECT_EQ(rbis, s.runs[side]) << "side " << side;
        EXPECT_EQ(stats.grd_BoxScore.textMatrix(side, 21), std::to_string(s.runs[side])) << "side " << side;
    }
    EXPECT_GT(s.runs[1] + s.runs[2], 1000);
}
