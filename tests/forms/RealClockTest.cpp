// The scheduler on a real clock: what the view's clock reads to sleep until
// the next timer is due.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/Timer.h"

using namespace qlb;

namespace {

struct Clock : RealClock {
    std::int64_t time = 0;
    int restarts = 0;
    std::int64_t now() override { return time; }
    void timerRestarted() override { ++restarts; }
};

class Window : public Form {
public:
    explicit Window(Runtime& rt) : Form(rt, "Window"), poller(*this, "poller", 1), move(*this, "move", 100) {
        finishDesign();
    }
    Timer poller;
    Timer move;
};

struct RealClockTest : ::testing::Test {
    FakePlatform platform;
    ScriptedRng rng;
    Runtime rt{platform, rng};
    Clock clock;
    Window w{rt};
    int polls = 0, moves = 0;
    RealClockTest() {
        rt.scheduler().setRealClock(&clock);
        w.poller.Tick = [&] { ++polls; };
        w.move.Tick = [&] { ++moves; };
    }
    // The view's clock: sleeps until the next wake, then runs what is due.
    void wake() {
        clock.time = rt.scheduler().nextWake(16);
        rt.scheduler().advanceTo(clock.time);
    }
};

}  // namespace

TEST_F(RealClockTest, AShortTimerTicksAtEveryWakeAndAtLeastOnceAResolution) {
    w.load();
    EXPECT_EQ(rt.scheduler().nextWake(16), 16);
    EXPECT_EQ(rt.scheduler().nextDue(), 1);
    for (int i = 0; i < 6; ++i) wake();
    EXPECT_EQ(clock.time, 96);
    EXPECT_EQ(polls, 6);
    EXPECT_EQ(moves, 0);
    // The 100 ms timer's wake runs the poller with it: no wake of its own
    // for the poller 4 ms later.
    wake();
    EXPECT_EQ(clock.time, 100);
    EXPECT_EQ(polls, 7);
    EXPECT_EQ(moves, 1);
    wake();
    EXPECT_EQ(clock.time, 116);
    w.unload();
    EXPECT_EQ(rt.scheduler().nextWake(16), -1);
}

TEST_F(RealClockTest, ACountdownRestartsFromTheClocksTimeAndTellsIt) {
    w.load();
    EXPECT_EQ(clock.restarts, 2);
    wake();
    // The user enables the timer 50 ms after the last wake, while the clock
    // sleeps: it is due 100 ms after that, not after the last wake.
    clock.time = 66;
    w.move.setEnabled(false);
    w.move.setEnabled(true);
    EXPECT_EQ(clock.restarts, 4);
    rt.scheduler().advanceTo(165);
    EXPECT_EQ(moves, 0);
    rt.scheduler().advanceTo(166);
    EXPECT_EQ(moves, 1);
}
