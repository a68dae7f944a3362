// A loaded game is the saved game and nothing of the game before it: what
// the file carries comes back, what it does not is as a new game has it.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "LoadedGame.h"
#include "SampleGame.h"
#include "SavegameFixture.h"
#include "WholeState.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/DiscardGameForm.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "core/StatsForm.h"
#include "forms/Grid.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

void discardGame(TestGame& t) {
    t.platform.modalResponders.clear();
    t.platform.modalResponders.push_back([&t](Form&) { t.g().DiscardGameForm().lbl_Yes.Click(); });
    t.g().Main().cmb_SelectOption.setText("Discard Game");
    t.g().Main().cmd_GO.Click();
}

void pressCtrlF12(TestGame& t) {
    t.platform.ctrlF12 = true;
    t.clock().advance(3);
    t.platform.ctrlF12 = false;
}

// A play chosen for the batter in the box and committed with "GO for it".
struct ChosenPlay {
    const char* name;
    bool (*fits)(Main& M);  // the base state its button asks for
    void (*choose)(TestGame& t);
    const Label& (*figure)(Game& g);  // what the swing tests
    CommandButton Main::*button;      // painted yellow while the play is chosen
};

bool green(const Label& base) { return base.backColor() == colours::Green; }

const ChosenPlay kChosenPlays[] = {
    {"bunt", [](Main& M) { return !green(M.lbl_3B); },
     [](TestGame& t) {
         t.g().Main().Command5.Click();
         t.g().Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
     },
     [](Game& g) -> const Label& { return g.Bunt().lbl_SuccessPctRaw; }, &Main::Command5},
    {"hit-and-run", [](Main& M) { return !green(M.lbl_3B) && green(M.lbl_1B) != green(M.lbl_2B); },
     [](TestGame& t) {
         t.platform.modalResponders.push_back([&t](Form&) { t.g().HitNRun().lbl_GoForIt.MouseDown(1, 0, 0, 0); });
         t.g().Main().Command4.Click();
     },
     [](Game& g) -> const Label& { return g.HitNRun().lbl_SuccessPctRaw; }, &Main::Command4},
    {"squeeze", [](Main& M) { return green(M.lbl_3B); },
     [](TestGame& t) {
         t.platform.modalResponders.push_back(
             [&t](Form&) { t.g().SqueezeBunt().lbl_GoForIt.MouseDown(1, 0, 0, 0); });
         t.g().Main().Command6.Click();
     },
     [](Game& g) -> const Label& { return g.SqueezeBunt().lbl_SuccessValue; }, &Main::Command6},
};

// A game played on until the bases fit `play`, its next batter called and
// the play chosen for him; null, with a failure, where none came.
std::unique_ptr<TestGame> batterWithPlayChosen(const ChosenPlay& play) {
    auto t = gameInProgress(31, 1);
    auto& M = t->g().Main();
    for (int i = 0; i < 80 && !play.fits(M); ++i) playOne(*t);
    t->platform.modalResponders.clear();
    if (!play.fits(M)) return ADD_FAILURE() << "the bases never fit", nullptr;
    M.lbl_Command3.Click();
    play.choose(*t);
    if (M.tb_HitNRun.text() == "0") return ADD_FAILURE() << "no play chosen", nullptr;
    return t;
}

// A cell is lit in any colour but white, the window colour of a fresh
// program's cells included.
bool anyCellLit(Main& M) {
    for (auto* cells : {&M.tb_Text1, &M.tb_Text2})
        for (int i = 0; i < cells->count(); ++i)
            if ((*cells)(i).backColor() != colours::White && (*cells)(i).backColor() != colours::WindowBackground)
                return true;
    return false;
}

}  // namespace

