// "Save Game": writes the game in progress into a saved game file.
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/AtomicFile.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"
#include "savegame/GameFile.h"
#include "savegame/SavedGameInternal.h"
#include "savegame/Savegame.h"

namespace qlb {
namespace {

bool windowShown(Game& g, const char* name) {
    for (Form* f : g.forms())
        if (f->name() == name) return f->isShown();
    return false;
}

int nonEmptyItems(const ListBox& list) {
    int n = 0;
    for (const std::string& item : list.items())
        if (!item.empty()) ++n;
    return n;
}

// Every run of line breaks reduced to one: a blank line never comes back.
std::string withoutBlankLines(std::string text) {
    while (text.find("\r\n\r\n") != std::string::npos) {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            if (text.compare(i, 4, "\r\n\r\n") == 0) {
                out += "\r\n";
                i += 4;
            } else {
                out += text[i++];
            }
        }
        text = std::move(out);
    }
    return text;
}

// Whether the load takes every count of the scoreboard again: a game past
// what the scoreboard shows is not saved, rather than saved and refused.
bool scoreboardShowsItsCounts(Main& M) {
    for (const Label* count : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit,
                               &M.lbl_VisitorErrors, &M.lbl_HomeErrors}) {
        try {
            if (!ShowsOnTheScoreboard(strictNumber(count->caption()))) return false;
        } catch (const RuntimeError&) {
            return false;
        }
    }
    return true;
}

// Lines of a text: its line breaks, and one more for a last line that has
// none behind it.
int lineCount(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    if (!text.empty() && (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)) ++n;
    return n;
}

}  // namespace

void mnu_SaveGame_Click(Game& g) {
    guarded(g, "[ErrQLB001F-166]", [&] {
        auto& M = g.Main();
        if (M.lbl_GameOver.visible()) return;
        if (Val(M.tb_GameInProgress.text()) != 1) return;
        // A game saved in mid-play would load stalled, that play lost.
        if (PlayUnderWay(g)) {
            g.platform().messageBox("A play is under way. Save the game after the play.", mb::Exclamation,
                                    "Save Game");
            return;
        }
        // The bunt dialog, open beside the game, does not stop a save: the
        // game loads with it closed, as no window is shown by a load.
        for (const char* name :
             {"DiscardGameForm", "frmAbout", "OptionsForm", "PlayerDataForm", "StatsForm", "StealForm"})
            if (windowShown(g, name)) return;
        SaveSettings(g);
    });
}

void SaveSettings(Game& g) {
    guarded(g, "[ErrQLB001F-167]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        auto& S = g.StatsForm();
        if (Val(M.lbl_SaveGame.caption()) == 1) {
            g.platform().messageBox("Cannot save exact state of interface back-to-back; something must change.",
                                    mb::Exclamation, "Do something");
            return;
        }
        if (!scoreboardShowsItsCounts(M)) {
            g.platform().messageBox("The scoreboard shows runs, hits and errors up to 999. A game past 999 cannot "
                                    "be saved.",
                                    mb::Exclamation, "Save Game");
            return;
        }
        // The park is named on one line: a game saved under a name that
        // line cannot give back would load without its park.
        const std::string& park = P.lbl_BallparkPathPart2.caption();
        if (!GameFile::readsBack(park)) {
            g.platform().messageBox("The ballpark's name, " + controlsShown(park) +
                                        ", holds a line break that a saved game cannot give back: the game would "
                                        "load without its park, and it is not saved. Save the ballpark layout under "
                                        "a name without it, then save the game.",
                                    mb::Exclamation, "Save Game");
            return;
        }
        // Every count line must equal the lines written for its block, or
        // each later value would be read back into the wrong field.
        M.tb_lb_IP_Home_count.setText(numberText(M.lb_IP_Home.listCount()));
        M.tb_lb_IP_Visitor_count.setText(numberText(M.lb_IP_Visitor.listCount()));
        M.tb_lb_IP_Home_ALL_count.setText(numberText(M.lb_IP_Home_ALL.listCount()));
        M.tb_lb_IP_Visitor_ALL_count.setText(numberText(M.lb_IP_Visitor_ALL.listCount()));
        M.tb_PitcherOwnedRunner.setText(numberText(M.lb_PitcherOwnedRunner.listCount()));
        P.tb_Roster1ListCount.setText(numberText(nonEmptyItems(P.lb_Team1Roster)));
        P.tb_Roster2ListCount.setText(numberText(nonEmptyItems(P.lb_Team2Roster)));
        P.tb_VisPitchersCount.setText(numberText(nonEmptyItems(P.lb_VisPitchers)));
        P.tb_HomePitchersCount.setText(numberText(nonEmptyItems(P.lb_HomePitchers)));
        // The pitcher lists' clicks skip their look-up while a save reads them.
        P.tb_SaveGameInitiated.setText("1");
        S.lbl_grd_VisStats_count.setCaption(numberText(S.grd_VisStats.rows()));
        S.lbl_grd_HomeStats_count.setCaption(numberText(S.grd_HomeStats.rows()));
        const std::string ticker = withoutBlankLines(M.lb_ResultsTicker.text());
        M.lbl_ResultsTicker_linecount.setCaption(numberText(lineCount(ticker)));

        FileDialogRequest request;
        request.initialDir = g.platform().programFolder() / "gamedata";
        request.filter = "QLB (*.qlb)|*.qlb";
        request.defaultExt = "qlb";
        request.flags = 8194;  // ask before creating a file and before replacing one
        request.fileName = M.CommonDialog3_FileName;
        auto file = g.platform().saveFile(request);
        if (!file) return;  // a cancel saves nothing, quietly
        M.CommonDialog3_FileName = file->string();

        GameFile out;
        WalkSavedGame(g, out);
        if (M.lb_ResultsTicker.text() != ticker) M.lb_ResultsTicker.setText(ticker);
        out.putRaw(ticker + "\r\n");
        // Written whole beside the game saved before, then put in its place:
        // a save that fails or is cut off never costs the earlier game.
        writeFileAtomically(*file, out.text());

        g.platform().messageBox("Game has been saved", mb::Information | mb::SystemModal, "Game Saved");
        M.lbl_SaveGame.setCaption("1");
    });
}

}  // namespace qlb
