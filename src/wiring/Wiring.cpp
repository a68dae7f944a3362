#include "wiring/Wiring.h"

#include <functional>

#include "core/Game.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "forms/Timer.h"
#include "lineup/Lineup.h"
#include "running/Running.h"
#include "savegame/Savegame.h"
#include "stats/Stats.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"
#include "ui/About.h"
#include "ui/Menus.h"
#include "ui/Wire.h"

namespace qlb {
namespace {

// The slot's handler, run as an event of the game.
template <class... Args>
void asGameEvent(Game& g, std::function<void(Args...)>& slot) {
    if (!slot) return;
    slot = [&g, handler = std::move(slot)](Args... args) { g.runGameEvent([&] { handler(args...); }); };
}

// Whatever the game is handed, by the user or by a timer, is an event of
// the game of the moment: one that waits in a box while the game starts
// over (the user discards it from there) ends with that box, and nothing of
// the game thrown away goes on in the new one.
void handEventsToTheGame(Game& g) {
    for (Form* f : g.forms()) {
        for (auto* slot : {&f->Click, &f->DblClick, &f->CloseRequest}) asGameEvent(g, *slot);
        for (auto* slot : {&f->MouseDown, &f->MouseMove, &f->MouseUp}) asGameEvent(g, *slot);
        asGameEvent(g, f->DragDrop);
        for (Control* c : f->controls()) {
            for (auto* slot : {&c->Click, &c->DblClick}) asGameEvent(g, *slot);
            for (auto* slot : {&c->MouseDown, &c->MouseMove, &c->MouseUp}) asGameEvent(g, *slot);
            asGameEvent(g, c->DragDrop);
            if (c->kind() == Control::Kind::Timer) asGameEvent(g, static_cast<Timer*>(c)->Tick);
        }
    }
}

}  // namespace

void wireGame(Game& g) {
    wireShell(g);
    wireMenus(g);
    wireTeams(g);
    wireLineup(g);
    wireEngine(g);
    wireField(g);
    wireErrorsAndStretches(g);
    wireFlow(g);
    wireStats(g);
    wireStrategy(g);
    wireSavegame(g);
    wireReport(g);
    wireAbout(g);
    handEventsToTheGame(g);
}

}  // namespace qlb
