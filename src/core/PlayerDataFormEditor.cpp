// Design state of the lineup and pitching editor's controls.
#include "core/PlayerDataForm.h"

namespace qlb {
namespace {

// One font shared by all ten position labels.
const Font kPosition{"Arial", 9.75f, true};

// Every position label is the same 735 by 315 bordered green box; only its caption and place
// differ.
void positionLabel(Label& l, const char* caption, float left, float top) {
    l.setGeometry(left, top, 735, 315);
    l.setCaption(caption);
    l.setFont(kPosition);
    l.setAlignment(Align::Center);
    l.setBackColor(colours::Green);
    l.setForeColor(colours::Black);
    l.setBorderStyle(1);
}

// Caption labels take their size per call, because the captions vary in length.
void captionLabel(Label& l, const char* text, float left, float top, float width, float height) {
    l.setGeometry(left, top, width, height);
    l.setCaption(text);
    l.setFont(Font{"Arial", 8.25f, true});
    l.setBackColor(colours::DarkGrey);
    l.setForeColor(colours::White);
}

// Up and down buttons share one size; up chooses both the caption and the tooltip.
void moveButton(CommandButton& b, bool up, float left, float top) {
    b.setGeometry(left, top, 1455, 375);
    b.setCaption(up ? "UP" : "DOWN");
    b.setToolTip(up ? "Move player up the list" : "Move player down the list");
}

}  // namespace

// Called from the PlayerDataForm constructor, after the team lists are laid out.
void PlayerDataForm::designEditor() {
    // Under the home grid, right of the lists: the diamond, outfield on top,
    // the mound in the middle, DH beside home.
    positionLabel(lbl_LF, "LF", 8940, 7440);
    // The positions use three columns, 1200 twips apart, and rows 600 apart. SS and 2B sit halfway
    // between the columns.
    positionLabel(lbl_CF, "CF", 10140, 6960);
    positionLabel(lbl_RF, "RF", 11340, 7440);
    positionLabel(lbl_SS, "SS", 9540, 8040);
    positionLabel(lbl_2B, "2B", 10740, 8040);
    positionLabel(lbl_3B, "3B", 8940, 8640);
    positionLabel(lbl_P, "P", 10140, 8640);
    positionLabel(lbl_1B, "1B", 11340, 8640);
    positionLabel(lbl_C, "C", 10140, 9240);
    positionLabel(lbl_DH, "DH", 11340, 9240);
    // This must follow positionLabel, which paints every position green; it marks the mound
    // yellow.
    lbl_P.setBackColor(colours::Yellow);

    captionLabel(lbl_VisPitcherCaption, "Current Pitcher:", 2760, 4440, 1395, 300);
    captionLabel(lbl_HomePitcherCaption, "Current Pitcher:", 2760, 9120, 1395, 300);
    captionLabel(lbl_VisPitchersTitle, "VIS PITCHERS", 600, 4200, 1815, 240);
    captionLabel(lbl_HomePitchersTitle, "HOME PITCHERS", 600, 8880, 1815, 240);

    // The six player lists wait for the answer to the question.
    for (ListBox* l : {&lb_VisPitchers, &lb_HomePitchers, &lb_Team1Roster, &lb_Team1Players, &lb_Team2Roster,
                       &lb_Team2Players})
        l->setEnabled(false);
    // The options below are moved into this frame before they are placed. Their offsets fit within
    // its 3000 by 1335 size.
    Frame2.setGeometry(5640, 9960, 3000, 1335);
    Frame2.setBackColor(colours::DarkGrey);
    for (Control* c : {static_cast<Control*>(&Label13), static_cast<Control*>(&Option1),
                       static_cast<Control*>(&Option2)})
        c->setContainer(&Frame2);
    captionLabel(Label13, "Will pitchers be batting?", 120, 120, 2760, 300);
    Option1.setGeometry(240, 600, 1080, 375);
    Option1.setCaption("YES");
    Option2.setGeometry(1560, 600, 1080, 375);
    Option2.setCaption("NO");
    for (OptionButton* o : {&Option1, &Option2}) {
        o->setBackColor(colours::DarkGrey);
        o->setForeColor(colours::White);
        o->setFont(Font{"Arial", 9.75f, true});
    }

    // Four setup lines stack at 240-twip steps under the frame.
    captionLabel(lbl_SetupTitle, "Game setup:", 5640, 11400, 10200, 240);
    captionLabel(lbl_SetupStep1, "1) Indicate if pitchers will bat [data file must have pitcher batting data]",
                 5640, 11640, 10200, 240);
    captionLabel(lbl_SetupStep2, "2) Click on desired pitcher in list; Drag and drop desired starting pitchers",
                 5640, 11880, 10200, 240);
    captionLabel(lbl_SetupStep3,
                 "3) Customize lineups by dragging/dropping moving players UP/DOWN; close form and click 'Next Up' "
                 "to start game",
                 5640, 12120, 10200, 255);

    // Beside each lineup.
    moveButton(cmdMoveUp, true, 4680, 2880);
    // The up and down pairs sit right of each lineup list (2760 + 1815 = 4575), 600 twips apart.
    moveButton(cmdMoveDown, false, 4680, 3480);
    moveButton(cmdMoveUp2, true, 4680, 7560);
    moveButton(cmdMoveDown2, false, 4680, 8160);

    // This places the close box near the form's right edge: 20760 + 375 = 21135, within the design
    // width of 21210.
    Label5.setGeometry(20760, 60, 375, 315);
    Label5.setCaption("X");
    Label5.setFont(Font{"MS Sans Serif", 9.75f, true});
    Label5.setAlignment(Align::Center);
    Label5.setBackColor(colours::ButtonFace);

    Label16.setGeometry(9480, 12600, 2655, 495);
    Label16.setCaption("ABORT GAME");
    Label16.setToolTip("WARNING: Exit Quillembury Baseball");
    Label16.setFont(Font{"Arial", 14.25f, true});
    Label16.setAlignment(Align::Center);
    Label16.setBackColor(colours::Grey);
    Label16.setForeColor(colours::DarkRed);

    // It is both hidden and disabled, so it can neither show nor take a click.
    lbl_SetPitcher.setGeometry(8940, 9840, 1800, 375);
    lbl_SetPitcher.setCaption("SET Pitcher(s)");
    lbl_SetPitcher.setVisible(false);
    lbl_SetPitcher.setEnabled(false);
    Command3.setGeometry(8940, 10320, 1200, 375);
    Command3.setCaption("Command3");
    Command3.setVisible(false);

    for (TextBox* t : {&tb_Player_LB_Selected, &tb_Pitcher_LB_Selected, &tb_SwapGuy, &tb_SwapExt, &tb_dropped,
                       &tb_ExtDropped, &tb_ChangeRunner, &tb_Team1PlayersValidate, &tb_Team2PlayersValidate,
                       &tb_SaveGameInitiated, &tb_pitcher1, &tb_pitcher2, &tb_VisPreviousPitcher,
                       &tb_HomePreviousPitcher}) {
        // Hidden working fields share one placeholder geometry at the origin.
        t->setGeometry(0, 0, 1200, 285);
        t->setVisible(false);
    }
    // Only these six start at "0"; the other hidden fields keep the text they had.
    for (TextBox* t : {&tb_Player_LB_Selected, &tb_Pitcher_LB_Selected, &tb_ChangeRunner, &tb_SaveGameInitiated,
                       &tb_pitcher1, &tb_pitcher2})
        t->setText("0");
}

}  // namespace qlb
