// The new-game reset: back to a fresh start with no teams and no game.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

constexpr float kBallSize = 105;
constexpr int kTeamGridRows = 49;

void seedInningsList(ListBox& list) {
    list.clear();
    list.addItem("0");
    list.setList(0, FormatText(list.list(0), ".00"));
}

// Row count 49; every filled player row emptied, record numbers kept.
void emptyTeamGrid(Grid& grid) {
    grid.setRows(kTeamGridRows);
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 3).empty()) continue;
        for (int c = 1; c <= 20; ++c) grid.setTextMatrix(r, c, "");
    }
}

// Nothing of the old game's last play stays: the strategy dialogs that
// keep their figures for a swing (closed last, after the windows whose
// loading centres the dialogs, so none is left with figures of the old
// game or of a half-reset one), the play chosen, and what the play showed
// on the board (its result, the hit and out marks, the result cells).
void forgetLastPlay(Game& g) {
    auto& M = g.Main();
    M.tb_HitNRun.setText("0");
    M.tb_HitNRun.setBackColor(colours::WindowBackground);
    M.lbl_Result.setCaption("");
    M.lbl_Result.setVisible(false);
    M.lbl_Result_2.setCaption("");
    M.lbl_PureResult.setCaption("");
    M.tb_RawHit.setText("");
    for (int i = 0; i < M.tb_Text1.count(); ++i) M.tb_Text1(i).setBackColor(colours::White);
    for (int i = 0; i < M.tb_Text2.count(); ++i) M.tb_Text2(i).setBackColor(colours::White);
    for (TextBox* t : {&M.tb_P_2B2, &M.tb_P_3B2, &M.tb_P_HR2, &M.tb_P_S2}) t->setBackColor(colours::White);
    for (Label* l : {&M.lbl_HitStatus, &M.lbl_HitStatus2, &M.lbl_Out, &M.lbl_Out2}) l->setBackColor(systemColour(12));
    CloseStrategyDialogs(g);
}

// The board as a fresh program shows it: the option selector with no
// choice, and the play buttons with their resting faces. A face the pointer
// lit or pressed stays so once the play panel is disabled (at "GAME OVER"),
// as only the panel's own pointer moves put it back.
void restingBoard(Main& M) {
    M.cmb_SelectOption.setListIndex(-1);
    M.cmb_SelectOption.setText("Select Option");
    M.lbl_Command3.setBackColor(colours::Grey);
    for (Label* b : {&M.lbl_Command3, &M.lbl_Command1}) b->setBorderStyle(0);
}

}  // namespace

void Discard_New(Game& g) {
    guarded(g, "[ErrQLB001F-097]", [&] {
        auto& M = g.Main();
        // No animation or pending base correction of the old game may run
        // into the new one.
        StopFieldAnimations(g);
        M.Timer7.setEnabled(false);
        M.tmr_ERR_groundout.setEnabled(false);
        ForgetPlayAtSwing(g);
        M.lbl_PitcherFatigue.setCaption("1");
        M.lbl_PitcherFatigue.setCaption(FormatText(M.lbl_PitcherFatigue.caption(), ".000"));
        M.lbl_Command1.setEnabled(false);
        M.lbl_Command1.setBackColor(colours::Grey);
        M.lbl_Command3.setEnabled(true);
        M.pbx_Controls.setEnabled(false);
        for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6}) b->setEnabled(false);
        for (TextBox* t : {&M.tb_VisPitcherFatigue, &M.tb_VisFatigueCounter, &M.tb_HomePitcherFatigue,
                           &M.tb_HomeFatigueCounter})
            t->setText("0");
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        M.lbl_TeamAtBat.setCaption("Batting:");
        M.tb_INN_status.setText("T");
        g.PlayerDataForm().unload();
        g.PlayerDataForm().windowEnabled = true;
        M.lb_NowBatting.clear();
        M.tb_GameInProgress.setText("0");
        seedInningsList(M.lb_IP_Home);
        seedInningsList(M.lb_IP_Visitor);
        M.lb_IP_Home_ALL.clear();
        M.lb_IP_Visitor_ALL.clear();
        for (TextBox* t : {&M.tb_InningsPitched_Home, &M.tb_InningsPitched_Visitor, &M.tb_IP_Home_Final,
                           &M.tb_IP_Visitor_Final})
            t->setText("0");
        for (Label* b : {&M.lbl_home, &M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) b->setBackColor(colours::DarkGrey);
        for (int i = 0; i < 20; ++i) {
            M.Text1(i).setText("");
            M.Text1(i).setBackColor(colours::White);
            M.Text2(i).setText("");
            M.Text2(i).setBackColor(colours::White);
        }
        M.Ob.setVisible(false);
        for (Shape* s : {&M.Ob, &M.Ob2, &M.Shape2, &M.Shape4}) {
            s->setWidth(kBallSize);
            s->setHeight(kBallSize);
        }
        M.tb_IntBB.setText("0");
        for (Label* l : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit}) l->setCaption("0");
        M.tb_INN.setText("1");
        M.tb_OUTS.setText("0");
        M.tb_TOTAL_OUTS.setText("0");
        M.lbl_VisitorTeam.setCaption("VISITOR");
        M.lbl_HomeTeam.setCaption("HOME");
        M.lbl_VisitorErrors.setCaption("0");
        M.lbl_HomeErrors.setCaption("0");
        for (Label* l : {&M.lbl_LF, &M.lbl_CF, &M.lbl_RF, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_Catch,
                         &M.lbl_Pitch})
            l->setCaption("D");
        M.lb_NowBatting.setEnabled(false);
        M.Command1.setEnabled(false);
        for (Label* l : {&M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner}) l->setCaption(".");
        M.lbl_Batter.setCaption(". ");
        M.lb_BaseRunner.clear();
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
        M.lb_ResultsTicker.setText("");
        M.lbl_PitcherStats.setBackColor(colours::DarkGrey);
        M.lbl_BatterStats.setBackColor(colours::DarkGrey);
        M.lbl_GameOver.setVisible(false);
        M.tb_AtBat.setText("1");
        Set_Headers(g);
        Set_Headers2(g);
        M.Timer3.setEnabled(true);
        auto& P = g.PlayerDataForm();
        emptyTeamGrid(P.MSFlexGrid1);
        emptyTeamGrid(P.MSFlexGrid2);
        g.StatsForm().unload();
        g.StatsForm().load();
        // The grids keep the batting titles the fresh ones were given: the
        // titles a fresh start shows, over the players a new or loaded game
        // puts in them.
        const float widths[] = {300, 1250, 950};
        for (int c = 0; c < 3; ++c) {
            P.MSFlexGrid1.setColWidth(c, widths[c]);
            P.MSFlexGrid2.setColWidth(c, widths[c]);
        }
        M.lbl_ResultsTicker_linecount.setCaption("0");
        forgetLastPlay(g);
        restingBoard(M);
    });
}

}  // namespace qlb
