/*
 * Connects each control of the player data window to a handler that works on the game rather than
 * on the control's event arguments. Three adapters turn a plain handler into the callback a
 * control expects: clicks and timer ticks pass nothing, presses and mouse moves drop their buttons
 * and coordinates, and drops pass only the dragged text. Every callback holds the game by
 * reference, so the game must outlive the window's callbacks. Label buttons get their looks
 * through wireLabelButton.
 */
#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "lineup/Lineup.h"
#include "ui/LabelButtons.h"

namespace qlb {

void wireLineup(Game& g) {
    auto& P = g.PlayerDataForm();
    // The handler pointer is captured by value; only the game is held by reference.
    auto on = [&g](void (*handler)(Game&)) { return [&g, handler] { handler(g); }; };
    // The two ints and two floats a press gives are ignored, so no handler wired through this can
    // tell which button was pressed or where.
    auto onPress = [&g](void (*handler)(Game&)) { return [&g, handler](int, int, float, float) { handler(g); }; };
    auto onDrop = [&g](void (*handler)(Game&, const std::string&)) {
        // The text is copied: a drop may change the list it was dragged from.
        return [&g, handler](const std::string& data, float, float) { handler(g, std::string(data)); };
    };

    P.lb_VisPitchers.MouseDown = onPress(lb_VisPitchers_MouseDown);
    P.lb_HomePitchers.MouseDown = onPress(lb_HomePitchers_MouseDown);
    P.lb_VisPitchers.Click = on(lb_VisPitchers_Click);
    P.lb_HomePitchers.Click = on(lb_HomePitchers_Click);
    P.lb_Team1Players.Click = on(lb_Team1Players_Click);
    P.lb_Team1Roster.Click = on(lb_Team1Roster_Click);
    P.lb_Team2Players.Click = on(lb_Team2Players_Click);
    P.lb_Team2Roster.Click = on(lb_Team2Roster_Click);
    P.lb_Team1Roster.MouseDown = onPress(lb_Team1Roster_MouseDown);
    P.lb_Team1Players.MouseDown = onPress(lb_Team1Players_MouseDown);
    P.lb_Team2Players.MouseDown = onPress(lb_Team2Players_MouseDown);
    P.lb_Team2Roster.MouseDown = onPress(lb_Team2Roster_MouseDown);
    P.cmdMoveUp.Click = on(cmdMoveUp_Click);
    P.cmdMoveDown.Click = on(cmdMoveDown_Click);
    P.cmdMoveUp2.Click = on(cmdMoveUp2_Click);
    P.cmdMoveDown2.Click = on(cmdMoveDown2_Click);
    // Timer ticks reach their handler exactly as a click does, with no arguments.
    P.Timer1.Tick = on(PlayerDataForm_Timer1_Timer);
    P.Option1.Click = on(Option1_Click);
    P.Option2.Click = on(Option2_Click);

    P.lbl_C.DragDrop = onDrop(lbl_C_OLEDragDrop);
    P.lbl_1B.DragDrop = onDrop(lbl_1B_OLEDragDrop);
    P.lbl_2B.DragDrop = onDrop(lbl_2B_OLEDragDrop);
    P.lbl_3B.DragDrop = onDrop(lbl_3B_OLEDragDrop);
    P.lbl_SS.DragDrop = onDrop(lbl_SS_OLEDragDrop);
    P.lbl_LF.DragDrop = onDrop(lbl_LF_OLEDragDrop);
    P.lbl_CF.DragDrop = onDrop(lbl_CF_OLEDragDrop);
    P.lbl_RF.DragDrop = onDrop(lbl_RF_OLEDragDrop);
    P.lbl_DH.DragDrop = onDrop(lbl_DH_OLEDragDrop);
    P.lbl_P.DragDrop = onDrop(lbl_P_OLEDragDrop);
    P.lbl_HomePitcher.Click = on(lbl_HomePitcher_Click);
    P.lbl_VisPitcher.MouseDown = onPress(lbl_VisPitcher_MouseDown);

    P.Label5.Click = on(Label5_Click);
    P.Command3.Click = on(PlayerDataForm_Command3_Click);  // never visible
    wireLabelButton(g, P.Label5, {colours::White, true, false, false, "[ErrQLB008F-038]"});
    P.Label16.Click = on(Label16_Click);
    wireLabelButton(g, P.Label16,
                    {colours::White, true, true, true, "[ErrQLB008F-091]", "[ErrQLB008F-090]", "[ErrQLB008F-092]"});
    // The toggles' looks; the window's own mouse-move resets them with the others.
    wireLabelButton(g, P.lbl_Toggle1,
                    {colours::Yellow, true, false, true, "[ErrQLB008F-072]", "[ErrQLB008F-071]", "[ErrQLB008F-073]"});
    wireLabelButton(g, P.lbl_Toggle2,
                    {colours::Cyan, true, false, true, "[ErrQLB008F-076]", "[ErrQLB008F-075]", "[ErrQLB008F-077]"});
    // Mouse moves share the press adapter because their callback takes the same four arguments,
    // all of which are dropped.
    P.MouseMove = onPress(PlayerDataForm_Form_MouseMove);
}

}  // namespace qlb
