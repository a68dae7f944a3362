// The main window's controls of the game flow and the box score: where
// they sit and what they hold before any game.
#include "core/Main.h"

namespace qlb {

void Main::designFlow() {
    const Font arial{"Arial", 9.75f, true};
    // The results ticker across the top of the ballpark, the batting order
    // beside it.
    lb_ResultsTicker.setGeometry(240, 1380, 13620, 1740);
    lb_ResultsTicker.setBackColor(colours::Black);
    lb_ResultsTicker.setForeColor(rgb(239, 235, 61));
    lb_ResultsTicker.setFont(Font{"Arial", 9.75f, false});
    lb_NowBatting.setGeometry(14040, 660, 3660, 2460);
    lb_NowBatting.setFont(Font{"Arial", 8.25f, false});
    lb_NowBatting.setEnabled(false);
    lbl_TeamAtBat.setGeometry(120, 960, 3000, 255);
    lbl_TeamAtBat.setCaption("Batting:");
    lbl_TeamAtBat.setFont(arial);
    lbl_TeamAtBat.setBackColor(colours::DarkGrey);
    lbl_TeamAtBat.setForeColor(colours::White);
    lbl_home.setGeometry(19560, 2580, 300, 240);
    lbl_home.setBackColor(colours::DarkGrey);
    lbl_home.setBorderStyle(1);
    lbl_RecoveryKey.setContainer(&pbx_Controls);
    lbl_RecoveryKey.setGeometry(120, 1000, 3780, 225);
    lbl_RecoveryKey.setCaption("Ctrl + F12");
    lbl_RecoveryKey.setFont(Font{"Arial", 8.25f, false});
    lbl_RecoveryKey.setAlignment(Align::Center);
    lbl_RecoveryKey.setBackColor(colours::DarkGrey);
    lbl_RecoveryKey.setForeColor(colours::LightGrey);

    // Strategy buttons, right of the ballpark: enabled by the first batter.
    // Their captions belong to the strategies.
    CommandButton* buttons[] = {&Command1, &Command4, &Command5, &Command6, &cmd_IntBB};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setGeometry(19080, 4080 + i * 480, 1920, 405);
        buttons[i]->setFont(arial);
        buttons[i]->setEnabled(false);
    }

    // Working fields, never shown.
    lb_PitcherOwnedRunner.setGeometry(0, 0, 1200, 600);
    lb_PitcherOwnedRunner.setVisible(false);
    tb_ResultsTracker.setGeometry(0, 0, 1200, 600);
    tb_ResultsTracker.multiLine = true;
    tb_ResultsTracker.setVisible(false);
    // The play text, over the top of the ballpark while a play is told.
    lbl_Result.setGeometry(480, 3360, 13000, 315);
    lbl_Result.setFont(arial);
    lbl_Result.setBackColor(colours::DarkGrey);
    lbl_Result.setForeColor(colours::White);
    lbl_Result.setVisible(false);
    for (Label* l : {&lbl_Result_2, &lbl_PureResult, &lbl_ResultsTicker_linecount, &lbl_SaveGame}) {
        l->setGeometry(0, 0, 1200, 285);
        l->setVisible(false);
    }
    lbl_ResultsTicker_linecount.setCaption("0");
    lbl_SaveGame.setCaption("0");
    struct Start {
        TextBox* field;
        const char* text;
    };
    const Start hidden[] = {
        {&tb_RawHit, ""},          {&tb_IntBB, "0"},
        {&tb_HitNRun, "0"},        {&tb_ERR, "0"},
        {&tb_batter, "0"},         {&tb_InningInProgress, "0"},
        {&tb_Innings, ".00"},      {&tb_ItemIsOpen, "0"},
        {&tb_HomeFatigueCounter, "1"}, {&tb_VisFatigueCounter, "1"},
        {&tb_HomePitcherFatigue, "1.000"}, {&tb_VisPitcherFatigue, "1.000"},
        {&tb_SacBuntSuccess, "0"}, {&tb_InningsPitched_Home, "0"},
        {&tb_InningsPitched_Visitor, "0"}, {&tb_IP_Home_Final, ""},
        {&tb_IP_Visitor_Final, ""},
    };
    for (const Start& s : hidden) {
        s.field->setGeometry(0, 0, 900, 285);
        s.field->setText(s.text);
        s.field->setVisible(false);
    }
}

}  // namespace qlb
