#pragma once
#include <string>
#include <vector>

#include "forms/Runtime.h"

namespace qlb {

class Game;
class Timer;

// An error box forced into a play: the armed timer's ticks fail at their
// n-th change of a control since it was armed, as a run-time error in the
// middle of a procedure would. The procedure's error guard shows "Program Error" and
// ends it; its caller goes on, as after any error the game meets. The
// error comes from the game's observer, the seam the view watches every
// change through, so no procedure of the game knows of it. It strikes
// after a whole assignment (never between a change and the event that
// follows it, which the game runs as one statement), and it never
// strikes a write into the statistics window: an error in a posting to the
// box score loses that posting by itself, whatever then ends the play.
class PlayFaults : public FormObserver {
public:
    // Wraps the ticks of the play's timers: pitch, flight, roll, ground
    // single, stretch correction and ground-ball error wait.
    explicit PlayFaults(Game& g);

    // The timers of a play, and what each one times, for reports.
    const std::vector<std::pair<Timer*, const char*>>& timers() const { return timers_; }

    void arm(Timer& t, int atChange);
    // Any of them.
    void armNext(int atChange);
    void disarm() {
        armed_ = nullptr;
        armedAny_ = false;
    }
    bool armed() const { return armed_ != nullptr || armedAny_; }
    // Errors thrown so far.
    int fired() const { return fired_; }
    // While a modal window shown by a tick takes the user's input, his
    // changes are not the tick's.
    void userInside(bool on);

    void formChanged(Form&) override {}
    void controlChanged(Control& c) override;

private:
    struct Running {
        Timer* timer;
    };
    Game& g;
    std::vector<std::pair<Timer*, const char*>> timers_;
    std::vector<Running> running_;  // ticks under way, innermost last (nullptr: the user in a modal window)
    Timer* armed_ = nullptr;
    bool armedAny_ = false;
    int atChange_ = 1, changesSinceArmed_ = 0;
    int fired_ = 0;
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
