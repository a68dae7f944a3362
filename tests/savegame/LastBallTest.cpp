// What the last play left on the field, which a saved game holds only as
// the play: the ball that sticks where it stopped, its shadow (the next
// ball starts from its height), and the straightedge a deep fly whitened.
// A loaded game shows each as the saving program does.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "LoadedGame.h"
#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr Colour kMagenta = rgb(255, 0, 255);

// A game played on, with the options given, until `happened`; null where
// no seed brought it before "GAME OVER".
std::unique_ptr<TestGame> gameUntil(const std::function<bool(Main&)>& happened, bool ballSticks, bool fieldTools) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        auto t = gameInProgress(seed, 0);
        auto& O = t->g().OptionsForm();
        O.Check3.setValue(ballSticks ? 1 : 0);
        O.Check4.setValue(fieldTools ? 1 : 0);
        auto& M = t->g().Main();
        while (!M.lbl_GameOver.visible() && !happened(M)) playOne(*t);
        if (!M.lbl_GameOver.visible()) return t;
    }
    return nullptr;
}

std::unique_ptr<TestGame> loaded(const fs::path& file) {
    auto fresh = std::make_unique<TestGame>();
    fresh->start();
    loadGame(*fresh, file);
    EXPECT_TRUE(fresh->platform.messages.empty()) << fresh->platform.messages[0].text;
    return fresh;
}

bool shrunk(const Shape& s) { return s.height() < 104; }

// A single that flew: its elevation cleared once launched, the load flies
// it again at those the field gives it.
bool aSingleFlown(Main& M) { return shrunk(M.Ob2) && M.lbl_PureResult.caption() == "Single" && M.sta.text().empty(); }

// "Load ballpark layout" with `file` chosen.
void layOut(TestGame& t, const fs::path& file) {
    t.platform.openAnswers.push_back(file);
    t.g().Main().cmb_SelectOption.setText("Load ballpark layout");
    t.g().Main().cmd_GO.Click();
}

// `file` loaded into a fresh program of the program folder `folder`.
std::unique_ptr<TestGame> loadedIn(const fs::path& folder, const fs::path& file) {
    auto fresh = std::make_unique<TestGame>();
    fresh->platform.folder = folder;
    fresh->start();
    loadGame(*fresh, file);
    EXPECT_TRUE(fresh->platform.messages.empty()) << fresh->platform.messages[0].text;
    return fresh;
}

}  // namespace

