// "Will pitchers be batting?": answering locks the question, clears the
// pitchers' own batting entries off the benches when a lineup has a DH, and
// opens the six player lists.
#include "core/Game.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"

namespace qlb {
namespace {

bool isPitcherBattingEntry(const std::string& entry) {
    return entry.size() >= 3 && entry.compare(entry.size() - 3, 3, "_Pi") == 0;
}

void removePitcherBattingEntries(ListBox& bench) {
    int i = 0;
    while (i < bench.listCount()) {
        if (isPitcherBattingEntry(bench.list(i)))
            bench.removeItem(i);
        else
            ++i;
    }
}

void answer(Game& g, const char* error) {
    guarded(g, error, [&] {
        auto& P = g.PlayerDataForm();
        P.Frame2.setEnabled(false);
        for (ListBox* lineup : {&P.lb_Team1Players, &P.lb_Team2Players})
            for (int i = 0; i < lineup->listCount(); ++i)
                if (extensionOf(lineup->list(i)) == "DH") RemoveAllPitcherBattingNames(g);
        if (g.CustMsgBoxERR().isLoaded()) g.CustMsgBoxERR().unload();
        for (ListBox* l : {&P.lb_VisPitchers, &P.lb_HomePitchers, &P.lb_Team1Roster, &P.lb_Team1Players,
                           &P.lb_Team2Roster, &P.lb_Team2Players})
            l->setEnabled(true);
    });
}

}  // namespace

void Option1_Click(Game& g) { answer(g, "[ErrQLB008F-094]"); }
void Option2_Click(Game& g) { answer(g, "[ErrQLB008F-095]"); }

void RemoveAllPitcherBattingNames(Game& g) {
    guarded(g, "[ErrQLB008F-062]", [&] {
        auto& P = g.PlayerDataForm();
        if (gameFlag(g) == 0) removePitcherBattingEntries(P.lb_Team1Roster);
        if (gameFlag(g) == 0) removePitcherBattingEntries(P.lb_Team2Roster);
    });
}

}  // namespace qlb
