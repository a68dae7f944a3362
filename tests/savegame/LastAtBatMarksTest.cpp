// A game saved between batters loads with the marks the last at-bat left on
// the cards, as the program that saved it shows them.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "LoadedGame.h"
#include "SavegameFixture.h"
#include "WholeState.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/Main.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

bool blueCard(const Label& mark) { return mark.backColor() == colours::CardMarkBlue; }

// A last play of one kind, told and left between batters.
struct LastPlay {
    const char* name;
    bool (*happened)(Main& M);
};

const LastPlay kLastPlays[] = {
    {"batter card strikeout", [](Main& M) { return M.lbl_PureResult.caption() == "K" && blueCard(M.lbl_BatterStats); }},
    {"pitcher card strikeout",
     [](Main& M) { return M.lbl_PureResult.caption() == "K" && blueCard(M.lbl_PitcherStats); }},
    {"batter card walk", [](Main& M) { return M.lbl_PureResult.caption() == "BB" && blueCard(M.lbl_BatterStats); }},
    {"pitcher card walk", [](Main& M) { return M.lbl_PureResult.caption() == "BB" && blueCard(M.lbl_PitcherStats); }},
    {"fly ball caught", [](Main& M) { return M.lbl_PureResult.caption() == "Flyball" && M.tb_ERR.text() == "0"; }},
    {"ground ball handled",
     [](Main& M) { return M.lbl_PureResult.caption() == "Groundball" && M.lbl_TestFire.backColor() != colours::Red; }},
    {"ground ball error",
     [](Main& M) { return M.lbl_PureResult.caption() == "Groundball" && M.lbl_TestFire.backColor() == colours::Red; }},
    {"ball in the air dropped", [](Main& M) { return M.tb_ERR.text() == "1"; }},
    // The first of a single's two ways of moving the runners, which a
    // saved game does not tell apart.
    {"single", [](Main& M) { return M.lbl_PureResult.caption() == "Single" && M.tb_Text1(0).backColor() == colours::Green; }},
    {"pitcher card double", [](Main& M) {
         return M.lbl_PureResult.caption() == "Double" && M.tb_Text2(1).backColor() == colours::Green;
     }},
    {"triple", [](Main& M) { return M.lbl_PureResult.caption() == "Triple"; }},
    {"home run", [](Main& M) { return M.lbl_PureResult.caption() == "HOME RUN!"; }},
};

// The marks between batters, each with its colour.
std::string marks(Main& M) {
    std::string out;
    const auto add = [&](const char* name, Colour c) { out += std::string(name) + "=" + std::to_string(c) + " "; };
    // The result itself, shown or not: a squeeze that fails without a
    // strikeout tells none, also where its out ends the half.
    out += "result=" + std::string(M.lbl_Result.visible() ? "shown " : "hidden ");
    add("hit", M.lbl_HitStatus.backColor());
    add("hit2", M.lbl_HitStatus2.backColor());
    add("out", M.lbl_Out.backColor());
    add("out2", M.lbl_Out2.backColor());
    add("S2", M.tb_P_S2.backColor());
    add("2B2", M.tb_P_2B2.backColor());
    add("3B2", M.tb_P_3B2.backColor());
    add("HR2", M.tb_P_HR2.backColor());
    for (int i = 0; i < M.tb_Text1.count(); ++i) add("cell1", M.tb_Text1(i).backColor());
    for (int i = 0; i < M.tb_Text2.count(); ++i) add("cell2", M.tb_Text2(i).backColor());
    for (int i = 1; i < 20; ++i) add("card1", M.Text1(i).backColor());
    for (int i = 1; i < 20; ++i) add("card2", M.Text2(i).backColor());
    return out;
}

// A game played until the play came, or null.
std::unique_ptr<TestGame> gameUntil(const LastPlay& play) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        auto t = gameInProgress(seed, 0);
        auto& M = t->g().Main();
        while (!M.lbl_GameOver.visible()) {
            playOne(*t);
            if (play.happened(M) && M.lbl_Command3.enabled()) return t;
        }
    }
    return nullptr;
}

// A play the user chooses for every batter its button allows.
struct Strategy {
    const char* name;
    CommandButton Main::*button;
    void (*choose)(TestGame& t);
};

