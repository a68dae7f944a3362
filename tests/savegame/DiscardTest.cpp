#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "BaseState.h"
#include "SavegameFixture.h"
#include "WholeState.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/HitNRun.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "ui/Dialogs.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

// "Discard Game" chosen in the option selector and GO pressed; `answer`
// acts as the user in the dialog.
void discard(TestGame& t, std::function<void(DiscardGameForm&)> answer) {
    auto& M = t.g().Main();
    t.platform.modalResponders.push_back([&t, answer](Form&) { answer(t.g().DiscardGameForm()); });
    M.cmb_SelectOption.setText("Discard Game");
    M.cmd_GO.Click();
}

// What the user sees of a control: its text, whether it shows, its face as
// drawn (colours, a text field's window colour being white, border, fill)
// and whether it looks usable (itself and every container enabled). Places
// are left out: the ballpark with its markers stays as the user laid it out.
std::string look(Control& c) {
    auto drawn = [](Colour colour) { return colour == colours::WindowBackground ? colours::White : colour; };
    bool usable = true;
    for (const Control* k = &c; k; k = k->container()) usable = usable && k->enabled();
    std::string s = "shown=" + std::to_string(c.shownOnScreen()) + " back=" + std::to_string(drawn(c.backColor())) +
                    " fore=" + std::to_string(drawn(c.foreColor())) + " en=" + std::to_string(c.enabled()) +
                    " usable=" + std::to_string(usable) + " border=" + std::to_string(c.borderStyle()) +
                    " fill=" + std::to_string(c.backStyle());
    if (c.kind() == Control::Kind::Label) s += " caption=" + static_cast<Label&>(c).caption();
    if (c.kind() == Control::Kind::TextBox) s += " text=" + static_cast<TextBox&>(c).text();
    if (c.kind() == Control::Kind::CommandButton) s += " caption=" + static_cast<CommandButton&>(c).caption();
    if (c.kind() == Control::Kind::ListBox) {
        auto& list = static_cast<ListBox&>(c);
        s += " entry=" + std::to_string(list.listIndex()) + " items=";
        for (const std::string& item : list.items()) s += item + "|";
    }
    if (c.kind() == Control::Kind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(c);
        s += " text=" + combo.text() + " entry=" + std::to_string(combo.listIndex());
    }
    return s;
}

// The main window after "Discard Game" against a fresh program's, control
// by control; and the team grids with the titles of a fresh start.
void expectAFreshBoard(TestGame& t) {
    t.platform.modalResponders.clear();
    discard(t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    TestGame fresh;
    fresh.start();
    auto& M = t.g().Main();
    for (Control* c : M.controls()) {
        Control* before = nullptr;
        for (Control* f : fresh.g().Main().controls())
            if (f->name() == c->name() && f->index() == c->index()) before = f;
        ASSERT_TRUE(before);
        if (!c->shownOnScreen() && !before->shownOnScreen()) continue;
        EXPECT_EQ(look(*c), look(*before)) << c->name() << "(" << c->index() << ")";
    }
    auto titles = [](const Grid& grid) {
        std::string row;
        for (int col = 1; col <= 20; ++col) row += grid.textMatrix(0, col) + " ";
        return row;
    };
    auto& P = t.g().PlayerDataForm();
    auto& freshP = fresh.g().PlayerDataForm();
    EXPECT_EQ(titles(P.MSFlexGrid1), titles(freshP.MSFlexGrid1));
    EXPECT_EQ(titles(P.MSFlexGrid2), titles(freshP.MSFlexGrid2));
}

// What the reset keeps: the ballpark as the user has it laid out (its own
// check), the hidden play log, which no window shows and nothing reads,
// and the save guard, which "Next Up..." alone lifts.
bool kept(const std::string& key) {
    return parkKey(key) || key == "Main.tb_ResultsTracker" || key == "Main.lbl_SaveGame";
}

// Every window of a program started as the program starts, with the field
// options `choose` sets, after `ms` of time.
WholeState freshProgram(const std::function<void(Game&)>& choose = {}, Scheduler::Ms ms = 0) {
    TestGame fresh;
    fresh.start();
    fresh.g().Main().show();
    if (choose) choose(fresh.g());
    fresh.clock().advance(ms);
    return wholeState(fresh.g());
}

// What carries the play on at this moment ("" when nothing does).
std::string partOfPlay(Main& M) {
    const std::pair<const Timer*, const char*> parts[] = {
        {&M.Timer4, "pitch"}, {&M.Timer1, "flight"}, {&M.Timer2, "roll"}, {&M.Timer6, "ground single"},
        {&M.tmr_ERR_groundout, "error wait"}, {&M.Timer7, "stretch correction"}};
    for (const auto& [timer, part] : parts)
        if (timer->enabled()) return part;
    return "";
}

}  // namespace

