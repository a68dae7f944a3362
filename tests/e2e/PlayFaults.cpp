#include "PlayFaults.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/RuntimeError.h"

namespace qlb {

PlayFaults::PlayFaults(Game& game) : g(game) {
    auto& M = g.Main();
    timers_ = {{&M.Timer4, "pitch"},   {&M.Timer1, "flight"},           {&M.Timer2, "roll"},
               {&M.Timer6, "ground single"}, {&M.Timer7, "stretch correction"}, {&M.tmr_ERR_groundout, "error wait"}};
    for (auto& [timer, what] : timers_) {
        lastTick_.push_back({timer, 0});
        auto tick = std::move(timer->Tick);
        timer->Tick = [this, t = timer, tick] {
            running_.push_back({t, 0});
            struct Done {
                PlayFaults& f;
                ~Done() {
                    for (auto& [timer, n] : f.lastTick_)
                        if (timer == f.running_.back().timer) n = f.running_.back().changes;
                    f.running_.pop_back();
                }
            } done{*this};
            if (tick) tick();
        };
    }
}

void PlayFaults::arm(Timer& t, int atChange) {
    armed_ = &t;
    atChange_ = atChange < 1 ? 1 : atChange;
}

void PlayFaults::armNext(int atChange) {
    arm(*timers_.front().first, atChange);
    armed_ = nullptr;
    armedAny_ = true;
}

void PlayFaults::userInside(bool on) {
    if (on) running_.push_back({nullptr, 0});
    else if (!running_.empty() && running_.back().timer == nullptr) running_.pop_back();
}

int PlayFaults::changesInLastTick(const Timer& t) const {
    for (const auto& [timer, n] : lastTick_)
        if (timer == &t) return n;
    return 0;
}

void PlayFaults::controlChanged(Control&) {
    if (running_.empty() || running_.back().timer == nullptr) return;
    Running& r = running_.back();
    ++r.changes;
    if ((r.timer != armed_ && !armedAny_) || r.changes < atChange_) return;
    disarm();
    ++fired_;
    throw RuntimeError(6, "Overflow");
}

}  // namespace qlb