// Saved with the batter up, played on to a hit, discarded and loaded: the
// hit cells of the discarded game go with it, so the loaded game's swing
// plays as the same swing in a fresh program, draw for draw.
TEST(LoadedGame, KeepsNothingOfTheDiscardedGame) {
    TempFolder tmp;
    auto t = gameInProgress(21, 6);
    auto& M = t->g().Main();
    M.lbl_Command3.Click();  // the batter is up
    saveGame(*t, tmp.path / "game.qlb");
    const SeededRng drawsAtSave = dynamic_cast<SeededRng&>(*t->rng);
    while (!anyCellLit(M)) playOne(*t);
    discardGame(*t);
    ASSERT_EQ(M.tb_GameInProgress.text(), "0");
    EXPECT_FALSE(anyCellLit(M));

    dynamic_cast<SeededRng&>(*t->rng) = drawsAtSave;
    loadGame(*t, tmp.path / "game.qlb");
    TestGame fresh(std::make_unique<SeededRng>(drawsAtSave));
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    EXPECT_FALSE(anyCellLit(M));
    for (TestGame* game : {t.get(), &fresh}) {
        game->platform.messages.clear();
        game->g().Main().lbl_Command1.Click();
        playOne(*game);
        playOne(*game);
    }
    EXPECT_EQ(M.lb_ResultsTicker.text(), fresh.g().Main().lb_ResultsTicker.text());
    EXPECT_EQ(M.lbl_VisitorScore.caption(), fresh.g().Main().lbl_VisitorScore.caption());
    EXPECT_EQ(M.lbl_HomeScore.caption(), fresh.g().Main().lbl_HomeScore.caption());
    EXPECT_TRUE(t->platform.messages.empty());
}

// Batter X's play chosen and saved; then batter Y's same play chosen, the
// game discarded and the save loaded: X's swing tests X's chance, as in a
// fresh program, not the figure Y's play left in its hidden dialog.
TEST(LoadedGame, SwingsWithItsOwnPlayNotOneOfTheDiscardedGame) {
    TestGame started;
    started.start();
    for (const ChosenPlay& play : kChosenPlays) {
        SCOPED_TRACE(play.name);
        const std::string figureAtStartUp = play.figure(started.g()).caption();
        TempFolder tmp;
        auto t = batterWithPlayChosen(play);  // X
        ASSERT_TRUE(t);
        auto& M = t->g().Main();
        saveGame(*t, tmp.path / "x.qlb");
        t->platform.messages.clear();
        pressCtrlF12(*t);
        M.lbl_Command3.Click();  // Y, on the same bases
        play.choose(*t);
        ASSERT_NE(M.tb_HitNRun.text(), "0");
        const std::string yFigure = play.figure(t->g()).caption();
        pressCtrlF12(*t);
        discardGame(*t);
        EXPECT_EQ(play.figure(t->g()).caption(), figureAtStartUp);
        t->clock().advance(500);  // the user picks the file
        loadGame(*t, tmp.path / "x.qlb");

        TestGame fresh;
        fresh.start();
        loadGame(fresh, tmp.path / "x.qlb");
        const std::string xFigure = play.figure(fresh.g()).caption();
        // The play chosen in the file shows on its button, as it did when saved.
        for (TestGame* game : {&fresh, t.get()}) {
            Main& L = game->g().Main();
            for (CommandButton Main::*b : {&Main::Command4, &Main::Command5, &Main::Command6})
                EXPECT_EQ((L.*b).backColor() == colours::Yellow, b == play.button);
        }
        ASSERT_NE(xFigure, yFigure) << "X and Y have the same chance: the case shows nothing";
        EXPECT_EQ(play.figure(t->g()).caption(), xFigure);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
    }
}

