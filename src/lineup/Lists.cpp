// The player lists of the player data window as drag sources: presses,
// clicks, batting-order moves, the bench tidier, and the two procedures the
// drops share (RemoveDuplicates, DoUpdate).
#include <set>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "forms/LetterCase.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

using ListOf = ListBox PlayerDataForm::*;

// One of the four lineup and bench lists and how its handlers differ.
struct PlayerList {
    // Which of the window's lists this record describes, as a member pointer.
    ListOf list;
    // Written to tb_Player_LB_Selected on a press. listClick compares it by Val.
    const char* code;                  // drag-source code
    TextBox PlayerDataForm::*validate;  // lineup check copy (lineups only)
    bool clickWritesCode;              // only the visitor lineup's click
    void (*find)(Game&);               // shows the player's line in the grid
    bool swapFields;                   // lineups record tb_SwapGuy/tb_SwapExt
    bool pressCopiesFind;              // all but the home bench
    // The other five lists, whose selections are cleared after the drag starts.
    ListOf cleared[5];                 // cleared after the drag, in order
    const char* clickError;
    const char* downError;
    const char* dragError;
};

// Visitor bench: code 1. It has no validate copy and no swap fields, and a click leaves the
// selection code untouched.
const PlayerList kTeam1Roster{&PlayerDataForm::lb_Team1Roster, "1", nullptr, false, Return_VisitorRosterData,
                              false, true,
                              {&PlayerDataForm::lb_Team1Players, &PlayerDataForm::lb_Team2Players,
                               &PlayerDataForm::lb_Team2Roster, &PlayerDataForm::lb_VisPitchers,
                               &PlayerDataForm::lb_HomePitchers},
                              "[ErrQLB008F-040]", "[ErrQLB008F-041]", "[ErrQLB008F-042]"};
const PlayerList kTeam1Players{&PlayerDataForm::lb_Team1Players, "2", &PlayerDataForm::tb_Team1PlayersValidate,
                               true, Return_VisitorLineupData, true, true,
                               {&PlayerDataForm::lb_Team2Players, &PlayerDataForm::lb_Team1Roster,
                                &PlayerDataForm::lb_Team2Roster, &PlayerDataForm::lb_VisPitchers,
                                &PlayerDataForm::lb_HomePitchers},
                               "[ErrQLB008F-039]", "[ErrQLB008F-044]", "[ErrQLB008F-045]"};
const PlayerList kTeam2Players{&PlayerDataForm::lb_Team2Players, "3", &PlayerDataForm::tb_Team2PlayersValidate,
                               false, Return_HomeLineupData, true, true,
                               {&PlayerDataForm::lb_Team1Players, &PlayerDataForm::lb_Team1Roster,
                                &PlayerDataForm::lb_Team2Roster, &PlayerDataForm::lb_VisPitchers,
                                &PlayerDataForm::lb_HomePitchers},
                               "[ErrQLB008F-049]", "[ErrQLB008F-054]", "[ErrQLB008F-055]"};
// Home bench: code 4. Unlike the other three, its press does not copy the entry into
// tb_FindSelection.
const PlayerList kTeam2Roster{&PlayerDataForm::lb_Team2Roster, "4", nullptr, false, Return_HomeRosterData, false,
                              false,
                              {&PlayerDataForm::lb_Team1Players, &PlayerDataForm::lb_Team2Players,
                               &PlayerDataForm::lb_Team1Roster, &PlayerDataForm::lb_VisPitchers,
                               &PlayerDataForm::lb_HomePitchers},
                              "[ErrQLB008F-050]", "[ErrQLB008F-051]", "[ErrQLB008F-052]"};

// Until "Will pitchers be batting?" is answered a list click is refused:
// the window steps aside for the message, then comes back modally.
void refuseUntilPitchersBatAnswered(Game& g) {
    // The window hides, the message shows, and both pitcher selections are cleared. The window
    // then returns modally, and the message box is unloaded only after that modal show returns.
    auto& P = g.PlayerDataForm();
    P.hide();
    ShowCustMsgBoxERR(g, "You must first indicate if pitchers will bat.");
    Center_Forms(g, P, g.Main());
    P.lb_VisPitchers.setListIndex(-1);
    P.lb_HomePitchers.setListIndex(-1);
    P.showModal();
    g.CustMsgBoxERR().unload();
}

