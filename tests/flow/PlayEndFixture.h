#pragma once
// Plate appearances of a game with the sample teams, each play's outcome
// planned draw by draw, so that a test can cut it short at a chosen moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseState.h"
#include "SampleGame.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "forms/Rng.h"
#include "stats/StatsGrid.h"

namespace qlb {

// Draws planned by range: a draw of 1..n takes the next value planned for
// n, the no-hit decision's uniform draw the next planned uniform. A draw
// nobody planned comes from a seeded generator, so narration and launch
// draws need no plan.
class PlannedRng : public Rng {
public:
    explicit PlannedRng(std::uint64_t seed) : fallback_(seed) {}
    void plan(int n, std::initializer_list<int> values) { draws_[n].insert(draws_[n].end(), values); }
    void planUniform(float u) { uniforms_.push_back(u); }
    // Nothing planned any more, and what is not planned drawn as from the
    // start, so that a play can be pitched again exactly as before.
    void restart(std::uint64_t seed) {
        fallback_ = SeededRng(seed);
        draws_.clear();
        uniforms_.clear();
    }
    int draw(int n) override {
        auto& q = draws_[n];
        if (q.empty()) return fallback_.draw(n);
        const int v = q.front();
        q.pop_front();
        return v;
    }
    float uniform() override {
        if (uniforms_.empty()) return fallback_.uniform();
        const float u = uniforms_.front();
        uniforms_.pop_front();
        return u;
    }

private:
    SeededRng fallback_;
    std::map<int, std::deque<int>> draws_;
    std::deque<float> uniforms_;
};

// Every batter steps in with the same card: AVG .250, and of his 100 hits
// 10 doubles, 10 triples and 10 home runs; 40 walks and 80 strikeouts in
// 400 at-bats. So a hit roll of 1 is a hit and 999 none; a hit-type roll
// of 50 is a double, 150 a triple, 250 a home run and 999 a single; the
// no-hit draw's uniform .1 is a strikeout, .3 a walk and .9 an out in play.
struct PlannedGame {
    explicit PlannedGame(std::uint64_t seed = 23)
        : rng(new PlannedRng(seed)), game(std::unique_ptr<Rng>(rng), seed) {}
    PlannedRng* rng;
    SampleGame game;
    Game& g = game.g;
    Main& M = game.M;
    PlayerDataForm& P = g.PlayerDataForm();
    StatsForm& S = g.StatsForm();
    bool stretchYes = false;
    bool deepHomeRun = false;
    std::vector<std::string> errorBoxes;

    static constexpr int kDouble = 50, kTriple = 150, kHomeRun = 250, kSingle = 999;

    // The game set up; a stretch prompt takes the test's answer, the
    // hit-and-run dialog its GO, every other box is closed.
    bool start() {
        if (!game.setUp()) return false;
        game.t.platform.modalResponders.clear();
        game.t.platform.modalUser = [this](Form& f) { answer(f); };
        // The side just out leaves its runners on base; the change of sides
        // empties the bases after it. Kept by half (the side changes before
        // the total outs count the half), so that a change of sides taken
        // back with its play, and made again later, counts once.
        auto sideChanged = M.tb_AtBat.Change;
        M.tb_AtBat.Change = [this, sideChanged] {
            const std::string shown = markers(M);
            const int half = static_cast<int>(Val(M.tb_TOTAL_OUTS.text()) / 3);
            leftOnBase[Val(M.tb_AtBat.text()) == 2 ? 1 : 2][half] =
                static_cast<int>(std::count(shown.begin(), shown.end(), 'G'));
            if (sideChanged) sideChanged();
        };
        return true;
    }
    std::map<int, int> leftOnBase[3];  // by team (1 visitors, 2 home), by half
    // Runners the team left on base in the halves finished.
    double leftOnBaseBy(int team) const {
        const int finished = static_cast<int>(Val(M.tb_TOTAL_OUTS.text()) / 3);
        double left = 0;
        for (const auto& [half, n] : leftOnBase[team])
            if (half < finished) left += n;
        return left;
    }
    void answer(Form& f) {
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
            (stretchYes ? prompt->lbl_Yes : prompt->lbl_No).Click();
        else if (&f == static_cast<Form*>(&g.CustMsgBox()))
            g.CustMsgBox().Label2.Click();
        else if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
            errorBoxes.push_back(g.CustMsgBoxERR().Label1.caption());
            g.CustMsgBoxERR().Label2.Click();
        } else if (&f == static_cast<Form*>(&g.HitNRun()))
            g.HitNRun().lbl_GoForIt.MouseDown(1, 0, 0, 0);
        else
            f.hide();
    }

