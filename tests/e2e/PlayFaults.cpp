#include "PlayFaults.h"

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
        auto tick = std::move(timer->Tick);
        timer->Tick = [this, t = timer, tick] {
            running_.push_back({t});
            struct Done {
                PlayFaults& f;
                ~Done() { f.running_.pop_back(); }
            } done{*this};
            if (tick) tick();
        };
    }
}

void PlayFaults::arm(Timer& t, int atChange) {
    armed_ = &t;
    atChange_ = atChange;
    changesSinceArmed_ = 0;
}

void PlayFaults::armNext(int atChange) {
    armed_ = nullptr;
    armedAny_ = true;
    atChange_ = atChange;
    changesSinceArmed_ = 0;
}

void PlayFaults::userInside(bool on) {
    if (on) running_.push_back({nullptr});
    else if (!running_.empty() && running_.back().timer == nullptr) running_.pop_back();
}

void PlayFaults::controlChanged(Control& c) {
    if (!armed() || running_.empty() || running_.back().timer == nullptr) return;
    // Never in a posting to the statistics window: an error there loses
    // that posting by itself, whatever then ends the play.
    if (&c.owner() == static_cast<Form*>(&g.StatsForm()) || eventFollows(c)) return;
    if (armed_ && running_.back().timer != armed_) return;
    if (++changesSinceArmed_ < atChange_) return;
    disarm();
    ++fired_;
    throw RuntimeError(6, "Overflow");
}

}  // namespace qlb