// "Discard Game" at any moment of a play (the pitch, a ball in the air or
// rolling, a ground single, between batters) leaves every window as a
// fresh program has it: no ball painted on the field, the runners' names
// shown, every dialog, list and timer as after start-up; nor does anything
// of the play run on after it.
TEST(DiscardGame, LeavesEveryWindowAsAFreshProgramsAtAnyMomentOfAPlay) {
    constexpr Scheduler::Ms kAfter = 3000;
    const WholeState fresh = freshProgram(), freshLater = freshProgram({}, kAfter);
    std::set<std::string> met;
    // The game's first four plays: a strikeout, a ground ball with an
    // error, a ball in the air, a ground single.
    for (int plays = 0; plays < 4; ++plays)
        for (int ms = 0;; ms += 100) {
            auto t = gameInProgress(32, plays);
            auto& M = t->g().Main();
            M.show();
            M.lbl_Command3.Click();
            M.lbl_Command1.Click();
            t->clock().advance(ms);
            const std::string part = partOfPlay(M);
            const WholeState parkBefore = park(wholeState(t->g()));
            discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
            const std::string when = std::to_string(plays) + " plays, then " + std::to_string(ms) +
                                     " ms after SWING, " + (part.empty() ? "the play over" : "in the " + part);
            ASSERT_EQ(differences(fresh, wholeState(t->g()), kept), "") << when;
            ASSERT_EQ(differences(parkBefore, park(wholeState(t->g()))), "") << when;
            t->clock().advance(kAfter);
            ASSERT_EQ(differences(freshLater, wholeState(t->g()), kept), "") << when << ", " << kAfter << " ms on";
            if (part.empty()) break;
            met.insert(part);
        }
    for (const char* part : {"pitch", "flight", "roll", "ground single", "error wait"})
        EXPECT_TRUE(met.count(part)) << part;
}

