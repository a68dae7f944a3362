#include <gtest/gtest.h>

#include <set>

#include "SampleGame.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "running/Bases.h"

using namespace qlb;

namespace {

// A whole game with the sample teams (see SampleGame); after every play the
// bases are checked against the runner list.
struct WholeGame {
    SampleGame game;
    Game& g;
    Main& m;

    explicit WholeGame(unsigned seed) : game(seed), g(game.g), m(game.M) { game.setUp(); }

    // Plays one plate appearance and lets every timer of the play run out.
    void play() { game.playPlateAppearance(); }

    // No runner on two bases, and no base shown occupied without its runner.
    ::testing::AssertionResult basesAgree() {
        const auto names = runners(g);
        const bool on[3] = {occupied(m.lbl_1B), occupied(m.lbl_2B), occupied(m.lbl_3B)};
        std::set<std::string> seen;
        for (int base = 1; base <= 3; ++base) {
            const std::string& who = names[static_cast<std::size_t>(4 - base)];
            if (on[base - 1] && who == ".")
                return ::testing::AssertionFailure() << "base " << base << " occupied without a runner";
            if (on[base - 1] && !seen.insert(who).second)
                return ::testing::AssertionFailure() << who << " on two bases";
        }
        return ::testing::AssertionSuccess();
    }

    long column(const Grid& grid, int col) const {
        long sum = 0;
        for (int r = 1; r < grid.rows(); ++r) sum += static_cast<long>(Val(grid.textMatrix(r, col)));
        return sum;
    }
};

}  // namespace

// A thousand seeded games in four blocks, so the blocks can run side by side.
class WholeGames : public ::testing::TestWithParam<unsigned> {};

TEST_P(WholeGames, BasesRunsAndRbisStayConsistent) {
    constexpr unsigned kGamesPerBlock = 250;
    int finished = 0;
    for (unsigned seed = GetParam() * kGamesPerBlock + 1; seed <= (GetParam() + 1) * kGamesPerBlock; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WholeGame game(seed);
        int plays = 0;
        while (!game.m.lbl_GameOver.visible() && plays < 300) {
            game.play();
            ++plays;
            ASSERT_TRUE(game.basesAgree()) << "after play " << plays << ": " << game.m.lbl_Result.caption();
        }
        finished += game.m.lbl_GameOver.visible() ? 1 : 0;
        const StatsForm& s = game.g.StatsForm();
        const long visitors = static_cast<long>(Val(game.m.lbl_VisitorScore.caption()));
        const long home = static_cast<long>(Val(game.m.lbl_HomeScore.caption()));
        ASSERT_EQ(Val(s.grd_BoxScore.textMatrix(1, 21)), visitors);
        ASSERT_EQ(Val(s.grd_BoxScore.textMatrix(2, 21)), home);
        // Runs batted in are charged to the pitchers one for one; runs that
        // score on an error are not batted in, so they cannot exceed the runs.
        const long rbis = game.column(s.grd_VisStats, 9) + game.column(s.grd_HomeStats, 9);
        const long charged = game.column(s.grd_VisStats, 16) + game.column(s.grd_HomeStats, 16);
        ASSERT_EQ(rbis, charged);
        ASSERT_LE(rbis, visitors + home);
    }
    EXPECT_EQ(finished, static_cast<int>(kGamesPerBlock));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, ::testing::Values(0u, 1u, 2u, 3u));
