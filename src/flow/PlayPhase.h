#pragma once

namespace qlb {

class Game;

// Where the plate appearance stands, read from the fields the game already
// keeps (the play buttons, the play panel, the ball and runner timers, the
// outs and the "GAME OVER" banner). Nothing stores it: every control that
// could start or change a play, or show the player data window, asks it.
enum class PlayPhase {
    NotSetUp,        // teams, pitchers or lineups not yet ready for a first batter
    BetweenBatters,  // "Next Up..." usable, nothing of the last play still to happen
    BatterUp,        // a batter in the box, waiting for "SWING"
    BallInPlay,      // pitch, flight or roll under way, or a play not yet handed back
    RunnersWaiting,  // the play is told but runners still have to be moved
    HalfOver,        // three outs showing and the sides not yet changed
    GameOver,
};

PlayPhase CurrentPlayPhase(Game& g);

// A play may be chosen for the batter in the box (hit-and-run, bunt,
// squeeze, intentional walk).
bool BatterMayBePlayedFor(Game& g);
// A runner may try to steal: between batters or with a batter in the box.
bool RunnerMaySteal(Game& g);
// A play started and not yet over: a game saved now would load stalled.
bool PlayUnderWay(Game& g);
// The player data window may be shown by a look-up or "Lineups/Rosters":
// only when no play can disable it under the user, and never disabled.
bool PlayerDataMayShow(Game& g);

// The recovery key: ends whatever play is under way whole (finished as
// told, or undone as if never pitched), then hands the game to "Next Up...",
// which calls the next batter of the order. With no play under way it only
// hands the game over.
void RecoverPlay(Game& g);

}  // namespace qlb
