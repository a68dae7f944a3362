#pragma once
#include <functional>
#include <memory>

#include "TestGame.h"
#include "core/Main.h"
#include "forms/Timer.h"

namespace qlb::fieldtest {

// A started game with the given random source.
inline std::unique_ptr<TestGame> started(std::unique_ptr<Rng> rng = std::make_unique<ScriptedRng>()) {
    auto t = std::make_unique<TestGame>(std::move(rng));
    t->start();
    return t;
}

// Counts the ticks of a timer while it lives.
struct TickCounter {
    Timer& timer;
    std::function<void()> inner;
    int ticks = 0;
    explicit TickCounter(Timer& t) : timer(t), inner(t.Tick) {
        timer.Tick = [this] {
            ++ticks;
            inner();
        };
    }
    ~TickCounter() { timer.Tick = inner; }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;
};

// Runs virtual time until the timer switches itself off; the number of
// ticks it ran, or -1 when it still runs after `limitMs`.
inline int ticksUntilOff(TestGame& t, Timer& timer, Scheduler::Ms limitMs = 60'000) {
    TickCounter counter(timer);
    bool done = t.clock().runUntil([&] { return !timer.enabled(); }, limitMs);
    return done ? counter.ticks : -1;
}

}  // namespace qlb::fieldtest