// A play chosen and played out: between batters the play mode code still
// names it, but nothing is pending for anyone. Saved then, the game loads
// with no button yellow, and the next batter comes up with none either.
TEST(LoadedGame, APlayPlayedBeforeTheSaveShowsAsChosenOnNoButton) {
    const auto yellowButtons = [](Main& M) {
        std::string yellow;
        for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6})
            if (b->backColor() == colours::Yellow) yellow += b->caption() + " ";
        return yellow;
    };
    for (const ChosenPlay& play : kChosenPlays) {
        SCOPED_TRACE(play.name);
        TempFolder tmp;
        auto t = batterWithPlayChosen(play);
        ASSERT_TRUE(t);
        auto& M = t->g().Main();
        t->platform.modalResponders.clear();
        for (int i = 0; i < 4; ++i)
            t->platform.modalResponders.push_back([&t](Form& f) {
                if (&f == static_cast<Form*>(&t->g().CustMsgBox())) t->g().CustMsgBox().Label2.Click();
                else f.hide();
            });
        M.lbl_Command1.Click();
        ASSERT_TRUE(t->clock().runUntil(
            [&] {
                return M.lbl_Command3.enabled() && !M.Timer1.enabled() && !M.Timer2.enabled() &&
                       !M.Timer4.enabled() && !M.Timer6.enabled() && !M.Timer7.enabled() &&
                       !M.tmr_ERR_groundout.enabled();
            },
            120'000));
        ASSERT_FALSE(M.lbl_GameOver.visible());
        ASSERT_NE(M.tb_HitNRun.text(), "0") << "the played play's code is gone: the case shows nothing";
        EXPECT_EQ(yellowButtons(M), "");
        saveGame(*t, tmp.path / "played.qlb");

        TestGame fresh;
        fresh.start();
        loadGame(fresh, tmp.path / "played.qlb");
        ASSERT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages[0].text;
        for (TestGame* game : {&fresh, t.get()}) {
            Main& L = game->g().Main();
            EXPECT_EQ(yellowButtons(L), "") << "as loaded";
            L.lbl_Command3.Click();
            EXPECT_EQ(yellowButtons(L), "") << "with the next batter up";
        }
    }
}

// The player data window of a loaded game shows what it showed when the
// game was saved: the batting titles over the team grids and the teams'
// names over the lineups; loaded into a fresh program, or after a discard.
TEST(LoadedGame, ThePlayerDataWindowLooksAsSaved) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    auto& P = t->g().PlayerDataForm();
    saveGame(*t, tmp.path / "game.qlb");
    struct Look {
        std::string visitorTitle, homeTitle, visitors, home;
    };
    auto look = [](PlayerDataForm& p) {
        return Look{p.MSFlexGrid1.textMatrix(0, 1), p.MSFlexGrid2.textMatrix(0, 1), p.lbl_VisitorTeam2.caption(),
                    p.lbl_HomeTeam2.caption()};
    };
    const Look saved = look(P);
    ASSERT_EQ(saved.visitorTitle, "Batter");
    ASSERT_EQ(saved.visitors, "Brindlemoor");

    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    discardGame(*t);
    loadGame(*t, tmp.path / "game.qlb");
    for (TestGame* game : {&fresh, t.get()}) {
        const Look loaded = look(game->g().PlayerDataForm());
        EXPECT_EQ(loaded.visitorTitle, saved.visitorTitle);
        EXPECT_EQ(loaded.homeTitle, saved.homeTitle);
        EXPECT_EQ(loaded.visitors, saved.visitors);
        EXPECT_EQ(loaded.home, saved.home);
    }
}

// A game saved in the 12th: the extra innings played so far have their
// line-score columns shown, as the half-inning changes opened them.
TEST(LoadedGame, ShowsEveryExtraInningPlayed) {
    TempFolder tmp;
    auto t = gameInProgress(5, 4);
    saveGame(*t, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    file.lines[100] = "12";  // the inning, and the outs of the halves played before it
    file.lines[103] = std::to_string(6 * 11 + (file.lines[17] == "B" ? 3 : 0));
    const int visitorsRow = file.c1 - 48;  // row 1 of the 3 x 24 line score before C1
    for (int k = 1; k <= 11; ++k) file.lines[visitorsRow + k] = k == 10 ? "2" : "0";
    writeFile(tmp.path / "extra.qlb", file.bytes());

    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "extra.qlb");
    ASSERT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages[0].text;
    const Grid& line = fresh.g().StatsForm().grd_BoxScore;
    ASSERT_EQ(line.textMatrix(1, 10), "2");
    for (int k = 1; k <= 12; ++k) EXPECT_GT(line.colWidth(k), 0) << "inning " << k;
    for (int k = 13; k <= 20; ++k) EXPECT_EQ(line.colWidth(k), 0) << "inning " << k;
}

