#pragma once
#include <QElapsedTimer>
#include <QTimer>

#include "forms/Scheduler.h"

namespace qlb::qt {

class QtPlatform;

// Runs the game's timers on real time. It sleeps until the next timer is
// due and wakes only then, so a game at rest costs the machine nothing.
//
// A timer shorter than a frame of the screen (the 1 ms game poller) ticks at
// every wake and at least once a frame: nothing it does can be seen sooner,
// and its checks always run before the other timers due at the same wake.
class GameClock : public QObject, public RealClock {
public:
    static constexpr Scheduler::Ms frame = 16;

    GameClock(Scheduler& scheduler, QtPlatform& platform);
    ~GameClock() override;

    // Puts the scheduler on this clock and starts it.
    void start();
    // Sleeps until the next timer is due; a modal wait calls it, since Qt
    // does not fire a timer again while its own handler is still running.
    void arm();

    std::int64_t now() override;
    void timerRestarted() override { arm(); }

private:
    void wake();

    Scheduler& scheduler_;
    QtPlatform& platform_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    Scheduler::Ms startedAt_ = 0;
};

}  // namespace qlb::qt
