/*
 * Builds the main window: the initializer list makes every named control, and the constructor body
 * then places and styles each one in twips, group by group. The groups are the scoreboard, the
 * option selector, the play panel, the ballpark, the two cards, the innings-pitched fields and the
 * hidden test bench. The body then calls the design helpers in a fixed order, since designEngine
 * fills frames that the body set up. It ends by locking every text box. Most working fields are
 * parked at 0,0 and hidden, and they start with the text that the game reads first.
 */
#include "core/Main.h"

#include <vector>

#include "forms/Runtime.h"

namespace qlb {
namespace {

// Small bold font for captions and headings; kBoard below is the default font of a scoreboard
// cell.
const Font kArial10{"Arial", 9.75f, true};
const Font kBoard{"Arial", 14.25f, true};

// Arguments run left, top, width, height, all in twips.
void place(Control& c, float l, float t, float w, float h) { c.setGeometry(l, t, w, h); }

// Gives a scoreboard cell its look: centred yellow text on black, in kBoard unless another font is
// passed.
void boardLabel(Label& l, const std::string& caption, float x, float y, float w, float h, const Font& f = kBoard) {
    place(l, x, y, w, h);
    l.setCaption(caption);
    l.setFont(f);
    l.setAlignment(Align::Center);
    l.setBackColor(colours::Black);
    l.setForeColor(colours::Yellow);
}

}  // namespace

// C++ builds members in their declaration order; mnu_GameSetup comes first, so it already exists
// when every other menu item takes its address as its parent. The counts given here set the array
// sizes the body relies on: Text1 and Text2 hold 20 fields, frame holds 5 and tb_FieldPosition
// holds 9.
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
    // The window's design size, 21210 by 13470 twips.
    designGeometry(0, 0, 21210, 13470);
    setBackColor(colours::DarkGrey);

    // Scoreboard, top left.
    boardLabel(lbl_VisitorTeam, "VISITOR", 120, 120, 3000, 375);
    boardLabel(lbl_HomeTeam, "HOME", 120, 540, 3000, 375);
    // The "R" heading is placed and then given zero height; it is also hidden further down, so the
    // single "R    H    E" line below serves as the heading.
    boardLabel(lbl_ScoreboardR, "R", 3180, 0, 600, 120, kArial10);
    lbl_ScoreboardR.setHeight(0);
    // The R, H and E columns are 600 wide with a 60 gap: 3180, 3180+660 = 3840 and 3840+660 =
    // 4500. The visitor row is at 120 and the home row at 540.
    boardLabel(lbl_VisitorScore, "0", 3180, 120, 600, 375);
    boardLabel(lbl_HomeScore, "0", 3180, 540, 600, 375);
    boardLabel(lbl_VisHit, "0", 3840, 120, 600, 375);
    boardLabel(lbl_HomeHit, "0", 3840, 540, 600, 375);
    boardLabel(lbl_VisitorErrors, "0", 4500, 120, 600, 375);
    boardLabel(lbl_HomeErrors, "0", 4500, 540, 600, 375);
    lbl_ScoreboardR.setVisible(false);
    // The heading spans 3180 to 5100 (3180+1920), the full width of the three columns it names.
    boardLabel(lbl_ScoreboardH, "R    H    E", 3180, 960, 1920, 255, kArial10);
    // The E heading gets zero geometry and stays hidden; it plays no part in the layout.
    boardLabel(lbl_ScoreboardE, "", 0, 0, 0, 0, kArial10);
    lbl_ScoreboardE.setVisible(false);

    boardLabel(lbl_InningCaption, "INNING", 5400, 120, 1200, 255, kArial10);
    place(tb_INN, 5400, 390, 700, 525);
    tb_INN.setFont(kBoard);
    tb_INN.setAlignment(Align::Center);
    tb_INN.setText("1");
    // The half marker sits just right of the inning box (5400+700 = 6100, then a 20 gap) and
    // starts at "T", the top half of inning 1.
    place(tb_INN_status, 6120, 390, 480, 525);
    tb_INN_status.setFont(kBoard);
    tb_INN_status.setAlignment(Align::Center);
    tb_INN_status.setText("T");
    boardLabel(lbl_OutsCaption, "OUTS", 6780, 120, 900, 255, kArial10);
    place(tb_OUTS, 6780, 390, 900, 525);
    tb_OUTS.setFont(kBoard);
    tb_OUTS.setAlignment(Align::Center);
    tb_OUTS.setText("0");
    // Three hidden counters follow, with their starting values: total outs "0", at-bat slot "1"
    // and game-in-progress "0".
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
    // Fatigue starts at "1.000".
    boardLabel(lbl_PitcherFatigue, "1.000", 7860, 390, 1800, 525);

