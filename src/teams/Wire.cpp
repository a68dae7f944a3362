/*
 * Connects the teams subsystem's handlers to the events of the load dialog, the player data window
 * and the main window. Two adapters wrap a handler that takes only the game: `on` serves events
 * without arguments, and `onPress` serves mouse events and drops their four arguments. The load
 * dialog's three label buttons get the hover-and-press look, and moving over the dialog's
 * background resets them. Every slot holds the game by reference, so the game must outlive these
 * controls' events.
 */
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {

void wireTeams(Game& g) {
    // The closure copies the handler pointer, so it stays valid after wireTeams returns; only the
    // game is held by reference.
    auto on = [&g](void (*handler)(Game&)) { return [&g, handler] { handler(g); }; };
    auto onPress = [&g](void (*handler)(Game&)) { return [&g, handler](int, int, float, float) { handler(g); }; };

    // The load dialog.
    auto& D = g.LoadTeamsForm();
    D.lbl_LoadVisitor.Click = on(lbl_LoadVisitor_Click);
    D.lbl_LoadHome.Click = on(lbl_LoadHome_Click);
    D.lbl_SetLineups.Click = on(lbl_SetLineups_Click);
    D.Label1.MouseDown = onPress(LoadTeamsForm_Label1_MouseDown);
    D.Label1.Click = on(LoadTeamsForm_Label1_Click);
    // The unload's integer argument is taken by reference and left untouched, so this handler
    // never changes it.
    D.Form_Unload = [&g](int&) { LoadTeamsForm_Form_Unload(g); };
    // wireLabelButton assigns MouseMove, MouseDown and MouseUp only; the Click assigned above
    // stays in place.
    wireLabelButton(g, D.lbl_LoadVisitor,
                    {colours::White, false, false, true, "[ErrQLB003F-012]", "[ErrQLB003F-011]", "[ErrQLB003F-013]"});
    wireLabelButton(g, D.lbl_LoadHome,
                    {colours::White, false, false, true, "[ErrQLB003F-003]", "[ErrQLB003F-002]", "[ErrQLB003F-010]"});
    wireLabelButton(g, D.lbl_SetLineups,
                    {colours::White, false, false, true, "[ErrQLB003F-015]", "[ErrQLB003F-014]", "[ErrQLB003F-016]"});
    // Label1's MouseDown already goes to LoadTeamsForm_Label1_MouseDown, so only its hover colour
    // is set here. A wireLabelButton call with pressedBorder would replace that MouseDown.
    D.Label1.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB003F-009]", [&] { g.LoadTeamsForm().Label1.setBackColor(colours::White); });
    };
    // Every move over the dialog itself undoes all hovers and recentres the whole dialog set,
    // because Center_Forms ignores its form arguments.
    D.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB003F-007]", [&] {
            auto& d = g.LoadTeamsForm();
            d.Label1.setBackColor(colours::ButtonFace);
            for (Label* b : {&d.lbl_LoadHome, &d.lbl_LoadVisitor, &d.lbl_SetLineups}) b->setBackColor(colours::Grey);
            Center_Forms(g, d, g.Main());
        });
    };

    // The player data window's team lists.
    auto& P = g.PlayerDataForm();
    P.Form_Load = on(PlayerDataForm_Form_Load);
    P.lbl_Toggle1.Click = on(lbl_Toggle1_Click);
    P.lbl_Toggle2.Click = on(lbl_Toggle2_Click);
    P.MSFlexGrid1.Click = on(MSFlexGrid1_Notify);
    P.MSFlexGrid2.Click = on(MSFlexGrid2_Notify);

    // The main window: cards and look-ups.
    auto& M = g.Main();
    for (int i = 0; i < 20; ++i) {
        // Each closure copies its own i, so a change in Text1(5) reaches Text1_Change with index
        // 5.
        M.Text1(i).Change = [&g, i] { Text1_Change(g, i); };
        M.Text2(i).Change = [&g, i] { Text2_Change(g, i); };
    }
    M.lb_NowBatting.MouseDown = onPress(lb_NowBatting_MouseDown);
    M.lbl_Pitch.DblClick = on(lbl_Pitch_DblClick);
    M.lbl_Catch.DblClick = on(lbl_Catch_DblClick);
    M.lbl_1st.DblClick = on(lbl_1st_DblClick);
    M.lbl_2nd.DblClick = on(lbl_2nd_DblClick);
    M.lbl_3rd.DblClick = on(lbl_3rd_DblClick);
    M.lbl_SS.DblClick = on(lbl_SS_DblClick);
    M.lbl_LF.DblClick = on(lbl_LF_DblClick);
    M.lbl_CF.DblClick = on(lbl_CF_DblClick);
    M.lbl_RF.DblClick = on(lbl_RF_DblClick);
}

}  // namespace qlb
