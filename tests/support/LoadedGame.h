#pragma once
#include "WholeState.h"

namespace qlb {

// The differences of a loaded game from the program that saved it, whole,
// less what the file does not hold and nobody meets later (each entry is
// listed with why), the result cells of the last at-bat where the saving
// program's steal dialog whitened them, a bunt dialog open at the save
// with the buttons it held, the player data window and the play button of a
// batter Ctrl+F12 passed over, the ball Ctrl+F12 showed as it handed back
// a bunt or a squeeze, and the straightedge a refused "Next Up..." took
// back from a deep fly's white. Where the editor's notes of the list last
// pressed differed since the load (a loaded game's is a fresh window's),
// the player last looked up and the lineup entries last checked are left
// out too; where the sticking ball was turned on or off since the last play
// ended, whether its ball shows; where a ballpark layout was read since the
// last play ended, the straightedge's colour.
std::string loadedGameDifferences(const WholeState& saving, const WholeState& loaded,
                                  bool notesDifferedSinceLoad = false, bool stickingBallChangedSincePlay = false,
                                  bool fieldLaidOutSincePlay = false);

}  // namespace qlb