// Discarded while a window of a play waits for the user (as if the window
// system let a click through to the main window): the stretch prompt, or
// the box telling the stretch's outcome. The play it belongs to does not go
// on into the fresh program once the window is gone.
TEST(DiscardGame, FromInsideAPlaysWindowLeavesNothingOfThePlayRunning) {
    for (const bool inOutcomeBox : {false, true}) {
        SCOPED_TRACE(inOutcomeBox ? "the outcome box" : "the stretch prompt");
        auto t = gameInProgress(3, 0);
        auto& M = t->g().Main();
        M.show();
        bool discarded = false;
        t->platform.modalUser = [&](Form& f) {
            auto* prompt = dynamic_cast<StretchPrompt*>(&f);
            if (discarded || (!prompt && &f != static_cast<Form*>(&t->g().CustMsgBox()))) {
                f.hide();
            } else if (prompt && inOutcomeBox) {
                prompt->lbl_Yes.Click();
            } else {
                discarded = true;
                discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
            }
        };
        for (int i = 0; i < 300 && !discarded && !M.lbl_GameOver.visible(); ++i) {
            M.lbl_Command3.Click();
            M.lbl_Command1.Click();
            t->clock().runUntil([&] { return discarded || partOfPlay(M).empty(); }, 60'000);
        }
        ASSERT_TRUE(discarded) << "no stretch offered";
        EXPECT_EQ(differences(freshProgram(), wholeState(t->g()), kept), "");
        t->clock().advance(3000);
        EXPECT_EQ(differences(freshProgram({}, 3000), wholeState(t->g()), kept), "");
    }
}

// Discarded while a box waits for the user, wherever the box came from (as
// if the window system let a click through to the main window): what the
// event that put it up still had to do belongs to the game thrown away,
// and none of it reaches the fresh program. The steal's outcome box would
// otherwise have the steal paint the new cards white, or end a half-inning
// of the new game; the editor's refusal would open the editor over it.
TEST(DiscardGame, FromInsideAnyBoxLeavesNothingOfItsEventRunning) {
    struct BoxWaiting {
        const char* name;
        std::function<void(TestGame&)> situation;
        std::function<void(TestGame&)> open;
        std::function<bool(Game&, Form&)> isTheBox;
        std::function<void(Game&, Form&)> answer;  // the windows before it
        std::function<void(TestGame&)> inTheBox = {};  // what the user does in it first
    };
    const auto runnerOn = [](TestGame& t, bool second) {
        auto& M = t.g().Main();
        auto& grid = Val(M.tb_AtBat.text()) == 1 ? t.g().PlayerDataForm().MSFlexGrid1 : t.g().PlayerDataForm().MSFlexGrid2;
        const std::string runner = grid.textMatrix(5, 1);
        setBases(M, ".", second ? runner : ".", second ? "." : runner);
    };
    const auto stealWith = [](int draw) {
        return [draw](Game& g, Form& f) {
            if (&f != static_cast<Form*>(&g.StealForm())) return f.hide();
            g.StealForm().tb_RandNumSteal.setText(std::to_string(draw));
            g.StealForm().lbl_AttemptSteal.Click();
        };
    };
    const auto isMsgBox = [](Game& g, Form& f) { return &f == static_cast<Form*>(&g.CustMsgBox()); };
    const BoxWaiting boxes[] = {
        {"the steal's SAFE box", [&](TestGame& t) { runnerOn(t, false); },
         [](TestGame& t) { t.g().Main().Command1.Click(); }, isMsgBox, stealWith(1)},
        {"the steal's OUT box, the third out on second",
         [&](TestGame& t) {
             runnerOn(t, true);
             t.g().Main().tb_OUTS.setText("2");
         },
         [](TestGame& t) { t.g().Main().Command1.Click(); }, isMsgBox, stealWith(1000)},
        {"the steal dialog", [&](TestGame& t) { runnerOn(t, false); },
         [](TestGame& t) { t.g().Main().Command1.Click(); },
         [](Game& g, Form& f) { return &f == static_cast<Form*>(&g.StealForm()); }, {}},
        {"the statistics window", [](TestGame&) {},
         [](TestGame& t) {
             t.g().Main().cmb_SelectOption.setText("Statistics");
             t.g().Main().cmd_GO.Click();
         },
         [](Game& g, Form& f) { return &f == static_cast<Form*>(&g.StatsForm()); }, {}},
        {"the editor's refusal box", [](TestGame& t) { t.g().PlayerDataForm().lbl_VisPitcher.setCaption(""); },
         [](TestGame& t) { t.g().PlayerDataForm().Label5.Click(); },
         [](Game& g, Form& f) { return &f == static_cast<Form*>(&g.CustMsgBoxERR()); }, {}},
        // The load dialog remembers the teams it found, to put them back if
        // it closes without the hand-over: a fresh start forgets them.
        {"the load dialog with a team loaded",
         [](TestGame& t) { discard(t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); }); },
         [](TestGame& t) { t.g().Main().mnu_LoadTeams.Click(); },
         [](Game& g, Form& f) { return &f == static_cast<Form*>(&g.LoadTeamsForm()); }, {},
         [](TestGame& t) {
             t.platform.openAnswers.push_back(t.platform.folder / "teams" / "Brindlemoor.csv");
             t.g().LoadTeamsForm().lbl_LoadVisitor.Click();
         }},
    };
    for (const BoxWaiting& box : boxes) {
        SCOPED_TRACE(box.name);
        auto t = gameInProgress(32, 3);
        auto& M = t->g().Main();
        M.show();
        box.situation(*t);
        bool discarded = false;
        t->platform.modalResponders.clear();
        t->platform.modalUser = [&](Form& f) {
            if (!discarded && box.isTheBox(t->g(), f)) {
                discarded = true;
                if (box.inTheBox) box.inTheBox(*t);
                discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
            } else if (box.answer && !discarded) {
                box.answer(t->g(), f);
            } else {
                f.hide();
            }
        };
        box.open(*t);
        ASSERT_TRUE(discarded);
        EXPECT_EQ(differences(freshProgram(), wholeState(t->g()), kept), "");
        t->clock().advance(3000);
        EXPECT_EQ(differences(freshProgram({}, 3000), wholeState(t->g()), kept), "");
        EXPECT_TRUE(t->platform.messages.empty());
    }
}