void listClick(Game& g, const PlayerList& r) {
    guarded(g, r.clickError, [&] {
        auto& P = g.PlayerDataForm();
        if (!pitchersBatAnswered(g)) {
            refuseUntilPitchersBatAnswered(g);
            return;
        }
        ListBox& list = P.*r.list;
        // A click with nothing selected does nothing.
        if (list.listIndex() < 0) return;
        double code = Val(P.tb_Player_LB_Selected.text());
        // A click is also ignored when another list's code is recorded, while code 0 lets any list
        // through. After a press on the home lineup writes "3", a click handled for the visitor
        // bench (code 1) returns here.
        if (code != Val(r.code) && code != 0) return;
        std::string entry = selectedText(list);
        if (r.validate) (P.*r.validate).setText(entry);
        // Only the visitor lineup records its code on click; the others record it only on a press.
        if (r.clickWritesCode) P.tb_Player_LB_Selected.setText(r.code);
        // The name part, without the extension, is what the find routine searches for.
        g.Main().tb_FindSelection.setText(namePart(entry));
        r.find(g);
    });
}

// The start of a drag: move only, the list's current entry as plain text.
std::string dragText(Game& g, const PlayerList& r) {
    std::string text;
    // If reading fails, guarded reports it and the drag carries empty text.
    guarded(g, r.dragError, [&] { text = selectedText(g.PlayerDataForm().*r.list); });
    return text;
}

void listMouseDown(Game& g, const PlayerList& r) {
    guarded(g, r.downError, [&] {
        auto& P = g.PlayerDataForm();
        ListBox& list = P.*r.list;
        // Both codes go to "0" first, so a pitcher selection no longer counts once a player list
        // is pressed.
        P.tb_Player_LB_Selected.setText("0");
        P.tb_Pitcher_LB_Selected.setText("0");
        P.tb_Player_LB_Selected.setText(r.code);
        if (r.swapFields) {
            std::string entry = selectedText(list);
            P.tb_SwapGuy.setText(namePart(entry));
            // The stored extension keeps its underscore. An entry without "_" gives "Smith" and
            // "_Smith".
            P.tb_SwapExt.setText("_" + extensionOf(entry));
        }
        std::string text = dragText(g, r);
        // Without a StartDrag handler no drag begins, but the bookkeeping around it still runs.
        if (P.StartDrag) P.StartDrag(list, text);
        if (r.pressCopiesFind) g.Main().tb_FindSelection.setText(selectedText(list));
        // The other lists are cleared in table order, after the drag text has been taken.
        for (ListOf other : r.cleared) (P.*other).setListIndex(-1);
    });
}

void pitcherMouseDown(Game& g, bool visitors, const char* error) {
    guarded(g, error, [&] {
        auto& P = g.PlayerDataForm();
        P.tb_Player_LB_Selected.setText("0");
        P.tb_Pitcher_LB_Selected.setText("0");
        // A pitcher press records 1 or 2 as the pitcher code and leaves the player code at 0. It
        // clears all four player lists and the other side's pitcher list, but not its own.
        P.tb_Pitcher_LB_Selected.setText(visitors ? "1" : "2");
        for (ListBox* l : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster,
                           visitors ? &P.lb_HomePitchers : &P.lb_VisPitchers})
            l->setListIndex(-1);
    });
}

void pitcherClick(Game& g, ListBox& list, bool visitors, const char* error) {
    guarded(g, error, [&] {
        auto& P = g.PlayerDataForm();
        // Only the visitor list writes its code on click; the home list's code comes from its
        // press.
        if (visitors) P.tb_Pitcher_LB_Selected.setText("1");
        std::string name = namePart(selectedText(list));
        auto& M = g.Main();
        M.tb_FindSelection.setText("");
        M.tb_FindSelection.setText(name);
        // While the save-game flag reads 1, the pitcher's data is not looked up.
        if (Val(P.tb_SaveGameInitiated.text()) != 1) Return_PitcherData(g);
        if (g.CustMsgBoxERR().isLoaded()) g.CustMsgBoxERR().unload();
    });
}

// Moves the selected lineup entry one place (step -1 up, +1 down) and
// selects it again, which runs the lineup's click.
void moveEntry(Game& g, ListOf lineup, int step, const char* error) {
    guarded(g, error, [&] {
        ListBox& list = g.PlayerDataForm().*lineup;
        int p = list.listIndex();
        // Nothing is selected, so there is nothing to move.
        if (p < 0) return;
        if (step < 0 && p == 0) return;
        // An entry already at the end stays put: in a list of 9, p = 8 cannot move down.
        if (step > 0 && p == list.listCount() - 1) return;
        std::string t = list.list(p);
        list.removeItem(p);
        // After the removal, inserting at p + step puts it one place over. For p = 3 moving up, it
        // lands at 2 and the former entry at 2 shifts to 3.
        list.addItem(t, p + step);
        // Selecting it again runs the lineup's click, so the moved player's line is shown.
        list.setListIndex(p + step);
    });
}