// The label kept for the fly-out place has its design caption, which every
// save writes; an older file with the line empty still loads.
TEST(LoadedGame, TheFlyoutPlaceIsWrittenAndAnEmptyOneLoads) {
    TempFolder tmp;
    auto t = gameInProgress(5, 3);
    saveGame(*t, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    EXPECT_EQ(file.lines[183], "Flyout Loc");

    file.lines[183] = "";
    writeFile(tmp.path / "old.qlb", file.bytes());
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "old.qlb");
    EXPECT_TRUE(fresh.platform.messages.empty());
    EXPECT_EQ(fresh.g().Main().tb_GameInProgress.text(), "1");
    EXPECT_EQ(fresh.g().Main().lbl_Flyout_Loc.caption(), "");
}

// The next batter called in a loaded game leaves the game as he leaves it
// in the program that saved it. The editor's note of the list the user
// pressed last is not saved: the loaded game's is a fresh window's, and
// its first "Next Up..." notes the visitor lineup before any other list's
// click, as the saving program's does after a press on that lineup or a
// pitcher list. After a press on a bench or the home lineup other clicks
// act: the player looked up and the lineup entries checked differ.
TEST(LoadedGame, TheNextBatterLeavesTheGameAsInTheSavingProgram) {
    const struct {
        const char* pressed;
        ListBox PlayerDataForm::*list;
        bool lookUpsAgree;
    } lists[] = {{"visitors' bench", &PlayerDataForm::lb_Team1Roster, false},
                 {"visitors' lineup", &PlayerDataForm::lb_Team1Players, true},
                 {"home lineup", &PlayerDataForm::lb_Team2Players, false},
                 {"home bench", &PlayerDataForm::lb_Team2Roster, false},
                 {"visitors' pitchers", &PlayerDataForm::lb_VisPitchers, true}};
    const auto lookUps = [](Game& g) {
        const auto& P = g.PlayerDataForm();
        return std::vector<std::string>{g.Main().tb_FindSelection.text(), P.tb_Team1PlayersValidate.text(),
                                        P.tb_Team2PlayersValidate.text()};
    };
    for (const auto& [pressed, list, lookUpsAgree] : lists)
        for (int plays : {3, 4}) {  // the home side fields, then the visitors
            SCOPED_TRACE(std::string(pressed) + " pressed, " + std::to_string(plays) + " plays");
            TempFolder tmp;
            auto t = gameInProgress(7, plays);
            pressListEntry(t->g().PlayerDataForm().*list, 1);
            saveGame(*t, tmp.path / "game.qlb");

            TestGame loaded(std::make_unique<SeededRng>(0));
            loaded.start();
            loadGame(loaded, tmp.path / "game.qlb");
            const bool notesDiffer = t->g().PlayerDataForm().tb_Player_LB_Selected.text() !=
                                     loaded.g().PlayerDataForm().tb_Player_LB_Selected.text();
            // The lineup entries checked come back from the file; the player
            // looked up is the one the file holds, where the saving
            // program's own reading of the pitcher lists looked up others.
            const auto checked = [&](Game& g) {
                std::vector<std::string> all = lookUps(g);
                return std::vector<std::string>(all.begin() + 1, all.end());
            };
            EXPECT_EQ(checked(loaded.g()), checked(t->g())) << "the file holds them";
            dynamic_cast<SeededRng&>(*loaded.rng) = dynamic_cast<SeededRng&>(*t->rng);
            for (TestGame* game : {t.get(), &loaded}) {
                game->g().Main().lbl_Command3.Click();
                game->clock().advance(1);
            }
            EXPECT_EQ(lookUps(loaded.g()) == lookUps(t->g()), lookUpsAgree);
            EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(loaded.g()), notesDiffer), "");
        }
}