const Strategy kStrategies[] = {
    {"bunt", &Main::Command5,
     [](TestGame& t) {
         t.g().Main().Command5.Click();
         t.g().Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
     }},
    {"hit-and-run", &Main::Command4,
     [](TestGame& t) {
         t.platform.modalResponders.push_back([&t](Form&) { t.g().HitNRun().lbl_GoForIt.MouseDown(1, 0, 0, 0); });
         t.g().Main().Command4.Click();
     }},
    {"squeeze", &Main::Command6,
     [](TestGame& t) {
         t.platform.modalResponders.push_back(
             [&t](Form&) { t.g().SqueezeBunt().lbl_GoForIt.MouseDown(1, 0, 0, 0); });
         t.g().Main().Command6.Click();
     }},
};

// "Next Up..." clicked while the player data window is open: refused, after
// its first steps; then the window is closed.
void nextUpRefused(TestGame& t) {
    auto& M = t.g().Main();
    M.cmb_SelectOption.setText("Lineups/Rosters");
    M.cmd_GO.Click();
    ASSERT_TRUE(t.g().PlayerDataForm().isShown());
    std::string said;
    t.platform.modalResponders.clear();
    t.platform.modalResponders.push_back([&](Form& box) {
        said = t.g().CustMsgBoxERR().Label1.caption();
        box.hide();
    });
    M.lbl_Command3.Click();
    t.g().PlayerDataForm().Label5.Click();  // its close box
    ASSERT_EQ(said, "Please close the form that is currently open.");
}

// The play just played, "Next Up..." refused after it (which clears the play
// code), saved into `file` and loaded into a fresh program; the loaded
// program, once both pollers have run.
std::unique_ptr<TestGame> refusedSavedAndLoaded(TestGame& t, const fs::path& file) {
    nextUpRefused(t);
    EXPECT_EQ(t.g().Main().tb_HitNRun.text(), "0");
    saveGame(t, file);
    auto loaded = std::make_unique<TestGame>(std::make_unique<SeededRng>(0));
    loaded->platform.folder = t.platform.folder;
    loaded->start();
    loadGame(*loaded, file);
    t.clock().advance(1);
    loaded->clock().advance(1);
    return loaded;
}

// Games of the seeds `first` to `last` played to their end with the teams
// of the program folder `folder`, `strategy` chosen for every batter its
// button is on; `played` sees each game after a play so chosen has been
// told, its play code still set.
void eachPlayChosen(const Strategy& strategy, std::uint64_t first, std::uint64_t last,
                    const std::function<void(TestGame&)>& played, const fs::path& folder = QLB_ASSETS_DIR) {
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        auto t = gameInProgress(seed, 0, folder);
        auto& M = t->g().Main();
        while (!M.lbl_GameOver.visible()) {
            bool chosen = false;
            playOneWith(*t, [&](TestGame& game) {
                game.clock().advance(1);
                chosen = (game.g().Main().*strategy.button).enabled();
                if (chosen) strategy.choose(game);
            });
            if (chosen && M.lbl_Command3.enabled() && M.tb_HitNRun.text() != "0" && !M.lbl_GameOver.visible())
                played(*t);
        }
    }
}

// An outcome of a hit-and-run, by what it left between batters. Its hit's
// ticker line or its failure's call tells the hit-and-run; the failures
// told without a call of their own (the out that ends the half, a ball
// dropped) are told by the kind of ball they put in play.
struct HitAndRunOutcome {
    const char* name;
    bool (*happened)(const Main& M);
};

bool said(const Main& M, const char* words) { return M.lbl_Result_2.caption().find(words) != std::string::npos; }
bool wordIs(const Main& M, const char* word) { return M.lbl_PureResult.caption() == word; }
bool dropped(const Main& M) { return M.tb_ERR.text() == "1"; }

const HitAndRunOutcome kHitAndRunOutcomes[] = {
    {"single", [](const Main& M) { return wordIs(M, "Single"); }},
    {"double", [](const Main& M) { return wordIs(M, "Double"); }},
    {"triple", [](const Main& M) { return wordIs(M, "Triple"); }},
    {"home run", [](const Main& M) { return wordIs(M, "HOME RUN!"); }},
    {"strikeout, the runner safe", [](const Main& M) { return said(M, "'s throw is late;"); }},
    {"strikeout ending the inning", [](const Main& M) { return said(M, "he strikes out to end the inning"); }},
    {"strikeout, the runner out", [](const Main& M) { return said(M, " nails the runner on the move"); }},
    {"fly ball, the runner back to first", [](const Main& M) { return said(M, "Hit and run fails. "); }},
    {"fly ball, the runner back to second", [](const Main& M) { return said(M, "has to retreat back to 2nd."); }},
    {"pop-up", [](const Main& M) { return wordIs(M, "Popfly") && !dropped(M) && !said(M, "Double play!"); }},
    {"pop-up, double play", [](const Main& M) { return wordIs(M, "Popfly") && said(M, "Double play!"); }},
    {"ground ball, the runner moved on", [](const Main& M) { return said(M, " moves "); }},
    {"ground ball, the runner back to second", [](const Main& M) { return said(M, "can't come through"); }},
    {"ground ball, the runner hung up", [](const Main& M) { return said(M, "gets hung up"); }},
    {"fly ball ending the half",
     [](const Main& M) { return wordIs(M, "Flyball") && !dropped(M) && M.lbl_Result_2.caption().empty(); }},
    {"ground ball ending the half",
     [](const Main& M) { return wordIs(M, "Groundball") && M.lbl_Result_2.caption().empty(); }},
    {"fly ball dropped", [](const Main& M) { return wordIs(M, "Flyball") && dropped(M); }},
    {"pop-up dropped", [](const Main& M) { return wordIs(M, "Popfly") && dropped(M); }},
};

