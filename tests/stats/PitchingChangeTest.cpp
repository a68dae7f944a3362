// Innings pitched after pitching changes made through the mound, with the
// sample teams after the game's first batter.
#include <gtest/gtest.h>

#include "SampleGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "stats/Stats.h"

using namespace qlb;

namespace {

// A game set up and its first plate appearance played: the pitcher card is
// filled, and the mound takes a pitcher between batters.
struct Changes {
    SampleGame game{7};
    Game& g = game.g;
    Main& M = game.M;
    PlayerDataForm& P = g.PlayerDataForm();
    StatsForm& S = g.StatsForm();

    Changes() {
        EXPECT_TRUE(game.setUp());
        EXPECT_TRUE(game.playPlateAppearance());
        EXPECT_FALSE(M.Text2(0).text().empty());
    }
    // The game at an inning, half ("1" top, "2" bottom) and outs; a poller
    // tick sets the innings clock.
    void at(const char* inning, const char* side, const char* outs, const char* inProgress = "0") {
        M.tb_INN.setText(inning);
        M.tb_AtBat.setText(side);
        M.tb_OUTS.setText(outs);
        M.tb_InningInProgress.setText(inProgress);
        game.t.clock().advance(5);
    }
    // A new pitcher for the visitors (1) or the home team (2); returns the
    // pitcher who left.
    std::string relieve(int team) {
        Label& current = team == 1 ? P.lbl_VisPitcher : P.lbl_HomePitcher;
        const std::string leaving = current.caption();
        dragPitcherToMound(P, team == 1 ? P.lb_VisPitchers : P.lb_HomePitchers, 0);
        EXPECT_NE(current.caption(), leaving);
        return leaving;
    }
    std::string innings(int team, const std::string& pitcher) {
        const Grid& box = team == 1 ? S.grd_VisStats : S.grd_HomeStats;
        for (int r = 0; r < box.rows(); ++r)
            if (box.textMatrix(r, 11) == pitcher) return box.textMatrix(r, 17);
        return "<no row>";
    }
};

}  // namespace

// A pitcher replaced while his own team bats has pitched the halves his team
// stood in the field: the visitors every bottom half before this inning, the
// home team every top half up to this one. His reliever takes over there.
TEST(PitchingChange, APitcherReplacedWhileHisTeamBatsGetsHisInnings) {
    struct Case {
        int team;
        const char *inning, *side, *outs;
        const char *stint, *entry;
    };
    const Case cases[] = {
        {1, "4", "1", "2", "3", "3.00"},   // visitors' starter, top of the fourth
        {2, "4", "2", "1", "4", "4.00"},   // home starter, bottom of the fourth
        {2, "5", "2", "0", "5", "5.00"},   // home starter between the halves of the fifth
        {1, "6", "1", "0", "5", "5.00"},   // visitors' starter between the fifth and sixth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " in inning " + c.inning + " side " + c.side + " outs " + c.outs);
        Changes x;
        x.at(c.inning, c.side, c.outs);
        const std::string starter = x.relieve(c.team);
        EXPECT_EQ(x.innings(c.team, starter), c.stint);
        EXPECT_EQ((c.team == 1 ? x.M.lb_IP_Visitor : x.M.lb_IP_Home).items(), std::vector<std::string>{c.entry});
        EXPECT_EQ((c.team == 1 ? x.M.lb_IP_Visitor_ALL : x.M.lb_IP_Home_ALL).items(),
                  std::vector<std::string>{c.stint});
    }
}

// The reliever of a batting-side change is credited from his entry at the
// end: nine innings less the five his starter stood.
TEST(PitchingChange, TheBattingSidesRelieverEndsWithTheRestOfTheGame) {
    Changes x;
    x.at("6", "1", "1");
    const std::string starter = x.relieve(1);
    x.M.tb_INN.setText("9");
    x.M.tb_INN_status.setText("B");
    x.M.tb_OUTS.setText("3");
    CalcIP_Final(x.g);
    EXPECT_EQ(x.innings(1, starter), "5");
    EXPECT_EQ(x.innings(1, x.P.lbl_VisPitcher.caption()), "4");
}

// Two changes before the next batter: each pitcher who left keeps his own
// stint, in the first half-inning of the game as later.
TEST(PitchingChange, TwoChangesInARowCreditEachPitcherWhoLeft) {
    for (const char* inProgress : {"1", "0"}) {
        SCOPED_TRACE(std::string("half-inning flag ") + inProgress);
        Changes x;
        x.at("1", "1", "2", inProgress);
        const std::string starter = x.relieve(2);
        const std::string first = x.relieve(2);
        EXPECT_EQ(x.innings(2, starter), "0.67");
        EXPECT_EQ(x.innings(2, first), "0");
        EXPECT_EQ(x.M.lb_IP_Home_ALL.items(), (std::vector<std::string>{"0.67", "0"}));
        EXPECT_EQ(x.M.lb_IP_Home.items(), std::vector<std::string>{".67"});
    }
}