// With the sticking ball on, the ball of the last play stays on the field
// between batters where it stopped, as small as its flight or its roll
// left it; a ball never put in play, or a batter called, shows none. The
// loaded game shows it so.
TEST(LastBall, ShowsAsInTheSavingProgram) {
    const struct {
        const char* name;
        std::function<bool(Main&)> happened;
        bool ballSticks, shown, batterUp = false;
    } cases[] = {
        {"a ball that flew", [](Main& M) { return shrunk(M.Ob2) && M.tb_GoFo.text() != "6"; }, true, true},
        {"a pop-up", [](Main& M) { return shrunk(M.Ob2) && M.tb_GoFo.text() == "6"; }, true, true},
        {"a ground ball", [](Main& M) { return shrunk(M.Ob) && M.lbl_PureResult.caption() == "Groundball"; }, true,
         true},
        {"a single on the ground",
         [](Main& M) { return shrunk(M.Ob) && !shrunk(M.Ob2) && M.lbl_PureResult.caption() == "Single"; }, true,
         true},
        {"a strikeout", [](Main& M) { return M.lbl_PureResult.caption() == "K"; }, true, false},
        {"a batter up", [](Main& M) { return shrunk(M.Ob); }, true, false, true},
        {"a ball that flew, not sticking", [](Main& M) { return shrunk(M.Ob2); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        auto t = gameUntil(c.happened, c.ballSticks, false);
        ASSERT_TRUE(t) << "never came";
        auto& M = t->g().Main();
        if (c.batterUp) M.lbl_Command3.Click();
        ASSERT_EQ(M.Ob.visible(), c.shown);
        saveGame(*t, tmp.path / "game.qlb");

        auto fresh = loaded(tmp.path / "game.qlb");
        const Shape& L = fresh->g().Main().Ob;
        EXPECT_EQ(L.visible(), M.Ob.visible());
        EXPECT_EQ(L.width(), M.Ob.width());
        EXPECT_EQ(L.height(), M.Ob.height());
        // The file holds the place to seven figures.
        EXPECT_NEAR(L.left(), M.Ob.left(), 0.01);
        EXPECT_NEAR(L.top(), M.Ob.top(), 0.01);
    }
}

// A deep fly-out that ends at the foot of the left pole's marker whitens
// the straightedge, which the field tools show; "Next Up..." makes it
// magenta again. A game saved between the two loads it white.
TEST(LastBall, TheStraightedgeLoadsAsTheDeepFlyLeftIt) {
    TempFolder tmp;
    auto t = gameUntil([](Main& M) { return M.lbl_NormalField.backColor() == colours::White; }, false, true);
    ASSERT_TRUE(t) << "no deep fly ended at the pole's foot";
    saveGame(*t, tmp.path / "game.qlb");

    auto fresh = loaded(tmp.path / "game.qlb");
    const Label& straightedge = fresh->g().Main().lbl_NormalField;
    EXPECT_TRUE(straightedge.visible());
    EXPECT_EQ(straightedge.backColor(), colours::White);
    fresh->g().Main().lbl_Command3.Click();
    EXPECT_EQ(straightedge.backColor(), kMagenta);
}

// "Next Up..." refused because the editor is open still takes its first
// steps, which make the straightedge magenta again. Of those steps the file
// holds only the play code they clear, and a deep fly-out played with no
// play chosen has it cleared already: the same file comes of the game
// without the click, and the load shows the straightedge as the deep fly
// left it.
TEST(LastBall, TheFileCannotTellANextUpRefusedAfterTheDeepFly) {
    TempFolder tmp;
    const auto whitened = [](Main& M) { return M.lbl_NormalField.backColor() == colours::White; };
    auto refused = gameUntil(whitened, false, true), kept = gameUntil(whitened, false, true);
    ASSERT_TRUE(refused && kept) << "no deep fly ended at the pole's foot";
    ASSERT_EQ(refused->g().Main().tb_HitNRun.text(), "0");
    std::string said;
    for (TestGame* t : {refused.get(), kept.get()}) {
        auto& M = t->g().Main();
        M.cmb_SelectOption.setText("Lineups/Rosters");
        M.cmd_GO.Click();
        ASSERT_TRUE(t->g().PlayerDataForm().isShown());
        if (t == refused.get()) {
            t->platform.modalResponders.clear();
            t->platform.modalResponders.push_back([&](Form& box) {
                said = t->g().CustMsgBoxERR().Label1.caption();
                box.hide();
            });
            M.lbl_Command3.Click();
        }
        t->g().PlayerDataForm().Label5.Click();  // its close box
    }
    ASSERT_EQ(said, "Please close the form that is currently open.");
    EXPECT_EQ(refused->g().Main().lbl_NormalField.backColor(), kMagenta);
    saveGame(*refused, tmp.path / "refused.qlb");
    saveGame(*kept, tmp.path / "kept.qlb");
    EXPECT_EQ(readFile(tmp.path / "refused.qlb"), readFile(tmp.path / "kept.qlb"));

    for (auto [saving, file] : {std::pair{refused.get(), "refused.qlb"}, std::pair{kept.get(), "kept.qlb"}}) {
        SCOPED_TRACE(file);
        auto fresh = loaded(tmp.path / file);
        EXPECT_EQ(fresh->g().Main().lbl_NormalField.backColor(), colours::White);
        saving->clock().advance(1);
        fresh->clock().advance(1);
        EXPECT_EQ(loadedGameDifferences(wholeState(saving->g()), wholeState(fresh->g())), "");
    }
}

// A deep fly whitens the straightedge against the left pole's foot as the
// park it was flown in has it. A layout of other poles read since, then a
// save: the file holds the last flight and the poles as saved, not the park
// of the flight, and the load weighs the flight against the poles it reads.
TEST(LastBall, TheFileCannotTellTheParkADeepFlyWasFlownIn) {
    TempFolder tmp;
    ProgramFolder program;
    {
        TestGame maker;
        maker.platform.folder = program.path;
        maker.start();
        auto& pole = maker.g().Main().lbl_Lpole;
        pole.move(pole.left() - 900, pole.top() - 900);
        maker.platform.saveAnswers.push_back(program.path / "ballparks" / "Away.bpk");
        maker.g().Main().mnu_SaveLayout.Click();
        ASSERT_EQ(maker.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    }
    auto t = gameUntil([](Main& M) { return M.lbl_NormalField.backColor() == colours::White; }, false, true);
    ASSERT_TRUE(t) << "no deep fly ended at the pole's foot";
    t->platform.folder = program.path;
    layOut(*t, program.path / "ballparks" / "Away.bpk");
    ASSERT_EQ(t->g().Main().lbl_NormalField.backColor(), colours::White);
    saveGame(*t, tmp.path / "away.qlb");

    auto fresh = loadedIn(program.path, tmp.path / "away.qlb");
    EXPECT_NE(fresh->g().Main().lbl_NormalField.backColor(), colours::White);
    t->clock().advance(1);
    fresh->clock().advance(1);
    EXPECT_NE(loadedGameDifferences(wholeState(t->g()), wholeState(fresh->g())), "");
    EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(fresh->g()), false, false, true), "");
}

// A single clears its elevation once launched, and the load flies it again
// at the elevations the field gives it; laid out otherwise since (here the
// catcher dragged after the play), the field gives others. The shadow still
// loads as the flight left it, and the next ball starts as high above the
// catcher as in the saving program (the load puts the catcher back where
// the park's layout has him).
TEST(LastBall, AHitFlownBeforeTheFieldWasLaidOutAnew) {
    TempFolder tmp;
    auto t = gameUntil(aSingleFlown, true, false);
    ASSERT_TRUE(t) << "no single flew";
    auto& M = t->g().Main();
    M.lbl_Catch.MouseMove(1, 0, M.lbl_Catch.width() / 2 + 400, M.lbl_Catch.height() / 2 + 900);
    saveGame(*t, tmp.path / "game.qlb");

    auto fresh = loaded(tmp.path / "game.qlb");
    auto& L = fresh->g().Main();
    EXPECT_EQ(L.Ob2.height(), M.Ob2.height());
    EXPECT_EQ(L.Ob.height(), M.Ob.height());
    M.lbl_Command3.Click();
    L.lbl_Command3.Click();
    EXPECT_EQ(L.lbl_Catch.top() - L.Ob.top(), M.lbl_Catch.top() - M.Ob.top());
}

// A hit clears its elevation once launched; in another park laid out since,
// the field gives it other elevations, and the load seeks its flight at
// every whole degree. A ball that flew is never taken for a roll, though it
// stopped where a roll could have left it: a fly ball or pop-up by its kind,
// a hit by the zone it flew to, a single to left or right field by its ball
// still straight above its shadow (a roll there moves it sideways). Played
// in a park of its own, then the default park laid out and the game saved:
// the shadow, from which "Next Up..." places the next ball, and the ball
// load as the flight left them.
TEST(LastBall, AHitFlownBeforeAnotherParkWasLaidOutIsNotTakenForARoll) {
    TempFolder tmp;
    ProgramFolder program;
    {
        TestGame maker;
        maker.platform.folder = program.path;
        maker.start();
        for (int i = 0; i < 8; ++i) {
            Label& wall = maker.g().Main().lbl_BottomWall(i);
            wall.move(wall.left(), wall.top() - 400);
        }
        maker.platform.saveAnswers.push_back(program.path / "ballparks" / "Away.bpk");
        maker.g().Main().mnu_SaveLayout.Click();
        ASSERT_EQ(maker.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    }
    // Where a roll up the field from the ball's place above its shadow
    // could have left the ball: a whole number of its steps up.
    const auto placeFitsARoll = [](const Main& M) {
        const double up = double(M.Ob2.top()) - 20 - double(M.Ob.top());
        return up >= 0 && std::fabs(up - std::round(up / 70) * 70) < 1;
    };
    const auto hit = [](const Main& M, const char* word) { return M.lbl_Result.caption().rfind(word, 0) == 0; };
    const struct {
        const char* name;
        std::function<bool(const Main&)> flew;
        std::uint64_t firstSeed;  // of the first game that plays one
    } cases[] = {
        {"a double", [&](const Main& M) { return hit(M, "Double-"); }, 1},
        {"a single to a zone no ground single reaches",
         [&](const Main& M) { return hit(M, "Single-") && M.lbl_Hit_Loc.caption() != "LF" && M.lbl_Hit_Loc.caption() != "RF"; },
         8},
        {"a single to left or right field",
         [&](const Main& M) { return hit(M, "Single-LF") || hit(M, "Single-RF"); }, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool compared = false;
        for (std::uint64_t seed = c.firstSeed; seed < c.firstSeed + 30 && !compared; ++seed) {
            auto t = gameInProgress(seed, 0);
            t->platform.folder = program.path;
            auto& M = t->g().Main();
            layOut(*t, program.path / "ballparks" / "Away.bpk");
            while (!M.lbl_GameOver.visible() && !compared) {
                playOne(*t);
                compared = !M.lbl_GameOver.visible() && shrunk(M.Ob2) && M.sta.text().empty() && c.flew(M) &&
                           placeFitsARoll(M);
            }
            if (!compared) continue;
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + M.lbl_Result.caption());
            layOut(*t, program.path / "ballparks" / "DEFAULT.bpk");
            saveGame(*t, tmp.path / "game.qlb");
            auto fresh = loadedIn(program.path, tmp.path / "game.qlb");
            auto& L = fresh->g().Main();
            EXPECT_EQ(L.Ob2.height(), M.Ob2.height());
            EXPECT_EQ(L.Ob2.width(), M.Ob2.width());
            EXPECT_EQ(L.Ob.height(), M.Ob.height());
            M.lbl_Command3.Click();
            L.lbl_Command3.Click();
            EXPECT_EQ(L.lbl_Catch.top() - L.Ob.top(), M.lbl_Catch.top() - M.Ob.top());
        }
        EXPECT_TRUE(compared) << "never came";
    }
}

namespace {

// Runs `load`; a load still running after a generous minute cannot be
// stopped from here, so the test program ends at once, failing and naming
// the case, rather than holding the run until CTest's own limit.
void withinAMinute(const std::string& name, const std::function<void()>& load) {
    auto loading = std::async(std::launch::async, load);
    if (loading.wait_for(std::chrono::seconds(60)) == std::future_status::timeout) {
        std::cerr << "still loading after a minute: " << name << std::endl;
        std::_Exit(1);
    }
    loading.get();
}

}  // namespace

// The last flight is flown again from its launch values (elevation, speed,
// sideways step) to find where the ball stopped. Values no play writes,
// made by hand, are flown no longer than a real flight lasts: the game
// loads at once, or is refused naming the line, and plays on.
TEST(LastBall, LaunchValuesNoPlayWritesLoadAtOnce) {
    TempFolder tmp;
    auto t = gameUntil(aSingleFlown, true, false);
    ASSERT_TRUE(t) << "no single flew";
    saveGame(*t, tmp.path / "game.qlb");
    const SavedLines saved(readFile(tmp.path / "game.qlb"));
    const struct {
        const char* name;
        int above;  // lines above the ballpark's name
    } launchLines[] = {{"elevation", 3}, {"speed", 2}, {"sideways step", 1}};
    for (const auto& line : launchLines) {
        for (const char* value : {"1e12", "-1e12", "1E308", "-1E308", "1.797693134862315e308"}) {
            const std::string name = std::string(line.name) + " " + value;
            SCOPED_TRACE(name);
            SavedLines edited = saved;
            const int index = saved.ballpark - line.above;
            edited.lines[static_cast<std::size_t>(index)] = value;
            writeFile(tmp.path / "edited.qlb", edited.bytes());
            TestGame fresh(std::make_unique<SeededRng>(1));
            fresh.start();
            withinAMinute(name, [&] {
                loadGame(fresh, tmp.path / "edited.qlb");
                if (fresh.platform.messages.empty()) playOne(fresh);
            });
            const auto said = fresh.platform.messageTexts();
            if (said.empty()) {
                EXPECT_EQ(fresh.g().Main().tb_GameInProgress.text(), "1");
            } else {
                EXPECT_NE(said[0].find("edited.qlb, line " + std::to_string(index + 1) + ": "), std::string::npos)
                    << said[0];
            }
        }
    }
}
