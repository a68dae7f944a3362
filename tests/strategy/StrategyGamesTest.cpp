// Whole games with the sample teams in which the user calls a play before
// almost every swing, through the buttons and dialogs a user clicks.
#include <gtest/gtest.h>

#include <set>

#include "SampleGame.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "forms/NumberText.h"

using namespace qlb;

namespace {

// Drives one seeded SampleGame through Main's buttons and the game's windows as a user would,
// collecting every fault, each outcome-box caption and two counters for the test to check
// afterwards.
class StrategyGame {
public:
    // Members are built in declaration order (game, t, g, M), so each reference is bound from the
    // member before it; reordering those declarations would bind to an unconstructed object.
    explicit StrategyGame(std::uint64_t seed) : game(seed), t(game.t), g(t.g()), M(g.Main()) {}

    // Plays to "GAME OVER"; every fault found on the way is in `faults`.
    void play() {
        // fault returns void, so `return fault(...)` records the problem and ends the game at the
        // first fatal condition.
        if (!game.setUp()) return fault("the game did not start");
        // The 400-appearance cap stops a game that never reaches GAME OVER from looping forever.
        for (int pa = 0; pa < 400 && !game.over(); ++pa) {
            // Responders are refilled before each appearance, so every window that comes up during
            // this swing finds an answer waiting.
            answerModals();
            M.lbl_Command3.Click();
            // Main's lbl_Command1 being enabled after the click above is taken as a batter in the
            // box.
            if (!M.lbl_Command1.enabled()) return fault("no batter in the box");
            // Plays cycle with the appearance number: 0 calls nothing, 1 to 5 each press a
            // different button, e.g. appearance 7 takes case 1.
            callPlay(pa % 6);
            // The swing is clicked only if calling the play left lbl_Command1 enabled.
            if (M.lbl_Command1.enabled()) M.lbl_Command1.Click();
            // Waits on the test clock, bounded by 120'000; a false return means the play never
            // finished in that time.
            if (!t.clock().runUntil([this] { return game.playIsOver(); }, 120'000))
                return fault("the play never ended");
            if (!game.over()) checkBases();  // the last half-inning is never tidied
            ++plateAppearances;
        }
        if (!game.over()) fault("no GAME OVER");
        // Every message box titled "Program Error" during the whole game becomes a fault.
        for (const auto& m : t.platform.messages)
            if (m.title == "Program Error") fault(m.text);
    }

    SampleGame game;
    TestGame& t;
    Game& g;
    Main& M;
    std::vector<std::string> faults;
    std::set<std::string> outcomes;  // the outcome boxes seen
    int committed = 0;               // plays committed for the swing
    int plateAppearances = 0;

private:
    void fault(const std::string& what) {
        // Faults are prefixed with the inning and its status text so each failure says where it
        // happened.
        faults.push_back("inning " + M.tb_INN.text() + M.tb_INN_status.text() + ": " + what);
    }

    void callPlay(int which) {
        switch (which) {
            case 1: M.Command1.Click(); break;
            case 2: M.cmd_IntBB.Click(); break;
            case 3: M.Command4.Click(); break;
            case 4:
                M.Command5.Click();
                // The Bunt window, when it shows, is answered by pressing its go-ahead label.
                if (g.Bunt().isShown()) g.Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
                break;
            case 5: M.Command6.Click(); break;
            default: break;
        }
        // A play counts as committed when tb_HitNRun no longer reads "0" after the call, whichever
        // case ran, including case 0 if the box still holds a value.
        if (M.tb_HitNRun.text() != "0") ++committed;
    }

    // The user's part in whatever window comes up.
    void answerModals() {
        // Keeps four responders queued; runModal pops one per modal window, so past four windows
        // in one appearance the platform's fallback takes over.
        while (t.platform.modalResponders.size() < 4)
            t.platform.modalResponders.push_back([this](Form& f) {
                // The game's windows are recognised by address, the stretch prompt by its dynamic
                // type.
                if (&f == static_cast<Form*>(&g.StealForm())) {
                    g.StealForm().lbl_AttemptSteal.Click();
                } else if (&f == static_cast<Form*>(&g.BBForm())) {
                    g.BBForm().lbl_GoForIt.Click();
                } else if (&f == static_cast<Form*>(&g.HitNRun())) {
                    g.HitNRun().lbl_GoForIt.MouseDown(1, 0, 0, 0);
                } else if (&f == static_cast<Form*>(&g.SqueezeBunt())) {
                    g.SqueezeBunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
                } else if (auto* prompt = dynamic_cast<StretchPrompt*>(&f)) {
                    prompt->lbl_No.Click();
                } else if (&f == static_cast<Form*>(&g.CustMsgBox())) {
                    // The caption is stored before the box is dismissed, so the test can count
                    // distinct outcomes.
                    outcomes.insert(g.CustMsgBox().Label1.caption());
                    g.CustMsgBox().Label2.Click();
                } else if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
                    fault("error box: " + g.CustMsgBoxERR().Label1.caption());
                    g.CustMsgBoxERR().Label2.Click();
                } else {
                    // Hiding the unknown window lets runModal return instead of waiting out its
                    // limit.
                    fault("unexpected window " + f.name());
                    f.hide();
                }
            });
    }

    void checkBases() {
        // The list holds entry 0 plus one entry per base; any other length is reported and the
        // base checks are skipped.
        if (M.lb_BaseRunner.listCount() != 4)
            return fault("runner list of " + std::to_string(M.lb_BaseRunner.listCount()));
        const Label* bases[] = {&M.lbl_3B, &M.lbl_2B, &M.lbl_1B};
        const Label* labels[] = {&M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner};
        std::set<std::string> onBase;
        for (int i = 1; i <= 3; ++i) {
            const std::string& runner = M.lb_BaseRunner.list(i);
            // A base is taken to be occupied when its entry is neither "." nor empty; it must then
            // be green, its label must match the entry, and no name may appear on two bases.
            const bool listed = runner != "." && !runner.empty();
            if (listed != (bases[i - 1]->backColor() == colours::Green))
                fault("runner list entry " + std::to_string(i) + " '" + runner + "' disagrees with its base");
            if (labels[i - 1]->caption() != runner) fault("runner label " + std::to_string(i) + " is not the list's");
            if (listed && !onBase.insert(runner).second) fault(runner + " on two bases");
        }
        // Three outs still showing after a play means the half-inning was not closed.
        if (Val(M.tb_OUTS.text()) > 2) fault("three outs standing after the play");
    }
};

}  // namespace

class StrategyGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(StrategyGames, PlaysCalledBeforeTheSwingsKeepTheGameSound) {
    StrategyGame game(GetParam());
    game.play();
    for (const auto& f : game.faults) ADD_FAILURE() << f;
    // At least 11 plays committed, 54 appearances and four distinct outcome captions show that the
    // game was actually exercised.
    EXPECT_GT(game.committed, 10);
    EXPECT_GE(game.plateAppearances, 54);
    EXPECT_GE(game.outcomes.size(), 4u);
}

// Each seed plays a separate game.
INSTANTIATE_TEST_SUITE_P(Seeds, StrategyGames, ::testing::Values(11u, 2026u, 90125u));
