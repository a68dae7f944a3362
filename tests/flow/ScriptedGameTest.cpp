#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "lineup/Lineup.h"
#include "teams/Teams.h"

using namespace qlb;

namespace {

// A whole game with the sample teams, set up through the handlers a user
// triggers, then played with "Next Up..." and "SWING" in virtual time.
struct ScriptedGame {
    TestGame t;
    Game& g;
    Main& M;
    PlayerDataForm& P;
    StatsForm& S;
    int plateAppearances = 0, recoveries = 0;

    explicit ScriptedGame(unsigned seed)
        : t(std::make_unique<SeededRng>(seed)), g(t.g()), M(g.Main()), P(g.PlayerDataForm()), S(g.StatsForm()) {
        t.start();
        const auto teams = std::filesystem::path(QLB_ASSETS_DIR) / "teams";
        t.platform.openAnswers.push_back(teams / "Brindlemoor.csv");
        lbl_LoadVisitor_Click(g);
        t.platform.openAnswers.push_back(teams / "Quillembury.csv");
        lbl_LoadHome_Click(g);
        lbl_SetLineups_Click(g);
        P.Option2.setValue(true);  // pitchers do not bat
        for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
            const std::string text = pitchers->list(0);
            pressListEntry(*pitchers, 0);
            P.lbl_P.DragDrop(text, 0, 0);
        }
        P.Label5.Click();  // close: the home team takes the field
    }

    // One plate appearance; a play that never hands back is recovered with
    // Ctrl+F12, as the user would.
    void play() {
        M.lbl_Command3.Click();
        M.lbl_Command1.Click();
        ++plateAppearances;
        for (int ms = 0; ms < 60'000 && !M.lbl_Command3.enabled() && !M.lbl_GameOver.visible(); ms += 50)
            t.clock().advance(50);
        t.clock().advance(3000);  // timers that outlast the hub (stretch corrections)
        if (!M.lbl_Command3.enabled() && !M.lbl_GameOver.visible()) {
            ++recoveries;
            t.platform.ctrlF12 = true;
            t.clock().advance(1);
            t.platform.ctrlF12 = false;
        }
    }

    long lineSum(int row) const {
        long sum = 0;
        for (int k = 1; k <= 20; ++k) sum += static_cast<long>(Val(S.grd_BoxScore.textMatrix(row, k)));
        return sum;
    }
    std::string line(int row, int col) const { return S.grd_BoxScore.textMatrix(row, col); }
    std::string finalInnings(const Grid& grid, const std::string& pitcher) const {
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 11) == pitcher) return grid.textMatrix(r, 17);
        return "(not listed)";
    }
};

}  // namespace

TEST(ScriptedGames, PlayToGameOverWithALineScoreThatMatchesTheScoreboard) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        ScriptedGame game(seed);
        Main& M = game.M;
        ASSERT_TRUE(M.pbx_Controls.enabled());
        while (!M.lbl_GameOver.visible() && game.plateAppearances < 400) game.play();
        ASSERT_TRUE(M.lbl_GameOver.visible()) << "no end after " << game.plateAppearances << " plate appearances";
        game.t.clock().advance(5);  // the poller sees the banner
        EXPECT_FALSE(M.Timer3.enabled());
        EXPECT_EQ(M.tb_GameInProgress.text(), "0");

        const double visitors = Val(M.lbl_VisitorScore.caption()), home = Val(M.lbl_HomeScore.caption());
        EXPECT_NE(visitors, home);
        EXPECT_GE(Val(M.tb_INN.text()), 9);
        EXPECT_EQ(game.line(1, 21), M.lbl_VisitorScore.caption());
        EXPECT_EQ(game.line(2, 21), M.lbl_HomeScore.caption());
        EXPECT_EQ(game.lineSum(1), visitors);
        EXPECT_EQ(game.lineSum(2), home);
        EXPECT_EQ(game.line(1, 22), M.lbl_VisHit.caption());
        EXPECT_EQ(game.line(2, 22), M.lbl_HomeHit.caption());
        EXPECT_EQ(game.line(1, 23), M.lbl_VisitorErrors.caption());
        EXPECT_EQ(game.line(2, 23), M.lbl_HomeErrors.caption());
        // Every inning the visitors batted has its cell.
        const int lastInning = static_cast<int>(Val(M.tb_INN.text()));
        for (int k = 1; k <= std::min(lastInning, 20); ++k) EXPECT_NE(game.line(1, k), "") << k;

        // The starters pitched the whole game.
        const std::string inning = numberText(Val(M.tb_INN.text()));
        const std::string visFinal = M.tb_INN_status.text() == "X" ? numberText(Val(M.tb_INN.text()) - 1) : inning;
        EXPECT_EQ(game.finalInnings(game.S.grd_HomeStats, game.P.lbl_HomePitcher.caption()), inning);
        EXPECT_EQ(game.finalInnings(game.S.grd_VisStats, game.P.lbl_VisPitcher.caption()), visFinal);
        EXPECT_TRUE(M.lb_ResultsTicker.text().find("[End T1]") != std::string::npos);
        EXPECT_EQ(game.recoveries, 0);
    }
}
