// "Discard Game": the way back to a fresh start.
#include "core/DiscardGameForm.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "savegame/Savegame.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {

void DiscardGameForm_Form_Load(Game& g) {
    // Centres the discard dialog over the main window; guarded reports any error under the given
    // code.
    guarded(g, "[ErrQLB004F-001]", [&] { Center_Forms(g, g.DiscardGameForm(), g.Main()); });
}

void DiscardGameForm_lbl_No_Click(Game& g) {
    guarded(g, "[ErrQLB004F-003]", [&] {
        // No leaves the game as it is: it only closes the dialog and re-enables cmd_GO.
        g.DiscardGameForm().unload();
        g.Main().cmd_GO.setEnabled(true);
    });
}

void DiscardGameForm_lbl_Yes_Click(Game& g) {
    guarded(g, "[ErrQLB004F-010]", [&] {
        // The dialog and the stats form are closed and cmd_GO re-enabled before Discard_New runs,
        // so the new game starts with those windows already gone.
        g.DiscardGameForm().unload();
        // The box score and the line score go with the game.
        g.StatsForm().unload();
        g.Main().cmd_GO.setEnabled(true);
        Discard_New(g);
    });
}

// Every handler captures g by reference, so g must outlive the discard form and its handlers.
void wireSavegame(Game& g) {
    auto& D = g.DiscardGameForm();
    D.Form_Load = [&g] { DiscardGameForm_Form_Load(g); };
    D.lbl_Yes.Click = [&g] { DiscardGameForm_lbl_Yes_Click(g); };
    D.lbl_No.Click = [&g] { DiscardGameForm_lbl_No_Click(g); };
    wireLabelButton(g, D.lbl_Yes,
                    {colours::White, false, false, true, "[ErrQLB004F-012]", "[ErrQLB004F-011]", "[ErrQLB004F-013]"});
    wireLabelButton(g, D.lbl_No,
                    {colours::White, false, false, true, "[ErrQLB004F-005]", "[ErrQLB004F-004]", "[ErrQLB004F-006]"});
    // Moving over the form's own background greys all three label buttons, lbl_Save included,
    // though only Yes and No get a wireLabelButton call here.
    D.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB004F-002]", [&] {
            auto& form = g.DiscardGameForm();
            for (Label* b : {&form.lbl_Yes, &form.lbl_No, &form.lbl_Save}) b->setBackColor(colours::Grey);
        });
    };
}

}  // namespace qlb
