// "ABORT GAME" and the window's pointer reset.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "lineup/Lineup.h"

namespace qlb {

// Ends the program at once: no question, nothing saved.
void Label16_Click(Game& g) {
    guarded(g, "[ErrQLB008F-089]", [&] {
        for (const char* name : {"DiscardGameForm", "LoadTeamsForm", "OptionsForm", "PlayerDataForm", "StatsForm",
                                 "StealForm"})
            for (Form* f : g.forms())
                if (f->name() == name) f->unload();
        g.Main().unload();  // its own unload ends the program
    });
    g.markEnded();
    throw ProgramEnd{};
}

void PlayerDataForm_Form_MouseMove(Game& g) {
    guarded(g, "[ErrQLB008F-036]", [&] {
        auto& P = g.PlayerDataForm();
        P.Label5.setBackColor(colours::ButtonFace);
        P.lbl_Toggle1.setBackColor(colours::Grey);
        P.lbl_Toggle2.setBackColor(colours::Grey);
        P.Label16.setBackColor(colours::Grey);
    });
}

}  // namespace qlb
