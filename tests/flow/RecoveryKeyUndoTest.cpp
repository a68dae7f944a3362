// Ctrl+F12 on a play the ticker has not told puts the game back as it stood
// when "SWING" was clicked (every window, control and timer: the innings
// clock, the ball's place and size, the batter's label, the result labels,
// the cards' marks) and hands it to "Next Up...". At every moment of each
// play below (after each tick of its pitch, flight, roll or ground single,
// up to the tick in which the ticker tells it) the game after the key is
// the game at the click, less the key's own changes. The batter is passed
// over and the next one meets the same situation, so one game takes every
// moment in turn. The sticking ball is on: a finished play's hand-back would
// leave the ball marker showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PlayEndFixture.h"
#include "RecoveryKeyUndo.h"
#include "ScratchFolder.h"
#include "WholeState.h"
#include "core/Bunt.h"
#include "core/DiscardGameForm.h"
#include "core/OptionsForm.h"
#include "core/StatsForm.h"
#include "core/frmAbout.h"

using namespace qlb;

namespace {

constexpr std::uint64_t kDraws = 41;

struct KeyedPlay {
    const char* name;
    std::function<void(PlannedGame&)> situation;  // before the first "Next Up..."
    std::function<void(PlannedGame&)> choose;     // with the batter in the box
    std::function<void(PlannedGame&)> plan;       // the play's draws
};

void PrintTo(const KeyedPlay& c, std::ostream* os) { *os << c.name; }

void nothing(PlannedGame&) {}

const KeyedPlay kKeyedPlays[] = {
    {"Strikeout", nothing, nothing, [](PlannedGame& t) { t.planStrikeout(); }},
    {"DoubleInTheAir", [](PlannedGame& t) { setBases(t.M, "Runner", ".", "Other"); }, nothing,
     [](PlannedGame& t) { t.planHit(PlannedGame::kDouble); }},
    {"SingleOnTheGround", [](PlannedGame& t) { setBases(t.M, ".", "Runner", "."); }, nothing,
     [](PlannedGame& t) { t.planHit(PlannedGame::kSingle, true); }},
    {"CaughtFlyBall", [](PlannedGame& t) { setBases(t.M, ".", "Runner", "."); }, nothing,
     [](PlannedGame& t) { t.planFlyBall(95); }},
    // A home run that would end the game: until the ticker tells it, the key
    // takes it back like any other.
    {"WalkOffHomeRun",
     [](PlannedGame& t) {
         auto& M = t.M;
         M.tb_INN.setText("9");
         M.tb_INN_status.setText("B");
         M.tb_AtBat.setText("2");
         M.tb_TOTAL_OUTS.setText("51");
         M.lbl_VisitorScore.setCaption("3");
         M.lbl_HomeScore.setCaption("3");
     },
     nothing, [](PlannedGame& t) { t.planHit(PlannedGame::kHomeRun); }},
    // The hit-and-run chosen for the batter lights its button; passed over,
    // he takes it with him. It fails: a fly ball to left, caught.
    {"HitAndRunChosen", [](PlannedGame& t) { setBases(t.M, ".", "Runner", "."); },
     [](PlannedGame& t) {
         t.M.Command4.Click();
         ASSERT_EQ(t.M.tb_HitNRun.text(), "1");
     },
     [](PlannedGame& t) {
         t.rng->plan(5, {1});
         t.rng->plan(999, {999});
         t.rng->plan(99, {30});
         t.rng->plan(7, {2});
         t.rng->plan(10, {1});
         t.rng->plan(100, {95});
         t.rng->plan(1000, {1});
         t.rng->plan(100, {50});
     }},
};

// Ctrl+F12 held from right after the chosen tick of the play's timers until
// the game poller has read it once.
struct KeyGame : PlannedGame {
    int playTicks = 0, pressAfter = -1;
    bool pressed = false, untoldAtPress = false, read = false;

