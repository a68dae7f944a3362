// Closing the editor: the lineup checks and the hand-back to the main window.
#include <algorithm>
#include <set>

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "forms/LetterCase.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"
#include "lineup/SetUp.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

// The last n bytes, or the whole string when it is shorter: lastChars("Smith_C", 3) is "h_C".
std::string lastChars(const std::string& s, size_t n) { return s.substr(s.size() - std::min(n, s.size())); }

// The first repeat of a position in a lineup (letter case ignored) goes to
// the end of the bench after the message; only the first is handled.
void detectDupes(Game& g, ListBox& lineup, ListBox& bench) {
    // Keys are lower-cased extensions, and entries without "_" are skipped. "Jones_SS" then
    // "Brown_ss" share the key "ss", so Brown is the repeat.
    std::set<std::string> positions;
    for (int i = 0; i < lineup.listCount(); ++i) {
        const std::string entry = lineup.list(i);
        if (entry.find('_') == std::string::npos) continue;
        if (positions.insert(lowerCase(extensionOf(entry))).second) continue;
        ShowCustMsgBoxERR(g, "Duplicate player position detected.");
        Center_Forms(g, g.CustMsgBoxERR(), g.Main());
        // The entry is added to the bench before it leaves the lineup, so it is never in neither
        // list. Only this first repeat is moved.
        bench.addItem(entry);
        lineup.removeItem(i);
        return;
    }
}

}  // namespace

// The checks run in order and stop at the first failure: no teams, visitor count, home count, both
// pitchers. Only when all of them pass is GO enabled and the lineups handed back.
void Label5_Click(Game& g) {
    guarded(g, "[ErrQLB008F-037]", [&] {
        auto& P = g.PlayerDataForm();
        auto& M = g.Main();
        // Without teams there is nothing to check or hand back, and no check
        // could ever pass: the window just closes.
        if (setUpStage(g) == SetUpStage::NoTeams) {
            M.cmd_GO.setEnabled(true);
            P.hide();
            return;
        }
        if (P.lb_Team1Players.listCount() != 9) {
            // The matching bench loses its selection before the message appears; the window stays
            // open for correction.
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
        // Either pitcher label being empty fails. The window steps aside for the message, then
        // comes back modally.
        if (P.lbl_HomePitcher.caption().empty() || P.lbl_VisPitcher.caption().empty()) {
            P.hide();
            ShowCustMsgBoxERR(g, "You must select 2 pitchers");
            Center_Forms(g, g.CustMsgBoxERR(), M);
            P.showModal();
            return;
        }
        // GO is enabled and the window hidden before DoUpdate hands the lineups back to the game.
        M.cmd_GO.setEnabled(true);
        P.hide();
        DoUpdate(g);
    });
}

void DetectVisitorDupes(Game& g) {
    guarded(g, "[ErrQLB008F-031]", [&] {
        auto& P = g.PlayerDataForm();
        detectDupes(g, P.lb_Team1Players, P.lb_Team1Roster);
    });
}

void DetectHomeDupes(Game& g) {
    guarded(g, "[ErrQLB008F-032]", [&] {
        auto& P = g.PlayerDataForm();
        detectDupes(g, P.lb_Team2Players, P.lb_Team2Roster);
    });
}

// Comparison is exact and case-sensitive: "Smith_SS" and "Smith_C" pass, "Smith_ss" fails. A
// two-character suffix passes only as "_C".
bool ValidPosition(const std::string& entry) {
    static const std::set<std::string> kThreeChar = {"_1B", "_2B", "_3B", "_SS", "_LF", "_CF", "_RF", "_DH", "_Pi"};
    return kThreeChar.count(lastChars(entry, 3)) > 0 || lastChars(entry, 2) == "_C";
}

void PlayerDataForm_Command3_Click(Game& g) {
    guarded(g, "[ErrQLB008F-030]", [&] {
        auto& P = g.PlayerDataForm();
        const std::string rule =
            "\r\n\r\nUpper case only. Valid position extensions are _P, _C, _1B, _2B, _3B, _SS, _LF, _CF, _RF, _DH, _Pi";
        const struct {
            ListBox& lineup;
            TextBox& validate;
            const char* text;
        } lineups[] = {
            {P.lb_Team2Players, P.tb_Team2PlayersValidate,
             "One or more Home LINEUP players have invalid player position extension---fix these the in master data "
             "file(s), then reload teams."},
            {P.lb_Team1Players, P.tb_Team1PlayersValidate,
             "One or more Visitor LINEUP players have invalid player position extension---fix these in the master "
             "data file(s), then reload teams."},
        };
        // The home lineup is checked before the visitors. The first bad entry shows one message
        // and ends both loops, leaving that entry selected.
        for (const auto& l : lineups)
            for (int i = 0; i < l.lineup.listCount(); ++i) {
                // Selecting runs the list's click handling, which copies the
                // entry into the field the test reads.
                l.lineup.setListIndex(i);
                // The test reads the validate field that the click filled, not the list entry
                // itself.
                if (!ValidPosition(l.validate.text())) {
                    g.platform().messageBox(l.text + rule, mb::Exclamation, "Invalid position extension");
                    return;
                }
            }
    });
}

}  // namespace qlb
