// "Will pitchers be batting?": answering locks the question, clears the
// pitchers' own batting entries off the benches when a lineup has a DH, and
// opens the six player lists. The window also carries operations that keep
// those batting entries in step with the current pitchers; nothing starts
// them.
#include <optional>
#include <tuple>

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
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

// The fielding side's lineup, bench and current pitcher by the batting side:
// 2 the visitors field, 1 the home team; none for any other value.
struct FieldingSide {
    ListBox& lineup;
    ListBox& bench;
    Label& pitcher;
};

std::optional<FieldingSide> fieldingSide(Game& g) {
    auto& P = g.PlayerDataForm();
    const double atBat = Val(g.Main().tb_AtBat.text());
    if (atBat == 2) return FieldingSide{P.lb_Team1Players, P.lb_Team1Roster, P.lbl_VisPitcher};
    if (atBat == 1) return FieldingSide{P.lb_Team2Players, P.lb_Team2Roster, P.lbl_HomePitcher};
    return std::nullopt;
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

void Insert_InitialPitcherBatting(Game& g) {
    guarded(g, "[ErrQLB008F-063]", [&] {
        auto& P = g.PlayerDataForm();
        for (auto [bench, lineup, pitcher] : {std::tuple{&P.lb_Team1Roster, &P.lb_Team1Players, &P.lbl_VisPitcher},
                                              std::tuple{&P.lb_Team2Roster, &P.lb_Team2Players, &P.lbl_HomePitcher}}) {
            int i = 0;
            while (i < bench->listCount()) {
                if (bench->list(i) == pitcher->caption() + "_Pi") {
                    lineup->addItem(bench->list(i));
                    bench->removeItem(i);
                } else {
                    ++i;
                }
            }
        }
    });
}

void RemoveOldPitcherBatting(Game& g) {
    guarded(g, "[ErrQLB008F-064]", [&] {
        auto side = fieldingSide(g);
        if (!side) return;
        for (int i = 0; i < side->lineup.listCount(); ++i) {
            if (!isPitcherBattingEntry(side->lineup.list(i))) continue;
            side->lineup.setListIndex(i);
            side->lineup.setList(i, side->pitcher.caption() + "_Pi");
            RemoveOldPitcherFromRoster(g);
            return;
        }
    });
}

void RemoveOldPitcherFromRoster(Game& g) {
    guarded(g, "[ErrQLB008F-065]", [&] {
        auto side = fieldingSide(g);
        if (!side) return;
        for (int i = 0; i < side->bench.listCount(); ++i)
            if (side->bench.list(i) == side->pitcher.caption() + "_Pi") {
                side->bench.removeItem(i);
                return;
            }
    });
}

}  // namespace qlb