std::string marksAfterLoading(const fs::path& file) {
    TestGame loaded(std::make_unique<SeededRng>(0));
    loaded.start();
    loadGame(loaded, file);
    // The error light is put out by every load, whatever the last play did.
    EXPECT_EQ(loaded.g().Main().lbl_TestFire.backColor(), colours::DarkGrey);
    return marks(loaded.g().Main());
}

}  // namespace

TEST(LastAtBatMarks, ComeBackAsTheSavingProgramShowsThem) {
    for (const LastPlay& play : kLastPlays) {
        SCOPED_TRACE(play.name);
        TempFolder tmp;
        auto t = gameUntil(play);
        ASSERT_TRUE(t) << "never came";
        auto& M = t->g().Main();
        saveGame(*t, tmp.path / "game.qlb");
        EXPECT_EQ(marksAfterLoading(tmp.path / "game.qlb"), marks(M));
    }
}

// An intentional walk draws no card: only the walk cell of the batter card
// is marked.
TEST(LastAtBatMarks, ComeBackAfterAnIntentionalWalk) {
    TempFolder tmp;
    auto t = gameInProgress(5, 2);
    auto& M = t->g().Main();
    M.lbl_Command3.Click();
    t->platform.modalResponders.push_back([&t](Form&) { t->g().BBForm().lbl_GoForIt.Click(); });
    M.cmd_IntBB.Click();
    ASSERT_EQ(M.lbl_PureResult.caption(), "BB");
    ASSERT_TRUE(M.lbl_Command3.enabled());
    saveGame(*t, tmp.path / "game.qlb");
    EXPECT_EQ(marksAfterLoading(tmp.path / "game.qlb"), marks(M));
}

// Every play chosen and played in a few games, saved as it is told: its
// marks come back whatever the play did (hit, out, strikeout, sacrifice,
// error).
TEST(LastAtBatMarks, ComeBackAfterEveryChosenPlay) {
    for (const Strategy& strategy : kStrategies) {
        SCOPED_TRACE(strategy.name);
        TempFolder tmp;
        int played = 0;
        for (std::uint64_t seed : {9, 10, 11}) {
            auto t = gameInProgress(seed, 0);
            auto& M = t->g().Main();
            while (!M.lbl_GameOver.visible()) {
                bool chosen = false;
                playOneWith(*t, [&](TestGame& game) {
                    game.clock().advance(1);  // the poller offers the plays the bases allow
                    chosen = (game.g().Main().*strategy.button).enabled();
                    if (chosen) strategy.choose(game);
                });
                // The play that ends the game leaves nothing to save.
                if (!chosen || !M.lbl_Command3.enabled() || M.tb_HitNRun.text() == "0" || M.lbl_GameOver.visible())
                    continue;
                ++played;
                SCOPED_TRACE(M.lbl_PureResult.caption() + " " + M.lbl_Result_2.caption());
                const fs::path file = tmp.path / ("play" + std::to_string(played) + ".qlb");
                saveGame(*t, file);
                EXPECT_EQ(marksAfterLoading(file), marks(M));
            }
        }
        EXPECT_GE(played, 10);
    }
}

