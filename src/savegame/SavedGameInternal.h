#pragma once

namespace qlb {

class Game;
class GameFile;

// Walks the fixed part of a saved game (every value before the ticker
// text) in file order: writes it when `f` is writing, restores it when `f`
// is reading. The few places where restoring is more than the mirror of
// writing (the team files re-read, the controls re-enabled, two values
// reformatted) are part of the walk.
void WalkSavedGame(Game& g, GameFile& f);

}  // namespace qlb