// The main window moved and resized since start-up, and the options window
// put somewhere of the user's own: "Discard Game" makes every other dialog
// afresh where its load puts it, centred over the main window where it
// stands now, as Center_Forms centres; the options window stays put.
TEST(DiscardGame, CentresTheDialogsItRemakesOverTheMainWindowWhereItStands) {
    auto t = gameInProgress(3, 0);
    Game& g = t->g();
    auto& M = g.Main();
    M.show();
    M.move(1200, 900, 19500, 12600);
    playOne(*t);
    g.OptionsForm().move(300, 400);
    t->platform.modalResponders.clear();
    discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    std::vector<std::pair<float, float>> places;
    for (const Form* f : g.dialogSet()) {
        ASSERT_TRUE(f->isLoaded()) << f->name();
        places.emplace_back(f->left(), f->top());
    }
    Center_Forms(g, M, M);
    for (std::size_t i = 0; i < g.dialogSet().size(); ++i) {
        const Form* f = g.dialogSet()[i];
        const auto expected = f == &g.OptionsForm() ? std::pair{300.0f, 400.0f} : std::pair{f->left(), f->top()};
        EXPECT_EQ(places[i], expected) << f->name();
    }
}

// The walls shown in the field options: a deep fly paints the measuring
// line white; "Discard Game" between batters gives it back its colour,
// with the walls still shown.
TEST(DiscardGame, GivesTheMeasuringLineBackItsColour) {
    const auto wallsShown = [](Game& g) { g.OptionsForm().Check4.setValue(1); };
    auto t = gameInProgress(11, 0);
    auto& M = t->g().Main();
    M.show();
    wallsShown(t->g());
    for (int i = 0; i < 200 && M.lbl_NormalField.backColor() != colours::White; ++i) playOne(*t);
    ASSERT_EQ(M.lbl_NormalField.backColor(), colours::White) << "no deep fly";
    t->platform.modalResponders.clear();
    discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    EXPECT_EQ(differences(freshProgram(wallsShown), wholeState(t->g()), kept), "");
    EXPECT_TRUE(M.lbl_NormalField.visible());
}

// After a game with plays of every kind, the main window shows what a
// fresh program shows: no last result, no marks on the cards or their
// cells, empty cards, the option selector with no choice, every button with
// its resting face.
TEST(DiscardGame, LeavesTheBoardAsAFreshProgramShowsIt) {
    auto t = gameInProgress(11, 9);
    auto& played = t->g().Main();
    auto marked = [&] {
        for (Label* l : {&played.lbl_HitStatus, &played.lbl_HitStatus2, &played.lbl_Out, &played.lbl_Out2})
            if (l->backColor() != systemColour(12)) return true;
        return false;
    };
    for (int i = 0; i < 40 && !marked(); ++i) playOne(*t);
    ASSERT_TRUE(marked());
    ASSERT_TRUE(played.lbl_Result.visible());
    // The pointer left "Next Up..." lit: a quick move off it skips the play
    // panel's narrow edge, the only thing that puts its face back.
    played.lbl_Command3.MouseMove(0, 0, 0, 0);
    ASSERT_EQ(played.lbl_Command3.backColor(), colours::LightGrey);
    expectAFreshBoard(*t);
}

// The same after a game played to its end, and every window as a fresh
// program has it.
TEST(DiscardGame, AfterGameOverLeavesTheBoardAsAFreshProgramShowsIt) {
    auto t = gameInProgress(5, 0);
    ASSERT_EQ(playOnThroughChangesOfSides(*t, 60), "");
    ASSERT_TRUE(t->g().Main().lbl_GameOver.visible());
    t->clock().advance(10);  // the poller's last tick
    expectAFreshBoard(*t);
    t->g().Main().show();
    EXPECT_EQ(differences(freshProgram(), wholeState(t->g()), kept), "");
}

TEST(DiscardGame, YesThrowsTheGameAway) {
    auto t = gameInProgress(3, 10);
    auto& M = t->g().Main();
    ASSERT_NE(M.lb_ResultsTicker.text(), "");
    ASSERT_GT(t->g().StatsForm().grd_VisStats.rows(), 1);
    t->platform.modalsShown.clear();
    discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    ASSERT_EQ(t->platform.modalsShown, std::vector<std::string>{"DiscardGameForm"});
    EXPECT_FALSE(t->g().DiscardGameForm().isShown());
    EXPECT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_EQ(M.lbl_VisitorScore.caption(), "0");
    EXPECT_EQ(M.lbl_HomeScore.caption(), "0");
    EXPECT_FALSE(M.lbl_GameOver.visible());
    EXPECT_TRUE(M.cmd_GO.enabled());
    auto& S = t->g().StatsForm();
    EXPECT_EQ(S.grd_VisStats.rows(), 1);
    EXPECT_EQ(S.grd_BoxScore.textMatrix(1, 21), "0");
    EXPECT_TRUE(t->platform.messages.empty());

    // "New Game" and "Load Game" are accepted again.
    t->platform.modalResponders.push_back([](Form& f) { f.hide(); });
    M.mnu_LoadTeams.Click();
    EXPECT_EQ(t->platform.modalsShown.back(), "LoadTeamsForm");
    M.mnu_LoadGame.Click();
    EXPECT_EQ(t->platform.openRequests.size(), 3u);  // the two team files, then the saved game
}

