// Closing windows from outside the game: the window system's close request
// (title-bar "X", Alt+F4) and the keys Enter and Escape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "TestGame.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "core/frmAbout.h"
#include "forms/RuntimeError.h"

using namespace qlb;

namespace {

// A window's state after its close: unloaded, loaded but hidden, or left on screen because the
// close did nothing.
enum class After { Unloaded, Hidden, StillShown };

// One window kind: how to reach it, what its own close leaves behind, and
// whether Escape runs that close too.
struct CloseCase {
    const char* window;
    std::function<Form&(Game&)> form;
    // This is the expected result of requestClose, and of Escape when escapeCloses is true.
    After after;
    // False for the three plain message boxes, whose Escape must leave them shown.
    bool escapeCloses;
    // Extra effects of the window's own close path, checked afterwards.
    std::function<void(Game&)> check = nullptr;
};

// The function-local static builds the table once, on first use.
const std::vector<CloseCase>& closeCases() {
    // StatsForm and OptionsForm only hide on close. CustMsgBoxBinary stays shown, and every other
    // window unloads.
    static const std::vector<CloseCase> cases = {
        {"StatsForm", [](Game& g) -> Form& { return g.StatsForm(); }, After::Hidden, true,
         [](Game& g) { EXPECT_TRUE(g.Main().cmd_GO.enabled()); }},
        {"OptionsForm", [](Game& g) -> Form& { return g.OptionsForm(); }, After::Hidden, true,
         [](Game& g) { EXPECT_TRUE(g.Main().cmd_GO.enabled()); }},
        {"LoadTeamsForm", [](Game& g) -> Form& { return g.LoadTeamsForm(); }, After::Unloaded, true},
        {"DiscardGameForm", [](Game& g) -> Form& { return g.DiscardGameForm(); }, After::Unloaded, true,
         [](Game& g) {
             EXPECT_TRUE(g.Main().cmd_GO.enabled());
             EXPECT_TRUE(g.StatsForm().isLoaded());  // NO keeps the game
         }},
        {"StealForm", [](Game& g) -> Form& { return g.StealForm(); }, After::Unloaded, true,
         [](Game& g) { EXPECT_TRUE(g.Main().Command1.enabled()); }},
        {"BBForm", [](Game& g) -> Form& { return g.BBForm(); }, After::Unloaded, true},
        {"HitNRun", [](Game& g) -> Form& { return g.HitNRun(); }, After::Unloaded, true,
         [](Game& g) { EXPECT_EQ(g.Main().tb_HitNRun.text(), "0"); }},
        {"Bunt", [](Game& g) -> Form& { return g.Bunt(); }, After::Unloaded, true,
         [](Game& g) { EXPECT_EQ(g.Main().tb_HitNRun.text(), "0"); }},
        {"SqueezeBunt", [](Game& g) -> Form& { return g.SqueezeBunt(); }, After::Unloaded, true,
         [](Game& g) { EXPECT_EQ(g.Main().tb_HitNRun.text(), "0"); }},
        {"CustMsgBoxStretch", [](Game& g) -> Form& { return g.CustMsgBoxStretch(); }, After::Unloaded, true,
         [](Game& g) { EXPECT_FALSE(g.CustMsgBox().isShown()); }},  // NO: no attempt, no outcome box
        {"CustMsgBoxStretch3B", [](Game& g) -> Form& { return g.CustMsgBoxStretch3B(); }, After::Unloaded, true},
        {"CustMsgBox", [](Game& g) -> Form& { return g.CustMsgBox(); }, After::Unloaded, false},
        {"CustMsgBoxERR", [](Game& g) -> Form& { return g.CustMsgBoxERR(); }, After::Unloaded, false},
        {"CustMsgBoxBinary", [](Game& g) -> Form& { return g.CustMsgBoxBinary(); }, After::StillShown, false,
         [](Game& g) { EXPECT_FALSE(g.PlayerDataForm().isShown()); }},  // not its NO
        {"frmAbout", [](Game& g) -> Form& { return g.frmAbout(); }, After::Unloaded, true},
    };
    return cases;
}

struct WindowCloseTest : ::testing::Test {
    TestGame t;
    Game& g = t.g();
    void SetUp() override { t.start(); }

    // The window shown as the game shows it, with the main window's
    // buttons in the state the window's own close changes.
    Form& open(const CloseCase& c) {
        Form& f = c.form(g);
        // GO and Command1 are disabled and tb_HitNRun is set to "1" before showing. This lets each
        // check see its close re-enable a button or reset the flag to "0".
        g.Main().cmd_GO.setEnabled(false);
        g.Main().Command1.setEnabled(false);
        g.Main().tb_HitNRun.setText("1");
        f.show();
        return f;
    }

    void expectAfter(const CloseCase& c, Form& f, After after) {
        SCOPED_TRACE(c.window);
        switch (after) {
        case After::Unloaded: EXPECT_FALSE(f.isLoaded()); break;
        case After::Hidden:
            EXPECT_TRUE(f.isLoaded());
            EXPECT_FALSE(f.isShown());
            break;
        case After::StillShown: EXPECT_TRUE(f.isShown()); break;
        }
        // The extra check is skipped for a still-shown window. The close-request test runs that
        // check itself, because for the binary box it confirms that No did not run.
        if (after != After::StillShown && c.check) c.check(g);
    }
};

}  // namespace