// The pitcher card marks a single that flew, not one that rolled; to left
// or right field it may have done either, and the loaded game marks it as
// the saving program does: once for each way to each of the two fields.
TEST(LastAtBatMarks, ComeBackAfterAPitcherCardSingleToLeftOrRightField) {
    TempFolder tmp;
    std::set<std::string> kinds;
    for (std::uint64_t seed = 1; seed <= 30 && kinds.size() < 4; ++seed) {
        auto t = gameInProgress(seed, 0);
        auto& M = t->g().Main();
        while (!M.lbl_GameOver.visible() && kinds.size() < 4) {
            playOne(*t);
            const std::string& zone = M.lbl_Hit_Loc.caption();
            if (M.lbl_PureResult.caption() != "Single" || !blueCard(M.lbl_PitcherStats) ||
                (zone != "LF" && zone != "RF") || M.lbl_GameOver.visible())
                continue;
            // A flight shrinks the shadow with the ball, a roll the ball alone.
            const bool flew = M.Ob2.height() < 104;
            const std::string kind = (flew ? "flown to " : "rolled to ") + zone;
            if (!kinds.insert(kind).second) continue;
            SCOPED_TRACE(kind);
            ASSERT_EQ(M.tb_P_S2.backColor(), flew ? colours::Green : colours::White);
            saveGame(*t, tmp.path / (kind + ".qlb"));
            TestGame loaded(std::make_unique<SeededRng>(0));
            loaded.start();
            loadGame(loaded, tmp.path / (kind + ".qlb"));
            EXPECT_EQ(loaded.g().Main().tb_P_S2.backColor(), M.tb_P_S2.backColor());
            t->clock().advance(1);
            loaded.clock().advance(1);
            EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(loaded.g())), "");
        }
    }
    for (const char* kind : {"flown to LF", "flown to RF", "rolled to LF", "rolled to RF"})
        EXPECT_TRUE(kinds.count(kind)) << kind << " never came";
}

// A steal tried after the play, safe or caught, whitens the result cells as
// its dialog closes and tells its outcome last in the ticker: the load
// paints none of the play's marks there, and keeps those the steal leaves.
TEST(LastAtBatMarks, ComeBackAsAStealAfterThePlayLeftThem) {
    for (int draw : {1, 1000}) {
        SCOPED_TRACE(draw == 1 ? "safe" : "caught");
        TempFolder tmp;
        std::unique_ptr<TestGame> t;
        for (std::uint64_t seed = 1; seed <= 10 && !t; ++seed) {
            auto game = gameInProgress(seed, 0);
            auto& M = game->g().Main();
            while (!M.lbl_GameOver.visible() && !(loneRunner(game->g()) && M.tb_Text1(0).backColor() != colours::White))
                playOne(*game);
            if (!M.lbl_GameOver.visible()) t = std::move(game);
        }
        ASSERT_TRUE(t) << "no single left a lone runner";
        auto& M = t->g().Main();
        const std::size_t told = M.lb_ResultsTicker.text().size();
        stealWithDraw(*t, draw);
        ASSERT_EQ(M.tb_Text1(0).backColor(), colours::White);
        ASSERT_GT(M.lb_ResultsTicker.text().size(), told);
        saveGame(*t, tmp.path / "game.qlb");
        EXPECT_EQ(marksAfterLoading(tmp.path / "game.qlb"), marks(M));
    }
}

// A bunt or a squeeze played, then "Next Up..." refused because another
// window is open: its first steps clear the play code, and the result stays
// hidden and the marks as the play left them. The play's call tells the
// bunt or the squeeze still, and the loaded game shows the marks and the
// result as the saving program does: once for each call's opening words
// and result word that comes (a bunt's hit, sacrifice, out and strikeout,
// in either card's words; a squeeze's run, its runner out at the plate and
// its double play).
TEST(LastAtBatMarks, ComeBackAfterABuntOrSqueezeAndARefusedNextUp) {
    for (const Strategy& strategy : kStrategies) {
        if (strategy.button == &Main::Command4) continue;
        SCOPED_TRACE(strategy.name);
        TempFolder tmp;
        std::set<std::string> kinds;
        eachPlayChosen(strategy, 9, 14, [&](TestGame& t) {
            auto& M = t.g().Main();
            const std::string& call = M.lbl_Result_2.caption();
            const std::string kind = call.substr(0, call.find(M.Text1(0).text())) + M.lbl_PureResult.caption();
            if (!kinds.insert(kind).second) return;
            SCOPED_TRACE(M.lbl_PureResult.caption() + " " + call);
            auto loaded = refusedSavedAndLoaded(t, tmp.path / ("play" + std::to_string(kinds.size()) + ".qlb"));
            EXPECT_EQ(marks(loaded->g().Main()), marks(M));
            EXPECT_EQ(loadedGameDifferences(wholeState(t.g()), wholeState(loaded->g())), "");
        });
        EXPECT_GE(kinds.size(), strategy.button == &Main::Command5 ? 8u : 4u);
    }
}

