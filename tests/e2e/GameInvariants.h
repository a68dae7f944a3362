#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qlb {

class Game;
class Main;

// What must hold whenever the user looks at the game between two of his
// actions. Each check names what broke, or returns nothing.
using Broken = std::optional<std::string>;

// A pitch, a flight, a roll, a stretch correction or an error wait.
bool ballMoving(Main& M);

Broken runnerOnTwoBases(Game& g);
Broken runnerListDisagreesWithMarkers(Game& g);
Broken outsOutOfRange(Game& g);
Broken batterUpWithThreeOuts(Game& g);
// The batter in the box is no runner on base.
Broken batterOnBase(Game& g);
// Once the ball is dead, every runner is a player of the team at bat (in
// its team data).
Broken runnerNotOfTheBattingTeam(Game& g);
Broken lineScoreDisagreesWithScoreboard(Game& g);
Broken boxScoreDisagreesWithScoreboard(Game& g);
// A player stands in a lineup at most once, by name, and is one of his
// team's players.
Broken lineupCorrupted(Game& g);
Broken programErrorShown(Game& g);
// The hit-and-run, bunt and squeeze buttons show their play chosen (yellow)
// exactly while it is pending: with a batter in the box, while its dialog
// is open or the play mode code names it; between batters only for a
// batter Ctrl+F12 passed over, whose play stays chosen until "Next Up...";
// while a play runs, only for a play committed or a dialog still open.
Broken playShownChosenNotPending(Game& g);

struct NamedCheck {
    const char* name;
    Broken (*check)(Game&);
};
// Every check above, by name.
const std::vector<NamedCheck>& gameInvariants();

// What "GAME OVER" freezes: box score, line score, scoreboard, bases, outs
// and the ticker, as one text.
std::string finalState(Game& g);
// The first line in which two final states differ.
std::string firstDifference(const std::string& before, const std::string& now);

}  // namespace qlb
