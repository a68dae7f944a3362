// A play that its own error box breaks is undone to the game as it stood
// when "SWING" was clicked: every window, every control, every timer (the
// game poller among them), so that a play that had already shown "GAME
// OVER" leaves a game that is not over and plays on to its end. What the
// user changed meanwhile stays as he left it.
//
// Each play below is broken at every moment it has: the first change of
// each tick of its timers, and every change of the tick that ends the game
// from the banner on. After each undo the whole state is compared with the
// one at "SWING"; the play is then pitched again with the same draws, until
// it lands unbroken as it lands in a game that never met an error.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PlayEndFixture.h"
#include "PlayFaults.h"
#include "WholeState.h"

using namespace qlb;

namespace {

constexpr std::uint64_t kDraws = 77;

struct BrokenPlay {
    const char* name;
    std::function<void(PlannedGame&)> situation;  // before "Next Up..."
    std::function<void(PlannedGame&)> plan;       // the play's draws
};

void PrintTo(const BrokenPlay& c, std::ostream* os) { *os << c.name; }

void ninth(Main& M, const char* half, const char* outs, const char* visitors, const char* home) {
    M.tb_INN.setText("9");
    M.tb_INN_status.setText(half);
    M.tb_AtBat.setText(half[0] == 'T' ? "1" : "2");
    M.tb_OUTS.setText(outs);
    M.tb_TOTAL_OUTS.setText(half[0] == 'T' ? "48" : "51");
    M.lbl_VisitorScore.setCaption(visitors);
    M.lbl_HomeScore.setCaption(home);
}

const BrokenPlay kBrokenPlays[] = {
    // The run scores as the ball is fielded; the batter is out when it
    // reaches the fielder, and the final innings wait for that.
    {"WalkOffGroundBall",
     [](PlannedGame& t) {
         ninth(t.M, "B", "1", "3", "3");
         setBases(t.M, "Runner", ".", ".");
     },
     [](PlannedGame& t) { t.planGroundBall(true, 1); }},
    {"WalkOffHomeRun", [](PlannedGame& t) { ninth(t.M, "B", "0", "3", "3"); },
     [](PlannedGame& t) { t.planHit(PlannedGame::kHomeRun); }},
    // Two out, the visitors ahead: the batter singles, tries for two and is
    // thrown out; the correction of the bases makes the last out.
    {"StretchThrownOutForTheLastOut", [](PlannedGame& t) { ninth(t.M, "B", "2", "4", "3"); },
     [](PlannedGame& t) {
         t.stretchYes = true;
         t.planHit(PlannedGame::kSingle, false, 1, true);
         t.rng->plan(999, {999});
     }},
    {"StrikeoutForTheLastOut", [](PlannedGame& t) { ninth(t.M, "T", "2", "2", "3"); },
     [](PlannedGame& t) { t.planStrikeout(); }},
    // Plays that leave the game going: a ball booted (the error wait), a
    // single rolling through the infield, a double in the air.
    {"GroundBallBooted", [](PlannedGame& t) { setBases(t.M, ".", ".", "Runner"); },
     [](PlannedGame& t) { t.planGroundBall(false); }},
    {"SingleOnTheGround", [](PlannedGame& t) { setBases(t.M, ".", "Runner", "."); },
     [](PlannedGame& t) { t.planHit(PlannedGame::kSingle, true); }},
    {"DoubleInTheAir", [](PlannedGame& t) { setBases(t.M, "Runner", ".", "Other"); },
     [](PlannedGame& t) { t.planHit(PlannedGame::kDouble); }},
};

// A game with its batter in the box, the play's faults wired in.
struct GameAtSwing : PlannedGame {
    PlayFaults faults{g};
    int pollerStoppedUnderABox = 0;

