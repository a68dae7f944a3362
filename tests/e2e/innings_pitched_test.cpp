// Whole games with pitching changes for both sides at random moments: the
// box score's innings pitched must be the innings each pitcher stood on the
// mound, counted here from the outs made while he was there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "SampleGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"

using namespace qlb;

namespace {

constexpr int kBlocks = 4;
constexpr int kGamesPerBlock = 50;
// A stint is a difference of two clock values rounded to hundredths.
constexpr double kStintRounding = 0.0101;
// The user takes a moment between plays: the poller has set the innings clock.
constexpr Scheduler::Ms kUserPauseMs = 50;

enum Kind { FieldingSide, BattingSide, TwoInARow, BetweenHalves, FirstHalfInning, kKinds };

struct ChangingGame {
    explicit ChangingGame(std::uint64_t seed) : game(seed), pick(static_cast<unsigned>(seed * 7919)) {}

    SampleGame game;
    Main& M = game.M;
    PlayerDataForm& P = game.g.PlayerDataForm();
    std::mt19937 pick;
    // Outs made in the field, by team (0 visitors, 1 home), by pitcher.
    std::map<std::string, int> outs[2];
    int teamOuts[2] = {0, 0};
    int outsInHalf = 0;
    bool halfJustEnded = false, newHalf = false;
    int seen[kKinds] = {};
    std::vector<std::string> faults;

    bool play() {
        if (!game.setUp()) return false;
        game.surprise = [this](const std::string& what) { faults.push_back(what); };
        countOuts();
        for (int plays = 0; !game.over() && plays < 1000; ++plays) {
            game.t.clock().advance(kUserPauseMs);
            maybeChangePitchers();
            if (!game.playPlateAppearance()) return false;
        }
        game.t.clock().advance(10);  // the poller writes the final innings
        return game.over();
    }

    // Every out goes to the pitcher of the team in the field, and so does an
    // out taken back; a half counts three outs at most. The side changes
    // before the outs go back to 0.
    void countOuts() {
        auto outsChanged = M.tb_OUTS.Change;
        M.tb_OUTS.Change = [this, outsChanged] {
            const int now = std::min(3, static_cast<int>(Val(M.tb_OUTS.text())));
            if (!newHalf) {
                const int team = Val(M.tb_AtBat.text()) == 1 ? 1 : 0;
                const Label& pitcher = team == 1 ? P.lbl_HomePitcher : P.lbl_VisPitcher;
                outs[team][pitcher.caption()] += now - outsInHalf;
                teamOuts[team] += now - outsInHalf;
                outsInHalf = now;
            } else if (now == 0) {
                newHalf = false;
                outsInHalf = 0;
            }
            if (outsChanged) outsChanged();
        };
        auto sideChanged = M.tb_AtBat.Change;
        M.tb_AtBat.Change = [this, sideChanged] {
            halfJustEnded = true;
            newHalf = outsInHalf != 0;  // not the game's start
            if (sideChanged) sideChanged();
        };
    }

    // Through the option selector, as a user would: open the player data
    // window, drop a new pitcher (or two) on the mound, close it.
    void maybeChangePitchers() {
        const bool between = std::exchange(halfJustEnded, false);
        if (pick() % (between ? 3 : 12) != 0) return;
        M.cmb_SelectOption.setText("Lineups/Rosters");
        M.cmd_GO.Click();
        if (!P.isShown()) return;
        const int changes = pick() % 4 == 0 ? 2 : 1;
        for (int i = 0; i < changes; ++i) {
            const bool visitors = pick() % 2 == 0;
            ListBox& list = visitors ? P.lb_VisPitchers : P.lb_HomePitchers;
            if (list.listCount() == 0) continue;
            if (!M.Text2(0).text().empty()) {
                const bool fielding = (Val(M.tb_AtBat.text()) == 2) == visitors;
                ++seen[fielding ? FieldingSide : BattingSide];
                if (i == 1) ++seen[TwoInARow];
                if (between) ++seen[BetweenHalves];
                if (M.tb_InningInProgress.text() == "1") ++seen[FirstHalfInning];
            }
            dragPitcherToMound(P, list, static_cast<int>(pick() % list.listCount()));
        }
        P.Label5.Click();
    }

    // Each pitcher's innings against the outs he made; each team's against
    // the outs it made in the field.
    void check() {
        auto& S = game.g.StatsForm();
        for (int team = 0; team < 2; ++team) {
            const Grid& box = team == 0 ? S.grd_VisStats : S.grd_HomeStats;
            const std::string side = team == 0 ? "visitors" : "home";
            double sum = 0;
            int pitchers = 0;
            for (int r = 0; r < box.rows(); ++r) {
                const std::string& name = box.textMatrix(r, 11);
                if (name.empty()) continue;
                const double ip = Val(box.textMatrix(r, 17));
                const auto made = outs[team].find(name);
                const double stood = made == outs[team].end() ? 0 : made->second / 3.0;
                if (std::abs(ip - stood) > kStintRounding)
                    faults.push_back(side + " pitcher " + name + ": " + box.textMatrix(r, 17) + " innings, stood " +
                                     numberText(stood));
                sum += ip;
                ++pitchers;
            }
            for (const auto& [name, n] : outs[team])
                if (n > 0 && !hasRow(box, name)) faults.push_back(side + " pitcher " + name + " has no row");
            const double played = teamOuts[team] / 3.0;
            if (std::abs(sum - played) > kStintRounding * pitchers)
                faults.push_back(side + " innings pitched add up to " + numberText(sum) + ", played " +
                                 numberText(played));
        }
    }

    static bool hasRow(const Grid& box, const std::string& name) {
        for (int r = 0; r < box.rows(); ++r)
            if (box.textMatrix(r, 11) == name) return true;
        return false;
    }
};

struct InningsPitchedGames : ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(InningsPitchedGames, EachPitcherIsCreditedTheInningsHeStoodOnTheMound) {
    int seen[kKinds] = {};
    for (int i = 0; i < kGamesPerBlock; ++i) {
        const int seed = 1000 + GetParam() * kGamesPerBlock + i;
        ChangingGame game(seed);
        EXPECT_TRUE(game.play()) << "seed " << seed;
        game.check();
        for (const auto& f : game.faults) ADD_FAILURE() << "seed " << seed << ": " << f;
        for (int k = 0; k < kKinds; ++k) seen[k] += game.seen[k];
        if (HasFailure()) return;
    }
    // Every kind of change was made.
    for (int k = 0; k < kKinds; ++k) EXPECT_GT(seen[k], 0) << "kind " << k;
}

INSTANTIATE_TEST_SUITE_P(Seeds, InningsPitchedGames, ::testing::Range(0, kBlocks));
