#pragma once
// Team files as users hold them, exported from a statistics program or kept
// by hand: a coach's line behind the players, rates left blank for a player
// without at-bats, lines that stop after their position, a totals row, a
// blank line; names in accented letters, in UTF-8 and in Windows-1252
// bytes; odd counts a file may hold where the rates read them (see
// oddCounts); values too small for any number, which read as 0 (tooSmall);
// and a value no number can hold, or none as the game shows it, for which
// the load refuses the file (refused). Each is the sample Brindlemoor changed so, under a team name
// of its own, so that it lies in a teams folder beside the samples and a
// saved game finds it again by that name.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qlb {

// A statistic no number can hold ("1E400"), or none as the game shows it
// in 15 digits ("1.7976931348623157e308"): field `field` (1-based) of line
// `line`, named `name` in its line's layout.
struct UnreadableStatistic {
    int line, field;
    std::string name, value;
};

struct HeldTeamFile {
    std::string what;
    std::string team;  // the team's name, in every line; the file is named after it
    // A player in the batting order or a starting pitcher whose line stops
    // after its position: his first swing says "Missing data" and the game
    // starts over.
    bool stopsAtHisSwing;
    // The sample's lines changed (the sample's batters on lines 1 to 9,
    // the catcher on line 8, the designated hitter on line 6, the bench on
    // 10 to 23, the pitchers from line 24, the first of them the starter).
    std::function<void(std::vector<std::string>& lines)> change;
    // The file holds odd counts on the lines the steal, hit-and-run, bunt
    // and squeeze rates read besides the lists' own: lines 33 to 49 and
    // lines without a position repeating players' names, and "P" lines
    // with no "Pi" line, so that a batting pitcher is carded from his "P"
    // line.
    bool oddCounts = false;
    // The value, too small for any number ("1e-999"), that the file holds in
    // statistics of lineup, bench, "Pi", "P" and position-less lines; ""
    // for none.
    std::string tooSmall = {};
    // The statistic for which the load refuses the file.
    std::optional<UnreadableStatistic> refused = std::nullopt;
};

const std::vector<HeldTeamFile>& heldTeamFiles();
// Whether the text of a box refuses the file as it must: naming the file,
// the line, the field and the value no number can hold.
bool refusesAsHeld(const HeldTeamFile& held, const std::string& text);
// The file's bytes, lines ending with CR LF.
std::string heldTeamFileBytes(const HeldTeamFile& held);
// The file's place in a teams folder: its team's name and ".csv".
std::filesystem::path heldTeamFilePath(const std::filesystem::path& teams, const HeldTeamFile& held);
// Writes every held team file into a teams folder.
void writeHeldTeamFiles(const std::filesystem::path& teams);

}  // namespace qlb