TEST_F(WindowCloseTest, EachWindowClosesOnlyThroughItsOwnClose) {
    for (const CloseCase& c : closeCases()) {
        Form& f = open(c);
        // The window system's request runs the window's own close path.
        f.requestClose();
        expectAfter(c, f, c.after);
        if (c.after == After::StillShown && c.check) c.check(g);
        // The window is hidden so that the next case starts with it off screen.
        f.hide();
    }
    // No dialog's close ends the program.
    EXPECT_FALSE(g.ended());
}

TEST_F(WindowCloseTest, EscapeDoesWhatTheDialogsCloseDoesAndNothingInTheMessageBoxes) {
    for (const CloseCase& c : closeCases()) {
        Form& f = open(c);
        // pressCancel reports whether Escape reached a cancel control. For the message boxes it
        // must be false, and the box must stay shown.
        EXPECT_EQ(f.pressCancel(), c.escapeCloses) << c.window;
        expectAfter(c, f, c.escapeCloses ? c.after : After::StillShown);
        EXPECT_FALSE(f.pressDefault()) << c.window;  // Enter: only the About box has a default button
        f.hide();
    }
}

// All three routes must pass through cmdOK's Click exactly once.
TEST_F(WindowCloseTest, AboutBoxClosesThroughOkOnEnterEscapeAndTheWindowSystem) {
    auto& A = g.frmAbout();
    for (auto close : std::vector<std::function<void()>>{[&] { A.pressDefault(); }, [&] { A.pressCancel(); },
                                                          [&] { A.requestClose(); }}) {
        int okClicks = 0;
        auto ok = A.cmdOK.Click;
        // The wrapper counts calls and forwards to the original handler so the box still unloads;
        // the original is restored after each pass.
        A.cmdOK.Click = [&] {
            ++okClicks;
            ok();
        };
        A.show();
        close();
        EXPECT_EQ(okClicks, 1);
        EXPECT_FALSE(A.isLoaded());
        A.cmdOK.Click = ok;
    }
    // A hidden box takes no keys.
    A.load();
    EXPECT_FALSE(A.pressCancel());
    EXPECT_TRUE(A.isLoaded());
}

TEST_F(WindowCloseTest, TheCloseControlMustBePressableForTheRequestToAct) {
    auto& S = g.StealForm();
    S.show();
    // While Don't Steal is disabled, neither the close request nor Escape acts. Once it is enabled
    // again, Escape unloads the form.
    S.lbl_DontSteal.setEnabled(false);
    S.requestClose();
    EXPECT_TRUE(S.isShown());
    EXPECT_FALSE(S.pressCancel());
    S.lbl_DontSteal.setEnabled(true);
    EXPECT_TRUE(S.pressCancel());
    EXPECT_FALSE(S.isLoaded());
}

TEST_F(WindowCloseTest, ClosingTheMainWindowEndsTheProgramThroughItsUnload) {
    g.Main().show();
    g.StatsForm().load();
    // The request goes through Main's unload, which unloads the loaded stats window and throws
    // ProgramEnd.
    EXPECT_THROW(g.Main().requestClose(), ProgramEnd);
    EXPECT_TRUE(g.ended());
    EXPECT_FALSE(g.StatsForm().isLoaded());
}

namespace {

struct PlayerDataCloseTest : ::testing::Test {
    SampleGame game{11};
    Game& g = game.g;
    PlayerDataForm& P = g.PlayerDataForm();
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(PlayerDataCloseTest, RunsTheCloseBoxChecksAndKeepsTheTeamData) {
    // setUp must succeed before the window holds team data to compare against.
    ASSERT_TRUE(game.setUp());
    // The grids, list counts and starting pitcher are recorded so that the accepted close can be
    // shown to keep them.
    const std::string visitor = P.MSFlexGrid1.textMatrix(1, 1), home = P.MSFlexGrid2.textMatrix(1, 1);
    const int lineup = P.lb_Team1Players.listCount(), pitchers = P.lb_HomePitchers.listCount();
    const std::string starter = P.lbl_VisPitcher.caption();

    // A short lineup: the close box refuses with its message, the window stays.
    P.show();
    const std::string moved = P.lb_Team1Players.list(8);
    // Removing index 8 leaves eight visitor entries, so the close must refuse. Responders are
    // cleared and one box is recorded and closed.
    P.lb_Team1Players.removeItem(8);
    game.t.platform.modalResponders.clear();
    recordAndCloseModals(game.t, 1, shown);
    P.requestClose();
    EXPECT_EQ(shown, std::vector<std::string>{"Visitor lineup does not have 9 players"});
    EXPECT_TRUE(P.isShown());

    // Nine again: the close hands the lineups back and only hides the window.
    P.lb_Team1Players.addItem(moved);
    // GO is disabled first so that the accepted close visibly re-enables it.
    g.Main().cmd_GO.setEnabled(false);
    P.requestClose();
    EXPECT_FALSE(P.isShown());
    EXPECT_TRUE(P.isLoaded());
    EXPECT_TRUE(g.Main().cmd_GO.enabled());
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), visitor);
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(1, 1), home);
    EXPECT_EQ(P.lb_Team1Players.listCount(), lineup);
    EXPECT_EQ(P.lb_HomePitchers.listCount(), pitchers);
    EXPECT_EQ(P.lbl_VisPitcher.caption(), starter);

    // While the game disables the window it takes no close at all.
    P.show();
    // While the window is disabled, neither the close request nor Escape reaches it.
    P.windowEnabled = false;
    P.requestClose();
    EXPECT_TRUE(P.isShown());
    EXPECT_FALSE(P.pressCancel());
}
