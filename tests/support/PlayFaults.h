#pragma once
#include <functional>
#include <string>
#include <vector>

#include "forms/Runtime.h"

namespace qlb {

class Game;
class Timer;

// An error box forced into a play: a tick of a play timer fails at a chosen
// change of a control, as a run-time error in the middle of a procedure
// would. The procedure's error guard shows "Program Error" and ends it; its
// caller goes on, as after any error the game meets. The error comes from
// the game's observer, the seam the view watches every change through, so
// no procedure of the game knows of it. It strikes after a whole assignment
// (never between a change and the event that follows it, which the game
// runs as one statement), and it never strikes a write into the statistics
// window: an error in a posting to the box score loses that posting by
// itself, whatever then ends the play.
class PlayFaults : public FormObserver {
public:
    // Wraps the ticks of the play's timers: pitch, flight, roll, ground
    // single, stretch correction and ground-ball error wait.
    explicit PlayFaults(Game& g);

    // The timers of a play, and what each one times, for reports.
    const std::vector<std::pair<Timer*, const char*>>& timers() const { return timers_; }

    // The `atChange`-th change the timer's ticks make from now.
    void arm(Timer& t, int atChange);
    // The same, in the ticks of any of them.
    void armNext(int atChange);
    // The `atChange`-th change of the `tick`-th tick of any of them from now
    // (1 and 1: the first change of the next tick).
    void armAtTick(int tick, int atChange);
    // The `atChange`-th change their ticks make while "GAME OVER" shows: the
    // tick that ends the game, from the banner on, and whatever lands after.
    void armOnceOver(int atChange);
    void disarm() { mode_ = Mode::None; }
    bool armed() const { return mode_ != Mode::None; }
    // Errors thrown so far, and how many of them once "GAME OVER" showed.
    int fired() const { return fired_; }
    int firedOnceOver() const { return firedOnceOver_; }
    // While a modal window shown by a tick takes the user's input, his
    // changes are not the tick's.
    void userInside(bool on);

    // The ticks seen while recording, each with the changes it made where an
    // error could strike, and how many of them came once "GAME OVER" showed.
    struct TickSeen {
        const Timer* timer = nullptr;
        int changes = 0, changesOver = 0;
    };
    void record(bool on) {
        recording_ = on;
        seen_.clear();
    }
    const std::vector<TickSeen>& ticksSeen() const { return seen_; }

    // Runs as a play tick ends that no other play tick holds, when an error
    // was thrown in it: the play's events have ended and settled it.
    std::function<void()> AfterBreak;

    void formChanged(Form&) override {}
    void controlChanged(Control& c) override;

private:
    enum class Mode { None, Changes, AtTick, OnceOver };
    struct Running {
        Timer* timer;  // nullptr: the user in a modal window
        int tick;
        int seen;  // its entry in seen_, or -1
    };
    void arm(Mode mode, Timer* only, int atChange);

    Game& g;
    std::vector<std::pair<Timer*, const char*>> timers_;
    std::vector<Running> running_;  // ticks under way, innermost last
    int ticks_ = 0;                 // ticks begun so far
    Mode mode_ = Mode::None;
    Timer* only_ = nullptr;
    int atTick_ = 0, atChange_ = 1, changesSinceArmed_ = 0;
    int fired_ = 0, firedOnceOver_ = 0;
    bool recording_ = false;
    std::vector<TickSeen> seen_;
};

// Forwards every change to each observer in turn.
struct ObserverFanOut : FormObserver {
    std::vector<FormObserver*> to;
    void formChanged(Form& f) override {
        for (FormObserver* o : to) o->formChanged(f);
    }
    void controlChanged(Control& c) override {
        for (FormObserver* o : to) o->controlChanged(c);
    }
    void formRestored(Form& f) override {
        for (FormObserver* o : to) o->formRestored(f);
    }
};

}  // namespace qlb
