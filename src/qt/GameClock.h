#pragma once
#include <QElapsedTimer>
#include <QTimer>

#include "forms/Scheduler.h"

namespace qlb::qt {

class QtPlatform;

// Runs the game's timers on real time. It sleeps until the next timer is
// due and wakes only then, so a game at rest costs the machine next to
// nothing.
//
// A timer shorter than `floor` (the 1 ms game poller) ticks at every wake,
// before the other timers due then; right after anything else the game did
// (a click, a key); and at least every `floor` ms. What it checks changes
// only through the game's handlers or a key, so its effects show in the
// same turn of the event loop as the change that causes them.
class GameClock : public QObject, public RealClock {
public:
    static constexpr Scheduler::Ms floor = 100;

    GameClock(Scheduler& scheduler, QtPlatform& platform);
    ~GameClock() override;

    // Puts the scheduler on this clock and starts it.
    void start();
    // Sleeps until the next timer is due; a modal wait calls it, since Qt
    // does not fire a timer again while its own handler is still running.
    void arm();
    // The game ran a handler, or a key changed: what is due runs at once.
    void gameRan();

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
