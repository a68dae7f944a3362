/*
 * Fires each due timer, earliest first, until the target time. While its handler runs, a timer is
 * marked busy and counted in `ticking_`, so a modal wait inside it neither refires it nor counts
 * it as due. On the real clock, time jumps straight to the target.
 */
#include "forms/Scheduler.h"

#include <algorithm>

#include "forms/Timer.h"

namespace qlb {

void Scheduler::remove(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Scheduler::restart(Timer* t) {
    const Ms from = clock_ ? std::max(now_, clock_->now()) : now_;
    t->due = from + t->interval();
    if (clock_) clock_->timerRestarted();
}

Scheduler::Ms Scheduler::nextDue() const {
    Ms best = -1;
    for (Timer* t : timers_)
        if (t->running() && !t->busy && (best < 0 || t->due < best)) best = t->due;
    return best;
}

Scheduler::Ms Scheduler::nextWake(Ms resolution) const {
    Ms best = -1;
    for (Timer* t : timers_) {
        if (!t->running() || t->busy) continue;
        // A timer shorter than `resolution` may wait up to that long: due 1000, interval 10,
        // resolution 50 gives 1040.
        const Ms by = t->due + std::max<Ms>(0, resolution - t->interval());
        if (best < 0 || by < best) best = by;
    }
    return best;
}

Timer* Scheduler::nextTimer(Ms limit) const {
    Timer* best = nullptr;
    for (Timer* t : timers_)
        if (t->running() && !t->busy && t->due <= limit && (!best || t->due < best->due)) best = t;
    return best;
}

void Scheduler::advanceTo(Ms target) {
    while (Timer* t = nextTimer(target)) {
        if (clock_) now_ = std::max(now_, target);
        else if (t->due > now_) now_ = t->due;
        t->busy = true;
        ++ticking_;
        struct Done {
            Timer* t;
            Scheduler* s;
            // Runs even when Tick throws. The minimum of 1 ms keeps a zero-interval timer from
            // being due again at the same instant, which would loop forever.
            ~Done() {
                --s->ticking_;
                t->busy = false;
                t->due = s->now_ + std::max(t->interval(), 1);
            }
        } done{t, this};
        if (t->Tick) t->Tick();
    }
    if (target > now_) now_ = target;
}

}  // namespace qlb
