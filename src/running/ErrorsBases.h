#pragma once

namespace qlb {

class Game;

// Steps the error and stretch moves share.
namespace fielding {

// One error for the fielding side: the visitors' count while the home team
// bats, the home team's while the visitors bat.
void chargeError(Game& g);

// The one-base error move (batter to first, forced runners up one base):
// paints the bases that fill, removes the runner-list entry of the base
// state's row, appends the batter and shows the runners. Returns whether the
// runner on third was forced home; the caller scores that run.
bool oneBaseMove(Game& g);

}  // namespace fielding
}  // namespace qlb
