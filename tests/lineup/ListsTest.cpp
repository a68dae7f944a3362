/*
 * Checks how the player-data editor keeps and edits its six lists: duplicate merging, a timer that
 * strips blank bench entries, and the question that gates the lists and clears pitchers' batting
 * entries. It also covers what a press or click on an entry records, the move buttons, and the
 * look of the abort and toggle labels. Most tests use EditorTest's editor P, main window M, game g
 * and harness t, and set list contents with fill before acting; tests needing another in-progress
 * flag start their own TestGame.
 */
#include "EditorFixture.h"
#include "core/MessageBoxes.h"

using namespace qlb;

// Matching ignores letter case, the first spelling wins and order is kept.
// {"A_C","B_1B","a_c","B_1B","C_SS"} loses "a_c" and the second "B_1B"; {"a_c","A_C"} keeps the
// lowercase "a_c" because it comes first; one entry or none is left as is.
TEST(RemoveDuplicates, KeepsTheFirstOfEntriesEqualButForLetterCase) {
    TestGame t;
    t.start();
    auto& list = t.g().PlayerDataForm().lb_Team1Players;
    struct Case {
        Items before, after;
    };
    for (const Case& c : {Case{{"A_C", "B_1B", "a_c", "B_1B", "C_SS"}, {"A_C", "B_1B", "C_SS"}},
                          Case{{"a_c", "A_C"}, {"a_c"}}, Case{{"A_C"}, {"A_C"}}, Case{{}, {}}}) {
        EditorTest::fill(list, c.before);
        RemoveDuplicates(list);
        EXPECT_EQ(list.items(), c.after);
    }
}

// Each 100-unit clock advance drops at most one blank per bench: the visitors' two blanks need two
// ticks, while the home bench's single blank goes on the first.
TEST_F(EditorTest, BenchTidierRemovesOneEmptyEntryPerPlaceAndTick) {
    fill(P.lb_Team1Roster, {"A_C", "", "", "B_1B"});
    fill(P.lb_Team2Roster, {"C_SS", ""});
    t.clock().advance(100);
    EXPECT_EQ(P.lb_Team1Roster.items(), (Items{"A_C", "", "B_1B"}));
    EXPECT_EQ(P.lb_Team2Roster.items(), Items{"C_SS"});
    t.clock().advance(100);
    EXPECT_EQ(P.lb_Team1Roster.items(), (Items{"A_C", "B_1B"}));
}

// Until the question is answered the lineup stays disabled; answering disables Frame2 and enables
// all six lists.
TEST_F(EditorTest, AnsweringLocksTheQuestionAndOpensTheLists) {
    EXPECT_FALSE(P.lb_Team1Players.enabled());
    answer(true);
    EXPECT_FALSE(P.Frame2.enabled());
    for (ListBox* l : {&P.lb_VisPitchers, &P.lb_HomePitchers, &P.lb_Team1Roster, &P.lb_Team1Players,
                       &P.lb_Team2Roster, &P.lb_Team2Players})
        EXPECT_TRUE(l->enabled()) << l->name();
}

// A DH in either lineup clears the pitchers' own batting entries ("_Pi",
// exact case) off both benches, but only before a game.
TEST_F(EditorTest, ADHClearsPitcherBattingEntriesFromBothBenchesBeforeAGame) {
    // Each flag gets its own TestGame so the first run's clearing cannot leak into the second; "0"
    // is before a game, while "999" leaves all four bench entries in place.
    for (const char* flag : {"0", "999"}) {
        TestGame t2;
        t2.start();
        auto& P2 = t2.g().PlayerDataForm();
        t2.g().Main().tb_GameInProgress.setText(flag);
        fill(P2.lb_Team2Players, {"H1_C", "H2_DH"});
        fill(P2.lb_Team1Players, {"V1_C", "V2_1B"});
        // Only an exact "_Pi" goes, so "P3_pi" stays; the DH that triggers the clearing sits in
        // the home lineup, not the visitors'.
        fill(P2.lb_Team1Roster, {"P1_Pi", "P2_Pi", "B_2B", "P3_pi"});
        fill(P2.lb_Team2Roster, {"Q1_Pi"});
        P2.Option2.setValue(true);
        if (std::string(flag) == "0") {
            EXPECT_EQ(P2.lb_Team1Roster.items(), (Items{"B_2B", "P3_pi"}));
            EXPECT_TRUE(P2.lb_Team2Roster.items().empty());
        } else {
            EXPECT_EQ(P2.lb_Team1Roster.items().size(), 4u);
        }
    }
}

// The lineup holds "V2_dh", which counts as no DH because the check is case-sensitive, so
// answer(true) leaves "P1_Pi" on the bench.
TEST_F(EditorTest, NoDHKeepsPitcherBattingEntries) {
    fill(P.lb_Team1Players, {"V1_C", "V2_dh"});
    fill(P.lb_Team1Roster, {"P1_Pi"});
    answer(true);
    EXPECT_EQ(P.lb_Team1Roster.items(), Items{"P1_Pi"});
}

