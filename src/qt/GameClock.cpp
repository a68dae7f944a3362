#include "qt/GameClock.h"

#include <algorithm>

#include "qt/QtPlatform.h"

namespace qlb::qt {

GameClock::GameClock(Scheduler& scheduler, QtPlatform& platform) : scheduler_(scheduler), platform_(platform) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { wake(); });
}

GameClock::~GameClock() {
    timer_.stop();
    if (elapsed_.isValid()) scheduler_.setRealClock(nullptr);
}

void GameClock::start() {
    startedAt_ = scheduler_.now();
    elapsed_.start();
    scheduler_.setRealClock(this);
    arm();
}

std::int64_t GameClock::now() { return startedAt_ + elapsed_.elapsed(); }

void GameClock::arm() {
    // While a standard dialog waits the timers stand still; its closing
    // arms the clock again.
    if (!elapsed_.isValid() || platform_.programEnded() || platform_.ticksPaused()) return;
    const Scheduler::Ms next = scheduler_.nextWake(floor);
    if (next < 0) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::clamp<Scheduler::Ms>(next - now(), 0, 1 << 30)));
}

void GameClock::gameRan() {
    if (!elapsed_.isValid() || platform_.programEnded() || platform_.ticksPaused()) return;
    // After its own wake the clock arms again: this only brings a wake
    // forward.
    const Scheduler::Ms due = scheduler_.nextDue();
    if (due >= 0 && due <= now()) timer_.start(0);
}

void GameClock::wake() {
    if (platform_.ticksPaused()) return;
    platform_.call([this] { scheduler_.advanceTo(now()); });
    arm();
}

}  // namespace qlb::qt
