// Drops on the position labels of the diamond. One rule for all nine
// positions: a bench player takes the position's lineup slot (a substitution,
// with a pinch runner during a game), a lineup player swaps positions with
// the one who holds it. The members differ only in the table below.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "forms/LetterCase.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"

namespace qlb {
namespace {

struct Position {
    const char* code;   // the label's caption, written after "_"
    const char* error;
    bool benchDedup;    // the bench is cleared of repeats after a player joins it
    bool handBack;      // the lineups are handed back to the main window at once
    bool designatedHitter;
};

const Position kC{"C", "[ErrQLB008F-007]", true, true, false};
const Position k1B{"1B", "[ErrQLB008F-008]", false, false, false};
const Position k2B{"2B", "[ErrQLB008F-009]", false, false, false};
const Position k3B{"3B", "[ErrQLB008F-010]", false, false, false};
const Position kSS{"SS", "[ErrQLB008F-012]", false, false, false};
const Position kLF{"LF", "[ErrQLB008F-013]", false, false, false};
const Position kCF{"CF", "[ErrQLB008F-014]", false, false, false};
const Position kRF{"RF", "[ErrQLB008F-015]", false, false, false};
const Position kDH{"DH", "[ErrQLB008F-088]", true, false, true};

// The team of a drag, by its source code: 1 visitor bench, 2 visitor
// lineup, 3 home lineup, 4 home bench.
struct Team {
    ListBox& lineup;
    ListBox& bench;
    double battingSide;
};

// The lineup slot a bench player takes: the first entry holding the
// position; -1 when there is none or an entry with extension "P" comes first.
int findSlot(const ListBox& lineup, const std::string& code) {
    for (int i = 0; i < lineup.listCount(); ++i) {
        std::string ext = extensionOf(lineup.list(i));
        if (ext == "P") return -1;
        if (ext == code) return i;
    }
    return -1;
}

bool holdsPitcherEntry(const ListBox& lineup) {
    for (const std::string& e : lineup.items())
        if (extensionOf(e) == "P") return true;
    return false;
}

// Letter case aside, as the lists tell their entries apart: a newcomer
// whose name differs from a lineup player's only in case would be taken for
// him by the next swap, and the lineup left short of nine.
bool standsIn(const ListBox& lineup, const std::string& name) {
    for (const std::string& e : lineup.items())
        if (sameIgnoringCase(namePart(e), name)) return true;
    return false;
}

// A displaced player on base for the team at bat is replaced there by the
// newcomer, once between two "Next Up..." clicks.
void pinchRunner(Game& g, std::string displaced, const std::string& newcomer) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    struct Base {
        Label& runner;
        int entry;  // in the runner list
    };
    for (Base b : {Base{M.lbl_1Brunner, 3}, Base{M.lbl_2Brunner, 2}, Base{M.lbl_3Brunner, 1}}) {
        const std::string& on = b.runner.caption();
        if (on != "." && on == displaced && Val(P.tb_ChangeRunner.text()) != 1) {
            M.lb_BaseRunner.setList(b.entry, newcomer);
            b.runner.setCaption(newcomer);
            P.tb_ChangeRunner.setText("1");
            displaced.clear();
        }
    }
}

void benchSubstitution(Game& g, const Position& pos, Team team, int slot, const std::string& newcomer) {
    auto& P = g.PlayerDataForm();
    std::string target = team.lineup.list(slot);
    // Before a game the displaced player goes back to the bench; during one
    // he has left the game.
    if (gameFlag(g) != 1) {
        team.bench.addItem(target);
        if (pos.benchDedup) RemoveDuplicates(team.bench);
    }
    if (Val(g.Main().tb_AtBat.text()) == team.battingSide) pinchRunner(g, namePart(target), newcomer);
    team.lineup.setList(slot, newcomer + "_" + pos.code);
    RemoveDuplicates(team.lineup);
    P.tb_dropped.setText("");
    if (pos.handBack) DoUpdate(g);
}

// The holder of the position takes the dragged player's former position;
// both keep their batting places.
void lineupSwap(Game& g, const Position& pos, ListBox& lineup, const std::string& dragged,
                const std::string& newcomer) {
    auto& P = g.PlayerDataForm();
    for (int i = 0; i < lineup.listCount(); ++i) {
        std::string entry = lineup.list(i);
        if (extensionOf(entry) != pos.code) continue;
        P.tb_SwapGuy.setText(namePart(entry));
        lineup.setList(i, P.tb_SwapGuy.text() + P.tb_SwapExt.text());
        RemoveDuplicates(lineup);
    }
    for (int i = 0; i < lineup.listCount(); ++i)
        if (lineup.list(i) == dragged) lineup.setList(i, newcomer + "_" + pos.code);
    if (pos.handBack) DoUpdate(g);
}

void positionDrop(Game& g, const Position& pos, const std::string& dragged) {
    guarded(g, pos.error, [&] {
        auto& P = g.PlayerDataForm();
        double source = Val(P.tb_Player_LB_Selected.text());
        double flag = gameFlag(g);
        bool fromLineup = source == 2 || source == 3;
        // No lineup player moves to designated hitter during a game.
        if (pos.designatedHitter && fromLineup && flag == 1) return;
        if (dragged.empty()) return;
        if (namePart(dragged).empty()) return;  // a nameless entry never enters a lineup
        P.tb_dropped.setText(dragged);
        P.tb_ExtDropped.setText("_" + extensionOf(dragged));
        const std::string ext = P.tb_ExtDropped.text();
        if (pos.designatedHitter) {
            // With pitchers batting only a pitcher's batting entry may be the
            // DH; without, never one.
            if (P.Option1.value() && ext != "_Pi") return;
            if (P.Option2.value() && ext == "_Pi") return;
            if (flag != 0 && ext == "_DH") return;
        } else if (flag != 0 && fromLineup && ext == "_DH") {
            return;  // a lineup's DH takes no fielding position once a game is set up
        }
        if (source < 1 || source > 4) return;  // a pitcher list: nothing to place
        bool visitors = source <= 2;
        Team team{visitors ? P.lb_Team1Players : P.lb_Team2Players, visitors ? P.lb_Team1Roster : P.lb_Team2Roster,
                  visitors ? 1.0 : 2.0};
        bool fromBench = !fromLineup;

        // Every refusal is decided before the dragged player leaves his bench,
        // so a refused drop never loses him.
        int slot = fromBench ? findSlot(team.lineup, pos.code) : -1;
        if (fromBench && slot < 0) return;
        if (fromLineup && holdsPitcherEntry(team.lineup)) return;
        // A player stands in a lineup at most once.
        if (fromBench && standsIn(team.lineup, namePart(dragged))) return;
        // While pitchers bat the DH slot is the pitcher's turn at bat: it
        // follows the mound, so no lineup player moves into or out of it.
        if (fromLineup && P.Option1.value() && (pos.designatedHitter || extensionOf(dragged) == "DH")) return;

        if (selectedText(team.lineup) != dragged) team.bench.removeItem(team.bench.listIndex());
        std::string newcomer = namePart(dragged);
        P.tb_dropped.setText(newcomer);
        if (fromBench)
            benchSubstitution(g, pos, team, slot, newcomer);
        else
            lineupSwap(g, pos, team.lineup, dragged, newcomer);
    });
}

}  // namespace

void lbl_C_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kC, data); }
void lbl_1B_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, k1B, data); }
void lbl_2B_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, k2B, data); }
void lbl_3B_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, k3B, data); }
void lbl_SS_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kSS, data); }
void lbl_LF_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kLF, data); }
void lbl_CF_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kCF, data); }
void lbl_RF_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kRF, data); }
void lbl_DH_OLEDragDrop(Game& g, const std::string& data) { positionDrop(g, kDH, data); }

}  // namespace qlb