    // Option selector, top right.
    place(cmb_SelectOption, 14040, 240, 3000, 315);
    cmb_SelectOption.setFont(Font{"Arial", 9.75f, false});
    cmb_SelectOption.setText("Select Option");
    // GO sits right of the selector with a 60 gap: 14040+3000 = 17040, so it starts at 17100.
    place(cmd_GO, 17100, 240, 600, 330);
    cmd_GO.setCaption("GO");
    cmd_GO.setBackColor(colours::Grey);
    cmd_GO.setFont(kArial10);
    cmd_GO.setAlignment(Align::Center);

    // Play panel: "Next Up..." and "SWING".
    place(pbx_Controls, 9840, 60, 4020, 1260);
    pbx_Controls.setBackColor(colours::DarkGrey);
    const Font playFont{"@Arial Unicode MS", 15.75f, true};
    // Once the two play buttons are put in the panel, their offsets are measured inside its 4020
    // by 1260 area. The second button ends at 2100+1800 = 3900.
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
    lbl_Command1.setEnabled(false);  // between plays; "Next Up..." enables it
    // Prep Launch is on the same row as GO, further right, and starts hidden.
    place(cmd_PrepLaunch, 17820, 240, 1500, 330);
    cmd_PrepLaunch.setCaption("Prep Launch");
    cmd_PrepLaunch.setVisible(false);

    // The ballpark.
    const Font banner{"Arial", 36, true};
    // Both banners share one rectangle and one style and start hidden; only their captions differ.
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
    // This places the picture, the fielder and runner labels, the wall tools, the ball shapes and
    // the flight fields. The bases are styled after it.
    designField();  // the picture, the field labels, markers and ball shapes
    // The bases start dark grey, which means empty: a base counts as occupied only while its label
    // is pure green.
    for (Label* b : {&lbl_1B, &lbl_2B, &lbl_3B}) {
        b->setBackColor(colours::DarkGrey);
        b->setBorderStyle(1);
    }
    // The diamond's top corner, second base at 19560, lies midway between third at 19200 and first
    // at 19920, 360 higher.
    place(lbl_1B, 19920, 2400, 300, 300);
    place(lbl_2B, 19560, 2040, 300, 300);
    place(lbl_3B, 19200, 2400, 300, 300);
    // The base-runner list sits under the diamond, starting at 2880, below the base squares that
    // end at 2700.
    place(lb_BaseRunner, 19080, 2880, 1920, 1020);
    lb_BaseRunner.setFont(Font{"Arial", 8.25f, false});

