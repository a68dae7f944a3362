#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "forms/Checkpoint.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/RichTextBox.h"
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

    // --- Fielding errors and stretches ----------------------------------
    Label lbl_TestFire{*this, "lbl_TestFire"};            // the error light: red on an error
    Label lbl_SafePct{*this, "lbl_SafePct"};              // stretch chance, per mille
    TextBox tb_ManRunning{*this, "tb_ManRunning"};        // whose chance it is
    TextBox tb_Stretch{*this, "tb_Stretch"};              // the attempt's raw draw
    Label lbl_StretchGenNum{*this, "lbl_StretchGenNum"};  // the draw after the prompt's factor
    Timer Timer7{*this, "Timer7", 100, false};            // corrects the bases after an attempt
    Timer tmr_ERR_groundout{*this, "tmr_ERR_groundout", 1500, false};  // ground-ball error runners
    void designErrorsAndStretches();

    // --- Field: markers, ball shapes, flight values and animations ------
    ControlArray<Label> lbl_TopWall{*this, "lbl_TopWall", 7};        // top of the wall, by zone
    ControlArray<Label> lbl_BottomWall{*this, "lbl_BottomWall", 8};  // foot of the wall; (7) height line
    Label lbl_Lpole{*this, "lbl_Lpole"}, lbl_Rpole{*this, "lbl_Rpole"};
    Label lbl_NormalField{*this, "lbl_NormalField"}, lbl_HomeToCF{*this, "lbl_HomeToCF"};
    Shape Shape1{*this, "Shape1"};    // frame of the picture
    Shape Shape2{*this, "Shape2"};    // pitched ball
    Shape Shape4{*this, "Shape4"};    // its shadow
    Shape Ob{*this, "Ob"};            // batted ball
    Shape Ob2{*this, "Ob2"};          // its shadow (the ball in the air)
    Shape I_shape{*this, "I_shape"};  // height gauge
    Label cmd_Launch{*this, "cmd_Launch"};
    // Flight values: numbers as text, reset by SWING, written by the launches.
    TextBox sta{*this, "sta"}, stv{*this, "stv"}, tb_L_R{*this, "tb_L_R"};
    TextBox tb_FlyoutType{*this, "tb_FlyoutType"}, tb_DeepFlyout{*this, "tb_DeepFlyout"};
    TextBox tb_PopoutType{*this, "tb_PopoutType"}, tb_DeepHomer{*this, "tb_DeepHomer"};
    TextBox tb_ToTi_Add{*this, "tb_ToTi_Add"}, tb_ItsaHit{*this, "tb_ItsaHit"}, tb_StartAngle{*this, "tb_StartAngle"};
    Label lbl_HomerLoc{*this, "lbl_HomerLoc"};
    TextBox tb_tval{*this, "tb_tval"}, tb_VertCriteria{*this, "tb_VertCriteria"};
    TextBox tb_BatterLabelLeft{*this, "tb_BatterLabelLeft"}, tb_BatterLabelTop{*this, "tb_BatterLabelTop"};
    TextBox tb_single_GroundLoc{*this, "tb_single_GroundLoc"};
    Label lbl_ObSize{*this, "lbl_ObSize"};
    Timer Timer1{*this, "Timer1", 30, false};  // flight
    Timer Timer4{*this, "Timer4", 25, false};  // pitch
    Timer Timer6{*this, "Timer6", 25, false};  // ground single
    // Flight state of the running flight (never saved).
    double LaunchSpeed = 0;
    short LaunchElevation = 0;
    float ElevationRad = 0;
    double SpeedUp = 0, SpeedOut = 0, FlightTime = 0, FlightRange = 0, PeakHeight = 0, HeightScale = 0;
    double FlightClock = 0, BallHeight = 0;
    // Every window, as it stood when "SWING" was clicked, with what the
    // user has changed since, and the error boxes the play's own events had
    // shown by then (never saved). Kept until the play has wholly landed: a
    // play an error box of its own broke on its way, or one the recovery key
    // cuts short before the ticker has told it, is taken back whole from
    // here, to the game at "SWING" but for what the user did meanwhile.
    struct WholeAtSwing {
        Checkpoint windows;
        unsigned playErrorsShown = 0;
        // The end-of-play hub has told the play: the recovery key finishes
        // it from then on.
        bool told = false;
    };
    std::optional<WholeAtSwing> WholePlay;
    // Events that carry a play, running now: one nested in another (a
    // prompt's wait) leaves the play's end to the outer one.
    int PlayEventsRunning = 0;
    // Error boxes shown while events carrying a play ran, up to the last
    // outermost one that ended, and every box shown when the one running
    // now began. A box of the user's own action meanwhile (a file chosen
    // that is no picture) is counted in neither.
    unsigned PlayEventErrors = 0;
    unsigned ErrorsBeforePlayEvent = 0;
    // The pitch: its step per tick, the ticks it has run, and Atan2's constant.
    float PitchStepX = 0, PitchStepY = 0;
    int PitchTicks = 0;
    double PI = 0;
    void designField();

    // --- At-bat outcome engine -------------------------------------------
    // Every value of a plate appearance is kept as text twice: the batter
    // side (plain names) and the pitcher side ("2" / "_2" appended, except
    // randnum_P), so the stages that run after the ball has landed, and a
    // saved game, find the numbers the card in use decided with.
    TextBox tb_roll{*this, "tb_roll"}, tb_DieRoll_genNum{*this, "tb_DieRoll_genNum"};
    TextBox tb_P_hit{*this, "tb_P_hit"}, tb_P_2B{*this, "tb_P_2B"}, tb_P_3B{*this, "tb_P_3B"};
    TextBox tb_P_HR{*this, "tb_P_HR"}, tb_P_S{*this, "tb_P_S"};
    TextBox tb_2B_range{*this, "tb_2B_range"}, tb_3B_range{*this, "tb_3B_range"};
    TextBox tb_HR_range{*this, "tb_HR_range"}, tb_S_range{*this, "tb_S_range"};
    TextBox tb_Sum0{*this, "tb_Sum0"}, tb_Sum1{*this, "tb_Sum1"}, tb_Sum2{*this, "tb_Sum2"}, tb_Sum3{*this, "tb_Sum3"};
    TextBox tb_SO{*this, "tb_SO"}, tb_BB{*this, "tb_BB"}, tb_SO_range{*this, "tb_SO_range"};
    TextBox tb_BB_range{*this, "tb_BB_range"}, tb_Out{*this, "tb_Out"}, tb_Out_range{*this, "tb_Out_range"};
    TextBox randnum{*this, "randnum"}, tb_Hit_Upper_Range{*this, "tb_Hit_Upper_Range"};
    TextBox randnum_hit{*this, "randnum_hit"}, tb_BB_SO_SUM{*this, "tb_BB_SO_SUM"};
    TextBox tb_Out_SUM{*this, "tb_Out_SUM"}, tb_bb_so_randnum{*this, "tb_bb_so_randnum"};
    TextBox tb_P_hit2{*this, "tb_P_hit2"}, tb_P_2B2{*this, "tb_P_2B2"}, tb_P_3B2{*this, "tb_P_3B2"};
    TextBox tb_P_HR2{*this, "tb_P_HR2"}, tb_P_S2{*this, "tb_P_S2"};
    TextBox tb_2B_range2{*this, "tb_2B_range2"}, tb_3B_range2{*this, "tb_3B_range2"};
    TextBox tb_HR_range2{*this, "tb_HR_range2"}, tb_S_range2{*this, "tb_S_range2"};
    TextBox tb_Sum0_2{*this, "tb_Sum0_2"}, tb_Sum1_2{*this, "tb_Sum1_2"};
    TextBox tb_Sum2_2{*this, "tb_Sum2_2"}, tb_Sum3_2{*this, "tb_Sum3_2"};
    TextBox tb_SO2{*this, "tb_SO2"}, tb_BB2{*this, "tb_BB2"}, tb_SO_range2{*this, "tb_SO_range2"};
    TextBox tb_BB_range2{*this, "tb_BB_range2"}, tb_Out2{*this, "tb_Out2"}, tb_Out_range2{*this, "tb_Out_range2"};
    TextBox randnum_P{*this, "randnum_P"}, tb_Hit_Upper_Range2{*this, "tb_Hit_Upper_Range2"};
    TextBox randnum_hit2{*this, "randnum_hit2"}, tb_BB_SO_SUM2{*this, "tb_BB_SO_SUM2"};
    TextBox tb_Out_SUM2{*this, "tb_Out_SUM2"}, tb_bb_so_randnum2{*this, "tb_bb_so_randnum2"};
    TextBox tb_TestGenNum{*this, "tb_TestGenNum"};  // the hit roll before the fatigue penalty
    // Marks: only their background colour carries meaning.
    Label lbl_HitStatus{*this, "lbl_HitStatus"}, lbl_HitStatus2{*this, "lbl_HitStatus2"};
    Label lbl_Out{*this, "lbl_Out"}, lbl_Out2{*this, "lbl_Out2"};
    ControlArray<TextBox> tb_Text1{*this, "tb_Text1", 6};  // batter card: 1B 2B 3B HR BB K
    ControlArray<TextBox> tb_Text2{*this, "tb_Text2", 4};  // pitcher card: 1B 2B 3B HR
    // Where the ball went and what kind of out it is.
    TextBox tb_GoFo{*this, "tb_GoFo"}, tb_PopoutStatus{*this, "tb_PopoutStatus"};
    TextBox tb_Popout_Loc{*this, "tb_Popout_Loc"};
    Label lbl_Hit_Loc{*this, "lbl_Hit_Loc"}, lbl_Flyout_Loc{*this, "lbl_Flyout_Loc"};
    Label lbl_Groundout_Loc{*this, "lbl_Groundout_Loc"};
    CommandButton cmd_G_out_reset{*this, "cmd_G_out_reset"};
    void designEngine();

    // --- Game flow: plate appearance, ticker, half-innings ----------------
    // The play of the moment: its call line, its text, the word the box
    // score counts, the hit type for the stretch offer.
    Label lbl_Result{*this, "lbl_Result"}, lbl_Result_2{*this, "lbl_Result_2"};
    Label lbl_PureResult{*this, "lbl_PureResult"};
    TextBox tb_RawHit{*this, "tb_RawHit"};
    // Flags of the plate appearance: walk, play mode, dropped ball.
    TextBox tb_IntBB{*this, "tb_IntBB"}, tb_HitNRun{*this, "tb_HitNRun"}, tb_ERR{*this, "tb_ERR"};
    RichTextBox lb_ResultsTicker{*this, "lb_ResultsTicker"};  // one line per play
    TextBox tb_ResultsTracker{*this, "tb_ResultsTracker"};    // the hidden play log
    Label lbl_ResultsTicker_linecount{*this, "lbl_ResultsTicker_linecount"};
    ListBox lb_NowBatting{*this, "lb_NowBatting"};                  // the batting order shown
    ListBox lb_PitcherOwnedRunner{*this, "lb_PitcherOwnedRunner"};  // runners charged to pitchers
    Label lbl_TeamAtBat{*this, "lbl_TeamAtBat"};
    Label lbl_home{*this, "lbl_home"};  // home plate, painted like the bases
    Label lbl_RecoveryKey{*this, "lbl_RecoveryKey"};  // "Ctrl + F12" beside the play buttons
    Timer tmr_PlayBall{*this, "tmr_PlayBall", 1000, false};  // hides "PLAY BALL!"
    TextBox tb_batter{*this, "tb_batter"};  // record number of the carded batter
    TextBox tb_InningInProgress{*this, "tb_InningInProgress"};
    TextBox tb_Innings{*this, "tb_Innings"};  // the innings clock
    TextBox tb_ItemIsOpen{*this, "tb_ItemIsOpen"};
    Label lbl_SaveGame{*this, "lbl_SaveGame"};  // "1": saved since the last batter
    // Pitcher fatigue: counters of innings begun and the factors from them.
    TextBox tb_HomeFatigueCounter{*this, "tb_HomeFatigueCounter"}, tb_VisFatigueCounter{*this, "tb_VisFatigueCounter"};
    TextBox tb_HomePitcherFatigue{*this, "tb_HomePitcherFatigue"}, tb_VisPitcherFatigue{*this, "tb_VisPitcherFatigue"};
    // Strategy buttons: steal, hit-and-run, bunt, squeeze, intentional walk.
    CommandButton Command1{*this, "Command1"}, Command4{*this, "Command4"}, Command5{*this, "Command5"};
    CommandButton Command6{*this, "Command6"}, cmd_IntBB{*this, "cmd_IntBB"};
    void designFlow();

    // --- Statistics: sacrifice flag and innings pitched ----------------------
    TextBox tb_SacBuntSuccess{*this, "tb_SacBuntSuccess"};
    TextBox tb_InningsPitched_Home{*this, "tb_InningsPitched_Home"};
    TextBox tb_InningsPitched_Visitor{*this, "tb_InningsPitched_Visitor"};
    TextBox tb_IP_Home_Final{*this, "tb_IP_Home_Final"}, tb_IP_Visitor_Final{*this, "tb_IP_Visitor_Final"};

    // --- Teams: player look-ups and the load counter ------------------------
    TextBox tb_FindSelection{*this, "tb_FindSelection"};  // name of the player to show
    TextBox tb_ListSelection{*this, "tb_ListSelection"};  // batting-order entry last looked up
    Label lbl_DataConfirm{*this, "lbl_DataConfirm"};      // visitor files with a 21st player
    // The team file dialog opens where it was last pointed (empty: the
    // system's default folder) until the visitor loader points it anew.
    std::string CommonDialog1_InitDir;
    void designTeams();

    // --- Saved games and ballpark layouts ----------------------------------
    // Working fields a saved game carries as they are.
    TextBox tb_Segura{*this, "tb_Segura"}, tb_MultiBase{*this, "tb_MultiBase"};
    Label lbl_SafePctRaw{*this, "lbl_SafePctRaw"}, lbl_GoFo{*this, "lbl_GoFo"};
    TextBox tb_PitcherOwnedRunner{*this, "tb_PitcherOwnedRunner"};  // item count of lb_PitcherOwnedRunner
    // The picture taken out of the layout file read last, or out of the
    // photograph chosen last: the ballpark image shows it, so it stays until
    // another picture replaces it or the game ends.
    struct TemporaryFile {
        std::string path;
        TemporaryFile() = default;
        TemporaryFile(const TemporaryFile&) = delete;
        TemporaryFile& operator=(const TemporaryFile&) = delete;
        ~TemporaryFile() {
            if (!path.empty()) std::remove(path.c_str());
        }
    } extractedPicture;
    // File names the dialogs propose next: the saved-game open dialog (c1),
    // the saved-game save dialog and the layout save dialog.
    std::string c1_FileName, CommonDialog3_FileName, CommonDialog4_FileName;
    void designSavedGames();

    // --- Managerial strategies: the strategy buttons' captions and tooltips --
    void designStrategy();

    // Always False: nothing sets it.
    bool UnloadHostForm() const { return false; }
};

}  // namespace qlb
