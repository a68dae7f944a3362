#pragma once

namespace qlb {

class Game;

// How far the set-up of a game stands, in the order the user goes: the
// teams handed over to the editor, "Will pitchers be batting?" answered,
// both starting pitchers on the mound, both lineups complete. Each stage
// includes the ones before it, so the stages compare with < and >=.
enum class SetUpStage {
    NoTeams,
    TeamsLoaded,
    PitchersBatAnswered,
    PitchersSet,
    LineupsComplete,
};

// Read from the player data window's own fields, never stored: the lineups
// (a team is in the editor once its lineup names a player), the pitchers-bat
// option buttons, the current-pitcher labels. A complete lineup is nine
// entries, each named, no player twice.
SetUpStage setUpStage(const Game& g);

}  // namespace qlb
