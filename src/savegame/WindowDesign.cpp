// The hidden fields that saved games and ballpark layouts keep in the main
// window and the player data window, at their values before any game.
#include "core/Main.h"
#include "core/PlayerDataForm.h"

namespace qlb {

void Main::designSavedGames() {
    for (TextBox* t : {&tb_Segura, &tb_MultiBase, &tb_PitcherOwnedRunner}) {
        t->setGeometry(0, 0, 600, 285);
        t->setVisible(false);
    }
    lbl_SafePctRaw.setCaption("0");
    lbl_GoFo.setCaption("GO or FO?");
    lbl_Flyout_Loc.setCaption("Flyout Loc");
    for (Label* l : {&lbl_SafePctRaw, &lbl_GoFo}) {
        l->setGeometry(0, 0, 1200, 285);
        l->setVisible(false);
    }
}

void PlayerDataForm::designSavedGames() {
    for (TextBox* t : {&tb_Roster1ListCount, &tb_Roster2ListCount, &tb_VisPitchersCount, &tb_HomePitchersCount,
                       &tb_FieldMarkers}) {
        t->setGeometry(0, 0, 600, 285);
        t->setVisible(false);
    }
    tb_FieldMarkers.multiLine = true;
    lbl_VisitingTeam.setCaption("VISITOR");
    lbl_HomeTeam.setCaption("HOME");
    for (Label* l : {&lbl_VisitingTeam, &lbl_HomeTeam}) {
        l->setGeometry(0, 0, 1800, 285);
        l->setVisible(false);
    }
    // Shown small at the foot of the window: the user sees which park is in use.
    lbl_BallparkPathPart2.setGeometry(5400, 12840, 3900, 255);
    lbl_BallparkPathPart2.setCaption("DEFAULT.bpk");
    lbl_BallparkPathPart2.setForeColor(colours::White);
    lbl_BallparkPathPart2.setBackColor(colours::DarkGrey);
}

}  // namespace qlb