    bool setUp(const KeyedPlay& c) {
        if (!start()) return false;
        for (Timer* t : {&M.Timer4, &M.Timer1, &M.Timer2, &M.Timer6, &M.Timer7, &M.tmr_ERR_groundout}) {
            auto tick = std::move(t->Tick);
            t->Tick = [this, tick] {
                if (tick) tick();
                if (++playTicks != pressAfter) return;
                pressed = true;
                untoldAtPress = wholeState(g).at("Main#UntoldPlay") == "1";
                game.t.platform.ctrlF12 = true;
            };
        }
        auto poll = std::move(M.Timer3.Tick);
        M.Timer3.Tick = [this, poll] {
            if (poll) poll();
            if (!game.t.platform.ctrlF12) return;
            game.t.platform.ctrlF12 = false;
            read = true;
        };
        g.OptionsForm().Check3.setValue(1);
        c.situation(*this);
        return true;
    }
    // The batter up, his play chosen and planned; the game as he swings.
    WholeState batterUp(const KeyedPlay& c) {
        nextUp();
        c.choose(*this);
        // A moment to swing: the main window has docked its dialogs again
        // ("Next Up..." closed them), as it does every tenth of a second.
        game.t.clock().advance(150);
        rng->restart(kDraws);
        c.plan(*this);
        return wholeState(g);
    }
    // "SWING", and the key pressed right after the play's tick `k`: read by
    // the poller when the play was still untold then.
    bool swingAndPressAfter(int k) {
        playTicks = 0;
        pressAfter = k;
        pressed = read = false;
        swing();
        return runUntil([&] { return read || (pressed && !untoldAtPress); });
    }
};

class CtrlF12OnAnUntoldPlay : public ::testing::TestWithParam<KeyedPlay> {};

TEST_P(CtrlF12OnAnUntoldPlay, LeavesTheGameAsAtSwingAtEveryMoment) {
    const KeyedPlay& c = GetParam();
    KeyGame t;
    ASSERT_TRUE(t.setUp(c));
    t.game.t.clock().advance(1'500);  // "PLAY BALL!" gone
    int undone = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("key after tick " + std::to_string(k));
        const WholeState atSwing = lessTheRecoveryKeysOwn(t.batterUp(c));
        ASSERT_TRUE(t.swingAndPressAfter(k));
        if (!t.untoldAtPress) break;
        ++undone;
        ASSERT_EQ(differences(atSwing, lessTheRecoveryKeysOwn(wholeState(t.g))), "");
        ASSERT_EQ(recoveryKeysOwnWrong(t.g), "");
        // Held on as a hand holds it, over many polls, the key finds no
        // play left to end.
        t.game.t.platform.ctrlF12 = true;
        t.game.t.clock().advance(100);
        t.game.t.platform.ctrlF12 = false;
        t.game.t.clock().advance(50);
        ASSERT_EQ(differences(atSwing, lessTheRecoveryKeysOwn(wholeState(t.g))), "");
    }
    EXPECT_GE(undone, 3);
    // The key after the ticker told it: the play finishes, and the game goes on.
    t.game.t.clock().advance(1);
    t.game.t.platform.ctrlF12 = false;
    ASSERT_TRUE(t.playOver());
    EXPECT_TRUE(t.M.lbl_Command3.enabled() || t.M.lbl_GameOver.visible());
    EXPECT_TRUE(t.errorBoxes.empty());
    EXPECT_TRUE(t.programErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Plays, CtrlF12OnAnUntoldPlay, ::testing::ValuesIn(kKeyedPlays),
                         [](const ::testing::TestParamInfo<KeyedPlay>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A single with the bases empty and its stretch tried, the sticking ball on.
// With `keyHeld`, Ctrl+F12 goes down as YES is clicked and stays down while
// the outcome box is read, through "Discard Game" chosen from that box and a
// moment after.
struct StretchThenDiscard : PlannedGame {
    bool keyHeld = false, discarded = false;

    bool setUp() {
        if (!start()) return false;
        game.t.clock().advance(1'500);  // "PLAY BALL!" gone
        g.OptionsForm().Check3.setValue(1);
        game.t.platform.modalUser = [this](Form& f) { answerHeld(f); };
        return true;
    }
    void answerHeld(Form& f) {
        auto& key = game.t.platform.ctrlF12;
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&f)) {
            key = keyHeld;
            prompt->lbl_Yes.Click();
        } else if (&f == static_cast<Form*>(&g.CustMsgBox())) {
            game.t.clock().advance(40);
            game.t.platform.modalResponders.push_front([this](Form&) { g.DiscardGameForm().lbl_Yes.Click(); });
            M.cmb_SelectOption.setText("Discard Game");
            M.cmd_GO.Click();
            discarded = true;
            game.t.clock().advance(40);
            key = false;
            if (f.isShown()) g.CustMsgBox().Label2.Click();
        } else {
            answer(f);
        }
    }
};

TEST(CtrlF12HeldIntoTheStretchOutcome, ThenDiscardGameLeavesTheBoardOfADiscard) {
    WholeState board[2];
    // Both programs live on to the comparison: each shows the park's picture
    // from a file of its own, which goes with it.
    std::unique_ptr<StretchThenDiscard> games[2];
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "key held" : "no key");
        StretchThenDiscard& t = *(games[held] = std::make_unique<StretchThenDiscard>());
        t.keyHeld = held;
        ASSERT_TRUE(t.setUp());
        t.nextUp();
        t.planHit(PlannedGame::kSingle, false, 1, true);
        t.rng->plan(999, {999});  // thrown out
        t.swing();
        ASSERT_TRUE(t.runUntil([&] { return t.discarded; }));
        t.game.t.clock().advance(200);
        EXPECT_FALSE(t.M.Ob.visible());
        board[held] = wholeState(t.g);
        if (!held) continue;
        EXPECT_TRUE(t.M.lbl_Command3.enabled());
        EXPECT_FALSE(t.M.lbl_Command1.enabled());
    }
    EXPECT_EQ(differences(lessTheKeysOwnSteps(board[0]), lessTheKeysOwnSteps(board[1])), "");
}

}  // namespace

