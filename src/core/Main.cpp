#include "core/Main.h"

namespace qlb {
namespace {

const Font kArial10{"Arial", 9.75f, true};
const Font kBoard{"Arial", 14.25f, true};

void place(Control& c, float l, float t, float w, float h) { c.setGeometry(l, t, w, h); }

void boardLabel(Label& l, const std::string& caption, float x, float y, float w, float h, const Font& f = kBoard) {
    place(l, x, y, w, h);
    l.setCaption(caption);
    l.setFont(f);
    l.setAlignment(Align::Center);
    l.setBackColor(colours::Black);
    l.setForeColor(colours::Yellow);
}

void fieldLabel(Label& l, float x, float y) {
    place(l, x, y, 1200, 300);
    l.setFont(kArial10);
    l.setAlignment(Align::Center);
    l.setBackColor(colours::White);
    l.setForeColor(colours::Black);
}

}  // namespace

Main::Main(Runtime& rt)
    : Form(rt, "Main", "Quillembury Baseball"),
      mnu_GameSetup(*this, "mnu_GameSetup", "Game Setup"),
      mnu_LoadTeams(*this, "mnu_LoadTeams", "New Game", &mnu_GameSetup),
      mnuHelp(*this, "mnuHelp", "Help", &mnu_GameSetup),
      msn_Options(*this, "msn_Options", "Options", &mnu_GameSetup),
      mnu_SaveGame(*this, "mnu_SaveGame", "Save Game", &mnu_GameSetup),
      mnu_LoadGame(*this, "mnu_LoadGame", "Load Game", &mnu_GameSetup),
      mnu_SaveLayout(*this, "mnu_SaveLayout", "Save ballpark layout", &mnu_GameSetup),
      mnu_About(*this, "mnu_About", "About", &mnu_GameSetup),
      mnu_Exit(*this, "mnu_Exit", "Exit", &mnu_GameSetup),
      lbl_VisitorTeam(*this, "lbl_VisitorTeam"), lbl_HomeTeam(*this, "lbl_HomeTeam"),
      lbl_VisitorScore(*this, "lbl_VisitorScore"), lbl_HomeScore(*this, "lbl_HomeScore"),
      lbl_VisHit(*this, "lbl_VisHit"), lbl_HomeHit(*this, "lbl_HomeHit"),
      lbl_VisitorErrors(*this, "lbl_VisitorErrors"), lbl_HomeErrors(*this, "lbl_HomeErrors"),
      lbl_ScoreboardR(*this, "lbl_ScoreboardR"), lbl_ScoreboardH(*this, "lbl_ScoreboardH"),
      lbl_ScoreboardE(*this, "lbl_ScoreboardE"), lbl_InningCaption(*this, "lbl_InningCaption"),
      lbl_OutsCaption(*this, "lbl_OutsCaption"),
      tb_INN(*this, "tb_INN"), tb_INN_status(*this, "tb_INN_status"), tb_OUTS(*this, "tb_OUTS"),
      tb_TOTAL_OUTS(*this, "tb_TOTAL_OUTS"), tb_AtBat(*this, "tb_AtBat"),
      tb_GameInProgress(*this, "tb_GameInProgress"),
      lbl_PitcherFatigue(*this, "lbl_PitcherFatigue"), lbl_PitcherFatigueCaption(*this, "lbl_PitcherFatigueCaption"),
      cmb_SelectOption(*this, "cmb_SelectOption"), cmd_GO(*this, "cmd_GO"),
      pbx_Controls(*this, "pbx_Controls"), lbl_Command3(*this, "lbl_Command3"), lbl_Command1(*this, "lbl_Command1"),
      cmd_PrepLaunch(*this, "cmd_PrepLaunch"),
      Image1(*this, "Image1"), lbl_PlayBall(*this, "lbl_PlayBall"), lbl_GameOver(*this, "lbl_GameOver"),
      lbl_LF(*this, "lbl_LF"), lbl_CF(*this, "lbl_CF"), lbl_RF(*this, "lbl_RF"), lbl_3rd(*this, "lbl_3rd"),
      lbl_SS(*this, "lbl_SS"), lbl_2nd(*this, "lbl_2nd"), lbl_1st(*this, "lbl_1st"), lbl_Pitch(*this, "lbl_Pitch"),
      lbl_Catch(*this, "lbl_Catch"), lbl_Batter(*this, "lbl_Batter"),
      lbl_1Brunner(*this, "lbl_1Brunner"), lbl_2Brunner(*this, "lbl_2Brunner"), lbl_3Brunner(*this, "lbl_3Brunner"),
      lbl_1B(*this, "lbl_1B"), lbl_2B(*this, "lbl_2B"), lbl_3B(*this, "lbl_3B"),
      lb_BaseRunner(*this, "lb_BaseRunner"),
      lbl_BatterStats(*this, "lbl_BatterStats"), lbl_PitcherStats(*this, "lbl_PitcherStats"),
      Text1(*this, "Text1", 20), Text2(*this, "Text2", 20),
      lb_IP_Home(*this, "lb_IP_Home"), lb_IP_Visitor(*this, "lb_IP_Visitor"),
      lb_IP_Home_ALL(*this, "lb_IP_Home_ALL"), lb_IP_Visitor_ALL(*this, "lb_IP_Visitor_ALL"),
      tb_lb_IP_Visitor_count(*this, "tb_lb_IP_Visitor_count"), tb_lb_IP_Home_count(*this, "tb_lb_IP_Home_count"),
      tb_lb_IP_Home_ALL_count(*this, "tb_lb_IP_Home_ALL_count"),
      tb_lb_IP_Visitor_ALL_count(*this, "tb_lb_IP_Visitor_ALL_count"),
      Command3(*this, "Command3"), frm_ctrls(*this, "frm_ctrls"), frame(*this, "frame", 5),
      cmd_G_out(*this, "cmd_G_out"), Command7(*this, "Command7"), cmd_Compute(*this, "cmd_Compute"),
      tb_FieldPosition(*this, "tb_FieldPosition", 9), tb_G_out(*this, "tb_G_out"),
      pbx_ScreenRes(*this, "pbx_ScreenRes"), lbl_ScreenRes(*this, "lbl_ScreenRes"),
      Timer2(*this, "Timer2", 25, false), Timer3(*this, "Timer3", 1, true), tmr_MainMove(*this, "tmr_MainMove", 100, true) {
    designGeometry(0, 0, 21210, 13470);
    setBackColor(colours::DarkGrey);

    // Scoreboard, top left.
    boardLabel(lbl_VisitorTeam, "VISITOR", 120, 120, 3000, 375);
    boardLabel(lbl_HomeTeam, "HOME", 120, 540, 3000, 375);
    boardLabel(lbl_ScoreboardR, "R", 3180, 0, 600, 120, kArial10);
    lbl_ScoreboardR.setHeight(0);
    boardLabel(lbl_VisitorScore, "0", 3180, 120, 600, 375);
    boardLabel(lbl_HomeScore, "0", 3180, 540, 600, 375);
    boardLabel(lbl_VisHit, "0", 3840, 120, 600, 375);
    boardLabel(lbl_HomeHit, "0", 3840, 540, 600, 375);
    boardLabel(lbl_VisitorErrors, "0", 4500, 120, 600, 375);
    boardLabel(lbl_HomeErrors, "0", 4500, 540, 600, 375);
    lbl_ScoreboardR.setVisible(false);
    boardLabel(lbl_ScoreboardH, "R    H    E", 3180, 960, 1920, 255, kArial10);
    boardLabel(lbl_ScoreboardE, "", 0, 0, 0, 0, kArial10);
    lbl_ScoreboardE.setVisible(false);

    boardLabel(lbl_InningCaption, "INNING", 5400, 120, 1200, 255, kArial10);
    place(tb_INN, 5400, 390, 700, 525);
    tb_INN.setFont(kBoard);
    tb_INN.setAlignment(Align::Center);
    tb_INN.setText("1");
    place(tb_INN_status, 6120, 390, 480, 525);
    tb_INN_status.setFont(kBoard);
    tb_INN_status.setAlignment(Align::Center);
    tb_INN_status.setText("T");
    boardLabel(lbl_OutsCaption, "OUTS", 6780, 120, 900, 255, kArial10);
    place(tb_OUTS, 6780, 390, 900, 525);
    tb_OUTS.setFont(kBoard);
    tb_OUTS.setAlignment(Align::Center);
    tb_OUTS.setText("0");
    place(tb_TOTAL_OUTS, 0, 0, 600, 285);
    tb_TOTAL_OUTS.setText("0");
    tb_TOTAL_OUTS.setVisible(false);
    place(tb_AtBat, 0, 0, 600, 285);
    tb_AtBat.setText("1");
    tb_AtBat.setVisible(false);
    place(tb_GameInProgress, 0, 0, 600, 285);
    tb_GameInProgress.setText("0");
    tb_GameInProgress.setVisible(false);

    boardLabel(lbl_PitcherFatigueCaption, "Pitcher fatigue", 7860, 120, 1800, 255, kArial10);
    boardLabel(lbl_PitcherFatigue, "1.000", 7860, 390, 1800, 525);

    // Option selector, top right.
    place(cmb_SelectOption, 14040, 240, 3000, 315);
    cmb_SelectOption.setFont(Font{"Arial", 9.75f, false});
    cmb_SelectOption.setText("Select Option");
    place(cmd_GO, 17100, 240, 600, 330);
    cmd_GO.setCaption("GO");
    cmd_GO.setBackColor(colours::Grey);
    cmd_GO.setFont(kArial10);
    cmd_GO.setAlignment(Align::Center);

    // Play panel: "Next Up..." and "SWING".
    place(pbx_Controls, 9840, 60, 4020, 1260);
    pbx_Controls.setBackColor(colours::DarkGrey);
    const Font playFont{"@Arial Unicode MS", 15.75f, true};
    lbl_Command3.setContainer(&pbx_Controls);
    place(lbl_Command3, 120, 240, 1800, 735);
    lbl_Command3.setCaption("Next Up...");
    lbl_Command3.setToolTip("Put next batter in batters box");
    lbl_Command3.setFont(playFont);
    lbl_Command3.setBackColor(colours::Grey);
    lbl_Command3.setAlignment(Align::Center);
    lbl_Command1.setContainer(&pbx_Controls);
    place(lbl_Command1, 2100, 240, 1800, 735);
    lbl_Command1.setCaption("SWING");
    lbl_Command1.setToolTip("Swing. Get result.");
    lbl_Command1.setFont(playFont);
    lbl_Command1.setBackColor(colours::Grey);
    lbl_Command1.setAlignment(Align::Center);
    place(cmd_PrepLaunch, 17820, 240, 1500, 330);
    cmd_PrepLaunch.setCaption("Prep Launch");
    cmd_PrepLaunch.setVisible(false);

    // The ballpark.
    place(Image1, 120, 1440, 18705, 9300);
    Image1.stretch = true;
    const Font banner{"Arial", 36, true};
    for (Label* l : {&lbl_PlayBall, &lbl_GameOver}) {
        place(*l, 6750, 7000, 5400, 1000);
        l->setFont(banner);
        l->setAlignment(Align::Center);
        l->setBackColor(colours::DarkGrey);
        l->setForeColor(colours::Yellow);
        l->setVisible(false);
    }
    lbl_PlayBall.setCaption("PLAY BALL!");
    lbl_GameOver.setCaption("GAME OVER");
    fieldLabel(lbl_LF, 4200, 4200);
    fieldLabel(lbl_CF, 8880, 2400);
    fieldLabel(lbl_RF, 13560, 4200);
    fieldLabel(lbl_3rd, 6420, 7200);
    fieldLabel(lbl_SS, 7560, 6240);
    fieldLabel(lbl_2nd, 10200, 6240);
    fieldLabel(lbl_1st, 11340, 7200);
    fieldLabel(lbl_Pitch, 8880, 7560);
    fieldLabel(lbl_Catch, 8880, 10200);
    fieldLabel(lbl_Batter, 7560, 9720);
    fieldLabel(lbl_1Brunner, 11760, 8160);
    fieldLabel(lbl_2Brunner, 8880, 6600);
    fieldLabel(lbl_3Brunner, 6000, 8160);
    for (Label* b : {&lbl_1B, &lbl_2B, &lbl_3B}) {
        b->setBackColor(colours::DarkGrey);
        b->setBorderStyle(1);
    }
    place(lbl_1B, 19920, 2400, 300, 300);
    place(lbl_2B, 19560, 2040, 300, 300);
    place(lbl_3B, 19200, 2400, 300, 300);
    place(lb_BaseRunner, 19080, 2880, 1920, 1020);
    lb_BaseRunner.setFont(Font{"Arial", 8.25f, false});

    // Cards.
    place(lbl_BatterStats, 120, 10860, 1200, 285);
    lbl_BatterStats.setCaption("BATTER");
    lbl_BatterStats.setFont(kArial10);
    lbl_BatterStats.setBackColor(colours::DarkGrey);
    lbl_BatterStats.setForeColor(colours::White);
    place(lbl_PitcherStats, 120, 11640, 1200, 285);
    lbl_PitcherStats.setCaption("PITCHER");
    lbl_PitcherStats.setFont(kArial10);
    lbl_PitcherStats.setBackColor(colours::DarkGrey);
    lbl_PitcherStats.setForeColor(colours::White);
    for (int i = 0; i < 20; ++i) {
        float w = i == 0 ? 1800 : (i == 1 ? 1200 : 780);
        float x = i == 0 ? 1320 : (i == 1 ? 3120 : 4320 + (i - 2) * 780);
        place(Text1(i), x, 10860, w, 315);
        place(Text2(i), x, 11640, w, 315);
        Text1(i).setFont(Font{"Arial", 8.25f, false});
        Text2(i).setFont(Font{"Arial", 8.25f, false});
    }

    // Innings-pitched lists and their counts (working fields).
    for (ListBox* l : {&lb_IP_Home, &lb_IP_Visitor, &lb_IP_Home_ALL, &lb_IP_Visitor_ALL}) {
        place(*l, 0, 0, 1200, 600);
        l->setVisible(false);
    }
    for (TextBox* t : {&tb_lb_IP_Visitor_count, &tb_lb_IP_Home_count, &tb_lb_IP_Home_ALL_count,
                       &tb_lb_IP_Visitor_ALL_count}) {
        place(*t, 0, 0, 600, 285);
        t->setVisible(false);
    }

    // The computations test bench: hidden from the user.
    place(Command3, 19080, 12600, 1800, 375);
    Command3.setCaption("Computations");
    Command3.setVisible(false);
    place(frm_ctrls, 240, 3240, 17000, 7000);
    frm_ctrls.setVisible(false);
    for (int i = 0; i < frame.count(); ++i) {
        frame(i).setContainer(&frm_ctrls);
        place(frame(i), 120 + i * 3360, 120, 3240, 6600);
        frame(i).setVisible(false);
    }
    cmd_G_out.setContainer(&frame(0));
    place(cmd_G_out, 120, 240, 1200, 375);
    cmd_G_out.setCaption("G-Out");
    tb_G_out.setContainer(&frame(0));
    place(tb_G_out, 120, 720, 1200, 285);
    Command7.setContainer(&frame(2));
    place(Command7, 120, 240, 1800, 375);
    Command7.setCaption("Set all to zero");
    for (int i = 0; i < tb_FieldPosition.count(); ++i) {
        tb_FieldPosition(i).setContainer(&frame(2));
        place(tb_FieldPosition(i), 120, 720 + i * 330, 1200, 285);
    }
    cmd_Compute.setContainer(&frame(4));
    place(cmd_Compute, 120, 240, 1200, 375);
    cmd_Compute.setCaption("Compute");
    place(pbx_ScreenRes, 0, 0, 2400, 400);
    pbx_ScreenRes.setVisible(false);
    lbl_ScreenRes.setContainer(&pbx_ScreenRes);
    place(lbl_ScreenRes, 0, 0, 2400, 300);
    lbl_ScreenRes.setCaption("Screen Resolution");
}

}  // namespace qlb