// Responders handle modal windows in the order they open. The error box comes first, with the
// editor already hidden, and Label2 closes it; then the editor is shown modally again, by which
// time the visiting pitcher selection is cleared to -1.
TEST_F(EditorTest, LineupClickBeforeTheAnswerIsRefusedWithTheWindowShownAgain) {
    fill(P.lb_Team2Players, {"H1_C", "H2_1B"});
    fill(P.lb_VisPitchers, {"P1_P"});
    P.lb_VisPitchers.setListIndex(0);  // the question is still open: no guard on pitcher lists
    std::vector<bool> editorShownDuringBox;
    t.platform.modalResponders.push_back([&](Form& f) {
        EXPECT_EQ(f.name(), "CustMsgBoxERR");
        editorShownDuringBox.push_back(P.isShown());
        g.CustMsgBoxERR().Label2.Click();
    });
    t.platform.modalResponders.push_back([&](Form& f) {
        EXPECT_EQ(f.name(), "PlayerDataForm");
        EXPECT_EQ(P.lb_VisPitchers.listIndex(), -1);
        f.hide();
    });
    P.lb_Team2Players.setListIndex(1);
    EXPECT_EQ(editorShownDuringBox, std::vector<bool>{false});
    EXPECT_EQ(t.platform.modalsShown, (std::vector<std::string>{"CustMsgBoxERR", "PlayerDataForm"}));
    EXPECT_EQ(P.tb_Team2PlayersValidate.text(), "");
    EXPECT_FALSE(g.CustMsgBoxERR().isLoaded());
}

// StartDrag is replaced by a hook that snapshots the source fields at drag start. For "Van_Dam_1B"
// the name is the text before the first underscore ("Van") and the extension starts at the last
// one ("_1B"); "2" is the visitors' lineup source code, as "4" names the home bench in a later
// test.
TEST_F(EditorTest, PressRecordsSourceAndSwapFieldsBeforeTheDrag) {
    answer(false);
    fill(P.lb_Team1Players, {"V1_CF", "Van_Dam_1B"});
    fill(P.lb_VisPitchers, {"P1_P"});
    P.lb_VisPitchers.setListIndex(0);
    std::string seenCode, seenGuy, seenExt, dragged;
    P.StartDrag = [&](ListBox&, const std::string& text) {
        seenCode = P.tb_Player_LB_Selected.text();
        seenGuy = P.tb_SwapGuy.text();
        seenExt = P.tb_SwapExt.text();
        dragged = text;
    };
    pressListEntry(P.lb_Team1Players, 1);
    EXPECT_EQ(seenCode, "2");
    EXPECT_EQ(seenGuy, "Van");
    EXPECT_EQ(seenExt, "_1B");
    EXPECT_EQ(dragged, "Van_Dam_1B");
    EXPECT_EQ(M.tb_FindSelection.text(), "Van");  // the accepted click writes the name last
    EXPECT_EQ(P.tb_Team1PlayersValidate.text(), "Van_Dam_1B");
    EXPECT_EQ(P.lb_VisPitchers.listIndex(), -1);
}

// Pressing the entry that is already selected runs no click: what the press
// itself leaves in tb_FindSelection shows (the whole entry, not for the home bench).
TEST_F(EditorTest, PressOnTheSelectedEntryCopiesItWholeExceptFromTheHomeBench) {
    answer(false);
    fill(P.lb_Team1Roster, {"R1_C"});
    fill(P.lb_Team2Roster, {"R2_C"});
    pressListEntry(P.lb_Team1Roster, 0);
    EXPECT_EQ(M.tb_FindSelection.text(), "R1");
    pressListEntry(P.lb_Team1Roster, 0);
    EXPECT_EQ(M.tb_FindSelection.text(), "R1_C");
    // The first press on the home bench is a new selection, so its click runs and records source
    // "4"; the second press, on the same entry, must then leave the preset text alone.
    pressListEntry(P.lb_Team2Roster, 0);
    EXPECT_EQ(P.tb_Player_LB_Selected.text(), "4");
    M.tb_FindSelection.setText("before");
    pressListEntry(P.lb_Team2Roster, 0);
    EXPECT_EQ(M.tb_FindSelection.text(), "before");
}

// Once the visitors' bench was pressed, a keyboard selection in the home lineup runs none of the
// click handling: neither the validate box nor the search text is written.
TEST_F(EditorTest, KeyboardSelectionAfterAnotherListsPressDoesNothing) {
    answer(false);
    fill(P.lb_Team1Roster, {"R1_C"});
    fill(P.lb_Team2Players, {"H1_C", "H2_1B"});
    pressListEntry(P.lb_Team1Roster, 0);
    M.tb_FindSelection.setText("");
    P.lb_Team2Players.setListIndex(1);
    EXPECT_EQ(P.tb_Team2PlayersValidate.text(), "");
    EXPECT_EQ(M.tb_FindSelection.text(), "");
}

