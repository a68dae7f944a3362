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

// What each click tests before it acts: the base state its play needs, the
// moment of the plate appearance, and no other play chosen for the batter.
// The buttons' look reads the same tests, so a button is live exactly when
// its click opens its dialog.
bool IntBBMayOpen(Game& g) {
    const Bases b = bases(g.Main());
    if (b.first && b.second && b.third) return false;
    return BatterMayBePlayedFor(g) && !anotherPlayChosen(g, 0);
}

// One runner, on first or on second, and third base empty.
bool loneRunnerToSteal(const Main& M) {
    const Bases b = bases(M);
    return (b.first != b.second) && !b.third;
}

bool StealMayOpen(Game& g) { return loneRunnerToSteal(g.Main()) && RunnerMaySteal(g) && !anotherPlayChosen(g, 0); }

bool HitNRunMayOpen(Game& g) {
    return loneRunnerToSteal(g.Main()) && BatterMayBePlayedFor(g) && !anotherPlayChosen(g, kHitNRunMode);
}

bool BuntMayOpen(Game& g) {
    return !occupied(g.Main().lbl_3B) && BatterMayBePlayedFor(g) && !anotherPlayChosen(g, kBuntMode);
}

bool SqueezeMayOpen(Game& g) {
    return occupied(g.Main().lbl_3B) && BatterMayBePlayedFor(g) && !anotherPlayChosen(g, kSqueezeMode);
}

}  // namespace

void WhitenCardsAfterSteal(Main& M) {
    for (int i = 1; i <= 19; ++i) {
        M.Text1(i).setBackColor(colours::White);
        M.Text2(i).setBackColor(colours::White);
    }
    for (int i = 0; i <= 5; ++i) M.tb_Text1(i).setBackColor(colours::White);
    for (int i = 0; i <= 3; ++i) M.tb_Text2(i).setBackColor(colours::White);
}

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
    M.cmd_IntBB.setEnabled(IntBBMayOpen(g));
    // The steal dialog keeps its own button off while it is open.
    M.Command1.setEnabled(StealMayOpen(g) && !g.StealForm().isShown());
    M.Command4.setEnabled(HitNRunMayOpen(g));
    EnableBuntButtons(g);
}

void EnableBuntButtons(Game& g) {
    auto& M = g.Main();
    M.Command5.setEnabled(BuntMayOpen(g));
    M.Command6.setEnabled(SqueezeMayOpen(g));
}

// A refused click changes nothing, not even the dialog it would have
// discarded: that dialog may hold the figures of a play under way.

void cmd_IntBB_Click(Game& g) {
    guarded(g, "[ErrQLB001F-012]", [&] {
        if (!IntBBMayOpen(g)) return;
        g.BBForm().load();
        g.BBForm().showModal();
    });
}

void Command1_Click(Game& g) {
    guarded(g, "[ErrQLB001F-021]", [&] {
        if (!StealMayOpen(g)) return;
        auto& M = g.Main();
        auto& S = g.StealForm();
        // Every steal starts from a fresh dialog with a fresh draw.
        S.unload();
        M.Command1.setEnabled(false);
        S.openingForSteal = true;
        S.load();
        S.openingForSteal = false;
        S.showModal();
        WhitenCardsAfterSteal(M);
    });
}

void Command4_Click(Game& g) {
    guarded(g, "[ErrQLB001F-189]", [&] {
        if (!HitNRunMayOpen(g)) return;
        g.HitNRun().unload();
        g.Main().Command4.setBackColor(colours::Yellow);
        g.HitNRun().load();
        g.HitNRun().showModal();
    });
}

void Command5_Click(Game& g) {
    // The bunt shares its error code with the hit-and-run button.
    guarded(g, "[ErrQLB001F-189]", [&] {
        if (!BuntMayOpen(g)) return;
        g.Bunt().unload();
        g.Main().Command5.setBackColor(colours::Yellow);
        g.Bunt().openingForPlay = true;
        g.Bunt().load();
        g.Bunt().openingForPlay = false;
        // Modeless: the main window stays usable while the bunt is weighed.
        g.Bunt().show();
    });
}

void Command6_Click(Game& g) {
    guarded(g, "[ErrQLB001F-190]", [&] {
        if (!SqueezeMayOpen(g)) return;
        g.SqueezeBunt().unload();
        g.Main().Command6.setBackColor(colours::Yellow);
        g.SqueezeBunt().openingForPlay = true;
        g.SqueezeBunt().load();
        g.SqueezeBunt().openingForPlay = false;
        g.SqueezeBunt().showModal();
    });
}

}  // namespace qlb