// The saved game cannot tell the editor's note of the list last pressed,
// so no load can give it back: a press on the home bench writes no player
// looked up, and one on the entry already selected runs no click. Two
// programs whose notes differ save the same file, and the next selection of
// that bench's first entry (as "Next Up..." makes it) looks up its player in
// one of them only.
TEST(LoadedGame, TheFileCannotTellTheListLastPressed) {
    TempFolder tmp;
    auto pressed = gameInProgress(7, 3), notPressed = gameInProgress(7, 3);
    for (auto* t : {pressed.get(), notPressed.get()}) {
        auto& P = t->g().PlayerDataForm();
        pressListEntry(P.lb_Team1Players, 1);
        P.lb_Team2Roster.setListIndex(0);
    }
    pressListEntry(pressed->g().PlayerDataForm().lb_Team2Roster, 0);
    ASSERT_EQ(pressed->g().PlayerDataForm().tb_Player_LB_Selected.text(), "4");
    ASSERT_EQ(notPressed->g().PlayerDataForm().tb_Player_LB_Selected.text(), "2");
    saveGame(*pressed, tmp.path / "pressed.qlb");
    saveGame(*notPressed, tmp.path / "notPressed.qlb");
    EXPECT_EQ(readFile(tmp.path / "pressed.qlb"), readFile(tmp.path / "notPressed.qlb"));

    for (auto* t : {pressed.get(), notPressed.get()}) t->g().PlayerDataForm().lb_Team2Roster.setListIndex(0);
    const std::string benchFirst = namePart(pressed->g().PlayerDataForm().lb_Team2Roster.list(0));
    EXPECT_EQ(pressed->g().Main().tb_FindSelection.text(), benchFirst);
    EXPECT_NE(notPressed->g().Main().tb_FindSelection.text(), benchFirst);
}

// The guard against saving twice is the program's, and a load leaves it
// as it finds it: the program that saved the game refuses to save it again
// until the next batter; a fresh program, and one whose guard an earlier
// game left lifted, save the loaded game at once.
TEST(LoadedGame, LeavesTheSaveGuardAsItFindsIt) {
    TempFolder tmp;
    auto t = gameInProgress(3, 2);
    saveGame(*t, tmp.path / "game.qlb");
    auto lifted = gameInProgress(4, 1);
    discardGame(*lifted);
    // Saved, discarded and loaded in one program: the guard the save set
    // outlives the discard and the load.
    auto again = gameInProgress(3, 2);
    saveGame(*again, tmp.path / "other.qlb");
    discardGame(*again);
    TestGame fresh;
    fresh.start();
    const char* const refusal = "Cannot save exact state of interface back-to-back; something must change.";
    for (TestGame* game : {t.get(), &fresh, lifted.get(), again.get()}) {
        const bool refused = game == t.get() || game == again.get();
        if (game != t.get()) loadGame(*game, tmp.path / "game.qlb");
        game->platform.messages.clear();
        saveGame(*game, tmp.path / "again.qlb");
        ASSERT_EQ(game->platform.messages.size(), 1u);
        EXPECT_EQ(game->platform.messages[0].text, refused ? refusal : "Game has been saved");
        game->g().Main().lbl_Command3.Click();
        game->platform.messages.clear();
        saveGame(*game, tmp.path / "again.qlb");
        ASSERT_EQ(game->platform.messages.size(), 1u);
        EXPECT_EQ(game->platform.messages[0].text, "Game has been saved");
    }
}

// A runner caught stealing for the third out ends the half and takes the
// batter's name off the field, but shows no result of his own: the last
// result shows as before the steal, hidden where "Next Up..." had hidden it.
TEST(LoadedGame, ShowsTheResultAsSavedAfterACaughtStealingEndsTheHalf) {
    for (bool batterUp : {false, true}) {
        SCOPED_TRACE(batterUp ? "with a batter up" : "between batters");
        TempFolder tmp;
        std::unique_ptr<TestGame> t;
        for (std::uint64_t seed = 1; seed <= 10 && !t; ++seed) {
            auto game = gameInProgress(seed, 0);
            auto& M = game->g().Main();
            while (!M.lbl_GameOver.visible() && !(loneRunner(game->g()) && M.tb_OUTS.text() == "2"))
                playOne(*game);
            if (!M.lbl_GameOver.visible()) t = std::move(game);
        }
        ASSERT_TRUE(t) << "no lone runner with two out";
        auto& M = t->g().Main();
        if (batterUp) M.lbl_Command3.Click();
        const bool shown = M.lbl_Result.visible();
        stealWithDraw(*t, 1000);
        ASSERT_NE(M.tb_OUTS.text(), "2") << "the half did not end";
        ASSERT_EQ(M.lbl_Result.visible(), shown);
        saveGame(*t, tmp.path / "game.qlb");

        TestGame fresh;
        fresh.start();
        loadGame(fresh, tmp.path / "game.qlb");
        EXPECT_EQ(fresh.g().Main().lbl_Result.visible(), shown);
        EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(fresh.g())).find("Main.lbl_Result:"),
                  std::string::npos);
    }
}