    // --- Plans of one plate appearance (the batter card decides) -----------
    void planNoHit(float u) {
        rng->plan(5, {1});
        rng->plan(999, {999});
        rng->planUniform(u);
    }
    void planWalk() { planNoHit(0.3f); }
    void planStrikeout() { planNoHit(0.1f); }
    // A hit of the given type roll; a single may roll on the ground, and
    // its runners go one base (variant 1) or two (variant 2); a double's
    // variant 2 sends them three. No stretch is offered unless asked.
    void planHit(int typeRoll, bool onTheGround = false, int variant = 1, bool stretchOffer = false) {
        rng->plan(5, {1});
        rng->plan(999, {1, typeRoll});
        if (typeRoll == kSingle) rng->plan(2, {onTheGround ? 1 : 2, variant});
        if (typeRoll == kDouble) rng->plan(2, {variant});
        if (typeRoll == kHomeRun) rng->plan(2, {deepHomeRun ? 2 : 1});
        if (basesEmpty() && typeRoll != kHomeRun) rng->plan(10, {stretchOffer ? 1 : 2});
    }
    // A ground ball to the second baseman, fielded cleanly or booted; `d`
    // is the runners' draw of a clean one.
    void planGroundBall(bool clean, int d = 1) {
        planNoHit(0.9f);
        rng->plan(6, {4, 4});
        rng->plan(1000, {clean ? 1 : 1000});
        if (clean) rng->plan(3, {d});
    }
    // A fly ball to left field, caught, with the runners' draw `p`.
    void planFlyBall(int p) {
        planNoHit(0.9f);
        rng->plan(6, {1});
        rng->plan(7, {2});
        rng->plan(10, {1});
        rng->plan(1000, {1});
        rng->plan(100, {p});
    }

    bool basesEmpty() const { return markers(M) == "---"; }

    // --- The user ----------------------------------------------------------
    // "Next Up...", and the batter's card as the plans expect it.
    void nextUp() {
        ASSERT_TRUE(M.lbl_Command3.enabled());
        M.lbl_Command3.Click();
        ASSERT_TRUE(M.lbl_Command1.enabled());
        const std::pair<int, const char*> card[] = {{4, "400"}, {6, "100"}, {7, "10"}, {8, "10"},
                                                    {9, "10"},  {12, "40"}, {13, "80"}, {18, ".250"}};
        for (const auto& [field, value] : card) M.Text1(field).setText(value);
        for (int k = 0; k <= 8; ++k) M.tb_FieldPosition(k).setText(".980");
    }
    void swing() { M.lbl_Command1.Click(); }
    // Virtual time until the condition holds; false when it never did.
    bool runUntil(const std::function<bool()>& condition, Scheduler::Ms limit = 60'000) {
        return game.t.clock().runUntil(condition, limit);
    }
    bool playOver() { return runUntil([&] { return game.playIsOver(); }); }
    // One whole plate appearance of the plans made.
    void play() {
        nextUp();
        swing();
        ASSERT_TRUE(playOver());
    }
    void pressCtrlF12() {
        game.t.platform.ctrlF12 = true;
        game.t.clock().advance(3);
        game.t.platform.ctrlF12 = false;
    }

