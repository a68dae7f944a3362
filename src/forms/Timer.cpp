/*
 * A Timer keeps its place in the runtime's scheduler for as long as it exists: the constructor
 * adds it and the destructor removes it. Each real change of enabled or interval goes through
 * scheduler().restart, so its countdown begins again. The public setters call touch first and
 * return early on an equal value, so they neither restart nor report Running. State restores go
 * through setRunning, which reports nothing.
 */
#include "forms/Timer.h"

#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/RuntimeError.h"

namespace qlb {

Timer::Timer(Form& f, std::string name, int interval, bool enabled, int index)
    : Control(f, Kind::Timer, std::move(name), index), timerEnabled_(enabled), interval_(interval) {
    // A timer has no look: it starts hidden.
    s_.visible = false;
    f.runtime().scheduler().add(this);
}

Timer::~Timer() { owner().runtime().scheduler().remove(this); }

// All three must hold. An enabled timer with interval 0 stays still, and so does any timer on an
// unloaded form.
bool Timer::running() const { return owner().isLoaded() && timerEnabled_ && interval_ > 0; }

void Timer::setEnabled(bool v) {
    touch();
    if (timerEnabled_ == v) return;
    timerEnabled_ = v;
    owner().runtime().scheduler().restart(this);
    changed(property::Running);
}

void Timer::setInterval(int ms) {
    touch();
    // A negative interval throws before anything changes, while 0 is taken and stops the ticking.
    if (ms < 0) throw errors::invalidCall();
    if (interval_ == ms) return;
    interval_ = ms;
    owner().runtime().scheduler().restart(this);
    changed(property::Running);
}

// For putting back saved state: unlike the setters it neither touches nor reports a change, and it
// restarts only when either value differs.
void Timer::setRunning(bool enabled, int interval) {
    if (timerEnabled_ == enabled && interval_ == interval) return;
    timerEnabled_ = enabled;
    interval_ = interval;
    owner().runtime().scheduler().restart(this);
}

void Timer::setState(const std::any& a) {
    const auto& [common, enabled, interval] = std::any_cast<const StateWith<bool, int>&>(a);
    Control::setState(common);
    setRunning(enabled, interval);
}

// Only a copy that includes Running takes over the enabled flag and interval.
void Timer::takeOwn(const std::any& from, Properties properties, int) {
    if (!(properties & property::Running)) return;
    const auto& [common, enabled, interval] = std::any_cast<const StateWith<bool, int>&>(from);
    setRunning(enabled, interval);
}

void Timer::captureDesign() {
    Control::captureDesign();
    dEnabled_ = timerEnabled_;
    dInterval_ = interval_;
}

// Fields are set directly here, without a scheduler restart.
void Timer::restoreDesign() {
    Control::restoreDesign();
    timerEnabled_ = dEnabled_;
    interval_ = dInterval_;
}

}  // namespace qlb