TEST(DiscardGame, YesAfterGameOverHidesTheBanner) {
    auto t = gameInProgress(3, 4);
    auto& M = t->g().Main();
    M.lbl_GameOver.setVisible(true);
    M.tb_GameInProgress.setText("0");
    discard(*t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    EXPECT_FALSE(M.lbl_GameOver.visible());
}

TEST(DiscardGame, YesRightAfterStartUpLeavesTheStartState) {
    TestGame t;
    t.start();
    discard(t, [](DiscardGameForm& d) { d.lbl_Yes.Click(); });
    TestGame other;
    other.start();
    EXPECT_EQ(t.g().Main().tb_GameInProgress.text(), other.g().Main().tb_GameInProgress.text());
    EXPECT_EQ(t.g().Main().lb_IP_Home.items(), other.g().Main().lb_IP_Home.items());
    EXPECT_EQ(t.g().Main().lb_BaseRunner.items(), other.g().Main().lb_BaseRunner.items());
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(DiscardGame, NoKeepsTheGame) {
    auto t = gameInProgress(3, 10);
    auto& M = t->g().Main();
    M.cmd_GO.setEnabled(false);
    const auto before = snapshot(t->g());
    discard(*t, [](DiscardGameForm& d) { d.lbl_No.Click(); });
    EXPECT_FALSE(t->g().DiscardGameForm().isLoaded());
    auto after = snapshot(t->g());
    EXPECT_NE(after["Main.cmd_GO"], before.at("Main.cmd_GO"));
    after["Main.cmd_GO"] = before.at("Main.cmd_GO");
    after["Main.cmb_SelectOption"] = before.at("Main.cmb_SelectOption");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(M.cmd_GO.enabled());
}

TEST(DiscardGame, IsNotShownWhileThePlayerDataWindowIs) {
    auto t = gameInProgress(3, 1);
    t->g().PlayerDataForm().show();
    t->platform.modalsShown.clear();
    t->g().Main().cmb_SelectOption.setText("Discard Game");
    t->g().Main().cmd_GO.Click();
    EXPECT_TRUE(t->platform.modalsShown.empty());
    EXPECT_EQ(t->g().Main().tb_GameInProgress.text(), "1");
}

// The dialog: its place among the dialogs kept centred, centred over the
// main window wherever that stands, and the label buttons' hover and reset.
TEST(DiscardGame, IsADialogCentredOverTheMainWindow) {
    TestGame t;
    t.start();
    Game& g = t.g();
    const auto& set = g.dialogSet();
    auto at = [&](Form* f) { return std::find(set.begin(), set.end(), f) - set.begin(); };
    EXPECT_EQ(at(&g.DiscardGameForm()), at(&g.Bunt()) + 1);
    EXPECT_EQ(at(&g.HitNRun()), at(&g.DiscardGameForm()) + 1);

    g.Main().move(50, 50, 21210, 13470);
    g.DiscardGameForm().unload();
    g.DiscardGameForm().load();
    auto& D = g.DiscardGameForm();
    EXPECT_FLOAT_EQ(D.left(), (21210 - 6015) / 2.0f + 50);
    EXPECT_FLOAT_EQ(D.top(), (13470 - 2415) / 2.0f + 50);
    EXPECT_EQ(D.caption(), "Discard game");
    EXPECT_EQ(D.Label1.caption(), "Are you sure you are finished with this game?");
    EXPECT_FALSE(D.lbl_Save.visible());
    EXPECT_LT(D.lbl_Yes.left(), D.lbl_No.left());

    D.lbl_No.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(D.lbl_No.backColor(), colours::White);
    D.lbl_No.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(D.lbl_No.borderStyle(), 1);
    D.lbl_No.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(D.lbl_No.borderStyle(), 0);
    D.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(D.lbl_No.backColor(), colours::Grey);
}

