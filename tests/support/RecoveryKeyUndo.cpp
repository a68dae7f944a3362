/*
 * Masks, in a whole state, the properties the recovery key sets, and checks those same properties
 * directly on the live game instead. mask replaces a named property's value in a state entry with
 * "*", so that both sides of a comparison agree there. The checks test the two steps of "Next
 * Up..." and "SWING". They then compare the strategy buttons with what a fresh
 * EnableStrategyButtons sets, and for an undone play the button colours and the player data
 * window.
 */
#include "RecoveryKeyUndo.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Colour.h"
#include "strategy/Strategy.h"

namespace qlb {
namespace {

// Entries are blank-separated "name=value" pairs. Only a match at the start or after a blank
// counts. Example: "a=1 enabled=true back=2" becomes "a=1 enabled=* back=2". A missing key or
// property leaves the state as it was.
void mask(WholeState& state, const std::string& key, const std::string& property) {
    auto it = state.find(key);
    if (it == state.end()) return;
    std::string& s = it->second;
    const std::string name = property + "=";
    for (std::size_t at = 0; (at = s.find(name, at)) != std::string::npos; at += name.size()) {
        if (at > 0 && s[at - 1] != ' ') continue;
        const std::size_t end = std::min(s.find(' ', at), s.size());
        s.replace(at + name.size(), end - at - name.size(), "*");
        return;
    }
}

}  // namespace

WholeState lessTheRecoveryKeysOwn(WholeState state) {
    for (const char* button : {"Main.lbl_Command3", "Main.lbl_Command1", "Main.cmd_IntBB", "Main.Command1",
                               "Main.Command4", "Main.Command5", "Main.Command6"})
        mask(state, button, "enabled");
    for (const char* button : {"Main.Command4", "Main.Command5", "Main.Command6"}) mask(state, button, "back");
    // Set even when absent, so both states compared hold the same entry.
    state["PlayerDataForm#windowEnabled"] = "*";
    return state;
}

WholeState lessTheKeysOwnSteps(WholeState state) {
    for (const char* button : {"Main.lbl_Command3", "Main.lbl_Command1", "Main.cmd_IntBB", "Main.Command1",
                               "Main.Command4", "Main.Command5", "Main.Command6"})
        mask(state, button, "enabled");
    return state;
}

std::string keysOwnStepsWrong(Game& g) {
    auto& M = g.Main();
    std::string wrong;
    if (!M.lbl_Command3.enabled()) wrong += "\"Next Up...\" disabled; ";
    if (M.lbl_Command1.enabled()) wrong += "\"SWING\" enabled; ";
    // The strategy buttons are usable exactly as the moment allows: looking
    // at them afresh changes nothing.
    const CommandButton* strategy[] = {&M.cmd_IntBB, &M.Command1, &M.Command4, &M.Command5, &M.Command6};
    bool before[5];
    for (int i = 0; i < 5; ++i) before[i] = strategy[i]->enabled();
    // This recomputes the buttons on the live game. A button it changes shows that its state
    // before was not the one the moment allows.
    EnableStrategyButtons(g);
    for (int i = 0; i < 5; ++i)
        if (strategy[i]->enabled() != before[i]) wrong += strategy[i]->name() + " usable out of turn; ";
    return wrong;
}

std::string recoveryKeysOwnWrong(Game& g) {
    auto& M = g.Main();
    std::string wrong = keysOwnStepsWrong(g);
    for (const CommandButton* b : {&M.Command4, &M.Command5, &M.Command6})
        if (b->backColor() != colours::ButtonFace) wrong += b->name() + " lit; ";
    if (!g.PlayerDataForm().windowEnabled) wrong += "the player data window disabled; ";
    return wrong;
}

}  // namespace qlb
