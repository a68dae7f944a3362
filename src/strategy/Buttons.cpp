// The strategy buttons of the main window. A click whose base state or
// play phase does not fit the play does nothing and says nothing.
#include <utility>

#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyInternal.h"

namespace qlb {
using namespace strategy;

namespace {

constexpr double kHitNRunMode = 1, kBuntMode = 777, kSqueezeMode = 555;

// One play per batter: none may be called once another is chosen for him
// (committed for the swing, or the bunt dialog still open). A chosen play's
// own button may still reopen it, to weigh it afresh or call it off.
// `ownMode` is the play mode code the button commits (0 for the steal and
// the intentional walk). The play mode code keeps the last play's value
// until "Next Up..." (the play's own steps read it to its end), so it names
// a chosen play only while its batter is in the box; between batters no
// play is chosen for anyone.
bool chosenForBatterUp(Game& g, double ownMode) {
    const double mode = value(g.Main().tb_HitNRun);
    if (mode != 0 && mode != ownMode) return true;
    return ownMode != kBuntMode && g.Bunt().isShown();
}

bool anotherPlayChosen(Game& g, double ownMode) {
    return CurrentPlayPhase(g) == PlayPhase::BatterUp && chosenForBatterUp(g, ownMode);
}

// The steal's outcome has been told: the cards' statistics and the result
// cells lose whatever marks the last at-bat left on them.
void whitenCards(Main& M) {
    for (int i = 1; i <= 19; ++i) {
        M.Text1(i).setBackColor(colours::White);
        M.Text2(i).setBackColor(colours::White);
    }
    for (int i = 0; i <= 5; ++i) M.tb_Text1(i).setBackColor(colours::White);
    for (int i = 0; i <= 3; ++i) M.tb_Text2(i).setBackColor(colours::White);
}

}  // namespace

void CloseStrategyDialogs(Game& g) {
    for (Form* dialog : std::initializer_list<Form*>{&g.HitNRun(), &g.Bunt(), &g.SqueezeBunt(), &g.StealForm(),
                                                     &g.BBForm()})
        dialog->unload();
}

void ShowChosenPlay(Game& g) {
    // Between batters the code names the play just played, which is over.
    if (CurrentPlayPhase(g) != PlayPhase::BatterUp) return;
    auto& M = g.Main();
    const double mode = value(M.tb_HitNRun);
    const std::pair<CommandButton*, double> buttons[] = {
        {&M.Command4, kHitNRunMode}, {&M.Command5, kBuntMode}, {&M.Command6, kSqueezeMode}};
    for (const auto& [button, own] : buttons)
        if (mode == own) button->setBackColor(colours::Yellow);
}

void EnableStrategyButtons(Game& g) {
    auto& M = g.Main();
    // Before the first batter of a game and after its end none is offered.
    const bool begun = value(M.tb_GameInProgress) == 1;
    const PlayPhase phase = CurrentPlayPhase(g);
    const bool batterUp = begun && phase == PlayPhase::BatterUp;
    const bool betweenBatters = begun && phase == PlayPhase::BetweenBatters;
    const auto noOtherPlay = [&](double ownMode) { return !batterUp || !chosenForBatterUp(g, ownMode); };
    M.cmd_IntBB.setEnabled(batterUp && noOtherPlay(0));
    // The steal dialog keeps its own button off while it is open.
    M.Command1.setEnabled((batterUp || betweenBatters) && noOtherPlay(0) && !g.StealForm().isShown());
    M.Command4.setEnabled(batterUp && noOtherPlay(kHitNRunMode));
    M.Command5.setEnabled(batterUp && noOtherPlay(kBuntMode));
    M.Command6.setEnabled(batterUp && noOtherPlay(kSqueezeMode));
}

void cmd_IntBB_Click(Game& g) {
    guarded(g, "[ErrQLB001F-012]", [&] {
        const Bases b = bases(g.Main());
        if (b.first && b.second && b.third) return;
        if (!BatterMayBePlayedFor(g) || anotherPlayChosen(g, 0)) return;
        g.BBForm().load();
        g.BBForm().showModal();
    });
}

void Command1_Click(Game& g) {
    guarded(g, "[ErrQLB001F-021]", [&] {
        auto& M = g.Main();
        auto& S = g.StealForm();
        // Every steal starts from a fresh dialog with a fresh draw.
        S.unload();
        const Bases b = bases(M);
        if (b.first && b.second) return;
        if (b.third) return;
        if (!b.first && !b.second) return;
        if (!RunnerMaySteal(g) || anotherPlayChosen(g, 0)) return;
        M.Command1.setEnabled(false);
        S.openingForSteal = true;
        S.load();
        S.openingForSteal = false;
        S.showModal();
        whitenCards(M);
    });
}

void Command4_Click(Game& g) {
    guarded(g, "[ErrQLB001F-189]", [&] {
        auto& M = g.Main();
        g.HitNRun().unload();
        const Bases b = bases(M);
        if (b.first && b.second) return;
        if (b.third) return;
        if (!b.first && !b.second) return;
        if (!BatterMayBePlayedFor(g) || anotherPlayChosen(g, kHitNRunMode)) return;
        M.Command4.setBackColor(colours::Yellow);
        g.HitNRun().load();
        g.HitNRun().showModal();
    });
}

void Command5_Click(Game& g) {
    // The bunt shares its error code with the hit-and-run button.
    guarded(g, "[ErrQLB001F-189]", [&] {
        auto& M = g.Main();
        g.Bunt().unload();
        if (occupied(M.lbl_3B)) return;
        if (!BatterMayBePlayedFor(g) || anotherPlayChosen(g, kBuntMode)) return;
        M.Command5.setBackColor(colours::Yellow);
        g.Bunt().openingForPlay = true;
        g.Bunt().load();
        g.Bunt().openingForPlay = false;
        // Modeless: the main window stays usable while the bunt is weighed.
        g.Bunt().show();
    });
}

void Command6_Click(Game& g) {
    guarded(g, "[ErrQLB001F-190]", [&] {
        auto& M = g.Main();
        g.SqueezeBunt().unload();
        if (!occupied(M.lbl_3B)) return;
        if (!BatterMayBePlayedFor(g) || anotherPlayChosen(g, kSqueezeMode)) return;
        M.Command6.setBackColor(colours::Yellow);
        g.SqueezeBunt().openingForPlay = true;
        g.SqueezeBunt().load();
        g.SqueezeBunt().openingForPlay = false;
        g.SqueezeBunt().showModal();
    });
}

}  // namespace qlb
