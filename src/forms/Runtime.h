#pragma once
#include <functional>
#include <string>

#include "forms/Platform.h"
#include "forms/Properties.h"
#include "forms/Rng.h"
#include "forms/Scheduler.h"

namespace qlb {

class Form;
class Control;

// The view is told of every change, so what it shows stays in step.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formChanged(Form& form) = 0;
    virtual void controlChanged(Control& control) = 0;
    // A window's controls were all put back to a state kept before (each
    // control's change was told first).
    virtual void formRestored(Form&) {}
};

// What every window shares: the platform, the random source, the timers and
// the view observing them.
class Runtime {
public:
    Runtime(Platform& platform, Rng& rng) : platform_(platform), rng_(rng) {}
    virtual ~Runtime() = default;

    Platform& platform() const { return platform_; }
    Rng& rng() const { return rng_; }
    Scheduler& scheduler() { return scheduler_; }
    FormObserver* observer() const { return observer_; }
    void setObserver(FormObserver* o) { observer_ = o; }
    // "Program Error" boxes shown so far: a handler can tell whether the
    // procedures it ran met an error, though each one's guard swallowed it.
    unsigned programErrorsShown() const { return programErrors_; }
    void countProgramError() { ++programErrors_; }
    // Told after every change of a window (control nullptr) or of one of its
    // controls, with the properties it changed and, for a grid's cell, the
    // part (else -1). Putting back a state kept earlier tells nobody.
    std::function<void(Form&, Control*, Properties, int part)> PropertyChanged;

    // The game started over (thrown away for a new one) this many times.
    unsigned startOvers() const { return startOvers_; }
    void startOver() { ++startOvers_; }
    // Runs an event that belongs to the game of the moment: whatever the
    // game is handed (a user's click, key or drop, a timer's tick) and a
    // play's own steps. A window shown modally inside it that is still
    // waiting when the game starts over ends it (GameStartedOver), so that
    // nothing of the game thrown away goes on in the new one. An event run
    // inside another (a click raised by code, a play's step in a tick) ends
    // with the one that holds it; the events handed to the game while a
    // window waits are the user's own, each ending by itself.
    void runGameEvent(const std::function<void()>& event);
    bool inGameEvent() const { return eventsSinceWait_ > 0; }
    // A modal window waits for the user: the events he gives meanwhile are
    // not part of the one that opened it.
    class ModalWait {
    public:
        explicit ModalWait(Runtime& rt) : rt_(rt), events_(rt.eventsSinceWait_) { rt.eventsSinceWait_ = 0; }
        ~ModalWait() { rt_.eventsSinceWait_ = events_; }
        ModalWait(const ModalWait&) = delete;
        ModalWait& operator=(const ModalWait&) = delete;

    private:
        Runtime& rt_;
        int events_;
    };

private:
    Platform& platform_;
    Rng& rng_;
    Scheduler scheduler_;
    FormObserver* observer_ = nullptr;
    unsigned programErrors_ = 0;
    unsigned startOvers_ = 0;
    int eventsSinceWait_ = 0;
};

}  // namespace qlb
