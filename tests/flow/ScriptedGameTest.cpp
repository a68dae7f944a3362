#include <gtest/gtest.h>

#include "SampleGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"

using namespace qlb;

namespace {

// A whole game with the sample teams (see SampleGame).
struct ScriptedGame {
    SampleGame game;
    TestGame& t;
    Game& g;
    Main& M;
    PlayerDataForm& P;
    StatsForm& S;
    int plateAppearances = 0, recoveries = 0;

    explicit ScriptedGame(unsigned seed)
        : game(seed), t(game.t), g(game.g), M(game.M), P(g.PlayerDataForm()), S(g.StatsForm()) {
        game.setUp();
    }

    // One plate appearance; a play that never hands back is recovered with
    // Ctrl+F12, as the user would.
    void play() {
        game.playPlateAppearance(60'000);
        ++plateAppearances;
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

        // The starters pitched the whole game: the visitors' not the home
        // half of the last inning after a top half ("X"), and only up to
        // the winning run at a walk-off.
        const std::string inning = numberText(Val(M.tb_INN.text()));
        const bool walkOff = M.tb_INN_status.text() == "B" && Val(M.tb_OUTS.text()) < 3;
        const std::string visFinal = M.tb_INN_status.text() == "X" ? numberText(Val(M.tb_INN.text()) - 1)
                                     : walkOff ? numberText(Val(M.tb_Innings.text()))
                                               : inning;
        EXPECT_EQ(game.finalInnings(game.S.grd_HomeStats, game.P.lbl_HomePitcher.caption()), inning);
        EXPECT_EQ(game.finalInnings(game.S.grd_VisStats, game.P.lbl_VisPitcher.caption()), visFinal);
        EXPECT_TRUE(M.lb_ResultsTicker.text().find("[End T1]") != std::string::npos);
        EXPECT_EQ(game.recoveries, 0);
    }
}
