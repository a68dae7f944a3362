#pragma once
#include <vector>

#include "teams/Teams.h"

namespace qlb {

class Game;
class GameFile;
class Main;

// The two teams' master data files that a saved game names, read and
// checked before the load changes anything.
struct TeamFiles {
    std::vector<PlayerLine> visitors, home;
};

// Walks the fixed part of a saved game (every value before the ticker
// text) in file order: writes it when `f` is writing, checks it when `f`
// is checking, restores it when `f` is applying. The few places where
// restoring is more than the mirror of writing (the team grids refilled
// from `teams`, the controls re-enabled, two values reformatted) are part of
// the walk. `teams` is needed only to apply.
void WalkSavedGame(Game& g, GameFile& f, const TeamFiles* teams = nullptr);

// The scoreboard's runs, hits and errors show three digits of its board
// font: a fourth is cut off, and a number of more digits is shown as a power
// of ten. The reader takes no other count, so a game past it is not saved.
bool ShowsOnTheScoreboard(double count);

// The runner list of a saved game against its base markers, and against the
// team at bat: a base is taken exactly where the list has a runner, and a
// runner stands on one base at a time.
void CheckRunners(Game& g, const GameFile& f, const TeamFiles& teams);

// Between batters: the marks the last at-bat left on the cards, painted
// from the play the loaded game holds, less those a steal tried after it
// took off.
void LastAtBatMarks(Game& g);

// Whether the play chosen for the last batter is a bunt or a squeeze: its
// play code says so until "Next Up...", and once played its call says so
// still where a refused "Next Up..." has cleared the code.
bool BuntOrSqueezeChosen(const Main& M);

// Whether the ticker's last line, past the end of a half, tells a steal; and
// whether it tells a runner caught stealing for the third out.
bool StealToldLast(const Main& M);
bool CaughtStealingEndedTheHalf(const Main& M);
// Whether the ticker's last line tells a hit of a hit-and-run: the line
// naming its success comes right before it.
bool HitAndRunHitToldLast(const Main& M);

// Whether the last ball put in play may have rolled there (a ground ball, a
// single on the ground), as the file tells it: by the kind of ball, the
// zone it went to, and, to left or right field, whether the ball still
// stands straight above its shadow. Of a single it is exact: one that may
// not have rolled flew.
bool LastBallMayHaveRolled(const Main& M);

// The ball's shadow and the ground-ball timer as the last play left them:
// the next ball starts from the shadow's height, and the next roll's first
// tick comes at the last roll's pace.
void BallAfterLastPlay(Game& g);

// Puts a team's checked master data into its grid (the re-readers).
void ReLoad_Visitor(Game& g, const std::vector<PlayerLine>& team);
void ReLoad_Home(Game& g, const std::vector<PlayerLine>& team);

}  // namespace qlb
