#include <algorithm>

#include "core/PlayerDataForm.h"
#include "forms/Grid.h"
#include "forms/TextFile.h"
#include "forms/LetterCase.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

constexpr int kGridLines = 49;  // rows 1..49 of a team grid
constexpr int kFields = 20;
constexpr std::size_t kLineupLines = 9;     // the default batting order comes from lines 1 to 9
constexpr std::size_t kLastBenchLine = 32;  // the bench from lines 10 to 32
constexpr int kStolenBases = 14, kCaughtStealing = 15;  // SB and CS of the batting layout

// Whether a line's player enters a list of the editor (a lineup, a bench or
// a pitcher list), where he is his name, "_" and his position.
bool entersAList(std::size_t n, const std::string& position) {
    return n < kLineupLines || position == "P" || (n < kLastBenchLine && !position.empty());
}

// The fields of a player line by layout, for messages.
constexpr const char* kBatting[kFields] = {"Batter", "Team", "POS", "G",  "AB",  "R",  "H",   "2B",  "3B",  "HR",
                                           "RBI",    "TB",   "BB",  "SO", "SB",  "CS", "OBP", "SLG", "AVG", "FPCT"};
constexpr const char* kPitching[kFields] = {"Pitcher", "Team", "POS", "AVG", "ERA", "G",  "GS", "CG", "SHO", "SAV",
                                            "PA",      "IP",   "H",   "R",   "ER",  "HR", "HBP", "BB", "SO", "FPCT"};