    // --- What a play can change ---------------------------------------------
    std::string everything() const {
        std::string s = M.lb_ResultsTicker.text() + "|" + M.tb_ResultsTracker.text() + "|" + markers(M) + "|" +
                        M.tb_OUTS.text() + "|" + M.tb_AtBat.text() + "|" + M.lbl_VisitorScore.caption() + "|" +
                        M.lbl_HomeScore.caption() + "|" + M.lbl_VisHit.caption() + "|" + M.lbl_HomeHit.caption() +
                        "|" + M.lbl_VisitorErrors.caption() + "|" + M.lbl_HomeErrors.caption();
        for (const std::string& r : runnerList(M)) s += "|" + r;
        for (const Label* l : {&M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner})
            s += "|" + l->caption() + (l->visible() ? "+" : "-");
        for (const std::string& r : M.lb_PitcherOwnedRunner.items()) s += "|" + r;
        // The cards' marks: the deciding card, hit and out, the result cells.
        std::vector<const Control*> marks = {&M.lbl_BatterStats, &M.lbl_PitcherStats, &M.lbl_HitStatus,
                                             &M.lbl_HitStatus2,   &M.lbl_Out,          &M.lbl_Out2};
        for (int i = 0; i < M.tb_Text1.count(); ++i) marks.push_back(&M.tb_Text1(i));
        for (int i = 0; i < M.tb_Text2.count(); ++i) marks.push_back(&M.tb_Text2(i));
        for (const Control* c : marks) s += "|" + std::to_string(c->backColor());
        for (const Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats, &S.grd_BoxScore})
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c) s += "|" + grid->textMatrix(r, c);
        return s;
    }

    // The running proof of the box score, for each team: batters charged
    // with a plate appearance (at-bats and walks) = runs + runners left on
    // base in the halves it batted + runners on base + outs made. Empty when
    // it holds, else what differs.
    std::string proof() const {
        std::string faults;
        const double halves = Val(M.tb_TOTAL_OUTS.text()) / 3;
        const double side = Val(M.tb_AtBat.text());
        const bool gameOverAtThirdOut = M.lbl_GameOver.visible() && Val(M.tb_OUTS.text()) >= 3;
        for (int team : {1, 2}) {
            const Grid& grid = team == 1 ? S.grd_VisStats : S.grd_HomeStats;
            double charged = 0;
            for (int r = 1; r < grid.rows(); ++r)
                charged += Val(grid.textMatrix(r, statcol::AB)) + Val(grid.textMatrix(r, statcol::BB));
            const double runs = Val((team == 1 ? M.lbl_VisitorScore : M.lbl_HomeScore).caption());
            double outs = 3 * (team == 1 ? std::ceil(halves / 2) : std::floor(halves / 2));
            double onBase = leftOnBaseBy(team);
            if (side == team && !gameOverAtThirdOut) {
                outs += Val(M.tb_OUTS.text());
                const std::string shown = markers(M);
                onBase += static_cast<double>(std::count(shown.begin(), shown.end(), 'G'));
            }
            if (charged != runs + onBase + outs)
                faults += "team " + std::to_string(team) + ": " + numberText(charged) + " charged, " +
                          numberText(runs) + " runs + " + numberText(onBase) + " on base + " + numberText(outs) +
                          " outs; ";
        }
        return faults;
    }
    // The runner list names a runner exactly where a marker is green.
    bool listMatchesMarkers() const {
        const auto list = runnerList(M);
        const std::string shown = markers(M);
        for (int i = 1; i <= 3; ++i) {
            const bool named = list[static_cast<std::size_t>(i)] != "." && !list[static_cast<std::size_t>(i)].empty();
            if (named != (shown[static_cast<std::size_t>(i - 1)] == 'G')) return false;
        }
        return true;
    }
    // Nobody is the batter and a runner at once.
    bool batterNotOnBase() const {
        const auto list = runnerList(M);
        return std::find(list.begin() + 1, list.end(), M.Text1(0).text()) == list.end();
    }

    // The "Program Error" boxes shown.
    std::vector<std::string> programErrors() const {
        std::vector<std::string> shown;
        for (const auto& m : game.t.platform.messages)
            if (m.title == "Program Error") shown.push_back(m.text);
        return shown;
    }
};

// No test expects a box it does not look at.
struct PlayEndTest : ::testing::Test, PlannedGame {
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override {
        EXPECT_TRUE(errorBoxes.empty()) << errorBoxes.front();
        EXPECT_TRUE(programErrors().empty()) << programErrors().front();
    }
};

}  // namespace qlb