// "Next Up..." places the next ball by the height the ball's shadow kept
// from the play before ("Next Up..." sets it, "SWING" the ball's size, a
// flight shrinks it), and the next ground ball's first tick comes at the
// pace the last roll set (quicker to the pitcher and the catcher). A game
// loaded after each such play puts both back, and its next ball starts
// where the saving program starts it.
TEST(LoadedGame, TheNextBallStartsAsInTheSavingProgram) {
    const auto shadowShrunk = [](Main& M) { return M.Ob2.height() < 104; };
    const auto quickRoll = [](Main& M) { return M.Timer2.interval() == 15; };
    const struct {
        const char* name;
        std::function<bool(Main&)> happened;
        bool batterUp = false;
    } cases[] = {
        {"a ball that flew", [&](Main& M) { return shadowShrunk(M) && M.tb_GoFo.text() != "6"; }},
        {"a pop-up", [&](Main& M) { return shadowShrunk(M) && M.tb_GoFo.text() == "6"; }},
        {"a ground ball to the pitcher or the catcher",
         [&](Main& M) { return quickRoll(M) && M.lbl_PureResult.caption() == "Groundball"; }},
        {"a strikeout after one",
         [&](Main& M) { return quickRoll(M) && M.lbl_PureResult.caption() == "K"; }},
        {"a batter up", [&](Main& M) { return quickRoll(M); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        std::unique_ptr<TestGame> t;
        for (std::uint64_t seed = 1; seed <= 10 && !t; ++seed) {
            auto game = gameInProgress(seed, 0);
            auto& M = game->g().Main();
            while (!M.lbl_GameOver.visible() && !c.happened(M)) playOne(*game);
            if (!M.lbl_GameOver.visible()) t = std::move(game);
        }
        ASSERT_TRUE(t) << "never came";
        auto& M = t->g().Main();
        if (c.batterUp) M.lbl_Command3.Click();
        saveGame(*t, tmp.path / "game.qlb");

        TestGame fresh;
        fresh.start();
        loadGame(fresh, tmp.path / "game.qlb");
        auto& L = fresh.g().Main();
        EXPECT_EQ(L.Ob2.width(), M.Ob2.width());
        EXPECT_EQ(L.Ob2.height(), M.Ob2.height());
        EXPECT_EQ(L.Timer2.interval(), M.Timer2.interval());
        if (c.batterUp) {
            // The play is undone, and the batter passed over.
            pressCtrlF12(*t);
            pressCtrlF12(fresh);
        }
        M.lbl_Command3.Click();
        L.lbl_Command3.Click();
        EXPECT_EQ(L.Ob.top(), M.Ob.top());
    }
}

// The play mode is compared by its text: only its colour, which the next
// play writes before it reads it, is not kept.
TEST(LoadedGame, ItsPlayModeIsComparedByItsText) {
    TempFolder tmp;
    auto t = gameInProgress(3, 2);
    saveGame(*t, tmp.path / "game.qlb");
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    auto& M = t->g().Main();
    M.tb_HitNRun.setBackColor(colours::Cyan);
    EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(fresh.g())).find("Main.tb_HitNRun"),
              std::string::npos);
    M.tb_HitNRun.setText("777");
    EXPECT_NE(loadedGameDifferences(wholeState(t->g()), wholeState(fresh.g())).find("Main.tb_HitNRun"),
              std::string::npos);
}