PlayerLine splitLine(std::string_view line) {
    PlayerLine fields;
    int i = 0;
    for (size_t start = 0; i < kFields; ++i) {
        size_t comma = line.find(',', start);
        fields[i] = std::string(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

}  // namespace

std::vector<PlayerLine> ReadMasterData(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    std::string_view rest = text;
    std::vector<PlayerLine> lines;
    // Files made on Windows end lines with CR LF, older ones with CR alone,
    // files made on Linux with LF alone: each of the three ends one line.
    while (!rest.empty() && static_cast<int>(lines.size()) < kGridLines) {
        size_t end = rest.find_first_of("\r\n");
        lines.push_back(splitLine(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        size_t next = end + 1;
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
    }
    return lines;
}

bool NamesATeamFile(const std::string& team) {
    return !team.empty() && team != "." && team != ".." && team.find_first_of("/\\:") == std::string::npos &&
           team.find('\0') == std::string::npos && team.size() <= kLongestTeamName;
}

void CheckMasterData(const std::vector<PlayerLine>& lines, const std::string& name) {
    const auto fault = [&](std::size_t line, int field, const std::string& what) {
        std::string where = name + ", line " + std::to_string(line + 1);
        if (field >= 0) {
            const bool pitching = lines[line][2] == "P";
            where += ", field " + std::to_string(field + 1) + " (" + (pitching ? kPitching : kBatting)[field] + ")";
        }
        return BadMasterData(321, "Invalid file format (" + where + ": " + what + ")");
    };
    const auto blank = [](const PlayerLine& line) {
        return std::all_of(line.begin(), line.end(), [](const std::string& f) { return f.empty(); });
    };
    bool pitcher = false;
    for (std::size_t n = 0; n < std::max(lines.size(), kLineupLines); ++n) {
        // The lines that are no pitcher's among the first nine are the
        // default batting order, and the editor closes only with nine: each
        // of them must be a batter, with a name and a position.
        if (n >= lines.size() || blank(lines[n])) {
            if (n == 0) throw fault(0, -1, "a player line was expected, whose second field names the team");
            if (n < kLineupLines)
                throw fault(n, -1, std::string("a player line was expected: lines 1 to 9 make the batting order") +
                                       (n >= lines.size() ? ", but the file ends before it" : ""));
            continue;
        }
        const PlayerLine& line = lines[n];
        for (int i = 0; i < kFields; ++i) {
            const std::string& field = line[static_cast<std::size_t>(i)];
            const auto characters = static_cast<std::size_t>(std::count_if(
                field.begin(), field.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
            if (characters > kLongestField)
                throw fault(n, i, "a value of at most " + std::to_string(kLongestField) + " characters, not " +
                                      std::to_string(characters) + ", was expected");
        }
        if (n == 0 && line[1].size() > kLongestTeamName)
            throw fault(0, 1, "the team's name was expected, which names its file: at most " +
                                  std::to_string(kLongestTeamName) + " bytes, not " + std::to_string(line[1].size()) +
                                  ", so that with \".csv\" it fits the 255 bytes of a file's name (a character "
                                  "beyond plain ASCII, such as \xC3\xA9, takes 2 to 4)");
        if (n == 0 && !NamesATeamFile(line[1]))
            throw fault(0, 1, "the team's name was expected, which names its file: without \"/\", \"\\\", \":\" or NUL, "
                              "and not \".\" or \"..\"");
        const std::string& position = line[2];
        if (n < kLineupLines) {
            if (position == "P")
                throw fault(n, 2, "a batter's position was expected: lines 1 to 9 make the batting order, and a "
                                  "pitcher's line (P) there leaves it short of nine");
            if (position.empty())
                throw fault(n, 2, "a position was expected: lines 1 to 9 make the batting order");
            if (line[0].empty()) throw fault(n, 0, "a name was expected: lines 1 to 9 make the batting order");
        }
        // A pitcher's line enters the pitcher list, a line 10 to 32 with a
        // position the bench, both by name: a saved game names its players,
        // and a nameless one it cannot find again.
        if (line[0].empty() && position == "P")
            throw fault(n, 0, "a name was expected: every line with the position P enters the pitcher list");
        if (line[0].empty() && !position.empty() && n < kLastBenchLine)
            throw fault(n, 0, "a name was expected: lines 10 to 32 with a position make the bench");
        // An entry's name ends at its first "_": a name holding one puts
        // another player, or nobody, on the mound or into the order.
        if (entersAList(n, position) && line[0].find('_') != std::string::npos)
            throw fault(n, 0, "a name without \"_\" was expected: the lineups, the bench and the pitcher list give "
                              "a player as his name, \"_\" and his position");
        // A batter twice in the order leaves it short of nine at the first
        // drop that merges his two entries, and the editor never closes.
        for (std::size_t earlier = 0; n < kLineupLines && earlier < n; ++earlier)
            if (sameIgnoringCase(lines[earlier][0], line[0]))
                throw fault(n, 0, "a batter other than the one on line " + std::to_string(earlier + 1) +
                                      " was expected: lines 1 to 9 make the batting order, where a player stands "
                                      "once (names are compared regardless of letter case)");
        // The strategy dialogs rate a runner or a batter by SB / (SB + CS),
        // read from every line that carries his name, whatever its place
        // or layout (a pitcher's line gives ER and HR there): a negative
        // count can bring the sum to 0, which no rate is made of, and a
        // count no number holds cannot be read at all.
        const std::string rate = position == "P" ? "a pitcher on base is rated by ER / (ER + HR), as a runner by SB / (SB + CS)"
                                                 : "a runner's steal rate is SB / (SB + CS)";
        // Every statistic is read as the leading number of its text, at
        // the cards, the rates and the box score, and the cards show it in
        // 15 digits: one that no number can hold, or one whose shown form
        // none can (the largest numbers round past the largest), would
        // stop the play that reads it.
        for (int i = kFirstStatistic; i < kFields; ++i) {
            const std::string& value = line[static_cast<std::size_t>(i)];
            const bool steals = i == kStolenBases || i == kCaughtStealing;
            double read = 0;
            bool holds = false;
            try {
                read = Val(value);
                holds = HoldsAsShown(read);
            } catch (const RuntimeError&) {
                // no number holds it: refused as one whose shown form none holds
            }
            if (!holds)
                throw fault(n, i, steals ? "a count that a number can hold as shown was expected, not \"" + value +
                                               "\": " + rate
                                         : "a statistic that a number can hold as shown was expected, not \"" +
                                               value + "\": every statistic is read as a number, and a number "
                                                       "shows in 15 significant digits");
            if (steals && read < 0) throw fault(n, i, "a count of 0 or more was expected: " + rate);
        }
        pitcher = pitcher || position == "P";
    }
    if (!pitcher)
        throw BadMasterData(321, "Invalid file format (" + name +
                                     ": a pitcher was expected, a line with the position P, but no line has it)");
}

std::vector<PlayerLine> ReadMasterDataFile(const std::filesystem::path& file) {
    const std::string bytes = readLeadingLines(file, kGridLines, kMasterDataFileLimit);
    const std::string name = pathInLetters(file.filename());
    if (isUtf16WithoutMark(bytes))
        throw BadMasterData(321, "Invalid file format (" + name +
                                     ": UTF-16 text without a byte-order mark: a team file is 8-bit text, or UTF-16 "
                                     "with its mark)");
    auto lines = ReadMasterData(bytes);
    CheckMasterData(lines, name);
    return lines;
}

void FillTeamGrid(Grid& grid, const std::vector<PlayerLine>& lines) {
    grid.clear();
    grid.setRows(kGridLines + 1);
    grid.setCols(kFields + 1);
    for (size_t n = 0; n < lines.size() && n < kGridLines; ++n)
        for (int i = 0; i < kFields; ++i)
            if (!lines[n][i].empty()) grid.setTextMatrix(static_cast<int>(n) + 1, i + 1, lines[n][i]);
    for (int n = 1; n <= kGridLines; ++n) grid.setTextMatrix(n, 0, std::to_string(n));
    for (int c = 3; c <= kFields; ++c) grid.setColWidth(c, 500);
}

}  // namespace qlb
