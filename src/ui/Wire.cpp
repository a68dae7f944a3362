/*
 * Assigns handlers to the main window, the three message boxes and the options window, then passes
 * the remaining wiring to the label-button, options and window-close parts. Every handler is a
 * lambda that captures the game by reference, so the game must outlive any event these windows
 * raise. Most handler bodies run under guarded with their own error code.
 */
#include "ui/Wire.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "ui/Closing.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"
#include "ui/Options.h"
#include "ui/Startup.h"
#include "ui/TestBench.h"

namespace qlb {

void tmr_MainMove_Timer(Game& g) {
    guarded(g, "[ErrQLB001F-217]", [&] {
        auto& M = g.Main();
        // The player data window takes the main window's top-left corner, then Center_Forms is
        // called with the main window as both arguments.
        g.PlayerDataForm().setTop(M.top());
        g.PlayerDataForm().setLeft(M.left());
        Center_Forms(g, M, M);
    });
}

void wireShell(Game& g) {
    auto& M = g.Main();
    M.Form_Load = [&g] { Main_Form_Load(g); };
    // This handler ignores its argument, so a close is never cancelled here.
    M.Form_QueryUnload = [](int&) {};
    M.Form_Unload = [&g](int& cancel) { Main_Form_Unload(g, cancel); };
    M.mnu_Exit.Click = [&g] { mnu_Exit_Click(g); };
    M.Command3.Click = [&g] { Command3_Click(g); };
    M.cmd_G_out.Click = [&g] { cmd_G_out_Click(g); };
    M.Command7.Click = [&g] { Command7_Click(g); };
    M.cmd_Compute.Click = [&g] { cmd_Compute_Click(g); };
    M.tmr_MainMove.Tick = [&g] { tmr_MainMove_Timer(g); };

    // Closing a box unloads it; the next reference makes a fresh one.
    g.CustMsgBox().Label2.Click = [&g] {
        guarded(g, "[ErrQLB013F-002]", [&] { g.CustMsgBox().unload(); });
    };
    g.CustMsgBoxERR().Label2.Click = [&g] {
        guarded(g, "[ErrQLB015F-002]", [&] { g.CustMsgBoxERR().unload(); });
    };
    g.CustMsgBoxBinary().lbl_Yes.Click = [&g] {
        guarded(g, "[ErrQLB014F-005]", [&] {
            // The Yes label is painted white before its box unloads.
            g.CustMsgBoxBinary().lbl_Yes.setBackColor(colours::White);
            g.CustMsgBoxBinary().unload();
        });
    };
    g.CustMsgBoxBinary().lbl_No.Click = [&g] {
        guarded(g, "[ErrQLB014F-002]", [&] {
            // The box unloads before the game-in-progress flag is cleared to "0" and the player
            // data window opens modally.
            g.CustMsgBoxBinary().unload();
            g.Main().tb_GameInProgress.setText("0");
            g.PlayerDataForm().showModal();
        });
    };

    g.OptionsForm().Form_Load = [&g] {
        guarded(g, "[ErrQLB006F-010]", [&] {
            // Loading the options window refreshes its resolution text through ScreenResolution,
            // which also sizes the main window again and may show the warning again.
            ScreenResolution(g);
            Center_Forms(g, g.Main(), g.OptionsForm());
        });
    };
    g.OptionsForm().Label1.Click = [&g] {
        guarded(g, "[ErrQLB006F-012]", [&] {
            g.OptionsForm().hide();
            // Hiding the options window enables cmd_GO.
            g.Main().cmd_GO.setEnabled(true);
        });
    };

    wireShellLabelButtons(g);
    wireOptions(g);
    wireWindowCloses(g);
}

}  // namespace qlb
