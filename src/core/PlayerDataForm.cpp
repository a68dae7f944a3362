#include "core/PlayerDataForm.h"

namespace qlb {

PlayerDataForm::PlayerDataForm(Runtime& rt)
    : Form(rt, "PlayerDataForm", "Player Data"), MSFlexGrid1(*this, "MSFlexGrid1", 50, 21),
      MSFlexGrid2(*this, "MSFlexGrid2", 50, 21) {
    designGeometry(0, 0, 21210, 13470);
    setBackColor(colours::DarkGrey);
    MSFlexGrid1.setGeometry(120, 480, 20900, 2800);
    MSFlexGrid2.setGeometry(120, 3600, 20900, 2800);
    designTeamLists();
    designEditor();
    designSavedGames();
}

void PlayerDataForm::designTeamLists() {
    setCaption("Rosters-Lineups");
    lbl_Toggle1.setGeometry(120, 150, 2100, 315);
    lbl_Toggle1.setCaption("Toggle Header");
    lbl_Toggle2.setGeometry(120, 3285, 2100, 300);
    lbl_Toggle2.setCaption("Toggle Header");
    for (Label* t : {&lbl_Toggle1, &lbl_Toggle2}) {
        t->setFont(Font{"Arial", 11.25f, true});
        t->setBackColor(colours::Grey);
        t->setAlignment(Align::Center);
        t->setToolTip("Toggle batter/pitcher data header");
    }
    for (Grid* grid : {&MSFlexGrid1, &MSFlexGrid2}) grid->setFont(Font{"Arial", 8.25f, false});
    lbl_VisitorTeam2.setGeometry(120, 6600, 4000, 300);
    lbl_VisitorTeam2.setCaption("VISITOR");
    lbl_HomeTeam2.setGeometry(16900, 6600, 4000, 300);
    lbl_HomeTeam2.setCaption("HOME");
    for (Label* t : {&lbl_VisitorTeam2, &lbl_HomeTeam2}) {
        t->setFont(Font{"Arial", 9.75f, true});
        t->setBackColor(colours::DarkGrey);
        t->setForeColor(colours::White);
    }
    lb_Team1Roster.setGeometry(120, 6960, 2400, 3000);
    lb_Team1Players.setGeometry(2640, 6960, 2400, 3000);
    lb_Team2Players.setGeometry(16050, 6960, 2400, 3000);
    lb_Team2Roster.setGeometry(18570, 6960, 2400, 3000);
    // Each team's lineup and bench in its colour: visitors yellow, home cyan.
    for (auto [list, colour] :
         {std::pair{&lb_Team1Roster, colours::Yellow}, std::pair{&lb_Team1Players, colours::Yellow},
          std::pair{&lb_Team2Players, colours::Cyan}, std::pair{&lb_Team2Roster, colours::Cyan}}) {
        list->setBackColor(colours::Black);
        list->setForeColor(colour);
        list->setFont(Font{"Arial", 8.25f, false});
    }
    lb_VisPitchers.setGeometry(2640, 10320, 2400, 2400);
    lb_HomePitchers.setGeometry(16050, 10320, 2400, 2400);
    // The pitcher lists drag their entries by themselves (the view runs it).
    lb_VisPitchers.autoDrag = true;
    lb_HomePitchers.autoDrag = true;
    lbl_VisPitcher.setGeometry(2640, 12840, 2400, 300);
    lbl_HomePitcher.setGeometry(16050, 12840, 2400, 300);
    lbl_TeamName1.setVisible(false);
    lbl_TeamName2.setVisible(false);
    tb_Initialize.setVisible(false);
    tb_ListSelected.setVisible(false);
    tb_Initialize.setText("0");
}

}  // namespace qlb
