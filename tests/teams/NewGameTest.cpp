/*
 * Drives the New Game menu end to end: mnu_LoadTeams opens the load dialog as a modal, and a
 * queued responder clicks both loaders and then the hand-over while the dialog is up. The menu is
 * also checked to refuse while a game is in progress or over.
 */
#include "TeamsFixture.h"
#include "ui/Menus.h"

namespace qlb {
namespace {

using NewGame = TeamsTest;

// As a user: "New Game", both sample teams, "Set Pitchers/Lineups".
TEST_F(NewGame, LoadsTheSampleTeamsAndOpensTheEditor) {
    // The answers are used in click order, the visitor file first, then the home file.
    t.platform.openAnswers = {sample("Quillembury.csv"), sample("Brindlemoor.csv")};
    t.platform.modalResponders.push_back([this](Form& f) {
        ASSERT_EQ(&f, static_cast<Form*>(&D));
        D.lbl_LoadVisitor.Click();
        D.lbl_LoadHome.Click();
        ASSERT_TRUE(D.lbl_SetLineups.visible());
        D.lbl_SetLineups.Click();
    });
    M.mnu_LoadTeams.Click();
    EXPECT_EQ(t.platform.modalsShown, (Items{"LoadTeamsForm"}));
    EXPECT_TRUE(P.isShown());
    EXPECT_FALSE(D.isShown());
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(P.lb_Team1Players.listCount(), 9);
    EXPECT_EQ(P.lb_Team2Players.listCount(), 9);
    EXPECT_GT(P.lb_VisPitchers.listCount(), 0);
    EXPECT_GT(P.lb_HomePitchers.listCount(), 0);
    EXPECT_GT(P.lb_Team1Roster.listCount(), 0);
    EXPECT_EQ(M.lbl_VisitorTeam.caption(), "*Quillembury");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(0, 1), "Batter");
}

TEST_F(NewGame, RefusedWhileAGameIsInProgressOrOver) {
    // Pass 0 sets the in-progress flag and pass 1 shows the game-over label. Both must give the
    // same refusal.
    for (int over = 0; over < 2; ++over) {
        M.tb_GameInProgress.setText(over ? "0" : "1");
        M.lbl_GameOver.setVisible(over == 1);
        shown.clear();
        closeModals(1);
        M.mnu_LoadTeams.Click();
        EXPECT_EQ(shown, (Items{"You must first complete the 'Discard Game' process via the drop-down menu; then "
                                "load a game."}));
    }
}

}  // namespace
}  // namespace qlb
