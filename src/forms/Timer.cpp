#include "forms/Timer.h"

#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/RuntimeError.h"

namespace qlb {

Timer::Timer(Form& f, std::string name, int interval, bool enabled, int index)
    : Control(f, Kind::Timer, std::move(name), index), timerEnabled_(enabled), interval_(interval) {
    s_.visible = false;
    f.runtime().scheduler().add(this);
}

Timer::~Timer() { owner().runtime().scheduler().remove(this); }

bool Timer::running() const { return owner().isLoaded() && timerEnabled_ && interval_ > 0; }

void Timer::setEnabled(bool v) {
    touch();
    if (timerEnabled_ == v) return;
    timerEnabled_ = v;
    owner().runtime().scheduler().restart(this);
}

void Timer::setInterval(int ms) {
    touch();
    if (ms < 0) throw errors::invalidCall();
    if (interval_ == ms) return;
    interval_ = ms;
    owner().runtime().scheduler().restart(this);
}

void Timer::captureDesign() {
    Control::captureDesign();
    dEnabled_ = timerEnabled_;
    dInterval_ = interval_;
}

void Timer::restoreDesign() {
    Control::restoreDesign();
    timerEnabled_ = dEnabled_;
    interval_ = dInterval_;
}

}  // namespace qlb
