#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TestGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "lineup/Lineup.h"
#include "running/Bases.h"
#include "teams/Teams.h"

using namespace qlb;

namespace {

// A whole game headless with the sample teams, set up through the handlers
// a user triggers and played with "Next Up..." and "SWING" in virtual time.
// After every play the bases are checked against the runner list.
struct WholeGame {
    TestGame t;
    Game& g;
    Main& m;
    PlayerDataForm& p;

    explicit WholeGame(unsigned seed)
        : t(std::make_unique<SeededRng>(seed)), g(t.g()), m(g.Main()), p(g.PlayerDataForm()) {
        t.start();
        const auto teams = std::filesystem::path(QLB_ASSETS_DIR) / "teams";
        t.platform.openAnswers.push_back(teams / "Brindlemoor.csv");
        lbl_LoadVisitor_Click(g);
        t.platform.openAnswers.push_back(teams / "Quillembury.csv");
        lbl_LoadHome_Click(g);
        lbl_SetLineups_Click(g);
        p.Option2.setValue(true);  // pitchers do not bat
        for (ListBox* pitchers : {&p.lb_VisPitchers, &p.lb_HomePitchers}) {
            const std::string text = pitchers->list(0);
            pressListEntry(*pitchers, 0);
            p.lbl_P.DragDrop(text, 0, 0);
        }
        p.Label5.Click();  // close: the home team takes the field
    }

    // Plays one plate appearance and lets every timer of the play run out.
    void play() {
        m.lbl_Command3.Click();
        m.lbl_Command1.Click();
        auto busy = [&] {
            if (m.lbl_GameOver.visible()) return false;
            if (!m.lbl_Command3.enabled()) return true;
            for (const Timer* timer : {&m.Timer1, &m.Timer2, &m.Timer4, &m.Timer6, &m.Timer7, &m.tmr_ERR_groundout})
                if (timer->enabled()) return true;
            return false;
        };
        for (int ms = 0; ms < 120'000 && busy(); ms += 50) t.clock().advance(50);
    }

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
