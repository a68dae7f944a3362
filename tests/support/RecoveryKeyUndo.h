#pragma once
#include <string>

#include "WholeState.h"

namespace qlb {

class Game;

// Ctrl+F12 on a play the ticker has not told puts the game back as it was
// at "SWING" and hands it to "Next Up...": what the key itself changes then
// is "Next Up..." enabled and "SWING" disabled, the strategy buttons as
// they look between batters (none lit for a play, since none is chosen for
// anyone), and the player data window usable.

// The state with exactly those properties masked, so that the game after
// the key compares whole with the game at "SWING".
WholeState lessTheRecoveryKeysOwn(WholeState state);

// With no play under way the key does only its own two steps, "Next Up..."
// enabled and "SWING" disabled, on every poll that finds it down: the state
// with those two masked, and with whether the strategy buttons are usable,
// which every poll makes follow the two (recoveryKeysOwnWrong checks them).
WholeState lessTheKeysOwnSteps(WholeState state);

// What of the key's own two steps, and of the strategy buttons' use that
// follows them, is not as it must be; "" when all are.
std::string keysOwnStepsWrong(Game& g);

// What of the key's own changes after it undid a play is not as it must be
// between batters; "" when all are.
std::string recoveryKeysOwnWrong(Game& g);

}  // namespace qlb
