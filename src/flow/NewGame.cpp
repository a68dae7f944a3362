// The new-game reset: back to a fresh start with no teams and no game.
#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "ui/Dialogs.h"

namespace qlb {

// Every window goes back whole to what start-up left it in, its timers
// too, rather than field by field: nothing a game wrote anywhere, named or
// not, outlives it. What the user chose for the program stays: the options
// window, and the park as he laid it out with the options' look of it (its
// picture is no control's state). The main window stays where he put it,
// and every dialog made afresh stands where its load puts it, centred over
// the main window as it stands now rather than where it stood at start-up.
// The back-to-back save guard is the program's, not the game's: a game
// saved, discarded and loaded again is saved again once "Next Up..." has
// put a new batter up, as in the program that saved it.
void Discard_New(Game& g) {
    guarded(g, "[ErrQLB001F-097]", [&] {
        auto& M = g.Main();
        const LaidOutField field = FieldAsLaidOut(g);
        // The hidden play log keeps the plays of earlier games.
        const std::string playLog = M.tb_ResultsTracker.text();
        const std::string saveGuard = M.lbl_SaveGame.caption();
        // An event of the old play still waiting on a window of its own
        // ends when that window goes.
        g.startOver();
        StopFieldAnimations(g);
        ForgetPlayAtSwing(g);
        for (Form* f : g.forms()) {
            if (f == &g.OptionsForm()) continue;
            Form::State fresh = g.startUpState(*f);
            if (f == &M) {
                // Where and how the main window stands is the user's.
                Form::Window here = M.window();
                here.focus = fresh.window.focus;
                fresh.window = here;
            }
            f->restore(fresh);
        }
        // Only windows the fresh state has loaded: centring one loads it.
        for (Form* f : g.dialogSet())
            if (f != &g.OptionsForm() && f->isLoaded()) CenterOverMain(g, *f);
        LayOutField(g, field);
        M.tb_ResultsTracker.setText(playLog);
        M.lbl_SaveGame.setCaption(saveGuard);
    });
}

}  // namespace qlb
