// The bases change only by a play: once a play is chosen for the batter,
// while the ball is in play and while runners still have to be moved, the
// strategy buttons call nothing.
#include "SampleGame.h"
#include "StrategyFixture.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "engine/Engine.h"
#include "flow/PlayPhase.h"
#include "strategy/Strategy.h"

using namespace qlb;

namespace {

struct PlayLock : StrategyTest {
    // Clicks a button with every dialog answered "GO for it"; the windows
    // that came up, by name.
    std::vector<std::string> click(CommandButton& button) {
        shown.clear();
        const auto answer = [this](Form& f) {
            if (&f == static_cast<Form*>(&g.StealForm())) g.StealForm().lbl_AttemptSteal.Click();
            if (&f == static_cast<Form*>(&g.BBForm())) g.BBForm().lbl_GoForIt.Click();
            if (&f == static_cast<Form*>(&g.HitNRun())) press(g.HitNRun().lbl_GoForIt);
            if (&f == static_cast<Form*>(&g.SqueezeBunt())) press(g.SqueezeBunt().lbl_GoForIt);
            if (&f == static_cast<Form*>(&g.CustMsgBox())) g.CustMsgBox().Label2.Click();
        };
        onModal(answer);  // the dialog
        onModal(answer);  // the outcome box
        button.Click();
        t.platform.modalResponders.clear();
        return shown;
    }
    // Every other strategy button refused: nothing opens, the bases stand.
    void expectOtherPlaysRefused(CommandButton* chosen, const std::string& bases) {
        for (CommandButton* b : {&M.cmd_IntBB, &M.Command1, &M.Command4, &M.Command5, &M.Command6}) {
            if (b == chosen) continue;
            SCOPED_TRACE(b->caption());
            EXPECT_TRUE(click(*b).empty());
            EXPECT_FALSE(g.Bunt().isShown() && b == &M.Command5);
            EXPECT_EQ(markers(), bases);
        }
    }
};

}  // namespace

TEST_F(PlayLock, AHitAndRunCommittedKeepsItsRunnerFromStealing) {
    setBases(".", ".", "Runner");
    EXPECT_EQ(click(M.Command4), std::vector<std::string>{"HitNRun"});
    ASSERT_EQ(M.tb_HitNRun.text(), "1");
    expectOtherPlaysRefused(&M.Command4, "--G");
    EXPECT_EQ(runnerList()[3], "Runner");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    // The hit-and-run itself may still be weighed again, and called off.
    onModal([this](Form&) { g.HitNRun().lbl_BailOut.Click(); });
    M.Command4.Click();
    EXPECT_EQ(M.tb_HitNRun.text(), "0");
    EXPECT_EQ(click(M.Command1), (std::vector<std::string>{"StealForm", "He's OUT!"}));
}

TEST_F(PlayLock, ABuntChosenKeepsTheRunnerOnSecondWhereTheBuntFindsHim) {
    setBases(".", "Runner", ".");
    // The bunt dialog open, not yet committed: the main window stays usable,
    // but no other play may move the runner meanwhile.
    M.Command5.Click();
    ASSERT_TRUE(g.Bunt().isShown());
    expectOtherPlaysRefused(&M.Command5, "-G-");
    press(g.Bunt().lbl_GoForIt);
    ASSERT_EQ(M.tb_HitNRun.text(), "777");
    expectOtherPlaysRefused(&M.Command5, "-G-");
    EXPECT_EQ(runnerList()[2], "Runner");
    // Its own button opens the bunt again.
    M.Command5.Click();
    EXPECT_TRUE(g.Bunt().isShown());
}

