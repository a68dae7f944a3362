#pragma once
#include <string>

namespace qlb {

class Game;
class ListBox;
class Grid;

// A list entry is a player name, "_" and a position extension. Its name is
// the text before the first "_", its extension the text after the last
// (a text without "_" is both). An empty entry has an empty name.
std::string namePart(const std::string& entry);
std::string extensionOf(const std::string& entry);
// The selected entry's text, "" when none is selected.
std::string selectedText(const ListBox& list);
// The game flag read as a number: 0 no game, 999 set-up under way, 1 game.
double gameFlag(Game& g);
// The grid row (1..49) of a pitcher looked up by name: his pitching line
// ("P") when he has one, else the last row carrying the name; -1 if none.
// A pitcher who also bats owns a "Pi" row under the same name, and the
// record number and fielding percentage must come from his pitching line.
int pitcherRow(const Grid& grid, const std::string& name);
// Whether "Will pitchers be batting?" has been answered.
bool pitchersBatAnswered(Game& g);

}  // namespace qlb
