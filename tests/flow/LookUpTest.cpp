// The game's own selections in the player lists ("Next Up..." and putting a
// side on the field) run the lists' clicks as the user's selections do: the
// player looked up, the lineup check's copies and the note of the list
// pressed follow from the list the user pressed last.
#include <gtest/gtest.h>

#include "SampleGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Grid.h"
#include "lineup/Lineup.h"

using namespace qlb;

namespace {

using ListOf = ListBox PlayerDataForm::*;

struct LookUp {
    std::string find, visitorCheck, homeCheck, pressed;
};

// The sample teams set up as a user does, with one more press on `list`
// (none when null) before the editor is closed; then the first "Next Up...".
LookUp afterFirstBatter(TestGame& t, ListOf list, int index) {
    PlayerDataForm& P = t.g().PlayerDataForm();
    setUpSampleTeams(t, [&] {
        if (list) pressListEntry(P.*list, index);
    });
    t.g().Main().lbl_Command3.Click();
    return {t.g().Main().tb_FindSelection.text(), P.tb_Team1PlayersValidate.text(), P.tb_Team2PlayersValidate.text(),
            P.tb_Player_LB_Selected.text()};
}

}  // namespace

// Closing the editor puts the home team on the field; "Next Up..." selects
// the first entry of both lineups and both benches, then puts the home team
// on the field again. Each click acts only for its own list's note or none
// (a pitcher list pressed last); the visitor lineup's click notes itself.
TEST(LookUps, NextUpAndTheFieldingSideRunTheListsClicks) {
    const struct {
        const char* pressedLast;
        ListOf list;
        int index;
        LookUp expected;
    } cases[] = {
        {"a pitcher list (the home starter's drag)", nullptr, 0,
         {"Milo Quickstep", "Milo Quickstep_2B", "Ignatius Fennimore_SS", "2"}},
        {"the visitor lineup", &PlayerDataForm::lb_Team1Players, 4,
         {"Milo Quickstep", "Milo Quickstep_2B", "", "2"}},
        {"the home lineup", &PlayerDataForm::lb_Team2Players, 4,
         {"Ignatius Fennimore", "", "Ignatius Fennimore_SS", "3"}},
        {"the visitor bench", &PlayerDataForm::lb_Team1Roster, 1, {"Augustin Fernbeck", "", "", "1"}},
        {"the home bench", &PlayerDataForm::lb_Team2Roster, 1, {"Ambrose Tumbledown", "", "", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("pressed last: ") + c.pressedLast);
        TestGame t;
        const LookUp got = afterFirstBatter(t, c.list, c.index);
        EXPECT_EQ(got.find, c.expected.find);
        EXPECT_EQ(got.visitorCheck, c.expected.visitorCheck);
        EXPECT_EQ(got.homeCheck, c.expected.homeCheck);
        EXPECT_EQ(got.pressed, c.expected.pressed);
    }
}

// A home lineup entry dropped on the catcher in the open editor puts the
// home team on the field at once: its lineup's clicks look each fielder up,
// and the grid is left on the last one's line. (The entry is selected
// before it is dragged, so the press itself runs no click after the drop.)
TEST(LookUps, ACatcherDropInTheOpenEditorShowsTheLastFieldersLine) {
    TestGame t;
    PlayerDataForm& P = t.g().PlayerDataForm();
    setUpSampleTeams(t, [&] {
        pressListEntry(P.lb_Team2Players, 4);  // Cornelius Ashgrove, in left field
        ASSERT_EQ(P.MSFlexGrid2.textMatrix(P.MSFlexGrid2.row(), 1), "Cornelius Ashgrove");
        P.StartDrag = [&](ListBox&, const std::string& text) { P.lbl_C.DragDrop(text, 0, 0); };
        pressListEntry(P.lb_Team2Players, 4);
        P.StartDrag = nullptr;
        ASSERT_TRUE(P.isShown());
        EXPECT_EQ(P.lb_Team2Players.list(8), "Ignatius Fennimore_SS");
        EXPECT_EQ(P.MSFlexGrid2.textMatrix(P.MSFlexGrid2.row(), 1), "Ignatius Fennimore");
        EXPECT_EQ(P.tb_Team2PlayersValidate.text(), "Ignatius Fennimore_SS");
    });
}