TEST_F(PlayLock, NoStealWhileAGroundBallErrorWaitsToPutTheBatterOnFirst) {
    setBases(".", "Runner", ".");
    // The batter card drew an out in play; the swing has been taken.
    M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
    M.tb_BB_SO_SUM.setText("100");
    M.tb_bb_so_randnum.setText("500");
    M.tb_Out_SUM.setText("900");
    M.lbl_Command1.setEnabled(false);
    M.tb_FieldPosition(5).setText(".950");
    rng().plan(6, {6});
    rng().plan(1000, {951});  // the shortstop boots it
    Groundout_Location(g);
    ASSERT_TRUE(M.tmr_ERR_groundout.enabled());
    expectOtherPlaysRefused(nullptr, "-G-");  // the ball still rolls
    ASSERT_TRUE(t.clock().runUntil([&] { return !M.Timer2.enabled(); }, 5'000));
    ASSERT_TRUE(M.lbl_Command3.enabled());
    ASSERT_TRUE(M.tmr_ERR_groundout.enabled());
    expectOtherPlaysRefused(nullptr, "-G-");  // the error has not moved anyone yet
    ASSERT_TRUE(t.clock().runUntil([&] { return !M.tmr_ERR_groundout.enabled(); }, 5'000));
    EXPECT_EQ(markers(), "-GG");
    EXPECT_EQ(runnerList()[3], "Batter");
    EXPECT_EQ(runnerList()[2], "Runner");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_TRUE(M.pbx_Controls.enabled());
    // Between plays, with everything settled, the steal is offered again.
    setBases(".", "Runner", ".");
    const auto steal = click(M.Command1);
    ASSERT_FALSE(steal.empty());
    EXPECT_EQ(steal.front(), "StealForm");
}

// A bunt, a squeeze or a failed hit-and-run ends the batter's turn with a
// lone runner on first or second: the play chosen for that batter is over,
// and between batters his runner may steal.
TEST_F(PlayLock, OncePlayedTheBattersPlayNoLongerKeepsHisRunnerFromStealing) {
    struct Case {
        const char* play;
        std::function<void()> setUp, choose, playOut;
    } cases[] = {
        {"failed bunt", [this] { setBases(".", ".", "Runner"); },
         [this] {
             M.Command5.Click();
             press(g.Bunt().lbl_GoForIt);
         },
         [this] {
             rng().plan(5, {2});
             Bunt_Fail(g);
         }},
        {"failed squeeze", [this] { setBases("Runner", ".", "."); },
         [this] { click(M.Command6); },
         [this] {
             rng().plan(100, {49});
             rng().plan(5, {2});
             SqueezeBunt_Fail(g);
         }},
        {"failed hit-and-run", [this] { setBases(".", ".", "Runner"); },
         [this] { click(M.Command4); },
         [this] {
             rng().plan(99, {1});
             rng().plan(2, {1});  // strikeout, the runner safe at second
             Negative_HitNRun_Result(g);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        M.tb_OUTS.setText("0");
        M.tb_HitNRun.setText("0");
        batterInTheBox(true);
        c.setUp();
        c.choose();
        ASSERT_NE(M.tb_HitNRun.text(), "0");
        M.lbl_Command1.setEnabled(false);  // the swing
        onModal();                         // the outcome's box
        c.playOut();
        t.platform.modalResponders.clear();
        ASSERT_EQ(CurrentPlayPhase(g), PlayPhase::BetweenBatters);
        ASSERT_TRUE(markers() == "--G" || markers() == "-G-") << markers();
        const auto steal = click(M.Command1);
        EXPECT_EQ(steal.empty() ? "nothing" : steal.front(), "StealForm");
    }
}

// A button whose click would do nothing looks it: greyed for as long as the
// play phase, the bases or another play chosen for the batter refuse it,
// and live again as soon as it can act. A chosen play keeps its yellow through the
// grey until the play is over.
TEST_F(PlayLock, AButtonThatCannotActLooksGreyed) {
    const auto live = [this] {
        t.clock().advance(1);  // the game poller
        std::string s;
        for (CommandButton* b : {&M.cmd_IntBB, &M.Command1, &M.Command4, &M.Command5, &M.Command6})
            if (b->enabled()) s += (s.empty() ? "" : " ") + b->caption();
        return s;
    };
    const auto swung = [this](Timer& running) {
        M.cmd_IntBB.setEnabled(false);
        M.lbl_Command1.setEnabled(false);
        running.setEnabled(true);
    };
    const auto handedBack = [this](Timer& waiting) {
        batterInTheBox(false);
        waiting.setEnabled(true);
    };
    struct Moment {
        const char* name;
        std::function<void()> enter;
        const char* live;
    } moments[] = {
        {"bunt dialog open", [this] { M.Command5.Click(); }, "Bunt"},
        {"hit-and-run chosen", [this] { click(M.Command4); }, "HnR"},
        {"pitch", [&] { click(M.Command4), swung(M.Timer4); }, ""},
        {"flight", [&] { swung(M.Timer1); }, ""},
        {"roll", [&] { swung(M.Timer2); }, ""},
        {"ground-ball error wait", [&] { handedBack(M.tmr_ERR_groundout); }, ""},
        {"stretch correction", [&] { handedBack(M.Timer7); }, ""},
        {"between batters", [this] { batterInTheBox(false); }, "SB"},
        {"three outs", [this] { batterInTheBox(false), M.tb_OUTS.setText("3"); }, ""},
    };
    // Third base empty: the squeeze has no runner to bring home.
    setBases(".", ".", "Runner");
    EXPECT_EQ(live(), "BB SB HnR Bunt");
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.enter();
        EXPECT_EQ(live(), m.live);
        if (M.tb_HitNRun.text() == "1") {
            EXPECT_EQ(M.Command4.backColor(), colours::Yellow);
        }
        // The batter back in the box, nothing chosen: every play the bases
        // fit can be called.
        g.Bunt().unload();
        for (Timer* running : {&M.Timer1, &M.Timer2, &M.Timer4, &M.tmr_ERR_groundout, &M.Timer7})
            running->setEnabled(false);
        M.tb_OUTS.setText("0");
        M.tb_HitNRun.setText("0");
        batterInTheBox(true);
        EXPECT_EQ(live(), "BB SB HnR Bunt");
    }
}

// A dialog reloaded hidden by the dialog centring, after "Next Up..." has
// discarded it, leaves the game as it was.
TEST(HiddenDialogReload, ChangesNothingTheGameKeeps) {
    SampleGame game(7);
    ASSERT_TRUE(game.setUp());
    Main& M = game.M;
    setBases(M, "Third", ".", ".");
    M.lbl_Command3.Click();
    ASSERT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(M.tb_ManRunning.text(), "");
    M.Text1(14).setText("0");
    M.Text1(15).setText("0");
    game.t.clock().advance(500);  // the docking timer reloads every dialog
    ASSERT_TRUE(game.g.SqueezeBunt().isLoaded());
    ASSERT_TRUE(game.g.Bunt().isLoaded());
    EXPECT_EQ(M.tb_ManRunning.text(), "");
    EXPECT_EQ(M.Text1(14).text(), "0");
    EXPECT_EQ(M.Text1(15).text(), "0");
    // The buttons' own openings still do their part.
    game.t.platform.modalResponders.push_front([&](Form&) { game.g.SqueezeBunt().lbl_BailOut.Click(); });
    M.Command6.Click();
    EXPECT_EQ(M.tb_ManRunning.text(), "Third");
    setBases(M, ".", ".", ".");
    M.Command5.Click();
    EXPECT_EQ(M.Text1(14).text(), "1");
    EXPECT_EQ(M.Text1(15).text(), "2");
}
