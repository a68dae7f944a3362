#include "ui/Menus.h"

#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "core/frmAbout.h"
#include "field/Field.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "lineup/SetUp.h"
#include "savegame/Savegame.h"
#include "stats/Stats.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

// A window by name: the discard and steal windows belong to other parts of
// the game and may not be built yet.
Form* window(Game& g, const char* name) {
    for (Form* f : g.forms())
        if (f->name() == name) return f;
    return nullptr;
}

bool shown(Game& g, const char* name) {
    Form* f = window(g, name);
    return f && f->isShown();
}

void openModal(Game& g, const char* name) {
    if (Form* f = window(g, name)) {
        f->load();
        f->showModal();
    }
}

void lineupsRosters(Game& g) {
    auto& P = g.PlayerDataForm();
    auto& M = g.Main();
    // No teams handed over to the editor: there is nothing to edit.
    if (setUpStage(g) == SetUpStage::NoTeams) {
        P.hide();
        return;
    }
    if (M.lbl_GameOver.visible() || P.lb_Team1Players.listCount() == 0) return;
    if (P.lb_Team2Players.listCount() == 0) return;
    if (P.isShown()) {
        P.hide();
        return;
    }
    // Not while a play could disable the window under the user.
    if (!PlayerDataMayShow(g)) return;
    P.show();
    for (ListBox* l : {&P.lb_Team1Roster, &P.lb_Team1Players, &P.lb_Team2Roster, &P.lb_Team2Players})
        l->setListIndex(-1);
}

void fieldOptions(Game& g) {
    auto& O = g.OptionsForm();
    if (O.isShown()) {
        O.hide();
        return;
    }
    O.showModal();
    Center_Forms(g, g.Main(), g.Main());
}

}  // namespace

void cmd_GO_Click(Game& g) {
    // The choice is made: the selector hands the keyboard back to the main
    // window, so that a key typed later, during a play, picks no option.
    auto& M = g.Main();
    if (M.activeControl() == &M.cmb_SelectOption) M.setActiveControl(nullptr);
    guarded(g, "[ErrQLB001F-011]", [&] {
        if (M.lbl_Command1.enabled()) return;  // a plate appearance is under way
        // The choice is read afresh for every test: an action may change it.
        auto chosen = [&](const char* option) { return M.cmb_SelectOption.text() == option; };
        auto editorShown = [&] { return g.PlayerDataForm().isShown(); };
        if (chosen("Load ballpark photo")) NewPark(g);
        if (chosen("Load ballpark layout")) ExistingLayout(g);
        if (chosen("Lineups/Rosters")) lineupsRosters(g);
        if (chosen("Discard Game") && !editorShown()) openModal(g, "DiscardGameForm");
        if (chosen("Statistics") && !editorShown()) ShowStatistics(g);
        if (chosen("Field Options") && !editorShown()) fieldOptions(g);
    });
}

void mnu_LoadTeams_Click(Game& g) {
    guarded(g, "[ErrQLB001F-148]", [&] {
        auto& M = g.Main();
        if (Val(M.tb_GameInProgress.text()) == 1 || M.lbl_GameOver.visible()) {
            ShowCustMsgBoxERR(g, "You must first complete the 'Discard Game' process via the drop-down menu; then "
                                 "load a game.");
            return;
        }
        g.LoadTeamsForm().load();
        g.LoadTeamsForm().showModal();
    });
}

void mnu_About_Click(Game& g) {
    guarded(g, "[ErrQLB001F-146]", [&] {
        if (g.PlayerDataForm().isShown() || g.OptionsForm().isShown() || g.StatsForm().isShown() ||
            shown(g, "StealForm") || shown(g, "DiscardGameForm"))
            return;
        g.frmAbout().load();
        g.frmAbout().showModal();
    });
}

void mnuHelp_Click(Game& g) {
    guarded(g, "[ErrQLB001F-172]", [&] {
        g.platform().openDocument((g.platform().programFolder() / "HELP.htm").string());
    });
}

void wireMenus(Game& g) {
    auto& M = g.Main();
    M.cmd_GO.Click = [&g] { cmd_GO_Click(g); };
    M.mnu_LoadTeams.Click = [&g] { mnu_LoadTeams_Click(g); };
    M.mnuHelp.Click = [&g] { mnuHelp_Click(g); };
    M.mnu_About.Click = [&g] { mnu_About_Click(g); };
    M.mnu_SaveGame.Click = [&g] { mnu_SaveGame_Click(g); };
    M.mnu_LoadGame.Click = [&g] { mnu_LoadGame_Click(g); };
}

}  // namespace qlb