// Both bounds hold: the starting count and the current count. An empty entry that slides into
// place i after a removal is not rechecked, so it waits for the next tick.
void removeEmptyEntries(ListBox& bench) {
    int n = bench.listCount();
    for (int i = 0; i < n && i < bench.listCount(); ++i)
        if (bench.list(i).empty()) bench.removeItem(i);
}

}  // namespace

void pressListEntry(ListBox& list, int index) {
    // Whether the selection changed is taken before it is set, because the later Click depends on
    // it.
    bool changed = list.listIndex() != index;
    // Click is detached while the index changes, so setListIndex cannot run it early. It is
    // restored before MouseDown, which gets button 1 and zeros.
    auto click = std::move(list.Click);
    list.Click = nullptr;
    list.setListIndex(index);
    list.Click = std::move(click);
    if (list.MouseDown) list.MouseDown(1, 0, 0, 0);
    if (changed && list.Click) list.Click();
}

void lb_VisPitchers_MouseDown(Game& g) { pitcherMouseDown(g, true, "[ErrQLB008F-005]"); }
void lb_HomePitchers_MouseDown(Game& g) { pitcherMouseDown(g, false, "[ErrQLB008F-003]"); }
void lb_VisPitchers_Click(Game& g) {
    pitcherClick(g, g.PlayerDataForm().lb_VisPitchers, true, "[ErrQLB008F-004]");
}
void lb_HomePitchers_Click(Game& g) {
    pitcherClick(g, g.PlayerDataForm().lb_HomePitchers, false, "[ErrQLB008F-002]");
}

void lb_Team1Players_Click(Game& g) { listClick(g, kTeam1Players); }
void lb_Team1Roster_Click(Game& g) { listClick(g, kTeam1Roster); }
void lb_Team2Players_Click(Game& g) { listClick(g, kTeam2Players); }
void lb_Team2Roster_Click(Game& g) { listClick(g, kTeam2Roster); }
void lb_Team1Roster_MouseDown(Game& g) { listMouseDown(g, kTeam1Roster); }
void lb_Team1Players_MouseDown(Game& g) { listMouseDown(g, kTeam1Players); }
void lb_Team2Players_MouseDown(Game& g) { listMouseDown(g, kTeam2Players); }
void lb_Team2Roster_MouseDown(Game& g) { listMouseDown(g, kTeam2Roster); }

void cmdMoveUp_Click(Game& g) { moveEntry(g, &PlayerDataForm::lb_Team1Players, -1, "[ErrQLB008F-048]"); }
void cmdMoveDown_Click(Game& g) { moveEntry(g, &PlayerDataForm::lb_Team1Players, +1, "[ErrQLB008F-047]"); }
void cmdMoveUp2_Click(Game& g) { moveEntry(g, &PlayerDataForm::lb_Team2Players, -1, "[ErrQLB008F-058]"); }
void cmdMoveDown2_Click(Game& g) { moveEntry(g, &PlayerDataForm::lb_Team2Players, +1, "[ErrQLB008F-057]"); }

// Each tick drops empty entries from both benches.
void PlayerDataForm_Timer1_Timer(Game& g) {
    guarded(g, "[ErrQLB008F-087]", [&] {
        removeEmptyEntries(g.PlayerDataForm().lb_Team1Roster);
        removeEmptyEntries(g.PlayerDataForm().lb_Team2Roster);
    });
}

void RemoveDuplicates(ListBox& list) {
    try {
        // With fewer than two entries there cannot be a repeat.
        if (list.listCount() < 2) return;
        std::vector<std::string> kept;
        std::set<std::string> keys;  // letter case ignored, as the keyed collection does
        // The first spelling seen is kept: of "SMITH_C" then "smith_c", only "SMITH_C" stays.
        for (const std::string& entry : list.items()) {
            if (keys.insert(lowerCase(entry)).second) kept.push_back(entry);
        }
        // The list is rebuilt from the kept entries in their original order.
        list.clear();
        for (std::string& entry : kept) list.addItem(std::move(entry));
    } catch (const RuntimeError&) {
        // Reports nothing: the lists stay as far as they got.
    }
}

void DoUpdate(Game& g) {
    guarded(g, "[ErrQLB008F-093]", [&] {
        // At-bat 2 hands back the visitors' defence and 1 the home side's; any other value skips
        // both. The batting order is handed back in every case.
        double atBat = Val(g.Main().tb_AtBat.text());
        if (atBat == 2) Visitor_Defense(g);
        if (atBat == 1) Home_Defense(g);
        LineupAtBat(g);
    });
}

}  // namespace qlb
