/*
 * Injects run-time errors into play ticks. The constructor wraps each play timer's Tick so that
 * every tick is stacked on running_ with a serial number and, while recording, gets an entry in
 * seen_. The observer seam calls controlChanged on each change; it counts the change for the
 * innermost tick and, once the armed condition holds at the atChange_-th qualifying change, it
 * disarms and throws RuntimeError. userInside stacks a null entry so that a user's changes in a
 * modal window are never struck. When the outermost tick ends after an error, AfterBreak runs.
 */
#include "PlayFaults.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/RuntimeError.h"

namespace qlb {
namespace {

// A change that an event of the control follows (a caption's Change, a
// selection's Click): an error between the two would be no error of a
// statement of the game, which runs both as one assignment.
bool eventFollows(const Control& c) {
    using Kind = Control::Kind;
    // Label and TextBox count only when a Change handler is set, ComboBox on Change or Click, the
    // others on Click; any other kind is never skipped.
    switch (c.kind()) {
    case Kind::Label: return static_cast<bool>(static_cast<const Label&>(c).Change);
    case Kind::TextBox: return static_cast<bool>(static_cast<const TextBox&>(c).Change);
    case Kind::ComboBox: return static_cast<const ComboBox&>(c).Change || c.Click;
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton: return static_cast<bool>(c.Click);
    default: return false;
    }
}

}  // namespace

PlayFaults::PlayFaults(Game& game) : g(game) {
    auto& M = g.Main();
    timers_ = {{&M.Timer4, "pitch"},   {&M.Timer1, "flight"},           {&M.Timer2, "roll"},
               {&M.Timer6, "ground single"}, {&M.Timer7, "stretch correction"}, {&M.tmr_ERR_groundout, "error wait"}};
    for (auto& [timer, what] : timers_) {
        // The original handler is moved out and captured by value. A timer with no handler still
        // counts as a tick.
        auto tick = std::move(timer->Tick);
        timer->Tick = [this, t = timer, tick] {
            int seen = -1;
            if (recording_) {
                seen = static_cast<int>(seen_.size());
                seen_.push_back({t});
            }
            // Only timer entries matter: a user entry below does not make this tick nested.
            const bool outermost =
                std::none_of(running_.begin(), running_.end(), [](const Running& r) { return r.timer != nullptr; });
            const int firedBefore = fired_;
            // Ticks are numbered from 1 in the order they begin, nested ones included.
            running_.push_back({t, ++ticks_, seen});
            {
                // The destructor pops the entry even when the tick throws, which keeps running_
                // balanced.
                struct Done {
                    PlayFaults& f;
                    ~Done() { f.running_.pop_back(); }
                } done{*this};
                if (tick) tick();
            }
            // Comparing fired_ catches errors thrown in nested ticks as well as in this one.
            if (outermost && fired_ != firedBefore && AfterBreak) AfterBreak();
        };
    }
}

void PlayFaults::arm(Mode mode, Timer* only, int atChange) {
    mode_ = mode;
    only_ = only;
    atChange_ = atChange;
    // Counting restarts at each arming, so atChange counts from now.
    changesSinceArmed_ = 0;
}

void PlayFaults::arm(Timer& t, int atChange) { arm(Mode::Changes, &t, atChange); }

void PlayFaults::armNext(int atChange) { arm(Mode::Changes, nullptr, atChange); }

void PlayFaults::armAtTick(int tick, int atChange) {
    arm(Mode::AtTick, nullptr, atChange);
    // Example: with ticks_ at 10, armAtTick(1, 1) aims at tick 11, the next to begin.
    atTick_ = ticks_ + tick;
}

void PlayFaults::armOnceOver(int atChange) { arm(Mode::OnceOver, nullptr, atChange); }

void PlayFaults::userInside(bool on) {
    if (on) running_.push_back({nullptr, 0, -1});
    else if (!running_.empty() && running_.back().timer == nullptr) running_.pop_back();
}

void PlayFaults::controlChanged(Control& c) {
    // No tick under way, or the user in a modal window on top: nothing is counted or struck.
    if (running_.empty() || running_.back().timer == nullptr) return;
    // Never in a posting to the statistics window: an error there loses
    // that posting by itself, whatever then ends the play.
    if (&c.owner() == static_cast<Form*>(&g.StatsForm()) || eventFollows(c)) return;
    const Running& r = running_.back();
    const bool over = g.Main().lbl_GameOver.visible();
    // Recording counts every strikable change, armed or not, before the mode filter.
    if (r.seen >= 0) {
        ++seen_[static_cast<std::size_t>(r.seen)].changes;
        if (over) ++seen_[static_cast<std::size_t>(r.seen)].changesOver;
    }
    switch (mode_) {
    case Mode::None: return;
    case Mode::Changes:
        if (only_ && r.timer != only_) return;
        break;
    case Mode::AtTick:
        if (r.tick != atTick_) return;
        break;
    case Mode::OnceOver:
        if (!over) return;
        break;
    }
    // Example: with atChange_ 3, the first two qualifying changes pass and the third throws.
    if (++changesSinceArmed_ < atChange_) return;
    firedOnceOver_ += mode_ == Mode::OnceOver;
    // Disarming first makes each arming throw at most once.
    disarm();
    ++fired_;
    throw RuntimeError(6, "Overflow");
}

}  // namespace qlb
