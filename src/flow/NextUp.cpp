// "Next Up...": puts the next batter in the box.
#include <set>

#include "core/Bunt.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "forms/LetterCase.h"
#include "forms/NumberText.h"
#include "running/Running.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"
#include "ui/Startup.h"

namespace qlb {
namespace {

constexpr Colour kPlayVariant = rgb(86, 135, 33);
const char* const kMissingTeamData = "A team grid is missing data. Team data not found. Program will close.";

// Thrown when a lineup holds a position extension twice.
struct DuplicatePosition : RuntimeError {
    DuplicatePosition() : RuntimeError{5, "Duplicate position"} {}
};

// Extensions compare without regard to letter case; an entry without "_"
// is not checked.
void checkExtensions(const ListBox& lineup) {
    std::set<std::string> seen;
    for (const std::string& entry : lineup.items()) {
        const auto cut = entry.rfind('_');
        if (cut == std::string::npos) continue;
        if (!seen.insert(lowerCase(entry.substr(cut + 1))).second) throw DuplicatePosition{};
    }
}

// The end of a failed game grid test: the message, then the program ends.
void missingTeamData(Game& g) {
    ShowCustMsgBoxERR(g, kMissingTeamData);
    ExitGame(g);
}

// Puts away what the last pitch left behind (flight values, the pitch
// marker, a committed hit-and-run or bunt); runs even when the click is
// refused.
void clearPreviousPitch(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    for (TextBox* t : {&M.tb_tval, &M.tb_VertCriteria, &M.tb_DeepHomer, &M.tb_StartAngle}) t->setText("0");
    M.lbl_NormalField.setBackColor(colours::Magenta);
    Pitch_Anchor(g);
    M.lbl_Batter.setLeft(M.lbl_Catch.left() - M.lbl_Batter.width());
    M.lbl_Batter.setTop(M.lbl_Catch.top() - M.lbl_Catch.height());
    M.lbl_TestFire.setBackColor(colours::DarkGrey);
    M.Command5.setBackColor(colours::ButtonFace);
    P.Frame2.setEnabled(false);
    P.tb_ChangeRunner.setText("0");
    M.tb_HitNRun.setText("0");
    M.tb_HitNRun.setBackColor(kPlayVariant);
    g.HitNRun().unload();
}

bool anotherWindowOpen(Game& g) {
    return g.PlayerDataForm().isShown() || g.OptionsForm().isShown() || g.StatsForm().isShown() ||
           windowShown(g, "StealForm") || windowShown(g, "frmAbout") || windowShown(g, "DiscardGameForm");
}

// The batter steps in: the lineups are checked, the first batter of a game
// starts it, the batting order moves on and the cards are filled. A failure
// here is a lineup fault.
void putBatterUp(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    checkExtensions(P.lb_Team2Players);
    checkExtensions(P.lb_Team1Players);
    if (P.MSFlexGrid2.textMatrix(1, 2).empty()) missingTeamData(g);
    if (P.MSFlexGrid1.textMatrix(1, 2).empty()) missingTeamData(g);

    if (Val(M.tb_GameInProgress.text()) == 999) {  // the first batter of the game
        M.lbl_PlayBall.setVisible(true);
        M.lb_NowBatting.setEnabled(true);
        for (CommandButton* b : {&M.Command1, &M.Command4, &M.Command5, &M.Command6}) b->setEnabled(true);
        M.tmr_PlayBall.setEnabled(true);
        M.lbl_TeamAtBat.setCaption(M.lbl_VisitorTeam.caption());
        M.tb_InningInProgress.setText("1");
        M.lbl_Command3.setBackColor(colours::Grey);
    } else {
        M.tmr_PlayBall.setEnabled(false);
        M.lbl_PlayBall.setVisible(false);
    }
    if (Val(M.tb_GameInProgress.text()) == 1) {
        if (Val(M.tb_AtBat.text()) == 1) Home_Defense(g);
        if (Val(M.tb_AtBat.text()) == 2) Visitor_Defense(g);
    }
    if (M.lb_BaseRunner.list(3) != ".") M.lbl_1B.setBackColor(colours::Green);
    if (M.lb_BaseRunner.list(2) != ".") M.lbl_2B.setBackColor(colours::Green);
    if (M.lb_BaseRunner.list(1) != ".") M.lbl_3B.setBackColor(colours::Green);
    LineupAtBat(g);

    M.tb_ManRunning.setText("");
    M.lbl_SafePct.setCaption("0");
    M.lbl_StretchGenNum.setCaption("0");
    P.windowEnabled = false;
    M.tb_GameInProgress.setText("1");
    for (CommandButton* b : {&P.cmdMoveDown, &P.cmdMoveUp, &P.cmdMoveDown2, &P.cmdMoveUp2}) b->setVisible(false);

    for (TextBox* t : {&M.randnum, &M.randnum_P, &M.tb_TestGenNum}) t->setText("0");
    FatigueStep(g);

    g.Bunt().unload();
    g.HitNRun().unload();
    g.SqueezeBunt().unload();
    discardWindow(g, "StealForm");

    M.tb_RawHit.setText("");
    M.tb_Stretch.setText("");
    M.lbl_Hit_Loc.setCaption("");
    M.tb_PopoutStatus.setText("0");
    M.tb_Popout_Loc.setText("");
    M.lbl_Result_2.setCaption("");
    M.lbl_Command3.setEnabled(false);
    M.lbl_Command1.setEnabled(true);
    M.tb_DieRoll_genNum.setText("");
    // The pitch timer and any animation a recovered play left running.
    StopFieldAnimations(g);
    ForgetPlayAtSwing(g);
    M.tb_IntBB.setText("0");
    // A sacrifice flag never outlives its plate appearance.
    M.tb_SacBuntSuccess.setText("0");
    M.cmd_IntBB.setEnabled(true);
    M.tb_ERR.setText("0");
    M.lbl_TestFire.setBackColor(colours::DarkGrey);
    M.lbl_Command1.setBackColor(colours::Green);
    M.lbl_Result.setCaption("");
    M.lbl_Result_2.setCaption("");
    M.lbl_PureResult.setCaption("");
    M.tb_GoFo.setText("0");
    M.Ob.setVisible(false);
    M.tb_BatterLabelTop.setText(numberTextSingle(M.lbl_Batter.top()));
    M.tb_BatterLabelLeft.setText(numberTextSingle(M.lbl_Batter.left()));

    M.Ob.setTop(M.lbl_Catch.top() - (M.Ob2.height() + M.lbl_Catch.height()));
    M.Ob.setLeft(M.lbl_Catch.left() + M.lbl_Catch.width() / 2);
    M.Ob.setHeight(125);
    M.Ob.setWidth(125);
    M.Ob2.setTop(M.Ob.top() + 20);
    M.Ob2.setLeft(M.Ob.left());
    M.Ob2.setHeight(125);
    M.Ob2.setWidth(125);
    M.cmd_Launch.setEnabled(true);
    M.I_shape.setTop(M.lbl_Catch.top());

    for (Label* l : {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}) l->setVisible(!l->caption().empty());
    M.lbl_Result.setVisible(false);
    cmd_G_out_reset_Click(g);

    if (Val(M.tb_batter.text()) == 9) M.tb_batter.setText("0");
    for (TextBox* t : {&M.tb_P_2B2, &M.tb_P_3B2, &M.tb_P_HR2, &M.tb_P_S2}) t->setBackColor(colours::White);
    M.tb_bb_so_randnum2.setText("0");
    M.tb_bb_so_randnum.setText("0");
    for (Label* l : {&M.lbl_HitStatus, &M.lbl_HitStatus2, &M.lbl_Out, &M.lbl_Out2}) l->setBackColor(systemColour(12));
    M.lbl_BatterStats.setBackColor(colours::DarkGrey);
    M.lbl_PitcherStats.setBackColor(colours::DarkGrey);
    for (int i = 1; i < 20; ++i) {
        M.Text1(i).setBackColor(colours::White);
        M.Text2(i).setBackColor(colours::White);
    }
    for (int i = 0; i < M.tb_Text1.count(); ++i) M.tb_Text1(i).setBackColor(colours::White);
    for (int i = 0; i < M.tb_Text2.count(); ++i) M.tb_Text2(i).setBackColor(colours::White);

    FillCards(g);
    M.lbl_Batter.setCaption(M.Text1(0).text());
}

// The lineup cannot be played as it stands: the user mends it in the player
// data window, which is shown usable, and clicks "Next Up..." again.
void duplicatePosition(Game& g) {
    auto& M = g.Main();
    g.platform().messageBox(
        "Duplicate, improper, or missing player extension detected in one of your lineups.\r\n\r\n"
        "Exit the program and fix this in the master data file.",
        mb::OkOnly | mb::Exclamation, "Duplicate position");
    M.lbl_Command3.setEnabled(true);
    M.lbl_Command1.setEnabled(false);
    auto& P = g.PlayerDataForm();
    P.windowEnabled = true;
    P.show();
}

}  // namespace

void lbl_Command3_Click(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    bool refusedOrFailed = true;
    guarded(g, "[ErrQLB001F-102]", [&] {
        clearPreviousPitch(g);
        if (anotherWindowOpen(g)) {
            FormIsOpen(g);
            return;
        }
        // A stretch correction still pending belongs to the play just ended.
        Timer7_Timer(g);
        M.lbl_SaveGame.setCaption("0");
        M.tb_lb_IP_Visitor_count.setText(numberText(M.lb_IP_Visitor.listCount()));
        M.tb_lb_IP_Home_count.setText(numberText(M.lb_IP_Home.listCount()));
        M.tb_lb_IP_Home_ALL_count.setText(numberText(M.lb_IP_Home_ALL.listCount()));
        M.tb_lb_IP_Visitor_ALL_count.setText(numberText(M.lb_IP_Visitor_ALL.listCount()));
        // An empty bench has no entry to select; nothing later reads it.
        // Each selection runs its list's click, as the user's would: the
        // lineup check's copies and the player looked up follow it.
        for (ListBox* l : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster})
            if (l->listCount() > 0) l->setListIndex(0);
        if (Val(M.tb_GameInProgress.text()) != 1 && !P.lbl_HomePitcher.caption().empty() &&
            !P.lbl_VisPitcher.caption().empty()) {
            M.tb_GameInProgress.setText("999");
            Home_Defense(g);
        }
        refusedOrFailed = false;
    });
    if (refusedOrFailed) return;
    try {
        putBatterUp(g);
    } catch (const UnplannedDraw&) {
        throw;
    } catch (const RuntimeError&) {
        duplicatePosition(g);
    } catch (const std::exception&) {
        duplicatePosition(g);
    }
}

void LineupAtBat(Game& g) {
    guarded(g, "[ErrQLB001F-101]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        M.lb_NowBatting.clear();
        const double side = Val(M.tb_AtBat.text());
        if (side != 1 && side != 2) return;
        // The order, then one empty entry that the batting-order look-up
        // treats as "no batter".
        for (const std::string& e : (side == 1 ? P.lb_Team1Players : P.lb_Team2Players).items())
            M.lb_NowBatting.addItem(e);
        M.lb_NowBatting.addItem("");
    });
}

void FormIsOpen(Game& g) {
    guarded(g, "[ErrQLB001F-212]", [&] {
        ShowCustMsgBoxERR(g, "Please close the form that is currently open.");
        Center_Forms(g, g.Main(), g.Main());
    });
}

void tmr_PlayBall_Timer(Game& g) {
    guarded(g, "[ErrQLB001F-187]", [&] { g.Main().lbl_PlayBall.setVisible(false); });
}

}  // namespace qlb
