// "Discard Game" at any moment, and what it leaves: every window as a
// fresh program started the same way has it.
#include <algorithm>

#include "RandomUser.h"
#include "RecoveryKeyUndo.h"
#include "UserInput.h"
#include "WholeState.h"
#include "core/DiscardGameForm.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"

namespace qlb {
namespace {

// Mid-game discards one game gets at most: each one starts the game over.
constexpr int kDiscardsPerGame = 2;
// Discards before a game is set up, which start over only the set-up.
constexpr int kSetUpDiscardsPerGame = 3;

// What the reset keeps: the park as the user laid it out, checked on its
// own, the hidden play log, which no window shows and nothing reads, and
// the save guard, which "Next Up..." alone lifts.
bool keptByTheReset(const std::string& key) {
    return parkKey(key) || key == "Main.tb_ResultsTracker" || key == "Main.lbl_SaveGame";
}

}  // namespace

// The first few entries that differ, for a report line.
std::string firstLines(const std::string& differences) {
    std::string out;
    std::size_t at = 0;
    for (int lines = 0; lines < 12 && at < differences.size(); ++lines) {
        const std::size_t end = std::min(differences.find('\n', at), differences.size());
        std::string line = differences.substr(at, end - at);
        if (line.size() > 400) line = line.substr(0, 400) + "...";
        out += "\n    " + line;
        at = end + 1;
    }
    return out;
}

void RandomUser::watchDiscards() {
    discardsLeft = below(kDiscardsPerGame + 1);
    setUpDiscardsLeft = kSetUpDiscardsPerGame;
    auto& yes = g.DiscardGameForm().lbl_Yes.Click;
    yes = [this, answer = std::move(yes)] {
        const WholeState parkBefore = park(wholeState(g));
        // Discarded through a box still waiting (its click let through to
        // the main window): the event that put the box up ends with it.
        Form* box = nullptr;
        for (Form* f : modals)
            if (f != static_cast<Form*>(&g.DiscardGameForm())) box = f;
        const bool insideABox = box != nullptr;
        const std::string when = momentOfTheGame() +
                                 (promptAnsweredInDiscard ? ", a stretch prompt answered as the dialog waited" : "") +
                                 (insideABox ? ", from inside " + box->name() : "") +
                                 (ctrlF12Down() ? ", Ctrl+F12 held" : "");
        promptAnsweredInDiscard = false;
        answer();
        // The play a break was to undo went with the game: the fresh board
        // is what is compared now, not the game at its "SWING".
        undoToCheck = false;
        atSwing.reset();
        keyPollsSinceDiscard = 0;
        ++discards[when];
        note("  the game discarded " + when);
        // From inside a box, once the events that waited in it have ended.
        if (!insideABox) compareWithAFreshProgram(when, 0);
        const std::string moved = differences(parkBefore, park(wholeState(g)));
        if (!moved.empty()) fail("the park changed by Discard Game", "discarded " + when + ":" + firstLines(moved));
        freshCheckAfter = Recheck{steps, t.clock().now(), when, insideABox};
    };
}

// Where the game stands, as a discard meets it.
std::string RandomUser::momentOfTheGame() {
    for (const auto& [timer, what] : faults.timers())
        if (timer->enabled()) return std::string("during the ") + what;
    switch (CurrentPlayPhase(g)) {
    case PlayPhase::NotSetUp: return "before a game is set up";
    case PlayPhase::BetweenBatters: return "between batters";
    case PlayPhase::BatterUp: return "with the batter up";
    case PlayPhase::GameOver: return "after GAME OVER";
    default: return "with a play not handed back";
    }
}

// A fresh program of the same folder, started and shown as the program
// starts, with the field options the user chose here, `ms` after its start.
void RandomUser::compareWithAFreshProgram(const std::string& when, Scheduler::Ms ms) {
    TestGame fresh;
    fresh.platform.folder = t.platform.folder;
    fresh.platform.screenInfo = t.platform.screenInfo;
    fresh.start();
    fresh.g().Main().show();
    auto& O = g.OptionsForm();
    auto& freshO = fresh.g().OptionsForm();
    for (auto [mine, theirs] : {std::pair{&O.Check1, &freshO.Check1}, std::pair{&O.Check2, &freshO.Check2},
                                std::pair{&O.Check3, &freshO.Check3}, std::pair{&O.Check4, &freshO.Check4}})
        theirs->setValue(mine->value());
    fresh.clock().advance(ms);
    // A key still held on the fresh board has done its own steps there.
    auto keys = [this](WholeState s) { return keyPollsSinceDiscard > 0 ? lessTheKeysOwnSteps(std::move(s)) : s; };
    const std::string differ = differences(keys(wholeState(fresh.g())), keys(wholeState(g)), keptByTheReset);
    if (!differ.empty())
        fail("not a fresh program after Discard Game",
             "discarded " + when + (ms ? ", " + std::to_string(ms) + " ms on" : "") + ":" +
                 firstLines(differ));
}

// Once time has passed after a discard with no step of the user's between,
// nothing of the game thrown away has come back. The windows' 100 ms
// timers (docking, bench tidier) count on from where they stood, a fresh
// program's from its start: compared once both have ticked.
//
// A discard from inside a box is compared again as soon as the events that
// waited in the boxes have ended, a moment later (he looks at the fresh
// board): whatever those events would still have done is done by then.
void RandomUser::recheckAfterDiscard() {
    constexpr Scheduler::Ms kLongestTimer = 100;
    if (freshCheckAfter.step < 0) return;
    if (steps != freshCheckAfter.step) {
        freshCheckAfter = Recheck{};
        return;
    }
    if (freshCheckAfter.fromInsideABox && modals.empty())
        t.clock().advanceTo(std::max(t.clock().now(), freshCheckAfter.at + kLongestTimer));
    const Scheduler::Ms ms = t.clock().now() - freshCheckAfter.at;
    if (ms < kLongestTimer) return;
    const std::string when = freshCheckAfter.when;
    freshCheckAfter = Recheck{};
    compareWithAFreshProgram(when, ms);
}

// "Discard Game" chosen, GO, and YES after `wait` ms, while the play goes
// on behind the dialog (its prompts, which come up over the dialog, are
// answered as they come). GO offers the discard whenever neither the editor
// nor a batter in the box holds it back.
void RandomUser::discardGame(Scheduler::Ms wait) {
    auto& combo = M.cmb_SelectOption;
    const auto& items = combo.items();
    const auto entry = std::find(items.begin(), items.end(), "Discard Game");
    if (entry == items.end() || !clickable(g, combo) || !t.platform.modalResponders.empty()) return;
    int& left = CurrentPlayPhase(g) == PlayPhase::NotSetUp ? setUpDiscardsLeft : discardsLeft;
    const std::string moment = momentOfTheGame();
    const bool offered = !g.PlayerDataForm().isShown() && !M.lbl_Command1.enabled();
    chooseEntry(g, combo, static_cast<int>(entry - items.begin()));
    if (!clickable(g, M.cmd_GO)) return;
    bool shown = false;
    t.platform.modalResponders.push_back([this, &shown, wait](Form& f) {
        shown = true;
        if (&f != static_cast<Form*>(&g.DiscardGameForm())) return runModal(f);
        note("  " + f.name() + " shown, modal: YES after " + std::to_string(wait) + " ms");
        const std::size_t modalsBefore = t.platform.modalsShown.size();
        t.clock().advance(wait);
        for (std::size_t i = modalsBefore; i < t.platform.modalsShown.size(); ++i)
            if (t.platform.modalsShown[i].rfind("CustMsgBoxStretch", 0) == 0) promptAnsweredInDiscard = true;
        if (clickable(g, g.DiscardGameForm().lbl_Yes)) click(g, g.DiscardGameForm().lbl_Yes);
    });
    click(g, M.cmd_GO);
    if (!shown) t.platform.modalResponders.clear();
    if (!shown && offered) fail("Discard Game not offered", "GO with \"Discard Game\" " + moment + " showed nothing");
    if (shown) --left;  // below zero once the seldom parts were discarded in
}

bool RandomUser::discardOffered() {
    return (CurrentPlayPhase(g) == PlayPhase::NotSetUp ? setUpDiscardsLeft : discardsLeft) > 0;
}

// While the main window takes clicks and a discard is left for this game:
// at once (more often before a game is set up, the first game's too),
// once the play has gone on behind the dialog, or while a chosen part of
// the play runs, at a random moment of its interval. The parts that come
// seldom (an error wait, a stretch correction) are discarded in as they
// come, whatever is left for the game. Right after a park load too
// (RandomUserParks.cpp).
void RandomUser::addDiscardChoices(std::vector<Choice>& out) {
    if (!modals.empty()) return addDiscardFromInsideABox(out);
    if (g.PlayerDataForm().isShown() || M.lbl_GameOver.visible()) return;
    const bool left = discardOffered();
    if (left)
        out.push_back({"Discard Game, YES", [this] { discardGame(0); },
                       CurrentPlayPhase(g) == PlayPhase::NotSetUp ? 0.3 : 0.1});
    if (!playRunning()) return;
    // A stretch is offered after a hit with the bases empty: its prompt
    // may come up over the dialog.
    const bool basesEmpty = M.lbl_1B.backColor() != colours::Green && M.lbl_2B.backColor() != colours::Green &&
                            M.lbl_3B.backColor() != colours::Green;
    if (left)
        out.push_back({"Discard Game, YES once the play has gone on", [this] { discardGame(below(4000)); },
                       basesEmpty ? 1 : 0.3});
    for (auto& [timer, what] : faults.timers()) {
        Timer* t0 = timer;
        const bool seldom = t0 == &M.tmr_ERR_groundout || t0 == &M.Timer7;
        if (!left && !(seldom && t0->enabled())) continue;
        const std::string part = what;
        out.push_back({"Discard Game, YES, during the " + part, [this, t0, part] {
                           t.clock().runUntil([&] { return t0->enabled() || !playRunning(); }, 20'000);
                           if (!t0->enabled()) {
                               note("  no " + part + " came");
                               return;
                           }
                           t.clock().advance(below(std::max(1, t0->interval())));
                           if (t0->enabled()) discardGame(0);
                       },
                       !t0->enabled() ? 0.05 : seldom ? 2 : 0.4});
    }
}

// A box or dialog waits for him (a steal's outcome, the steal dialog, the
// statistics, a refusal, the load dialog...), and "Discard Game" reaches
// the main window as if the window system let the click through. Such
// boxes come often: discarded from inside now and then, more often while
// this game has discards left. Not from inside the options window, which
// the reset keeps, nor the editor, over which GO shows no dialog.
void RandomUser::addDiscardFromInsideABox(std::vector<Choice>& out) {
    Form* box = modals.back();
    if (!box->isShown() || box == static_cast<Form*>(&g.OptionsForm()) ||
        box == static_cast<Form*>(&g.DiscardGameForm()) ||
        box == static_cast<Form*>(&g.PlayerDataForm()) || g.PlayerDataForm().isShown())
        return;
    // Ctrl+F12 held into the box: often, to meet the fresh board with the
    // key still down.
    out.push_back({"Discard Game, YES, from inside " + box->name(), [this] { discardGame(0); },
                   ctrlF12Down() ? 2 : discardOffered() ? 0.3 : 0.02});
}

}  // namespace qlb
