#include "core/PlayerDataForm.h"

namespace qlb {

PlayerDataForm::PlayerDataForm(Runtime& rt)
    : Form(rt, "PlayerDataForm", "Player Data"), MSFlexGrid1(*this, "MSFlexGrid1", 50, 21),
      MSFlexGrid2(*this, "MSFlexGrid2", 50, 21) {
    designGeometry(0, 0, 21210, 13470);
    setBackColor(colours::DarkGrey);
    // The team grids fill the right of the window; the lists and their move
    // buttons take the left, each team's block level with its grid.
    MSFlexGrid1.setGeometry(6300, 480, 14790, 2800);
    MSFlexGrid2.setGeometry(6300, 3600, 14790, 2800);
    designTeamLists();
    designEditor();
    designSavedGames();
}

void PlayerDataForm::designTeamLists() {
    setCaption("Rosters-Lineups");
    lbl_Toggle1.setGeometry(6300, 150, 2100, 315);
    lbl_Toggle1.setCaption("Toggle Header");
    lbl_Toggle2.setGeometry(6300, 3285, 2100, 300);
    lbl_Toggle2.setCaption("Toggle Header");
    for (Label* t : {&lbl_Toggle1, &lbl_Toggle2}) {
        t->setFont(Font{"Arial", 11.25f, true});
        t->setBackColor(colours::Grey);
        t->setAlignment(Align::Center);
        t->setToolTip("Toggle batter/pitcher data header");
    }
    for (Grid* grid : {&MSFlexGrid1, &MSFlexGrid2}) grid->setFont(Font{"Arial", 8.25f, false});
    lbl_VisitorTeam2.setGeometry(600, 1560, 3975, 300);
    lbl_VisitorTeam2.setCaption("VISITOR");
    lbl_HomeTeam2.setGeometry(600, 6240, 3975, 300);
    lbl_HomeTeam2.setCaption("HOME");
    for (Label* t : {&lbl_VisitorTeam2, &lbl_HomeTeam2}) {
        t->setFont(Font{"Arial", 9.75f, true});
        t->setBackColor(colours::DarkGrey);
        t->setForeColor(colours::White);
    }
    lb_Team1Roster.setGeometry(600, 1920, 1815, 2160);
    lb_Team1Players.setGeometry(2760, 1920, 1815, 2160);
    lb_Team2Players.setGeometry(2760, 6600, 1815, 2160);
    lb_Team2Roster.setGeometry(600, 6600, 1815, 2160);
    // Each team's lineup and bench in its colour: visitors yellow, home cyan.
    for (auto [list, colour] :
         {std::pair{&lb_Team1Roster, colours::Yellow}, std::pair{&lb_Team1Players, colours::Yellow},
          std::pair{&lb_Team2Players, colours::Cyan}, std::pair{&lb_Team2Roster, colours::Cyan}}) {
        list->setBackColor(colours::Black);
        list->setForeColor(colour);
        list->setFont(Font{"Arial", 8.25f, false});
    }
    // Under each team's lists: its pitchers and, beside them, the current one.
    lb_VisPitchers.setGeometry(600, 4440, 1815, 1560);
    lb_HomePitchers.setGeometry(600, 9120, 1815, 1560);
    // The pitcher lists drag their entries by themselves (the view runs it).
    lb_VisPitchers.autoDrag = true;
    lb_HomePitchers.autoDrag = true;
    lbl_VisPitcher.setGeometry(2760, 4740, 1815, 300);
    lbl_HomePitcher.setGeometry(2760, 9420, 1815, 300);
    lbl_TeamName1.setVisible(false);
    lbl_TeamName2.setVisible(false);
    tb_Initialize.setVisible(false);
    tb_ListSelected.setVisible(false);
    tb_Initialize.setText("0");
}

}  // namespace qlb