    // Cards: two stat lines across the top of the ballpark picture, over
    // the stands where no ball or marker goes, under the play text.
    place(lbl_BatterStats, 360, 3780, 900, 315);
    lbl_BatterStats.setCaption("BATTER");
    lbl_BatterStats.setFont(kArial10);
    lbl_BatterStats.setBackColor(colours::DarkGrey);
    lbl_BatterStats.setForeColor(colours::White);
    place(lbl_PitcherStats, 360, 4140, 900, 315);
    lbl_PitcherStats.setCaption("PITCHER");
    lbl_PitcherStats.setFont(kArial10);
    lbl_PitcherStats.setBackColor(colours::DarkGrey);
    lbl_PitcherStats.setForeColor(colours::White);
    // Each card has 20 fields in one row. Field 0 is 1620 wide at 1320 and field 1 is 960 wide at
    // 3000. The other 18 are 600 wide at a 660 pitch from 4020. For example, field 19 sits at
    // 4020+17*660 = 15240 and ends at 15840, just left of the result cells at 15900.
    for (int i = 0; i < 20; ++i) {
        float w = i == 0 ? 1620 : (i == 1 ? 960 : 600);
        float x = i == 0 ? 1320 : (i == 1 ? 3000 : 4020 + (i - 2) * 660);
        place(Text1(i), x, 3780, w, 315);
        place(Text2(i), x, 4140, w, 315);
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
    // The five frames sit side by side in frm_ctrls at a 3360 pitch, each 3240 wide. Frame 4
    // starts at 120+4*3360 = 13560 and ends at 16800, inside the panel's 17000 width.
    for (int i = 0; i < frame.count(); ++i) {
        frame(i).setContainer(&frm_ctrls);
        place(frame(i), 120 + i * 3360, 120, 3240, 6600);
        frame(i).setVisible(false);
    }
    // Frame 0 holds the G-Out button and field here, and designEngine adds more below them. Frame
    // 2 holds "Set all to zero" and the fielding percentages. Frame 4 holds Compute. Frames 1 and
    // 3 are filled by designEngine.
    cmd_G_out.setContainer(&frame(0));
    place(cmd_G_out, 120, 240, 1200, 375);
    cmd_G_out.setCaption("G-Out");
    tb_G_out.setContainer(&frame(0));
    place(tb_G_out, 120, 720, 1200, 285);
    Command7.setContainer(&frame(2));
    place(Command7, 120, 240, 1800, 375);
    Command7.setCaption("Set all to zero");
    // The nine fielding-percentage boxes run down frame 2 at a 330 pitch; the last is at 720+8*330
    // = 3360.
    for (int i = 0; i < tb_FieldPosition.count(); ++i) {
        tb_FieldPosition(i).setContainer(&frame(2));
        place(tb_FieldPosition(i), 120, 720 + i * 330, 1200, 285);
    }
    cmd_Compute.setContainer(&frame(4));
    place(cmd_Compute, 120, 240, 1200, 375);
    cmd_Compute.setCaption("Compute");
    // The screen-resolution panel and its label start hidden.
    place(pbx_ScreenRes, 0, 0, 2400, 400);
    pbx_ScreenRes.setVisible(false);
    lbl_ScreenRes.setContainer(&pbx_ScreenRes);
    place(lbl_ScreenRes, 0, 0, 2400, 300);
    lbl_ScreenRes.setCaption("Screen Resolution");
    // These helpers place members that the header declares with their own initializers.
    // designEngine puts fields into frames 0, 1 and 3, which the body has just made.
    designErrorsAndStretches();
    designEngine();
    designFlow();
    designStrategy();  // after the flow has placed the strategy buttons
    designTeams();
    designSavedGames();
    // Every text field of this window holds the game's state: the game
    // writes it, the user only reads it. A key typed into the inning or the
    // outs would change the game under the play.
    for (Control* c : controls())
        if (c->kind() == Control::Kind::TextBox) static_cast<TextBox*>(c)->locked = true;
}

// The player look-up fields are hidden. The load counter starts at "0".
void Main::designTeams() {
    for (TextBox* t : {&tb_FindSelection, &tb_ListSelection}) {
        place(*t, 0, 0, 1800, 285);
        t->setVisible(false);
    }
    place(lbl_DataConfirm, 0, 0, 600, 285);
    lbl_DataConfirm.setCaption("0");
    lbl_DataConfirm.setVisible(false);
}

// Places the error light and the hidden working fields of a stretch attempt.
void Main::designErrorsAndStretches() {
    // The error light: a thin lamp beside the errors column of the scoreboard.
    place(lbl_TestFire, 5160, 120, 180, 795);
    lbl_TestFire.setBackColor(colours::DarkGrey);
    lbl_TestFire.setBorderStyle(1);
    lbl_TestFire.setToolTip("Error");
    // Working fields of the stretch attempt, never shown.
    for (Label* l : {&lbl_SafePct, &lbl_StretchGenNum}) {
        place(*l, 0, 0, 600, 285);
        l->setCaption("0");
        l->setVisible(false);
    }
    // These two fields get no starting text, unlike the two labels above.
    for (TextBox* t : {&tb_ManRunning, &tb_Stretch}) {
        place(*t, 0, 0, 600, 285);
        t->setVisible(false);
    }
}

// --- Field ---------------------------------------------------------------
// The default ballpark geometry. Launch values, the wall test, the pitch and
// the ground-ball rolls all compute with these positions, so they are the
// design values of the park, in twips of the window's client area.
void Main::designField() {
    // The picture covers the same rectangle as Shape1, the frame drawn around it further down.
    place(Image1, 240, 3240, 18705, 9300);
    Image1.stretch = true;  // its picture, the default photograph, is shown at start-up

    const Font labelFont{"Arial", 9, false};
    // Each fielder label is 1335 by 255, starts with the caption "D" and takes its position code
    // as its tooltip; only its corner differs from one fielder to the next.
    struct Fielder { Label* label; const char* tip; float left, top; };
    for (const Fielder& f : {Fielder{&lbl_Pitch, "P", 8280, 10080}, Fielder{&lbl_Catch, "C", 8160, 11760},
                             Fielder{&lbl_1st, "1B", 13320, 9240}, Fielder{&lbl_2nd, "2B", 10440, 8760},
                             Fielder{&lbl_3rd, "3B", 4440, 9120}, Fielder{&lbl_SS, "SS", 6840, 8760},
                             Fielder{&lbl_LF, "LF", 2640, 8040}, Fielder{&lbl_CF, "CF", 8640, 7560},
                             Fielder{&lbl_RF, "RF", 14520, 7920}}) {
        place(*f.label, f.left, f.top, 1335, 255);
        f.label->wordWrap = false;  // a fielder's full name on one line
        f.label->setCaption("D");
        f.label->setToolTip(f.tip);
        f.label->setFont(labelFont);
        f.label->setAlignment(Align::Center);
        f.label->setBackColor(colours::White);
        f.label->setForeColor(colours::Black);
    }
    struct Offence { Label* label; const char* caption; const char* tip; float left, top, width; };
    // The batter label, at 6480, 11520, must keep the spot that tb_BatterLabelLeft and
    // tb_BatterLabelTop are given at the end of this method. The three runner labels start with
    // empty captions.
    for (const Offence& o : {Offence{&lbl_Batter, "Batter", "Batter", 6480, 11520, 1695},
                             Offence{&lbl_1Brunner, "", "1B runner", 12720, 9840, 1335},
                             Offence{&lbl_2Brunner, "", "2B runner", 8400, 9000, 1335},
                             Offence{&lbl_3Brunner, "", "3B runner", 3960, 9840, 1335}}) {
        place(*o.label, o.left, o.top, o.width, 255);
        o.label->wordWrap = false;
        o.label->setCaption(o.caption);
        o.label->setToolTip(o.tip);
        o.label->setFont(labelFont);
        o.label->setAlignment(Align::Center);
        o.label->setBackColor(colours::Black);
        o.label->setForeColor(rgb(0, 0, 192));
    }

    // Field dimension tools: hidden until the user asks for them.
    struct Wall { const char* caption; float topLeft, bottomLeft, bottomTop; };
    // There is one entry per wall zone. Every top marker sits on the line y = 6120, while each
    // foot marker has its own corner. Both markers of a zone carry the zone's name as their
    // caption.
    const Wall walls[7] = {{"CF", 9840, 9000, 7320},   {"LC", 7560, 6960, 7320},   {"LF", 5520, 4800, 7440},
                           {"xLF", 1560, 1560, 7800},  {"RC", 11760, 11040, 7320}, {"RF", 13920, 13920, 7440},
                           {"xRF", 16560, 16560, 7680}};
    for (int i = 0; i < 7; ++i) {
        Label& top = lbl_TopWall(i);
        place(top, walls[i].topLeft, 6120, 600, 255);
        top.setCaption(walls[i].caption);
        top.setToolTip("CF wall top");
        top.setBackColor(colours::Green);
        Label& foot = lbl_BottomWall(i);
        place(foot, walls[i].bottomLeft, walls[i].bottomTop, 600, 255);
        foot.setCaption(walls[i].caption);
        foot.setToolTip(walls[i].caption);
        foot.setBackColor(colours::Red);
    }
    place(lbl_BottomWall(7), 600, 6000, 18000, 75);
    lbl_BottomWall(7).setToolTip("RC");
    lbl_BottomWall(7).setBackColor(colours::Green);
    // The poles stand at 360 and 18720, each running from 5520 to 8025.
    place(lbl_Lpole, 360, 5520, 135, 2505);
    lbl_Lpole.setToolTip("Left Foul Pole");
    place(lbl_Rpole, 18720, 5520, 135, 2505);
    lbl_Rpole.setToolTip("Right Foul Pole");
    for (Label* pole : {&lbl_Lpole, &lbl_Rpole}) pole->setBackColor(colours::Yellow);
    place(lbl_NormalField, 600, 8000, 18000, 75);
    lbl_NormalField.setToolTip("straightedge alignment tool");
    lbl_NormalField.setBackColor(colours::Magenta);
    // The cyan bar runs from 7440 down to 11640 (7440+4200).
    place(lbl_HomeToCF, 8800, 7440, 135, 4200);
    lbl_HomeToCF.setToolTip("Home to CF wall distance");
    lbl_HomeToCF.setBackColor(colours::Cyan);
    // Collects every dimension tool, both marker arrays included, so that one loop gives them a
    // common font and hides them all.
    std::vector<Label*> tools{&lbl_Lpole, &lbl_Rpole, &lbl_NormalField, &lbl_HomeToCF};
    for (auto& l : lbl_TopWall) tools.push_back(l.get());
    for (auto& l : lbl_BottomWall) tools.push_back(l.get());
    for (Label* t : tools) {
        t->setFont(Font{"Arial", 8.25f, true});
        t->setAlignment(Align::Center);
        t->setForeColor(colours::Black);
        t->setVisible(false);
    }

    // Ball shapes.
    place(Shape1, 240, 3240, 18705, 9300);
    Shape1.setShape(Shape::Rectangle);
    Shape1.setBorderColor(colours::White);
    Shape1.setBorderWidth(2);
    Shape1.setFillStyle(1);
    struct Ball { Shape* shape; Colour colour; float left, top; };
    // Each ball has a shadow 120 twips below it: the pitched ball at 9720 over 9840, the batted
    // ball at 11400 over 11520. All four are 105-square circles, filled and outlined in one
    // colour, and start hidden.
    for (const Ball& b : {Ball{&Shape2, colours::White, 9000, 9720}, Ball{&Shape4, colours::DarkGrey, 9000, 9840},
                          Ball{&Ob, colours::White, 8760, 11400}, Ball{&Ob2, colours::DarkGrey, 8760, 11520}}) {
        place(*b.shape, b.left, b.top, 105, 105);
        b.shape->setShape(Shape::Circle);
        b.shape->setFillStyle(0);
        b.shape->setFillColor(b.colour);
        b.shape->setBorderColor(b.colour);
        b.shape->setVisible(false);
    }
    // The height gauge, a thin cyan bar, also starts hidden.
    place(I_shape, 360, 9240, 1455, 120);
    I_shape.setShape(Shape::Rectangle);
    I_shape.setFillStyle(0);
    I_shape.setFillColor(colours::Cyan);
    I_shape.setBorderColor(colours::Cyan);
    I_shape.setVisible(false);

    // The launch label and the flight values: working fields, never shown.
    place(cmd_Launch, 17820, 600, 1500, 330);
    cmd_Launch.setCaption("LAUNCH");
    cmd_Launch.setToolTip("Start/Stop");
    cmd_Launch.setVisible(false);
    // Every flight field starts at "0". The lines after the loop then set stv to "18", and set the
    // two batter-label fields to the batter label's placed corner.
    for (TextBox* t : {&sta, &stv, &tb_L_R, &tb_FlyoutType, &tb_DeepFlyout, &tb_PopoutType, &tb_DeepHomer,
                       &tb_ToTi_Add, &tb_ItsaHit, &tb_StartAngle, &tb_tval, &tb_VertCriteria, &tb_BatterLabelLeft,
                       &tb_BatterLabelTop, &tb_single_GroundLoc}) {
        place(*t, 0, 0, 900, 285);
        t->setText("0");
        t->setVisible(false);
    }
    stv.setText("18");
    tb_BatterLabelLeft.setText("6480");
    tb_BatterLabelTop.setText("11520");
    // The homer location and ball size labels start at "0" and stay hidden.
    for (Label* l : {&lbl_HomerLoc, &lbl_ObSize}) {
        place(*l, 0, 0, 900, 285);
        l->setCaption("0");
        l->setVisible(false);
    }
}


// --- At-bat outcome engine ----------------------------------------------
// The two number sets are working fields on the computations test bench
// (batter side in frame 1, pitcher side in frame 3); the marks sit beside
// the cards, where the user sees which card decided and what happened.
void Main::designEngine() {
    // Lays a list of fields out in two columns of 13. Index 0 to 12 go down the left column at x
    // 120, and index 13 starts the right column at 1680, at a 300 pitch. For example, field 13
    // lands at 1680, 240 and field 25 at 1680, 3840.
    auto column = [](std::initializer_list<TextBox*> fields, Frame& box) {
        int i = 0;
        for (TextBox* t : fields) {
            t->setContainer(&box);
            place(*t, i < 13 ? 120 : 1680, 240 + (i % 13) * 300, 1440, 285);
            ++i;
        }
    };
    // This list and the next each hold 26 fields in the same order. Each pitcher-side value
    // therefore sits in frame 3 at the same spot as its batter-side counterpart in frame 1.
    column({&tb_P_hit, &tb_P_2B, &tb_P_3B, &tb_P_HR, &tb_P_S, &tb_2B_range, &tb_3B_range, &tb_HR_range,
            &tb_S_range, &tb_Sum0, &tb_Sum1, &tb_Sum2, &tb_Sum3, &tb_SO, &tb_BB, &tb_SO_range, &tb_BB_range,
            &tb_Out, &tb_Out_range, &randnum, &tb_Hit_Upper_Range, &randnum_hit, &tb_BB_SO_SUM, &tb_Out_SUM,
            &tb_bb_so_randnum, &tb_TestGenNum},
           frame(1));
    column({&tb_P_hit2, &tb_P_2B2, &tb_P_3B2, &tb_P_HR2, &tb_P_S2, &tb_2B_range2, &tb_3B_range2, &tb_HR_range2,
            &tb_S_range2, &tb_Sum0_2, &tb_Sum1_2, &tb_Sum2_2, &tb_Sum3_2, &tb_SO2, &tb_BB2, &tb_SO_range2,
            &tb_BB_range2, &tb_Out2, &tb_Out_range2, &randnum_P, &tb_Hit_Upper_Range2, &randnum_hit2,
            &tb_BB_SO_SUM2, &tb_Out_SUM2, &tb_bb_so_randnum2, &tb_roll},
           frame(3));
    // Eight more controls go down frame 0 at a 330 pitch from 1440, below tb_G_out, which ends at
    // 1005. The last sits at 1440+7*330 = 3750.
    int row = 0;
    for (Control* c : std::initializer_list<Control*>{&cmd_G_out_reset, &tb_DieRoll_genNum, &tb_GoFo, &tb_PopoutStatus,
                                                      &tb_Popout_Loc, &lbl_Hit_Loc, &lbl_Flyout_Loc,
                                                      &lbl_Groundout_Loc}) {
        c->setContainer(&frame(0));
        place(*c, 120, 1440 + row++ * 330, 3000, 285);
    }
    cmd_G_out_reset.setCaption("G-Out reset");
    tb_GoFo.setText("0");
    tb_PopoutStatus.setText("0");

    // Result indicator cells right of each card, then the hit and out marks.
    for (int i = 0; i < tb_Text1.count(); ++i) place(tb_Text1(i), 15900 + i * 345, 3780, 315, 315);
    for (int i = 0; i < tb_Text2.count(); ++i) place(tb_Text2(i), 15900 + i * 345, 4140, 315, 315);
    // HIT and OUT sit side by side on each card row: HIT spans 17985 to 18420 and OUT starts at
    // 18450.
    place(lbl_HitStatus, 17985, 3780, 435, 315);
    place(lbl_Out, 18450, 3780, 435, 315);
    place(lbl_HitStatus2, 17985, 4140, 435, 315);
    place(lbl_Out2, 18450, 4140, 435, 315);
    lbl_HitStatus.setCaption("HIT");
    lbl_HitStatus2.setCaption("HIT");
    lbl_Out.setCaption("OUT");
    lbl_Out2.setCaption("OUT");
    // The resting colour of the marks: the application-workspace colour.
    for (Label* l : {&lbl_HitStatus, &lbl_HitStatus2, &lbl_Out, &lbl_Out2}) {
        // The marks get a single-line border so they stay visible in their resting colour.
        l->setBackColor(systemColour(12));
        l->setAlignment(Align::Center);
        l->setBorderStyle(1);
    }
}

}  // namespace qlb
