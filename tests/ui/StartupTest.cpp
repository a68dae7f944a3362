/*
 * Tests start-up and shutdown. The screen width decides whether the main window is maximised, kept
 * at design size at (50, 50), or kept at left 0 after a doubled resolution warning. A fresh start
 * leaves fixed initial values and loaded but hidden windows. Every exit path ends the game by
 * throwing ProgramEnd.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/RuntimeError.h"
#include "ui/Startup.h"

using namespace qlb;

namespace {

// This text is shown twice as a critical box when the screen is narrower than 1440 pixels.
const char* kNarrow = "Your screen resolution must be set to the minimum requirement of 1440 x 900";

}  // namespace

TEST(Startup, NarrowScreenWarnsTwiceAndKeepsTheDesignSize) {
    TestGame t;
    // 1439 pixels is one under the minimum. It gives two critical boxes, a normal window at design
    // width at left 0, and "1439 X 900" shown on both the main and options windows.
    t.platform.screenInfo = ScreenInfo{1439 * 15.0f, 900 * 15.0f, 15, 15};
    t.start();
    auto& M = t.g().Main();
    ASSERT_EQ(t.platform.messages.size(), 2u);
    for (const auto& m : t.platform.messages) {
        EXPECT_EQ(m.text, kNarrow);
        EXPECT_EQ(m.title, "Screen Resolution setting is incompatible.");
        EXPECT_EQ(m.style, mb::Critical);
    }
    EXPECT_EQ(M.windowState(), WindowState::Normal);
    EXPECT_EQ(M.width(), 21210);
    EXPECT_EQ(M.left(), 0);
    EXPECT_EQ(M.lbl_ScreenRes.caption(), "1439 X 900");
    EXPECT_EQ(t.g().OptionsForm().lbl_ScreenRes.caption(), "Your current screen resolution is: 1439 X 900");
}

TEST(Startup, ScreenWidthDecidesTheWindowSize) {
    {
        TestGame t;
        // Exactly 1440 pixels maximises the window even with only 768 rows, and no message
        // appears, so height is not checked.
        t.platform.screenInfo = ScreenInfo{1440 * 15.0f, 768 * 15.0f, 15, 15};
        t.start();
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_EQ(t.g().Main().windowState(), WindowState::Maximized);
    }
    {
        TestGame t;
        // One pixel wider than 1440 gives a normal window at its design size, placed at (50, 50).
        t.platform.screenInfo = ScreenInfo{1441 * 15.0f, 900 * 15.0f, 15, 15};
        t.start();
        auto& M = t.g().Main();
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_EQ(M.windowState(), WindowState::Normal);
        EXPECT_EQ(M.left(), 50);
        EXPECT_EQ(M.top(), 50);
        EXPECT_EQ(M.width(), 21210);
        EXPECT_EQ(M.height(), 13470);
    }
}

TEST(Startup, StartState) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    // A fresh game shows four "." base runners, innings pitched of ".00" and zero counts.
    EXPECT_EQ(M.lb_BaseRunner.items(), (std::vector<std::string>{".", ".", ".", "."}));
    EXPECT_EQ(M.lb_IP_Home.items(), (std::vector<std::string>{".00"}));
    EXPECT_EQ(M.lb_IP_Visitor.items(), (std::vector<std::string>{".00"}));
    for (TextBox* c : {&M.tb_lb_IP_Visitor_count, &M.tb_lb_IP_Home_count, &M.tb_lb_IP_Home_ALL_count,
                       &M.tb_lb_IP_Visitor_ALL_count})
        EXPECT_EQ(c->text(), "0");
    EXPECT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_EQ(M.lbl_PitcherFatigue.caption(), "1.000");
    // The option combo holds six entries yet displays its prompt text rather than one of them.
    EXPECT_EQ(M.cmb_SelectOption.items(),
              (std::vector<std::string>{"Lineups/Rosters", "Statistics", "Field Options", "Load ballpark photo",
                                        "Load ballpark layout", "Discard Game"}));
    EXPECT_EQ(M.cmb_SelectOption.text(), "Select Option");
    // The play controls start disabled, and the play-ball label starts hidden at its fixed spot.
    EXPECT_FALSE(M.pbx_Controls.enabled());
    EXPECT_FALSE(M.cmd_PrepLaunch.enabled());
    EXPECT_FALSE(M.frm_ctrls.visible());
    EXPECT_EQ(M.lbl_Batter.caption(), ". ");
    EXPECT_EQ(M.lbl_1Brunner.caption(), ".");
    EXPECT_EQ(M.lbl_LF.backStyle(), 0);
    EXPECT_EQ(M.lbl_PlayBall.left(), 6750);
    EXPECT_EQ(M.lbl_GameOver.top(), 7000);
    EXPECT_FALSE(M.lbl_PlayBall.visible());
    EXPECT_TRUE(t.g().StatsForm().isLoaded());
    EXPECT_FALSE(t.g().StatsForm().isShown());
    EXPECT_TRUE(t.g().OptionsForm().isLoaded());
    EXPECT_FALSE(t.g().OptionsForm().isShown());
    EXPECT_TRUE(t.g().PlayerDataForm().isLoaded());
    EXPECT_EQ(t.g().PlayerDataForm().MSFlexGrid2.colWidth(1), 1250);
    EXPECT_EQ(t.g().PlayerDataForm().MSFlexGrid1.colWidth(2), 950);
    // Every dialog of the set is loaded, hidden, centred over the main window.
    for (Form* d : t.g().dialogSet()) {
        EXPECT_TRUE(d->isLoaded()) << d->name();
        EXPECT_FALSE(d->isShown()) << d->name();
    }
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(Shutdown, ExitUnloadsTheWindowsAndEndsTheProgram) {
    TestGame t;
    t.start();
    // A game in progress does not stop Exit. It unloads the other windows before throwing
    // ProgramEnd.
    t.g().Main().tb_GameInProgress.setText("1");
    EXPECT_THROW(t.g().Main().mnu_Exit.Click(), ProgramEnd);
    EXPECT_TRUE(t.g().ended());
    EXPECT_FALSE(t.g().StatsForm().isLoaded());
    EXPECT_FALSE(t.g().PlayerDataForm().isLoaded());
    EXPECT_TRUE(t.platform.messages.empty());  // no question, nothing saved
}

TEST(Shutdown, ClosingTheMainWindowEndsTheProgramToo) {
    TestGame t;
    t.start();
    // Unloading Main takes the same path as Exit and unloads the options window too.
    EXPECT_THROW(t.g().Main().unload(), ProgramEnd);
    EXPECT_FALSE(t.g().OptionsForm().isLoaded());
}

// Without start(), windows that Main does not load stay unloaded, yet ExitGame still ends the game
// and throws.
TEST(Shutdown, ExitGameSkipsWindowsNeverLoaded) {
    TestGame t;
    t.g().Main().tb_INN.text();  // loads only the main window and what its start-up loads
    EXPECT_THROW(ExitGame(t.g()), ProgramEnd);
    EXPECT_TRUE(t.g().ended());
}
