// Closing the editor: the lineup checks and the hand-back to the main window.
#include <algorithm>
#include <cctype>
#include <set>

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"
#include "ui/Dialogs.h"

namespace qlb {

void Label5_Click(Game& g) {
    guarded(g, "[ErrQLB008F-037]", [&] {
        auto& P = g.PlayerDataForm();
        auto& M = g.Main();
        if (P.lb_Team1Players.listCount() != 9) {
            P.lb_Team1Roster.setListIndex(-1);
            ShowCustMsgBoxERR(g, "Visitor lineup does not have 9 players");
            Center_Forms(g, g.CustMsgBoxERR(), M);
            return;
        }
        if (P.lb_Team2Players.listCount() != 9) {
            P.lb_Team2Roster.setListIndex(-1);
            ShowCustMsgBoxERR(g, "Home lineup does not have 9 players");
            Center_Forms(g, g.CustMsgBoxERR(), M);
            return;
        }
        if (P.lbl_HomePitcher.caption().empty() || P.lbl_VisPitcher.caption().empty()) {
            P.hide();
            ShowCustMsgBoxERR(g, "You must select 2 pitchers");
            Center_Forms(g, g.CustMsgBoxERR(), M);
            P.showModal();
            return;
        }
        M.cmd_GO.setEnabled(true);
        P.hide();
        DoUpdate(g);
    });
}

void DetectVisitorDupes(Game& g) {
    guarded(g, "[ErrQLB008F-031]", [&] {
        auto& P = g.PlayerDataForm();
        auto& lineup = P.lb_Team1Players;
        std::set<std::string> positions;  // letter case ignored
        for (int i = 0; i < lineup.listCount(); ++i) {
            const std::string entry = lineup.list(i);
            if (entry.find('_') == std::string::npos) continue;
            std::string key = extensionOf(entry);
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (positions.insert(key).second) continue;
            ShowCustMsgBoxERR(g, "Duplicate player position detected.");
            Center_Forms(g, g.CustMsgBoxERR(), g.Main());
            P.lb_Team1Roster.addItem(entry);
            lineup.removeItem(i);
            return;
        }
    });
}

}  // namespace qlb
