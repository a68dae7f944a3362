/*
 * Tests of the close box (a click on Label5) of the player data window and of the visitors'
 * duplicate position check. Each test fills the lineup lists, shows the window, and sets how many
 * modal windows `closeModals` is to record and close. It then checks the texts recorded, whether
 * the window is still shown, and what the main window took over.
 */
#include "EditorFixture.h"

using namespace qlb;

namespace {

// Nine entries named team plus position, one per batting position; for example, "V" gives "VC_C",
// "V1B_1B" and so on up to "VDH_DH".
Items nine(const std::string& team) {
    Items items;
    for (const char* pos : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"})
        items.push_back(team + pos + "_" + pos);
    return items;
}

}  // namespace

// The first click finds eight visitors and names the visitors only. The second, with the visitors
// fixed, finds ten at home. So two boxes are recorded and the window stays shown.
TEST_F(EditorTest, CloseBoxWantsNinePlayersPerLineupVisitorsFirst) {
    Items eight = nine("V");
    eight.pop_back();
    Items ten = nine("H");
    ten.push_back("Extra_C");
    fill(P.lb_Team1Players, eight);
    fill(P.lb_Team2Players, ten);
    P.show();
    closeModals(2);
    P.Label5.Click();
    fill(P.lb_Team1Players, nine("V"));
    P.Label5.Click();
    EXPECT_EQ(shown, (std::vector<std::string>{"Visitor lineup does not have 9 players",
                                               "Home lineup does not have 9 players"}));
    EXPECT_TRUE(P.isShown());
}

// With only the visitors' pitcher set, the box is followed by the window shown again modally. That
// is the second recorded modal, and once it is closed the window is no longer shown.
TEST_F(EditorTest, CloseBoxWantsBothPitchersAndShowsTheWindowAgainModally) {
    fill(P.lb_Team1Players, nine("V"));
    fill(P.lb_Team2Players, nine("H"));
    P.lbl_VisPitcher.setCaption("Vp1");
    P.show();
    closeModals(2);
    P.Label5.Click();
    EXPECT_EQ(shown, (std::vector<std::string>{"You must select 2 pitchers", "PlayerDataForm"}));
    EXPECT_FALSE(P.isShown());
}

// Pitchers are not batting and every check passes, so no modal is shown. The main window's labels
// take the name part before "_", such as "HSS" from "HSS_SS".
TEST_F(EditorTest, CloseBoxHandsTheLineupsBack) {
    answer(false);
    fill(P.lb_Team1Players, nine("V"));
    fill(P.lb_Team2Players, nine("H"));
    P.lbl_VisPitcher.setCaption("Vp1");
    P.lbl_HomePitcher.setCaption("Hp1");
    M.cmd_GO.setEnabled(false);
    P.show();
    P.Label5.Click();
    EXPECT_TRUE(M.cmd_GO.enabled());
    EXPECT_FALSE(P.isShown());
    EXPECT_TRUE(t.platform.modalsShown.empty());
    // The home team takes the field and the visitors' order is shown.
    EXPECT_EQ(M.lbl_SS.caption(), "HSS");
    EXPECT_EQ(M.lbl_Pitch.caption(), "Hp1");
}

TEST_F(EditorTest, DuplicatePositionMovesTheLaterPlayerToTheBench) {
    struct Case {
        Items lineup;
        Items lineupAfter;
        Items benchAfter;
        bool message;
    };
    // "G_ss" repeats the shortstop of "C_SS" in lower case; being the later one, it goes to the
    // end of the bench after "R_C".
    const Items two{"A_C", "B_1B", "C_SS", "D_2B", "E_3B", "F_LF", "G_ss", "H_RF"};
    const Case cases[] = {
        {two, {"A_C", "B_1B", "C_SS", "D_2B", "E_3B", "F_LF", "H_RF"}, {"R_C", "G_ss"}, true},
        {{"A", "B", "C_C"}, {"A", "B", "C_C"}, {"R_C"}, false},
    };
    for (const Case& c : cases) {
        shown.clear();
        fill(P.lb_Team1Players, c.lineup);
        fill(P.lb_Team1Roster, {"R_C"});
        closeModals(c.message ? 1 : 0);
        DetectVisitorDupes(g);
        EXPECT_EQ(P.lb_Team1Players.items(), c.lineupAfter);
        EXPECT_EQ(P.lb_Team1Roster.items(), c.benchAfter);
        EXPECT_EQ(shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(shown[0], "Duplicate player position detected.");
        }
    }
}
