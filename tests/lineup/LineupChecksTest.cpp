/*
 * Tests of the lineup checks: home duplicate positions, `ValidPosition`'s accepted extensions, the
 * extension check behind Command3 and the pitcher record look-ups. Each test fills lists or grid
 * cells by hand, runs one check, and compares the lists, the recorded messages or the text boxes
 * it sets.
 */
#include "EditorFixture.h"

using namespace qlb;

// "F_ss" is the later duplicate of "B_SS" and goes to the bench. "H_SS" repeats SS too but stays
// in this call, so only one message is recorded.
TEST_F(EditorTest, HomeDuplicatePositionMovesTheLaterPlayerToTheHomeBench) {
    fill(P.lb_Team2Players, {"A_C", "B_SS", "C", "D", "E_1B", "F_ss", "G_LF", "H_SS"});
    fill(P.lb_Team2Roster, {"R_2B"});
    fill(P.lb_Team1Players, {"V_C", "W_C"});
    closeModals(1);
    DetectHomeDupes(g);
    EXPECT_EQ(shown, Items{"Duplicate player position detected."});
    EXPECT_EQ(P.lb_Team2Players.items(), (Items{"A_C", "B_SS", "C", "D", "E_1B", "G_LF", "H_SS"}));
    EXPECT_EQ(P.lb_Team2Roster.items(), (Items{"R_2B", "F_ss"}));
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"V_C", "W_C"}));  // the visitors are not checked
}

// Positions are case-sensitive; "_Pi" passes but a bare "_P" does not. An empty name before "_"
// passes, while an entry without "_" fails.
TEST(ValidPosition, BattingPositionsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"A_C", true},   {"A_1B", true},  {"A_2B", true},  {"A_3B", true}, {"A_SS", true},  {"A_LF", true},
        {"A_CF", true},  {"A_RF", true},  {"A_DH", true},  {"A_Pi", true}, {"A_P", false},  {"A_c", false},
        {"A_ss", false}, {"A_PI", false}, {"", false},     {"_C", true},   {"A_CX", false}, {"A", false},
    };
    for (auto [entry, valid] : cases) EXPECT_EQ(ValidPosition(entry), valid) << entry;
}

// The check behind the never-visible button: the home lineup first, the
// first invalid entry stops it.
TEST_F(EditorTest, LineupExtensionCheckNamesTheFirstLineupWithABadEntry) {
    const std::string rule =
        "\r\n\r\nUpper case only. Valid position extensions are _P, _C, _1B, _2B, _3B, _SS, _LF, _CF, _RF, _DH, _Pi";
    struct Case {
        Items visitors, home;
        std::string message;  // "" none
    };
    // The home lineup is checked first, so an invalid "H_c" is reported even though "B_P" in the
    // visitors also fails `ValidPosition`. Only when the home lineup passes are the visitors'
    // "B_P" named.
    const Case cases[] = {
        {{"A_C", "B_P"}, {"H_c", "I_P"},
         "One or more Home LINEUP players have invalid player position extension---fix these the in master data "
         "file(s), then reload teams." + rule},
        {{"A_C", "B_P"}, {"H_C", "I_Pi"},
         "One or more Visitor LINEUP players have invalid player position extension---fix these in the master data "
         "file(s), then reload teams." + rule},
        {{"A_C", "B_DH"}, {"H_C", "I_Pi"}, ""},
    };
    answer(false);
    for (const Case& c : cases) {
        t.platform.messages.clear();
        fill(P.lb_Team1Players, c.visitors);
        fill(P.lb_Team2Players, c.home);
        P.tb_Player_LB_Selected.setText("0");
        P.Command3.Click();
        if (c.message.empty()) {
            EXPECT_TRUE(t.platform.messages.empty());
            continue;
        }
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, c.message);
        EXPECT_EQ(t.platform.messages[0].title, "Invalid position extension");
        EXPECT_EQ(t.platform.messages[0].style, mb::Exclamation);
    }
    // The click runs the check although the button stays hidden.
    EXPECT_FALSE(P.Command3.visible());
}

TEST_F(EditorTest, PitcherRecordLookUpsTakeTheLastMatchingRowOfTheFirst32) {
    auto put = [](Grid& grid, int row, const char* name, const char* pos) {
        grid.setTextMatrix(row, 0, std::to_string(row));
        grid.setTextMatrix(row, 1, name);
        grid.setTextMatrix(row, 3, pos);
    };
    // Both visitor rows match "Vp", whether marked "P" or "Pi". The later row, 12, wins. Since
    // `put` writes the row number into column 0, the text box shows "12".
    put(P.MSFlexGrid1, 10, "Vp", "P");
    put(P.MSFlexGrid1, 12, "Vp", "Pi");
    put(P.MSFlexGrid2, 5, "Hp", "Pi");
    // Row 40 lies past the first 32 rows, so only row 5 matches "Hp".
    put(P.MSFlexGrid2, 40, "Hp", "P");  // below row 32: not seen
    P.lbl_VisPitcher.setCaption("Vp");
    P.lbl_HomePitcher.setCaption("Hp");
    Find_VisPitcherRecord(g);
    Find_HomePitcherRecord(g);
    EXPECT_EQ(P.tb_pitcher1.text(), "12");
    EXPECT_EQ(P.tb_pitcher2.text(), "5");
    // With no matching row, the home look-up leaves the earlier "5" in place.
    P.lbl_HomePitcher.setCaption("Nobody");
    Find_HomePitcherRecord(g);
    EXPECT_EQ(P.tb_pitcher2.text(), "5");
}