TEST_F(EditorTest, PitcherPressAndClickRecordTheSource) {
    answer(false);
    fill(P.lb_HomePitchers, {"Hp_P"});
    fill(P.lb_VisPitchers, {"Vp_P"});
    fill(P.lb_Team1Players, {"V1_C"});
    P.lb_Team1Players.setListIndex(0);
    pressListEntry(P.lb_HomePitchers, 0);
    EXPECT_EQ(P.tb_Player_LB_Selected.text(), "0");
    EXPECT_EQ(P.tb_Pitcher_LB_Selected.text(), "2");
    EXPECT_EQ(P.lb_VisPitchers.listIndex(), -1);
    EXPECT_EQ(P.lb_Team1Players.listIndex(), -1);
    EXPECT_EQ(M.tb_FindSelection.text(), "Hp");
}

// cmdMoveDown acts on the visitors' lineup and cmdMoveUp2/cmdMoveDown2 on the home one. With no
// selection, or at either end, the list is unchanged; after a move the selection and validate text
// follow the moved entry, so index 2 becomes 3.
TEST_F(EditorTest, MoveButtonsMoveTheSelectedEntryWithinTheLineup) {
    answer(false);
    const Items lineup{"A_C", "B_1B", "C_2B", "D_3B"};
    fill(P.lb_Team1Players, lineup);
    P.cmdMoveDown.Click();  // nothing selected
    EXPECT_EQ(P.lb_Team1Players.items(), lineup);
    pressListEntry(P.lb_Team1Players, 2);
    P.cmdMoveDown.Click();
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"A_C", "B_1B", "D_3B", "C_2B"}));
    EXPECT_EQ(P.lb_Team1Players.listIndex(), 3);
    EXPECT_EQ(P.tb_Team1PlayersValidate.text(), "C_2B");
    P.cmdMoveDown.Click();  // already last
    EXPECT_EQ(P.lb_Team1Players.listIndex(), 3);
    fill(P.lb_Team2Players, lineup);
    pressListEntry(P.lb_Team2Players, 0);
    P.cmdMoveUp2.Click();  // already first
    EXPECT_EQ(P.lb_Team2Players.items(), lineup);
    P.cmdMoveDown2.Click();
    EXPECT_EQ(P.lb_Team2Players.items(), (Items{"B_1B", "A_C", "C_2B", "D_3B"}));
}

TEST_F(EditorTest, AbortGameEndsTheProgramWithoutAQuestion) {
    EXPECT_THROW(P.Label16.Click(), ProgramEnd);
    EXPECT_TRUE(g.ended());
    EXPECT_TRUE(t.platform.messages.empty());
}

// Hover turns the label white, a left press draws a border and release removes it; hovering
// another label or the form resets it to grey while Label5 shows ButtonFace.
TEST_F(EditorTest, AbortGameLooksLikeALabelButton) {
    P.Label16.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(P.Label16.backColor(), colours::White);
    P.Label16.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(P.Label16.borderStyle(), 1);
    P.Label16.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(P.Label16.borderStyle(), 0);
    P.Label5.MouseMove(0, 0, 0, 0);
    P.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(P.Label16.backColor(), colours::Grey);
    EXPECT_EQ(P.Label5.backColor(), colours::ButtonFace);
}

TEST_F(EditorTest, LineupsAndBenchesShowTheirTeamsColours) {
    for (ListBox* l : {&P.lb_Team1Roster, &P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team2Roster}) {
        const bool visitors = l == &P.lb_Team1Roster || l == &P.lb_Team1Players;
        EXPECT_EQ(l->backColor(), colours::Black) << l->name();
        EXPECT_EQ(l->foreColor(), visitors ? colours::Yellow : colours::Cyan) << l->name();
        EXPECT_EQ(l->font().name, "Arial") << l->name();
    }
}

TEST_F(EditorTest, ToggleHeadersHoverInTheirTeamsColours) {
    P.lbl_Toggle1.MouseMove(0, 0, 0, 0);
    P.lbl_Toggle2.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(P.lbl_Toggle1.backColor(), colours::Yellow);
    EXPECT_EQ(P.lbl_Toggle2.backColor(), colours::Cyan);
    EXPECT_EQ(t.platform.handCursorCalls, 2);
    P.lbl_Toggle1.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(P.lbl_Toggle1.borderStyle(), 1);
    P.lbl_Toggle1.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(P.lbl_Toggle1.borderStyle(), 0);
    P.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(P.lbl_Toggle1.backColor(), colours::Grey);
    EXPECT_EQ(P.lbl_Toggle2.backColor(), colours::Grey);
}
