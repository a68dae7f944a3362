#pragma once
#include <cstdint>
#include <vector>

namespace qlb {

class Timer;

// The real clock the view runs the timers on.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual std::int64_t now() = 0;
    // A timer's countdown restarted: it may be due before the clock means to
    // wake next.
    virtual void timerRestarted() = 0;
};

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
    // A timer's tick is running (perhaps waiting in a modal window).
    bool ticking() const { return ticking_ > 0; }
    // The time of the next due tick, or -1 when no timer is running.
    Ms nextDue() const;
    // The time by which the next tick must come when a timer shorter than
    // `resolution` ms may wait that long (it fires at any earlier wake, as
    // it is due by then); -1 when no timer is running.
    Ms nextWake(Ms resolution) const;
    // On the real clock late ticks are not caught up one by one: a timer
    // that is overdue fires once and counts its next interval from now. A
    // countdown restarts from the clock's time, not from the last tick, and
    // the clock hears of it. Null goes back to virtual time.
    void setRealClock(RealClock* clock) { clock_ = clock; }

private:
    Timer* nextTimer(Ms limit) const;
    Ms now_ = 0;
    int ticking_ = 0;
    RealClock* clock_ = nullptr;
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
