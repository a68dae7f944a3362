/*
 * Tests Insert_InitialPitcherBatting and RemoveOldPitcherBatting, which shift the "_Pi" batting
 * entries of the current pitchers, named by lbl_VisPitcher and lbl_HomePitcher, between each
 * team's bench and lineup. The fixture calls answer(true) and names the pitchers "Vp" and "Hp"
 * before every test.
 */
#include "EditorFixture.h"

using namespace qlb;

namespace {

struct PitcherBattingEntries : EditorTest {
    void SetUp() override {
        EditorTest::SetUp();
        answer(true);
        P.lbl_VisPitcher.setCaption("Vp");
        P.lbl_HomePitcher.setCaption("Hp");
    }
};

}  // namespace

// Only entries equal to the pitcher's name plus "_Pi" move, appended to the lineup's end: "Hp_P"
// and "Old_Pi" stay, and no message is shown.
TEST_F(PitcherBattingEntries, InsertMovesEachCurrentPitchersEntryFromBenchToLineup) {
    fill(P.lb_Team1Roster, {"Vp_Pi", "Vp_Pi", "vp_Pi", "Old_Pi", "B_C"});
    fill(P.lb_Team1Players, {"A_C"});
    fill(P.lb_Team2Roster, {"Hp_P", "Hp_Pi"});
    fill(P.lb_Team2Players, {"H_SS"});
    Insert_InitialPitcherBatting(g);
    // Adjacent matches both move; a name in another letter case is another player.
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"A_C", "Vp_Pi", "Vp_Pi"}));
    EXPECT_EQ(P.lb_Team1Roster.items(), (Items{"vp_Pi", "Old_Pi", "B_C"}));
    EXPECT_EQ(P.lb_Team2Players.items(), (Items{"H_SS", "Hp_Pi"}));
    EXPECT_EQ(P.lb_Team2Roster.items(), (Items{"Hp_P"}));
    EXPECT_TRUE(t.platform.messages.empty());
}

// The fielding side's first batting entry becomes its current pitcher's,
// whose own entry leaves the bench; the batting side is untouched.
TEST_F(PitcherBattingEntries, RemoveOldRenamesTheFieldingSidesEntry) {
    struct Case {
        const char* atBat;
        Items visLineup, visBench, homeLineup, homeBench;
    };
    const Items visLineup{"A_C", "Old1_Pi", "Old2_Pi"}, visBench{"X_1B", "Vp_Pi", "Vp_Pi"};
    const Items homeLineup{"H_SS", "OldH_Pi"}, homeBench{"Hp_Pi"};
    // tb_AtBat picks the side that is changed. "2" changes the visitors, replacing the first "_Pi"
    // lineup entry and taking one "Vp_Pi" off the bench; "1" does the same for the home side; "0"
    // changes neither.
    const Case cases[] = {
        {"2", {"A_C", "Vp_Pi", "Old2_Pi"}, {"X_1B", "Vp_Pi"}, homeLineup, homeBench},
        {"1", visLineup, visBench, {"H_SS", "Hp_Pi"}, {}},
        {"0", visLineup, visBench, homeLineup, homeBench},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atBat);
        fill(P.lb_Team1Players, visLineup);
        fill(P.lb_Team1Roster, visBench);
        fill(P.lb_Team2Players, homeLineup);
        fill(P.lb_Team2Roster, homeBench);
        P.tb_Player_LB_Selected.setText("0");
        M.tb_AtBat.setText(c.atBat);
        RemoveOldPitcherBatting(g);
        EXPECT_EQ(P.lb_Team1Players.items(), c.visLineup);
        EXPECT_EQ(P.lb_Team1Roster.items(), c.visBench);
        EXPECT_EQ(P.lb_Team2Players.items(), c.homeLineup);
        EXPECT_EQ(P.lb_Team2Roster.items(), c.homeBench);
    }
    // Selecting the entry ran the lineup's click handling.
    M.tb_AtBat.setText("2");
    fill(P.lb_Team1Players, visLineup);
    P.tb_Player_LB_Selected.setText("0");
    RemoveOldPitcherBatting(g);
    // The click copies the entry as it was before the rename, "Old1_Pi", into the validate box.
    EXPECT_EQ(P.tb_Team1PlayersValidate.text(), "Old1_Pi");
    EXPECT_TRUE(t.platform.messages.empty());
}

// Lowercase "B_pi" is not a batting entry, so nothing is renamed, the bench keeps "Vp_Pi" and no
// entry is selected.
TEST_F(PitcherBattingEntries, RemoveOldWithoutABattingEntryChangesNothing) {
    M.tb_AtBat.setText("2");
    fill(P.lb_Team1Players, {"A_C", "B_pi"});
    fill(P.lb_Team1Roster, {"Vp_Pi"});
    RemoveOldPitcherBatting(g);
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"A_C", "B_pi"}));
    EXPECT_EQ(P.lb_Team1Roster.items(), Items{"Vp_Pi"});
    EXPECT_EQ(P.lb_Team1Players.listIndex(), -1);
}
