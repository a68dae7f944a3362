#pragma once
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/Timer.h"

namespace qlb {

// The main window: owner of the game state. Every field a game reads or
// writes is a named control here, holding its value as text.
class Main : public Form {
public:
    explicit Main(Runtime& rt);

    // --- Menus -----------------------------------------------------------
    Menu mnu_GameSetup;
    Menu mnu_LoadTeams, mnuHelp, msn_Options, mnu_SaveGame, mnu_LoadGame, mnu_SaveLayout, mnu_About, mnu_Exit;

    // --- Scoreboard and half-inning -------------------------------------
    Label lbl_VisitorTeam, lbl_HomeTeam;
    Label lbl_VisitorScore, lbl_HomeScore, lbl_VisHit, lbl_HomeHit, lbl_VisitorErrors, lbl_HomeErrors;
    Label lbl_ScoreboardR, lbl_ScoreboardH, lbl_ScoreboardE, lbl_InningCaption, lbl_OutsCaption;
    TextBox tb_INN, tb_INN_status, tb_OUTS, tb_TOTAL_OUTS, tb_AtBat;
    TextBox tb_GameInProgress;
    Label lbl_PitcherFatigue, lbl_PitcherFatigueCaption;

    // --- Option selector and play panel ---------------------------------
    ComboBox cmb_SelectOption;
    Label cmd_GO;
    PictureBox pbx_Controls;
    Label lbl_Command3;  // "Next Up..."
    Label lbl_Command1;  // "SWING"
    CommandButton cmd_PrepLaunch;

    // --- Ballpark and the field labels ----------------------------------
    Image Image1;
    Label lbl_PlayBall, lbl_GameOver;
    Label lbl_LF, lbl_CF, lbl_RF, lbl_3rd, lbl_SS, lbl_2nd, lbl_1st, lbl_Pitch, lbl_Catch, lbl_Batter;
    Label lbl_1Brunner, lbl_2Brunner, lbl_3Brunner;
    // Base state: a base is occupied while its label is pure green.
    Label lbl_1B, lbl_2B, lbl_3B;
    ListBox lb_BaseRunner;

    // --- Batter and pitcher cards ---------------------------------------
    Label lbl_BatterStats, lbl_PitcherStats;
    ControlArray<TextBox> Text1;  // batter card, 20 fields
    ControlArray<TextBox> Text2;  // pitcher card, 20 fields

    // --- Innings pitched --------------------------------------------------
    ListBox lb_IP_Home, lb_IP_Visitor, lb_IP_Home_ALL, lb_IP_Visitor_ALL;
    TextBox tb_lb_IP_Visitor_count, tb_lb_IP_Home_count, tb_lb_IP_Home_ALL_count, tb_lb_IP_Visitor_ALL_count;

    // --- Hidden working panel (computations test bench) -----------------
    CommandButton Command3;  // "Computations"
    PictureBox frm_ctrls;
    ControlArray<Frame> frame;
    CommandButton cmd_G_out, Command7, cmd_Compute;
    ControlArray<TextBox> tb_FieldPosition;  // fielding percentages P, C, 1B ... RF
    TextBox tb_G_out;
    PictureBox pbx_ScreenRes;
    Label lbl_ScreenRes;

    // --- Timers -----------------------------------------------------------
    Timer Timer2;        // ground-ball animation
    Timer Timer3;        // the game poller, 1 ms
    Timer tmr_MainMove;  // docking, 100 ms

    // Always False: nothing sets it.
    bool UnloadHostForm() const { return false; }
};

}  // namespace qlb