    bool setUp(const BrokenPlay& c) {
        if (!start()) return false;
        auto answer = game.t.platform.modalUser;
        game.t.platform.modalUser = [this, answer](Form& f) {
            faults.userInside(true);
            answer(f);
            faults.userInside(false);
        };
        g.setObserver(&faults);
        // The user reads each box a moment: the game's timers tick under it.
        game.t.platform.whileShown = [this](const FakePlatform::Shown& box) {
            if (box.title != "Program Error") return;
            game.t.clock().advance(20);
            pollerStoppedUnderABox += !M.Timer3.enabled();
        };
        c.situation(*this);
        nextUp();
        game.t.clock().advance(1'500);  // "PLAY BALL!" gone
        return M.lbl_Command1.enabled();
    }
    void pitch(const BrokenPlay& c) {
        rng->restart(kDraws);
        stretchYes = false;
        c.plan(*this);
        swing();
    }
    bool kept() const { return M.WholePlay.has_value(); }
    // The play broken by the fault armed, and settled: undone.
    bool undone() {
        const int before = faults.fired();
        return runUntil([&] { return !faults.armed() && !kept(); }, 60'000) && faults.fired() == before + 1;
    }
    // The play landed and, after "GAME OVER", the final innings written.
    bool landed() {
        const bool over = playOver() || runUntil([&] { return !M.Timer3.enabled(); });
        game.t.clock().advance(2'000);
        return over;
    }
    // The one "Program Error" box shown, taken off the record.
    std::size_t takeErrorBoxes() {
        const std::size_t n = programErrors().size();
        game.t.platform.messages.clear();
        return n;
    }
    ~GameAtSwing() { g.setObserver(nullptr); }
};

// Every moment of the play as the unbroken play has them: the first change
// of each tick, and every change a tick makes once "GAME OVER" shows.
struct Moment {
    int tick, change;
};

std::vector<Moment> momentsOf(const std::vector<PlayFaults::TickSeen>& ticks) {
    std::vector<Moment> out;
    for (int i = 0; i < static_cast<int>(ticks.size()); ++i) {
        const PlayFaults::TickSeen& t = ticks[static_cast<std::size_t>(i)];
        if (t.changes == 0) continue;
        const int firstOver = t.changesOver > 0 ? t.changes - t.changesOver + 1 : t.changes + 1;
        out.push_back({i + 1, 1});
        for (int j = std::max(2, firstOver); j <= t.changes; ++j) out.push_back({i + 1, j});
    }
    return out;
}

class AnUndoneBrokenPlay : public ::testing::TestWithParam<BrokenPlay> {};

TEST_P(AnUndoneBrokenPlay, LeavesTheGameAsAtSwingAtEveryMoment) {
    const BrokenPlay& c = GetParam();
    // The play as it lands unbroken.
    GameAtSwing uncut;
    ASSERT_TRUE(uncut.setUp(c));
    uncut.faults.record(true);
    uncut.pitch(c);
    ASSERT_TRUE(uncut.landed());
    const WholeState landed = wholeState(uncut.g);
    const std::vector<Moment> moments = momentsOf(uncut.faults.ticksSeen());
    ASSERT_GT(moments.size(), 3u);

    GameAtSwing t;
    ASSERT_TRUE(t.setUp(c));
    const WholeState atSwing = wholeState(t.g);
    for (const Moment& m : moments) {
        SCOPED_TRACE("tick " + std::to_string(m.tick) + ", change " + std::to_string(m.change));
        t.faults.armAtTick(m.tick, m.change);
        t.pitch(c);
        ASSERT_TRUE(t.undone());
        ASSERT_EQ(t.takeErrorBoxes(), 1u);
        ASSERT_EQ(differences(atSwing, wholeState(t.g)), "");
        t.game.t.clock().advance(50);  // the poller's ticks on the game undone
        ASSERT_EQ(differences(atSwing, wholeState(t.g)), "");
    }
    // Once "GAME OVER" showed, the poller wrote the final innings and
    // stopped under the box.
    const bool endsTheGame = landed.at("Main.lbl_GameOver").find("visible=1") != std::string::npos;
    EXPECT_EQ(t.pollerStoppedUnderABox > 0, endsTheGame);
    // Unbroken at last, it lands as in the game that never met an error:
    // the poller keeps the innings and books the finishing pitchers'.
    t.pitch(c);
    ASSERT_TRUE(t.landed());
    EXPECT_EQ(t.faults.fired(), static_cast<int>(moments.size()));
    EXPECT_EQ(differences(landed, wholeState(t.g)), "");
}

INSTANTIATE_TEST_SUITE_P(Plays, AnUndoneBrokenPlay, ::testing::ValuesIn(kBrokenPlays),
                         [](const ::testing::TestParamInfo<BrokenPlay>& info) { return std::string(info.param.name); });

// The box raised as the stretch thrown out ends the game: while it is open
// the poller writes the final innings and stops; the undo starts it again,
// so the recovery key reaches the game, the innings clock runs on and the
// game ends again at its next last out.
TEST(AGameEndingPlayUndone, LeavesThePollerRunning) {
    const BrokenPlay& stretch = kBrokenPlays[2];
    // The last change of the play, made once "GAME OVER" shows: the
    // correction of the bases after the flight's tick ended the game.
    GameAtSwing uncut;
    ASSERT_TRUE(uncut.setUp(stretch));
    uncut.faults.record(true);
    uncut.pitch(stretch);
    ASSERT_TRUE(uncut.landed());
    int over = 0;
    for (const PlayFaults::TickSeen& tick : uncut.faults.ticksSeen()) over += tick.changesOver;
    ASSERT_EQ(uncut.faults.ticksSeen().back().timer, &uncut.M.Timer7);

    GameAtSwing t;
    ASSERT_TRUE(t.setUp(stretch));
    t.faults.armOnceOver(over);
    t.pitch(stretch);
    ASSERT_TRUE(t.undone());
    EXPECT_EQ(t.takeErrorBoxes(), 1u);
    EXPECT_EQ(t.pollerStoppedUnderABox, 1);
    EXPECT_FALSE(t.M.lbl_GameOver.visible());
    EXPECT_TRUE(t.M.Timer3.enabled());
    EXPECT_TRUE(t.M.lbl_Command1.enabled()) << "the batter is in the box again";
    t.pressCtrlF12();
    EXPECT_TRUE(t.M.lbl_Command3.enabled());
    EXPECT_FALSE(t.M.lbl_Command1.enabled());
    // The next batter strikes out: the last out of the game.
    EXPECT_EQ(t.M.tb_Innings.text(), "8.67");
    t.planStrikeout();
    t.play();
    t.game.t.clock().advance(5);
    EXPECT_TRUE(t.M.lbl_GameOver.visible());
    EXPECT_EQ(t.M.tb_Innings.text(), "9.00");
    EXPECT_FALSE(t.M.Timer3.enabled());
    // Both finishing pitchers are booked their nine innings.
    const std::pair<const Grid*, const Label*> finishers[] = {{&t.S.grd_HomeStats, &t.P.lbl_HomePitcher},
                                                             {&t.S.grd_VisStats, &t.P.lbl_VisPitcher}};
    for (const auto& [grid, pitcher] : finishers) {
        const int row = rowNamed(*grid, statcol::Pitcher, pitcher->caption());
        ASSERT_GE(row, 0) << pitcher->caption();
        EXPECT_EQ(grid->textMatrix(row, statcol::IP), "9") << pitcher->caption();
    }
}

// "Statistics" chosen while the ball flies, and the window opened with GO:
// the flight's own error box undoes the play while the window is open. The
// choice and the open window stay the user's; everything else is as at
// "SWING".
TEST(ABrokenPlayUndone, KeepsWhatTheUserChoseMeanwhile) {
    const BrokenPlay& dbl = kBrokenPlays[6];
    GameAtSwing t;
    ASSERT_TRUE(t.setUp(dbl));
    const WholeState atSwing = wholeState(t.g);
    const std::set<std::string> theUsers = {"Main.cmb_SelectOption", "StatsForm"};
    auto ignored = [&](const std::string& key) { return theUsers.count(key) > 0; };
    t.pitch(dbl);
    ASSERT_TRUE(t.runUntil([&] { return t.M.Timer1.enabled(); }));
    t.game.t.clock().advance(60);
    auto& combo = t.M.cmb_SelectOption;
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == "Statistics") {
            combo.setText(combo.list(i));
            combo.setListIndex(i);
        }
    ASSERT_EQ(combo.text(), "Statistics");
    bool shownAfterTheUndo = false;
    std::string differs = "the window never opened";
    t.game.t.platform.modalResponders.push_front([&](Form& f) {
        ASSERT_EQ(&f, static_cast<Form*>(&t.S));
        t.faults.armNext(1);
        ASSERT_TRUE(t.undone());
        differs = differences(atSwing, wholeState(t.g), ignored);
        shownAfterTheUndo = t.S.isShown();
        t.S.Label1.Click();
    });
    t.M.cmd_GO.Click();
    EXPECT_EQ(t.takeErrorBoxes(), 1u);
    EXPECT_EQ(differs, "");
    EXPECT_TRUE(shownAfterTheUndo);
    EXPECT_EQ(combo.text(), "Statistics");
    EXPECT_FALSE(t.S.isShown());
    // The batter swings again and the play lands.
    t.pitch(dbl);
    EXPECT_TRUE(t.landed());
}

}  // namespace
