/*
 * Drives the main window's option selector and GO button, the load-teams menu, help, about and the
 * editor's on-top behaviour, checking which windows open, modally or not, and where the keyboard
 * goes. MenusTest's choose sets the selector text and clicks GO as a user would. teamsLoaded fills
 * one stats-grid cell and both lineups, the state the Lineups/Rosters option needs before it shows
 * the editor.
 */
#include "EditorFixture.h"
#include "core/OptionsForm.h"
#include "core/StatsForm.h"
#include "ui/FormOnTop.h"
#include "ui/Menus.h"

using namespace qlb;

namespace {

struct MenusTest : EditorTest {
    void choose(const char* option) {
        M.cmb_SelectOption.setText(option);
        M.cmd_GO.Click();
    }
    void teamsLoaded() {
        P.MSFlexGrid1.setTextMatrix(1, 2, "Visitors");
        fill(P.lb_Team1Players, {"V1_C"});
        fill(P.lb_Team2Players, {"H1_C"});
    }
};

}  // namespace

// The option toggles: a shown editor is hidden, but without teams it never reappears. With teams
// loaded and the question answered it opens non-modal with the lineup selection cleared, and the
// next choice hides it.
TEST_F(MenusTest, LineupsRostersTogglesTheEditorOnceTeamsAreLoaded) {
    P.show();
    choose("Lineups/Rosters");  // no team: only hides
    EXPECT_FALSE(P.isShown());
    choose("Lineups/Rosters");
    EXPECT_FALSE(P.isShown());

    teamsLoaded();
    P.lb_Team1Players.setListIndex(0);
    answer(false);
    choose("Lineups/Rosters");
    EXPECT_TRUE(P.isShown());
    EXPECT_FALSE(P.isModal());
    EXPECT_EQ(P.lb_Team1Players.listIndex(), -1);
    choose("Lineups/Rosters");
    EXPECT_FALSE(P.isShown());
}

// A team that has used all its pitchers can still open its lineups.
TEST_F(MenusTest, LineupsRostersNeedsNoPitchersLeft) {
    teamsLoaded();
    P.lb_VisPitchers.clear();
    choose("Lineups/Rosters");
    EXPECT_TRUE(P.isShown());
}

TEST_F(MenusTest, LineupsRostersNeverShowsTheEditorAfterGameOver) {
    teamsLoaded();
    M.lbl_GameOver.setVisible(true);
    choose("Lineups/Rosters");
    EXPECT_FALSE(P.isShown());
}

// With lbl_Command1 enabled, each of the four options does nothing: no editor and no modal.
TEST_F(MenusTest, NothingActsBetweenNextUpAndSwing) {
    teamsLoaded();
    M.lbl_Command1.setEnabled(true);
    for (const char* option : {"Lineups/Rosters", "Statistics", "Field Options", "Discard Game"}) choose(option);
    EXPECT_FALSE(P.isShown());
    EXPECT_TRUE(t.platform.modalsShown.empty());
}

TEST_F(MenusTest, StatisticsAndOptionsOpenModallyOnlyWhileTheEditorIsHidden) {
    M.lbl_Command1.setEnabled(false);
    P.show();
    choose("Statistics");
    choose("Field Options");
    EXPECT_TRUE(t.platform.modalsShown.empty());
    P.hide();
    // The stats grid's corner cell is filled from lbl_VisTeam when Statistics opens.
    g.StatsForm().lbl_VisTeam.setCaption("Visitors");
    choose("Statistics");
    choose("Field Options");
    EXPECT_EQ(t.platform.modalsShown, (std::vector<std::string>{"StatsForm", "OptionsForm"}));
    EXPECT_EQ(g.StatsForm().grd_VisStats.textMatrix(0, 0), "Visitors");
}

// The user clicked the selector (it took the keyboard), chose, pressed GO:
// the keyboard goes back to the main window, whether GO opened something or
// did nothing; a control other than the selector keeps it.
TEST_F(MenusTest, GOTakesTheKeyboardFromTheSelector) {
    // Only the first run opens StatsForm; with lbl_Command1 enabled GO opens nothing, yet the
    // selector still loses the keyboard, and shown ends with one entry.
    closeModals(1);
    for (bool batterUp : {false, true}) {
        M.lbl_Command1.setEnabled(batterUp);
        M.cmb_SelectOption.setFocus();
        choose("Statistics");
        EXPECT_EQ(M.activeControl(), nullptr) << batterUp;
    }
    EXPECT_EQ(shown, std::vector<std::string>{"StatsForm"});
    M.lb_NowBatting.setFocus();
    choose("Statistics");
    EXPECT_EQ(M.activeControl(), &M.lb_NowBatting);
}

// Both the in-progress flag "1" and the visible game-over label bring the same refusal; only with
// both cleared does LoadTeamsForm open.
TEST_F(MenusTest, NewGameIsRefusedDuringAGameAndAfterGameOver) {
    M.tb_GameInProgress.setText("1");
    closeModals(1);
    M.mnu_LoadTeams.Click();
    M.tb_GameInProgress.setText("0");
    M.lbl_GameOver.setVisible(true);
    closeModals(1);
    M.mnu_LoadTeams.Click();
    const std::string refusal =
        "You must first complete the 'Discard Game' process via the drop-down menu; then load a game.";
    EXPECT_EQ(shown, (std::vector<std::string>{refusal, refusal}));
    M.lbl_GameOver.setVisible(false);
    closeModals(1);
    M.mnu_LoadTeams.Click();
    EXPECT_EQ(shown.back(), "LoadTeamsForm");
}

TEST_F(MenusTest, HelpOpensThePageBesideTheProgram) {
    M.mnuHelp.Click();
    ASSERT_EQ(t.platform.documentsOpened.size(), 1u);
    EXPECT_EQ(t.platform.documentsOpened[0], (t.platform.folder / "HELP.htm").string());
}

TEST_F(MenusTest, AboutWaitsWhileAnotherWindowIsShown) {
    P.show();
    M.mnu_About.Click();
    EXPECT_TRUE(t.platform.modalsShown.empty());
}

// One 100-unit tick moves the editor to the main window's position, wherever it was.
TEST_F(MenusTest, TheEditorStaysOnTopAndFollowsTheMainWindow) {
    Keep_Form_On_Top(P, true);
    EXPECT_TRUE(P.topmost());
    P.move(5000, 5000);
    M.move(300, 400);
    t.clock().advance(100);
    EXPECT_EQ(P.left(), 300);
    EXPECT_EQ(P.top(), 400);
}