// A hit-and-run played, then "Next Up..." refused because another window is
// open: its first steps clear the play code, and the marks stay as the
// play left them. A hit's ticker line tells the hit-and-run still, and
// sends the runners as far as it does (a single's cell blue, a double's
// yellow); a failure's call tells it, with the hit light yellow and no out
// mark (its strikeout rests the batter card's light and marks no cell).
// The loaded game shows the marks as the saving program does: once for each
// outcome, on either card. A fly ball or ground ball whose out ends the
// half is told without a call, and a dropped ball's call tells the error
// alone: there the kind of ball put in play tells the hit-and-run, which
// the card's own out draw did not put in play. So with the sample teams,
// and with teams whose every strikeout or walk count is negative, which the
// team-file check lets through: there the card's walk bound lies below the
// draw of 0 that "Next Up..." left, which the failed hit-and-run, and a
// hit, keep.
TEST(LastAtBatMarks, ComeBackAfterAHitAndRunAndARefusedNextUp) {
    const struct {
        const char* name;
        int battingField, pitchingField;  // the count made negative (1-based), or 0
    } teamsPlayed[] = {{"the sample teams", 0, 0}, {"every SO negative", 14, 19}, {"every BB negative", 13, 18}};
    for (const auto& teams : teamsPlayed) {
        SCOPED_TRACE(teams.name);
        ProgramFolder program;
        for (const char* file : {"Brindlemoor.csv", "Quillembury.csv"}) {
            if (teams.battingField == 0) continue;  // the samples as they are
            const fs::path path = program.path / "teams" / file;
            std::vector<std::string> lines = linesOf(readFile(path));
            for (std::string& line : lines) {
                std::vector<std::string> fields = fieldsOf(line);
                fields.at(std::size_t((fields.at(2) == "P" ? teams.pitchingField : teams.battingField) - 1)) = "-999";
                line = joined(fields, ",");
            }
            writeFile(path, joined(lines, "\r\n") + "\r\n");
        }
        TempFolder tmp;
        std::set<std::string> kinds, outcomes;
        eachPlayChosen(
            kStrategies[1], 1, 20,
            [&](TestGame& t) {
                auto& M = t.g().Main();
                const HitAndRunOutcome* outcome = nullptr;
                for (const HitAndRunOutcome& o : kHitAndRunOutcomes)
                    if (!outcome && o.happened(M)) outcome = &o;
                if (!outcome) return;
                const std::string card = blueCard(M.lbl_PitcherStats) ? " on the pitcher card" : " on the batter card";
                if (!kinds.insert(outcome->name + card).second) return;
                outcomes.insert(outcome->name);
                SCOPED_TRACE(outcome->name + card + ": " + M.lbl_Result_2.caption());
                auto loaded = refusedSavedAndLoaded(t, tmp.path / ("play" + std::to_string(kinds.size()) + ".qlb"));
                EXPECT_EQ(marks(loaded->g().Main()), marks(M));
                EXPECT_EQ(loadedGameDifferences(wholeState(t.g()), wholeState(loaded->g())), "");
            },
            program.path);
        for (const HitAndRunOutcome& o : kHitAndRunOutcomes)
            EXPECT_TRUE(outcomes.count(o.name)) << o.name << " never came";
    }
}

// An ordinary play, or a steal after it, leaves no play code for a refused
// "Next Up..." to clear: the loaded game is the saving program's, whole.
TEST(LastAtBatMarks, ComeBackAfterAnOrdinaryPlayOrAStealAndARefusedNextUp) {
    int steals = 0;
    for (const LastPlay& play : kLastPlays) {
        for (int draw : {0, 1, 1000}) {
            SCOPED_TRACE(std::string(play.name) + (draw == 0 ? "" : draw == 1 ? ", a steal safe" : ", a steal caught"));
            TempFolder tmp;
            auto t = gameUntil(play);
            ASSERT_TRUE(t) << "never came";
            if (draw != 0 && !loneRunner(t->g())) continue;
            nextUpRefused(*t);
            if (draw != 0) {
                stealWithDraw(*t, draw);
                ++steals;
            }
            saveGame(*t, tmp.path / "game.qlb");
            TestGame loaded(std::make_unique<SeededRng>(0));
            loaded.start();
            loadGame(loaded, tmp.path / "game.qlb");
            EXPECT_EQ(marks(loaded.g().Main()), marks(t->g().Main()));
            t->clock().advance(1);
            loaded.clock().advance(1);
            EXPECT_EQ(loadedGameDifferences(wholeState(t->g()), wholeState(loaded.g())), "");
        }
    }
    EXPECT_GE(steals, 8);
}