// A ground ball to the pitcher or the catcher cut short by the recovery key
// before its first tick finishes as its arrival finishes it, the roll's
// quicker pace left on its timer as after any roll to him: the loaded game,
// which takes the pace from the ground ball's text, has it too.
TEST(LoadedGame, ARollCutShortLeavesThePaceOfAnyRoll) {
    TempFolder tmp;
    std::unique_ptr<TestGame> t;
    for (std::uint64_t seed = 1; seed <= 20 && !t; ++seed) {
        auto game = gameInProgress(seed, 0);
        auto& M = game->g().Main();
        Game& g = game->g();
        game->platform.modalUser = [&g](Form& f) {
            if (&f == static_cast<Form*>(&g.CustMsgBox())) g.CustMsgBox().Label2.Click();
            else f.hide();
        };
        const auto over = [&M] {
            return M.lbl_GameOver.visible() ||
                   (M.pbx_Controls.enabled() && M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                    !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() && !M.Timer7.enabled() &&
                    !M.tmr_ERR_groundout.enabled());
        };
        while (!M.lbl_GameOver.visible() && !t) {
            M.lbl_Command3.Click();
            M.lbl_Command1.Click();
            game->clock().runUntil([&] { return M.Timer2.enabled() || over(); }, 120'000);
            if (M.Timer2.enabled() && M.Timer2.interval() == 25 && (M.tb_G_out.text() == "1" || M.tb_G_out.text() == "2")) {
                pressCtrlF12(*game);
                ASSERT_FALSE(M.Timer2.enabled());
                EXPECT_EQ(M.Timer2.interval(), 15);
                t = std::move(game);
                break;
            }
            game->clock().runUntil(over, 120'000);
        }
    }
    ASSERT_TRUE(t) << "no roll to the pitcher or the catcher";
    auto& M = t->g().Main();
    t->clock().advance(10);
    ASSERT_TRUE(M.lbl_Command3.enabled());
    saveGame(*t, tmp.path / "game.qlb");
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    EXPECT_EQ(fresh.g().Main().Timer2.interval(), M.Timer2.interval());
}

// Ctrl+F12 with the batter up and no play under way passes him over with
// his play still chosen, its button yellow until "Next Up..."; the key's
// undo of his play swung and not yet told passes him over too, with every
// button at rest. The two save the same file, so the load shows the one it
// can: the button at rest, as after the undo.
TEST(LoadedGame, TheFileCannotTellTheKeysPassOverFromItsUndo) {
    for (const ChosenPlay& play : kChosenPlays) {
        SCOPED_TRACE(play.name);
        TempFolder tmp;
        auto passed = batterWithPlayChosen(play), undone = batterWithPlayChosen(play);
        ASSERT_TRUE(passed && undone);
        pressCtrlF12(*passed);
        undone->g().Main().lbl_Command1.Click();
        ASSERT_TRUE(undone->g().Main().Timer4.enabled());
        pressCtrlF12(*undone);
        EXPECT_EQ((passed->g().Main().*play.button).backColor(), colours::Yellow);
        EXPECT_EQ((undone->g().Main().*play.button).backColor(), colours::ButtonFace);
        saveGame(*passed, tmp.path / "passed.qlb");
        saveGame(*undone, tmp.path / "undone.qlb");
        EXPECT_EQ(readFile(tmp.path / "passed.qlb"), readFile(tmp.path / "undone.qlb"));

        for (auto [saving, file] : {std::pair{passed.get(), "passed.qlb"}, std::pair{undone.get(), "undone.qlb"}}) {
            SCOPED_TRACE(file);
            TestGame loaded;
            loaded.start();
            loadGame(loaded, tmp.path / file);
            ASSERT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messages[0].text;
            EXPECT_EQ((loaded.g().Main().*play.button).backColor(), colours::ButtonFace);
            saving->clock().advance(1);
            loaded.clock().advance(1);
            EXPECT_EQ(loadedGameDifferences(wholeState(saving->g()), wholeState(loaded.g())), "");
        }
    }
}

// A pitching change marks the replaced pitcher's row red: the row his
// record number names, his last "P" line where his team file lists it
// twice. The loaded game marks that row, and only that one.
TEST(LoadedGame, MarksTheReplacedPitcherAsThePitchingChangeDid) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    std::vector<std::string> home = linesOf(readFile(teams / "Quillembury.csv"));
    ASSERT_EQ(home.size(), 32u);
    ASSERT_EQ(home[23].rfind("Octavius Hargreave,Quillembury,P,", 0), 0u);
    home.push_back(home[23]);  // line 33
    writeFile(teams / "Quillembury.csv", joined(home, "\r\n") + "\r\n");

    TestGame t(std::make_unique<SeededRng>(3));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / "Brindlemoor.csv", teams / "Quillembury.csv", fault), SetUpOutcome::Set) << fault;
    playOne(t);
    auto& P = t.g().PlayerDataForm();
    ASSERT_EQ(P.lbl_HomePitcher.caption(), "Octavius Hargreave");
    dragPitcherToMound(P, P.lb_HomePitchers, 0);
    ASSERT_NE(P.lbl_HomePitcher.caption(), "Octavius Hargreave");
    const auto redRows = [](Game& g) {
        const Grid& grid = g.PlayerDataForm().MSFlexGrid2;
        std::vector<int> rows;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.cellBackColor(r, 1) == colours::Red) rows.push_back(r);
        return rows;
    };
    ASSERT_EQ(redRows(t.g()), std::vector<int>{33});
    saveGame(t, tmp.path / "game.qlb");

    TestGame loaded;
    loaded.platform.folder = program.path;
    loaded.start();
    loadGame(loaded, tmp.path / "game.qlb");
    ASSERT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messages[0].text;
    EXPECT_EQ(redRows(loaded.g()), redRows(t.g()));
    t.clock().advance(1);
    loaded.clock().advance(1);
    EXPECT_EQ(loadedGameDifferences(wholeState(t.g()), wholeState(loaded.g())), "");
}

