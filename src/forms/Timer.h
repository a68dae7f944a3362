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
    // A timer's state is not taken back with its window's: what runs after
    // a step taken back is for its caller to say.

    // Scheduler bookkeeping.
    Scheduler::Ms due = 0;
    bool busy = false;

private:
    bool timerEnabled_;
    int interval_;
    bool dEnabled_ = true;
    int dInterval_ = 0;
};

}  // namespace qlb