namespace {

// With a batter in the box and no play under way, the key hands the game
// to "Next Up..." and nothing else: what was chosen for the batter stays
// chosen, its button lit, and the player data window stays closed to him.
// "Next Up..." clears it for the next batter.
TEST(CtrlF12WithABatterUp, DoesOnlyItsTwoStepsHoweverLongItIsHeld) {
    const struct {
        const char* name;
        std::function<void(PlannedGame&)> choose;
        const char* mode;
        CommandButton Main::*lit;
    } cases[] = {
        {"nothing chosen", nothing, "0", nullptr},
        {"hit-and-run",
         [](PlannedGame& t) {
             setBases(t.M, ".", "Runner", ".");
             t.M.Command4.Click();
         },
         "1", &Main::Command4},
        {"bunt",
         [](PlannedGame& t) {
             t.M.Command5.Click();
             t.g.Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
         },
         "777", &Main::Command5},
    };
    for (const auto& c : cases)
        for (int heldMs : {1, 1'000}) {
            SCOPED_TRACE(std::string(c.name) + ", held " + std::to_string(heldMs) + " ms");
            PlannedGame t;
            ASSERT_TRUE(t.start());
            t.nextUp();
            t.game.t.clock().advance(1'500);  // "PLAY BALL!" gone
            c.choose(t);
            t.game.t.clock().advance(150);
            ASSERT_EQ(t.M.tb_HitNRun.text(), c.mode);
            ASSERT_TRUE(t.M.lbl_Command1.enabled());
            const WholeState up = wholeState(t.g);
            t.game.t.platform.ctrlF12 = true;
            t.game.t.clock().advance(heldMs);
            t.game.t.platform.ctrlF12 = false;
            t.game.t.clock().advance(5);
            EXPECT_EQ(keysOwnStepsWrong(t.g), "");
            EXPECT_EQ(differences(lessTheKeysOwnSteps(up), lessTheKeysOwnSteps(wholeState(t.g))), "");
            EXPECT_FALSE(t.P.windowEnabled);
            if (c.lit) {
                EXPECT_NE((t.M.*c.lit).backColor(), colours::ButtonFace);
            }
            t.nextUp();
            EXPECT_EQ(t.M.tb_HitNRun.text(), "0");
            if (c.lit) {
                EXPECT_EQ((t.M.*c.lit).backColor(), colours::ButtonFace);
            }
            EXPECT_FALSE(t.P.windowEnabled);
        }
}

// Whether `key` of a whole state is the window's own or one of its controls'.
bool ofWindow(const std::string& key, const std::string& window) {
    return key == window || key.rfind(window + ".", 0) == 0;
}

void upAndDocked(PlannedGame& t) {
    t.nextUp();
    t.game.t.clock().advance(150);
}

// The box opened and closed by its X just before "SWING", before the main
// window docks its dialogs again: it is not loaded at the click.
template <void (*open)(Main&)>
void upAfterClosingItByItsX(PlannedGame& t) {
    upAndDocked(t);
    t.game.t.platform.modalResponders.push_back([](Form& f) { f.requestClose(); });
    open(t.M);
}

// A game saved between batters, then "Next Up..." and "SWING" at once: the
// save reads the pitcher lists, whose clicks close the refusal box.
void upAfterASave(PlannedGame& t) {
    t.planStrikeout();
    t.play();
    t.game.t.clock().advance(150);
    std::random_device seed;
    const auto file = scratchFolder() / ("qlb-recovery-key-" + std::to_string(seed()) + ".qlb");
    t.game.t.platform.saveAnswers.push_back(file);
    t.M.mnu_SaveGame.Click();
    ASSERT_TRUE(std::filesystem::remove(file));
    t.nextUp();
}

void openLoadGame(Main& M) { M.mnu_LoadGame.Click(); }
void openNewGame(Main& M) { M.mnu_LoadTeams.Click(); }
void openAbout(Main& M) { M.mnu_About.Click(); }
Form& refusal(Game& g) { return g.CustMsgBoxERR(); }
void closeRefusal(Game& g) { g.CustMsgBoxERR().Label2.Click(); }
Form& about(Game& g) { return g.frmAbout(); }
void closeAbout(Game& g) { g.frmAbout().cmdOK.Click(); }

// The game as he clicks "SWING", and the windows not loaded then, which the
// docking loads hidden during the flight: at the end they are only to be
// hidden. The play is then a double with the ball in the air.
struct AtSwing {
    WholeState state;
    std::vector<const Form*> undocked;
};
AtSwing swingIntoAFlight(PlannedGame& t) {
    AtSwing at{lessTheRecoveryKeysOwn(wholeState(t.g)), {}};
    for (const Form* f : t.g.forms())
        if (!f->isLoaded()) at.undocked.push_back(f);
    t.planHit(PlannedGame::kDouble);
    t.swing();
    EXPECT_TRUE(t.runUntil([&] { return t.M.Timer1.enabled(); }));
    t.game.t.clock().advance(60);
    return at;
}

// A box he opens while the ball is in the air (a refusal to start or load
// a game over the one under way, the About box, the statistics window, into
// which the play writes its box score), and Ctrl+F12 pressed while it
// waits: the key undoes the play, what the play wrote into the box too, and
// the box keeps its wait as he opened it, never left shown over the game
// with its wait over. So too for a box not loaded at "SWING", which the
// main window's docking loads during the flight.
TEST(CtrlF12InABoxOpenedDuringAFlight, UndoesThePlayAndLeavesTheBoxWaiting) {
    const struct {
        const char* name;
        void (*upToSwing)(PlannedGame&);
        void (*open)(Main&);
        Form& (*box)(Game&);
        void (*close)(Game&);
        std::vector<std::string> hisOwn;  // what opening and closing it writes, which he keeps
    } boxes[] = {
        {"Load Game's refusal", upAndDocked, openLoadGame, refusal, closeRefusal, {}},
        {"New Game's refusal", upAndDocked, openNewGame, refusal, closeRefusal, {}},
        {"the About box", upAndDocked, openAbout, about, closeAbout, {}},
        {"the statistics window", upAndDocked,
         [](Main& M) {
             M.cmb_SelectOption.setText("Statistics");
             M.cmd_GO.Click();
         },
         [](Game& g) -> Form& { return g.StatsForm(); }, [](Game& g) { g.StatsForm().Label1.Click(); },
         {"Main.cmb_SelectOption", "StatsForm.grd_VisStats", "StatsForm.grd_HomeStats"}},
        {"Load Game's refusal closed by its X just before", upAfterClosingItByItsX<openLoadGame>, openLoadGame,
         refusal, closeRefusal, {}},
        {"the About box closed by its X just before", upAfterClosingItByItsX<openAbout>, openAbout, about,
         closeAbout, {}},
        {"Load Game's refusal after a save", upAfterASave, openLoadGame, refusal, closeRefusal, {}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        PlannedGame t;
        ASSERT_TRUE(t.start());
        t.game.t.clock().advance(1'500);  // "PLAY BALL!" gone
        b.upToSwing(t);
        ASSERT_EQ(b.box(t.g).isLoaded(), b.upToSwing == upAndDocked);
        const AtSwing at = swingIntoAFlight(t);
        const WholeState& atSwing = at.state;
        const std::vector<const Form*>& undocked = at.undocked;
        Form& box = b.box(t.g);
        bool answered = false;
        t.game.t.platform.modalResponders.push_back([&](Form& f) {
            answered = true;
            ASSERT_EQ(&f, &box);
            const WholeState opened = wholeState(t.g);
            t.game.t.platform.ctrlF12Tapped = true;
            ASSERT_TRUE(t.runUntil([&] { return t.M.lbl_Command3.enabled(); }));
            t.game.t.clock().advance(150);
            EXPECT_TRUE(box.isModal());
            const auto notTheBox = [&](const std::string& key) { return !ofWindow(key, box.name()); };
            EXPECT_EQ(differences(opened, wholeState(t.g), notTheBox), "");
            EXPECT_EQ(recoveryKeysOwnWrong(t.g), "");
            b.close(t.g);
        });
        b.open(t.M);
        ASSERT_TRUE(answered);
        EXPECT_FALSE(box.isShown());
        t.game.t.clock().advance(150);
        const auto docked = [&](const std::string& key) {
            return std::any_of(undocked.begin(), undocked.end(),
                               [&](const Form* f) { return ofWindow(key, f->name()); });
        };
        const auto hisOwnOrDocked = [&](const std::string& key) {
            return std::find(b.hisOwn.begin(), b.hisOwn.end(), key) != b.hisOwn.end() || docked(key);
        };
        EXPECT_EQ(differences(atSwing, lessTheRecoveryKeysOwn(wholeState(t.g)), hisOwnOrDocked), "");
        for (const Form* f : undocked) EXPECT_FALSE(f->isShown()) << f->name();
        EXPECT_TRUE(t.programErrors().empty());
    }
}

struct Box {
    const char* name;
    void (*open)(Main&);
    Form& (*box)(Game&);
    void (*close)(Game&);
    std::vector<std::string> hisOwn;  // what opening and closing it writes, which he keeps
};

void openStatistics(Main& M) {
    M.cmb_SelectOption.setText("Statistics");
    M.cmd_GO.Click();
}
Form& statistics(Game& g) { return g.StatsForm(); }
void closeStatistics(Game& g) { g.StatsForm().Label1.Click(); }

const Box kNewGame{"New Game's refusal", openNewGame, refusal, closeRefusal, {}};
const Box kLoadGame{"Load Game's refusal", openLoadGame, refusal, closeRefusal, {}};
const Box kAbout{"the About box", openAbout, about, closeAbout, {}};
const Box kStatistics{"the statistics window", openStatistics, statistics, closeStatistics,
                      {"Main.cmb_SelectOption", "StatsForm.grd_VisStats", "StatsForm.grd_HomeStats"}};

// During the flight he opens boxes and closes each by its X, then opens one
// more and leaves it waiting as he presses Ctrl+F12: whatever came before,
// the key undoes the play and the box keeps its wait and its look (its
// place, what it holds as he opened it). The boxes come one right after
// the other, or with the main window's docking ticking between them, which
// loads a closed box again, hidden, and places it.
TEST(CtrlF12InABoxOpenedDuringAFlight, KeepsItsWaitAndLookWhateverBoxesWereClosedBeforeIt) {
    const struct {
        const char* name;
        void (*upToSwing)(PlannedGame&);
        std::vector<const Box*> closedBefore;
        const Box& waiting;
    } sequences[] = {
        {"New Game's refusal, then Load Game's", upAndDocked, {&kNewGame}, kLoadGame},
        {"Load Game's refusal twice", upAndDocked, {&kLoadGame}, kLoadGame},
        {"the About box twice", upAndDocked, {&kAbout}, kAbout},
        {"the About box, then Load Game's refusal", upAndDocked, {&kAbout}, kLoadGame},
        {"New Game's refusal and the About box, then Load Game's refusal", upAndDocked, {&kNewGame, &kAbout},
         kLoadGame},
        {"Load Game's refusal and the About box, then the About box", upAndDocked, {&kLoadGame, &kAbout}, kAbout},
        {"the statistics window twice", upAndDocked, {&kStatistics}, kStatistics},
        {"after a save, New Game's refusal, then Load Game's", upAfterASave, {&kNewGame}, kLoadGame},
        {"the refusal closed just before SWING, then the About box and Load Game's refusal, then Load Game's",
         upAfterClosingItByItsX<openLoadGame>, {&kAbout, &kLoadGame}, kLoadGame},
    };
    for (const auto& s : sequences)
        for (const Scheduler::Ms between : {0, 150}) {
            SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(between) + " ms between the boxes");
            PlannedGame t;
            ASSERT_TRUE(t.start());
            t.game.t.clock().advance(1'500);  // "PLAY BALL!" gone
            s.upToSwing(t);
            const AtSwing at = swingIntoAFlight(t);
            const WholeState& atSwing = at.state;
            const std::vector<const Form*>& undocked = at.undocked;
            for (const Box* b : s.closedBefore) {
                t.game.t.platform.modalResponders.push_back([](Form& f) { f.requestClose(); });
                b->open(t.M);
                ASSERT_FALSE(b->box(t.g).isShown()) << b->name;
                t.game.t.clock().advance(between);
            }
            Form& box = s.waiting.box(t.g);
            // Its controls, beside the window itself.
            const auto notWhatItHolds = [&](const std::string& key) {
                return !ofWindow(key, box.name()) || key == box.name();
            };
            bool answered = false;
            t.game.t.platform.modalResponders.push_back([&](Form& f) {
                answered = true;
                ASSERT_EQ(&f, &box);
                const WholeState opened = wholeState(t.g);
                // A moment to read it: the docking places it, the play goes on.
                t.game.t.clock().advance(100);
                const WholeState read = wholeState(t.g);
                ASSERT_EQ(read.at("Main#UntoldPlay"), "1");
                t.game.t.platform.ctrlF12Tapped = true;
                ASSERT_TRUE(t.runUntil([&] { return t.M.lbl_Command3.enabled(); }));
                const WholeState undone = wholeState(t.g);
                EXPECT_TRUE(box.isModal());
                EXPECT_EQ(read.at(box.name()), undone.at(box.name()));
                EXPECT_EQ(differences(opened, undone, notWhatItHolds), "");
                EXPECT_EQ(recoveryKeysOwnWrong(t.g), "");
                t.game.t.clock().advance(150);
                EXPECT_TRUE(box.isModal());
                s.waiting.close(t.g);
            });
            s.waiting.open(t.M);
            ASSERT_TRUE(answered);
            EXPECT_FALSE(box.isShown());
            t.game.t.clock().advance(150);
            std::vector<const Box*> opened = s.closedBefore;
            opened.push_back(&s.waiting);
            // The first batter's "PLAY BALL!" goes a second after he came up,
            // as it would have without the key: the boxes take longer than that.
            const auto hisOwnOrDocked = [&](const std::string& key) {
                return key == "Main.lbl_PlayBall" ||
                       std::any_of(opened.begin(), opened.end(),
                                   [&](const Box* b) { return std::ranges::find(b->hisOwn, key) != b->hisOwn.end(); }) ||
                       std::any_of(undocked.begin(), undocked.end(),
                                   [&](const Form* f) { return ofWindow(key, f->name()); });
            };
            EXPECT_EQ(differences(atSwing, lessTheRecoveryKeysOwn(wholeState(t.g)), hisOwnOrDocked), "");
            for (const Form* f : undocked) EXPECT_FALSE(f->isShown()) << f->name();
            EXPECT_TRUE(t.programErrors().empty());
        }
}

}  // namespace