// A bunt or a squeeze puts no ball in play: with the sticking ball on, the
// ball stays hidden after it. Ctrl+F12 held while its outcome box is up
// finishes the play as told and hands it back as a play cut short, the
// ball shown by the option. The two games save the same file, and the load
// hides the ball, as after the play left alone.
TEST(LoadedGame, TheFileCannotTellTheKeyHeldOverABuntsOutcome) {
    for (const ChosenPlay& play : kChosenPlays) {
        if (play.button == &Main::Command4) continue;
        SCOPED_TRACE(play.name);
        TempFolder tmp;
        auto held = batterWithPlayChosen(play), left = batterWithPlayChosen(play);
        ASSERT_TRUE(held && left);
        for (TestGame* t : {held.get(), left.get()}) {
            Game& g = t->g();
            g.OptionsForm().Check3.setValue(1);
            t->platform.modalResponders.clear();
            t->platform.modalResponders.push_back([t, &g, keyHeld = t == held.get()](Form& box) {
                ASSERT_EQ(&box, static_cast<Form*>(&g.CustMsgBox()));
                t->platform.ctrlF12 = keyHeld;
                t->clock().advance(40);
                t->platform.ctrlF12 = false;
                g.CustMsgBox().Label2.Click();
            });
            g.Main().lbl_Command1.Click();
            ASSERT_TRUE(t->clock().runUntil(
                [&] { return g.Main().lbl_Command3.enabled() && !g.CustMsgBox().isShown(); }, 120'000));
            t->clock().advance(10);
        }
        ASSERT_TRUE(held->platform.modalResponders.empty() && left->platform.modalResponders.empty());
        EXPECT_TRUE(held->g().Main().Ob.visible());
        EXPECT_FALSE(left->g().Main().Ob.visible());
        saveGame(*held, tmp.path / "held.qlb");
        saveGame(*left, tmp.path / "left.qlb");
        EXPECT_EQ(readFile(tmp.path / "held.qlb"), readFile(tmp.path / "left.qlb"));

        for (auto [saving, file] : {std::pair{held.get(), "held.qlb"}, std::pair{left.get(), "left.qlb"}}) {
            SCOPED_TRACE(file);
            TestGame loaded;
            loaded.start();
            loadGame(loaded, tmp.path / file);
            ASSERT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messages[0].text;
            EXPECT_FALSE(loaded.g().Main().Ob.visible());
            saving->clock().advance(1);
            loaded.clock().advance(1);
            EXPECT_EQ(loadedGameDifferences(wholeState(saving->g()), wholeState(loaded.g())), "");
        }
    }
}
