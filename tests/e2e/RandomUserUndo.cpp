// A play that its own error box breaks is undone to the game as it was when
// he clicked "SWING": as soon as the play's events have settled it, the
// whole game (every window, control and timer, WholeState) is compared with
// the one recorded at the click, less the windows and controls he changed
// meanwhile. From the ninth inning on he also breaks plays once "GAME OVER"
// shows, in the tick that ends the game or in what lands after it.
//
// Ctrl+F12 on a play the ticker has not told undoes it the same way and
// hands the game to "Next Up...": right after the poller's tick that read
// the key, the whole game is compared with the one at the click, less the
// key's own changes and his; a key held on is compared again as it comes
// up. A poll that reads the key with no play under way (after such an
// undo, between batters, on a fresh board) must do only the key's own
// steps; a held key is read every millisecond, so the first two of each
// such stretch are compared.
#include "RandomUser.h"
#include "RecoveryKeyUndo.h"
#include "core/Main.h"
#include "flow/FlowInternal.h"
#include "flow/PlayPhase.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

std::string keyOf(const Control& c) {
    std::string k = c.owner().name() + "." + c.name();
    if (c.index() >= 0) k += "(" + std::to_string(c.index()) + ")";
    return k;
}

std::string windowOf(const std::string& key) { return key.substr(0, key.find_first_of(".#")); }

bool notLoaded(const WholeState& s, const std::string& window) {
    auto it = s.find(window);
    return it == s.end() || it->second == "not loaded";
}

bool loadedHidden(const WholeState& s, const std::string& window) {
    auto it = s.find(window);
    return it != s.end() && it->second.rfind("shown=0", 0) == 0;
}

constexpr const char* kOnceOver = "error box once GAME OVER showed";

// A ground ball (kinds 3 to 5) moved its runners as it was fielded: the key
// finishes it instead.
bool groundBall(const Main& M) {
    const double kind = Val(M.tb_GoFo.text());
    return kind >= 3 && kind <= 5;
}
constexpr std::size_t kReportedDifferences = 1500;

}  // namespace

// His: made while no timer ticks (a play's tick, the poller's, the
// docking's) and not by the "SWING" click, whose play it is.
bool RandomUser::HisChanges::on() const {
    return user.atSwing && !user.swinging && !user.g.scheduler().ticking();
}

bool RandomUser::HisChanges::timersOn() const {
    return user.heldOnSince && user.g.scheduler().ticking() && !user.polling;
}

void RandomUser::HisChanges::formChanged(Form& f) {
    if (on()) windows.insert(f.name());
    else if (timersOn()) timersWindows.insert(f.name());
}

void RandomUser::HisChanges::controlChanged(Control& c) {
    if (on()) controls.insert(keyOf(c));
    else if (timersOn()) timersControls.insert(keyOf(c));
}

bool RandomUser::late() { return M.isLoaded() && Val(M.tb_INN.text()) >= 9; }

// The game as the click finds it. Late in the game he now and then has the
// play's ticks break once "GAME OVER" shows: most plays never show it, the
// last one does.
void RandomUser::watchUndos() {
    auto swing = std::move(M.lbl_Command1.Click);
    M.lbl_Command1.Click = [this, swing] {
        atSwing = wholeState(g);
        undoToCheck = false;
        his.windows.clear();
        his.controls.clear();
        if (late() && !faults.armed() && chance() < 0.5) {
            faults.armOnceOver(1 + below(chance() < 0.7 ? 6 : 40));
            note("  the play's ticks will break once GAME OVER shows");
        }
        swinging = true;
        struct Done {
            bool& on;
            ~Done() { on = false; }
        } done{swinging};
        if (swing) swing();
    };
    // Compared at once, before any timer moves the game on; a break inside
    // an event that still carries the play is compared when it has settled.
    faults.AfterBreak = [this] {
        undoToCheck = true;
        if (M.PlayEventsRunning == 0) compareWithSwing();
    };
    // The key as the poller is about to read it: held, or tapped since.
    auto poll = std::move(M.Timer3.Tick);
    M.Timer3.Tick = [this, poll] {
        const bool down = ctrlF12Down();
        const bool key = down || t.platform.ctrlF12Tapped;
        const bool untold = key && M.WholePlay && !M.WholePlay->told && !PlayBroken(g) && !groundBall(M) &&
                            !M.lbl_GameOver.visible();
        if (key) ++keyPollsSinceDiscard;
        // The first polls of each stretch that reads the key with no play
        // under way: the later ones meet the game these left.
        idleKeyRun = key && noPlayUnderWay() ? idleKeyRun + 1 : 0;
        std::optional<WholeState> idle;
        if (idleKeyRun > 0 && idleKeyRun <= 2) idle = wholeState(g);
        polling = true;
        struct Done {
            bool& on;
            ~Done() { on = false; }
        } done{polling};
        if (poll) poll();
        polling = false;
        if (untold) {
            heldOnSince.reset();
            if (compareKeyUndoWithSwing("play undone by Ctrl+F12 not as at SWING")) {
                ++keyUndosChecked;
                if (!down) ++tappedKeyUndos;
                if (down) {
                    heldOnSince = steps;
                    his.timersWindows.clear();
                    his.timersControls.clear();
                }
            }
        } else if (heldOnSince && !down) {
            // Up again, with nothing of his since the undo: as at "SWING",
            // less what the other timers did while it was held.
            if (*heldOnSince == steps && !M.WholePlay &&
                compareKeyUndoWithSwing("play undone by Ctrl+F12 not as at SWING once the key held on came up"))
                ++heldOnAfterUndo;
            heldOnSince.reset();
        }
        if (idle) checkKeysOwnStepsOnly(*idle);
    };
}

