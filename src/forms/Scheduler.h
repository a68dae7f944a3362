#pragma once
#include <cstdint>
#include <vector>

namespace qlb {

class Timer;

// Drives the timers. Time is in milliseconds; the view advances it with the
// real clock, tests advance it virtually, so a game runs the same way in
// both. A timer whose handler is still running (waiting in a modal window)
// does not fire again until it returns.
class Scheduler {
public:
    using Ms = std::int64_t;

    Ms now() const { return now_; }
    // Fires, in time order, every tick due up to now + ms.
    void advance(Ms ms) { advanceTo(now_ + ms); }
    void advanceTo(Ms target);
    // Runs until `done()` is true or `limit` ms have passed; returns whether
    // `done()` became true. Time moves from due tick to due tick.
    template <class Pred>
    bool runUntil(Pred done, Ms limit);

    void add(Timer* t) { timers_.push_back(t); }
    void remove(Timer* t);
    // Restarts a timer's countdown from now (enable, interval change, load).
    void restart(Timer* t);
    // The time of the next due tick, or -1 when no timer is running.
    Ms nextDue() const;
    // On the real clock late ticks are not caught up one by one: a timer
    // that is overdue fires once and counts its next interval from now.
    void setRealTime(bool v) { realTime_ = v; }

private:
    Timer* nextTimer(Ms limit) const;
    Ms now_ = 0;
    bool realTime_ = false;
    std::vector<Timer*> timers_;
};

template <class Pred>
bool Scheduler::runUntil(Pred done, Ms limit) {
    Ms end = now_ + limit;
    while (!done()) {
        Ms due = nextDue();
        if (due < 0 || due > end) {
            advanceTo(end);
            return done();
        }
        advanceTo(due);
    }
    return true;
}

}  // namespace qlb
