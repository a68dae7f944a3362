// Closing a window from outside the game: the title bar's close, Alt+F4,
// Escape. The game's windows hold the game itself (the team data store,
// the box score), so the window system never unloads one: each window runs
// the close it has on its own face, with that control's checks, or ignores
// the request.
#include "ui/Closing.h"

#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "core/frmAbout.h"

namespace qlb {
namespace {

struct WindowClose {
    Form& window;
    Control& closeControl;  // the window's own close: close box, EXIT, NO, OK
    bool onEscape;          // Escape presses it too
};

}  // namespace

void wireWindowCloses(Game& g) {
    // Closing the main window ends the program, as its unload specifies.
    g.Main().CloseRequest = [&g] { g.Main().unload(); };
    // The player data window goes through its close box and its lineup
    // checks; while the game disables the window it takes no close either.
    auto& P = g.PlayerDataForm();
    P.CloseRequest = [&P] {
        if (P.windowEnabled) pressButton(&P.Label5);
    };

    const WindowClose closes[] = {
        {g.StatsForm(), g.StatsForm().Label1, true},
        {g.OptionsForm(), g.OptionsForm().Label1, true},
        {g.LoadTeamsForm(), g.LoadTeamsForm().Label1, true},
        {g.DiscardGameForm(), g.DiscardGameForm().lbl_No, true},
        {g.StealForm(), g.StealForm().lbl_DontSteal, true},
        {g.BBForm(), g.BBForm().lbl_BailOut, true},
        {g.HitNRun(), g.HitNRun().lbl_BailOut, true},
        {g.Bunt(), g.Bunt().lbl_BailOut, true},
        {g.SqueezeBunt(), g.SqueezeBunt().lbl_BailOut, true},
        {g.CustMsgBoxStretch(), g.CustMsgBoxStretch().lbl_No, true},
        {g.CustMsgBoxStretch2B(), g.CustMsgBoxStretch2B().lbl_No, true},
        {g.CustMsgBoxStretch3B(), g.CustMsgBoxStretch3B().lbl_No, true},
        // The message boxes take no keys: nothing on them can have the focus.
        {g.CustMsgBox(), g.CustMsgBox().Label2, false},
        {g.CustMsgBoxERR(), g.CustMsgBoxERR().Label2, false},
        {g.frmAbout(), g.frmAbout().cmdOK, false},  // its cancel button is OK from design
    };
    for (const WindowClose& c : closes) {
        Control* control = &c.closeControl;
        c.window.CloseRequest = [control] { pressButton(control); };
        if (c.onEscape) c.window.cancelButton = control;
    }
    // The YES/NO box is never shown; neither answer is a plain close (NO
    // reopens the lineup editor), so a request to close it is ignored.
}

}  // namespace qlb