bool RandomUser::noPlayUnderWay() {
    return !M.lbl_GameOver.visible() && !M.WholePlay && !PlayUnderWay(g);
}

// "Next Up..." on and "SWING" off, a batter in the box keeping what was
// chosen for him. Nothing else, but for the innings clock, which the poll
// brings up to the outs on every tick (a play the key ended in the tick
// before made its out after the clock was written).
void RandomUser::checkKeysOwnStepsOnly(const WholeState& before) {
    const WholeState after = wholeState(g);
    auto clock = [](const std::string& key) { return key == "Main.tb_Innings"; };
    std::string wrong;
    wrong += keysOwnStepsWrong(g);
    wrong += differences(lessTheKeysOwnSteps(before), lessTheKeysOwnSteps(after), clock);
    if (!wrong.empty()) fail("Ctrl+F12 with no play under way did more than its own steps", firstLines(wrong));
    ++idleKeyPolls;
}

RandomUser::Choice RandomUser::errorBoxOnceOver() {
    return {"error box once GAME OVER shows", [this] {
                faults.armOnceOver(1 + below(chance() < 0.7 ? 6 : 40));
                t.clock().runUntil([&] { return !faults.armed() || !M.WholePlay; }, 20'000);
                if (faults.armed()) note("  no error: the play ended without GAME OVER, or with fewer changes");
                faults.disarm();
            },
            3};
}

void RandomUser::checkUndo() {
    if (faults.firedOnceOver() > onceOverCounted) {
        cuts[kOnceOver] += faults.firedOnceOver() - onceOverCounted;
        onceOverCounted = faults.firedOnceOver();
        cutShort(kOnceOver);
    }
    // A break armed at "SWING" that the play never met goes with the play.
    if (faults.armed() && !M.WholePlay) faults.disarm();
    if (undoToCheck) compareWithSwing();
}

void RandomUser::compareWithSwing() {
    undoToCheck = false;
    if (!atSwing) return;
    if (M.WholePlay) fail("play not undone", "its own error box broke the play, and the play is still kept");
    differsFromSwing(*atSwing, wholeState(g), "undone play not as at SWING");
    ++undosChecked;
}

bool RandomUser::compareKeyUndoWithSwing(const char* failure) {
    if (!atSwing) return false;
    if (M.WholePlay) fail("play not undone by Ctrl+F12", "the ticker had not told it, and the play is still kept");
    if (const std::string wrong = recoveryKeysOwnWrong(g); !wrong.empty())
        fail("Ctrl+F12 handed the game back wrong", wrong);
    differsFromSwing(lessTheRecoveryKeysOwn(*atSwing), lessTheRecoveryKeysOwn(wholeState(g)), failure);
    return true;
}

void RandomUser::differsFromSwing(const WholeState& then, const WholeState& now, const char* failure) {
    // A key still held on after its undo: what the other timers changed
    // meanwhile is theirs.
    const bool timers = heldOnSince.has_value();
    auto changed = [&](const std::set<std::string>& controls, const std::set<std::string>& windows,
                       const std::string& key) {
        // A control's place and picture are described apart from the rest
        // of it, under its own key and a suffix.
        const std::string control = key.substr(0, key.find('@'));
        if (controls.count(control) || windows.count(key)) return true;
        const std::string w = windowOf(key);
        // A window loaded or closed: its controls came or went with it.
        return windows.count(w) && (notLoaded(then, w) || notLoaded(now, w));
    };
    auto his_ = [&](const std::string& key) {
        if (changed(his.controls, his.windows, key)) return true;
        if (timers && changed(his.timersControls, his.timersWindows, key)) return true;
        const std::string w = windowOf(key);
        // A window loaded and hidden on one side and not loaded on the
        // other (the docking loads the dialogs every tenth of a second) is
        // met in its design state once used: the same to the user.
        return (notLoaded(then, w) && loadedHidden(now, w)) || (loadedHidden(then, w) && notLoaded(now, w));
    };
    std::string differs = differences(then, now, his_);
    if (!differs.empty()) {
        if (differs.size() > kReportedDifferences) differs = differs.substr(0, kReportedDifferences) + "...";
        fail(failure, differs);
    }
}

}  // namespace qlb
