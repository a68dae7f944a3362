#pragma once
#include <functional>
#include <string>

#include "forms/Control.h"
#include "forms/Scheduler.h"

namespace qlb {

// A timer ticks every `interval` ms while it is enabled, its interval is
// above 0 and its window is loaded. Enabling it or changing its interval
// restarts the countdown.
class Timer : public Control {
public:
    Timer(Form& f, std::string name, int interval = 0, bool enabled = true, int index = -1);
    ~Timer() override;

    bool enabled() const { return timerEnabled_; }
    void setEnabled(bool v);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool running() const;

    std::function<void()> Tick;

    void captureDesign() override;
    void restoreDesign() override;
    // Its state is whether it is enabled and its interval; putting back one
    // that differs restarts its countdown.
    std::any state() const override { return StateWith<bool, int>{Control::state(), timerEnabled_, interval_}; }
    void setState(const std::any& a) override;

    // Scheduler bookkeeping.
    Scheduler::Ms due = 0;
    bool busy = false;

protected:
    void takeOwn(const std::any& from, Properties properties, int part) override;

private:
    void setRunning(bool enabled, int interval);
    bool timerEnabled_;
    int interval_;
    bool dEnabled_ = true;
    int dInterval_ = 0;
};

}  // namespace qlb
