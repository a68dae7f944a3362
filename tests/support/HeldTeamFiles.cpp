#include "HeldTeamFiles.h"

#include <fstream>
#include <iterator>

#include "SampleGame.h"

namespace qlb {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> split(const std::string& text, const std::string& at) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(at, from);
        parts.push_back(text.substr(from, end - from));
        if (end == std::string::npos) return parts;
        from = end + at.size();
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? between : "") + parts[i];
    return out;
}

// Line `line` (1-based) with its fields `from` to `to` (1-based) emptied.
void blankFields(Lines& lines, int line, int from, int to) {
    std::vector<std::string> fields = split(lines.at(line - 1), ",");
    for (int i = from; i <= to && i <= static_cast<int>(fields.size()); ++i) fields[i - 1].clear();
    lines.at(line - 1) = joined(fields, ",");
}

// Line `line` (1-based) cut after its third field, its position.
void stopAfterPosition(Lines& lines, int line) {
    std::vector<std::string> fields = split(lines.at(line - 1), ",");
    fields.resize(3);
    lines.at(line - 1) = joined(fields, ",");
}

// Line `line`'s fields `from` to `to` (1-based) set to `value`.
void setFields(std::string& line, int from, int to, const std::string& value) {
    std::vector<std::string> fields = split(line, ",");
    if (static_cast<int>(fields.size()) < to) fields.resize(static_cast<std::size_t>(to));
    for (int i = from; i <= to; ++i) fields[static_cast<std::size_t>(i - 1)] = value;
    line = joined(fields, ",");
}

// Counts a file may hold that read as a count of 0 or more, one set to a
// file: SB and CS of a batting line (ER and HR of a "P" line, which the
// rates read the same way) and every other count of the lines changed.
struct OddCounts {
    const char* what;
    const char* sb;
    const char* cs;
    const char* counts;
    // Only the relievers' "P" lines take them: a blank cell on the card of
    // the pitcher on the mound stops the game at its first pitch.
    bool relieversOnly;
};

constexpr OddCounts kOddCounts[] = {
    {"Large", "99999", "99999", "99999", false},
    {"Huge", "1E300", "1.7E308", "1E300", false},
    {"Largest", "1.7E308", "1.7E308", "1.7E308", false},  // SB + CS is no finite number
    {"Blank", "", "", "", true},
    {"Text", "abc", "abc", "abc", false},
    {"Zero", "0", "0", "0", false},
    {"Minus Zero", "-0", "-0", "-0", false},
    {"Never Caught", "1E300", "0", "7", false},
    {"Never Stole", "0", "99999", "7", false},
    // A batting pitcher's hit-and-run figure from his SO, times 1000, is
    // no finite number.
    {"Largest Never Caught", "1E300", "0", "1.7E308", false},
};

// The sample without its "Pi" lines, so that a batting pitcher is carded
// from his "P" line (lines 15 to 23), each holding the odd counts; lines
// 24 to 27 without a position and lines 33 to 38 repeat players' names
// with them, each the last line of its name, which the steal and
// hit-and-run rates read: the 4th and 5th batters and the 4th and 5th
// pitchers without a position, the first three batters under their own
// positions, the 6th and 7th pitchers as "Pi" and the 6th batter without a
// position on line 38. Lines 28 to 32 are blank: a line there with a
// position would join the bench.
void withOddCounts(Lines& l, const OddCounts& odd) {
    const Lines lineup(l.begin(), l.begin() + 9), pitchersBatting(l.begin() + 14, l.begin() + 23);
    l.erase(l.begin() + 14, l.begin() + 23);
    for (std::size_t p = 0; p < 9; ++p) {
        if (odd.relieversOnly && p < 5) continue;
        std::string& line = l.at(14 + p);
        setFields(line, 6, 19, odd.counts);
        setFields(line, 15, 15, odd.sb);
        setFields(line, 16, 16, odd.cs);
    }
    const auto repeated = [&odd](std::string line, const std::string& position) {
        setFields(line, 3, 3, position);
        setFields(line, 4, 14, odd.counts);
        setFields(line, 15, 15, odd.sb);
        setFields(line, 16, 16, odd.cs);
        return line;
    };
    const auto positionOf = [](const std::string& line) { return split(line, ",").at(2); };
    for (const std::string& line : {lineup[3], lineup[4], pitchersBatting[3], pitchersBatting[4]})
        l.push_back(repeated(line, ""));
    l.resize(32);
    for (std::size_t b = 0; b < 3; ++b) l.push_back(repeated(lineup[b], positionOf(lineup[b])));
    for (std::size_t p = 5; p < 7; ++p) l.push_back(repeated(pitchersBatting[p], "Pi"));
    l.push_back(repeated(lineup[5], ""));
}

// A line repeating line `line`'s player without a position, every
// statistic `value`: the steal and hit-and-run rates read a runner's last
// line of his name, whatever its position.
std::string repeatedWithout(const Lines& l, int line, const std::string& value) {
    std::string repeated = l.at(static_cast<std::size_t>(line - 1));
    setFields(repeated, 3, 3, "");
    setFields(repeated, 4, 20, value);
    return repeated;
}

// Values too small for any number, one to a file: each reads as 0.
constexpr const char* kTooSmall[][2] = {
    {"Tiny", "1e-999"}, {"Minus Tiny", "-1e-999"}, {"Underflow", "1E-400"}, {"Minus Underflow", "-1E-400"}};

// `value` in every third statistic of lineup lines 1, 4, 6 and 8, bench
// lines 10 and 11, the first three pitchers' "Pi" lines (15 to 17) and
// every other "P" line, a line's fields shifted by one from the line
// before, so that every statistic holds it somewhere; and in every
// statistic of lines 33 to 35, which repeat the 2nd and 3rd batters and
// the 2nd pitcher without a position.
void withTooSmallValues(Lines& l, const std::string& value) {
    int shift = 0;
    for (int line : {1, 4, 6, 8, 10, 11, 15, 16, 17, 24, 26, 28, 30, 32})
        for (int field = 4 + shift++ % 3; field <= 20; field += 3)
            setFields(l.at(static_cast<std::size_t>(line - 1)), field, field, value);
    for (int line : {2, 3, 16}) l.push_back(repeatedWithout(l, line, value));
}

// A statistic no number can hold, as read or as shown, one to a file, on
// lines of every kind.
const UnreadableStatistic kUnreadable[] = {
    {1, 19, "AVG", "1E400"},       // the lead-off batter's average
    {24, 5, "ERA", "-1E400"},      // the first pitcher's ERA
    {12, 8, "2B", "1E400abc"},     // a bench player's doubles
    {20, 15, "SB", "1E400"},       // a "Pi" line's steals, which the steal rate reads as a count
    {29, 20, "FPCT", "1.8E308"},   // a reliever's fielding percentage, just past the largest number
    {49, 4, "G", "-1E400"},        // the last line read, without a position
    // The largest numbers, which the cards would show in 15 digits as a
    // number past the largest.
    {1, 17, "OBP", "1.7976931348623157e308"},   // the lead-off batter's on-base percentage
    {24, 12, "IP", "-1.7976931348623157e308"},  // the starter's innings pitched
    {10, 13, "BB", "1.7976931348623155e308"},   // a bench player's walks
};

// The statistic put into its line; line 49 repeats the 2nd batter without
// a position, after blank lines.
void withUnreadable(Lines& l, const UnreadableStatistic& bad) {
    if (bad.line > static_cast<int>(l.size())) {
        l.resize(static_cast<std::size_t>(bad.line - 1));
        l.push_back(repeatedWithout(l, 2, "1"));
    }
    setFields(l.at(static_cast<std::size_t>(bad.line - 1)), bad.field, bad.field, bad.value);
}

}  // namespace

const std::vector<HeldTeamFile>& heldTeamFiles() {
    static const std::vector<HeldTeamFile> files = [] {
        std::vector<HeldTeamFile> files = {
            {"a coach's line 33", "Brindlemoor Coach", false,
             [](Lines& l) { l.push_back("Hazel Whitlock,Brindlemoor"); }},
            {"a reserve on line 33 without a fielding percentage", "Brindlemoor Reserve", false,
             [](Lines& l) { l.push_back("Rufus Oakhampton,Brindlemoor,C,12,30,2,7,1,0,0,3,8,2,9,0,0,.281,.267,.233,"); }},
            {"the lead-off batter's OBP and SLG blank", "Brindlemoor Blank Rates", false,
             [](Lines& l) { blankFields(l, 1, 17, 18); }},
            {"the starter's ERA blank", "Brindlemoor Blank ERA", false, [](Lines& l) { blankFields(l, 24, 5, 5); }},
            {"the catcher and the designated hitter without a fielding percentage", "Brindlemoor No FPCT", false,
             [](Lines& l) {
                 blankFields(l, 8, 20, 20);
                 blankFields(l, 6, 20, 20);
             }},
            {"a bench line that stops after its position", "Brindlemoor Short Bench", false,
             [](Lines& l) { stopAfterPosition(l, 10); }},
            {"a line 10 to 32 without an extension", "Brindlemoor No Extension", false,
             [](Lines& l) { blankFields(l, 11, 3, 3); }},
            {"a totals row without a position", "Brindlemoor Totals", false,
             [](Lines& l) {
                 l.insert(l.begin() + 14, "Totals,Brindlemoor,,162,5571,802,1460,281,36,186,747,2371,541,1190,88,46,.330,"
                                          ".426,.262,.982");
             }},
            {"a blank line among the bench lines", "Brindlemoor Blank Line", false,
             [](Lines& l) { l.insert(l.begin() + 11, ""); }},
            {"the lead-off batter's line stops after its position", "Brindlemoor Short Lead-off", true,
             [](Lines& l) { stopAfterPosition(l, 1); }},
            {"the starter's line stops after its position", "Brindlemoor Short Starter", true,
             [](Lines& l) { stopAfterPosition(l, 24); }},
            // Names in accented letters: written by this system in UTF-8, and
            // in Windows-1252 bytes, file name and lines, as an old archive
            // unpacks them.
            {"a team named in accented letters, in UTF-8", "Se\xC3\xB1ores de Brindlemoor", false, [](Lines&) {}},
            {"a team named in accented letters, in Windows-1252", "Caf\xE9 Ni\xF1os", false, [](Lines&) {}},
        };
        // The largest numbers a card shows as they are, in the rates it
        // shows: the game plays, and its save loads again.
        files.push_back({"the largest numbers that hold as shown in the lead-off batter's and the starter's rates",
                         "Brindlemoor Largest Shown", false, [](Lines& l) {
                             setFields(l.at(0), 17, 20, "1.797693134862315e308");
                             setFields(l.at(23), 4, 5, "-1.797693134862315e308");
                         }});
        // Line 50 is never read: its value no number can hold goes unseen.
        files.push_back({"a value no number can hold on line 50, past the lines read", "Brindlemoor Line 50", false,
                         [](Lines& l) {
                             l.resize(49);
                             l.push_back(repeatedWithout(l, 2, "1E400"));
                         }});
        for (const auto& [what, value] : kTooSmall) {
            HeldTeamFile held{std::string("values too small for a number (") + value + ") in statistics of every kind of line",
                              std::string("Brindlemoor ") + what, false,
                              [value = std::string(value)](Lines& l) { withTooSmallValues(l, value); }};
            held.tooSmall = value;
            files.push_back(held);
        }
        for (const UnreadableStatistic& bad : kUnreadable) {
            HeldTeamFile held{"\"" + bad.value + "\" in " + bad.name + " of line " + std::to_string(bad.line),
                              "Brindlemoor Unreadable " + bad.name, false,
                              [&bad](Lines& l) { withUnreadable(l, bad); }};
            held.refused = bad;
            files.push_back(held);
        }
        for (const OddCounts& odd : kOddCounts)
            files.push_back({std::string("odd counts (") + odd.what + ") on the lines the rates read, no \"Pi\" lines",
                             std::string("Brindlemoor Odd ") + odd.what, false,
                             [&odd](Lines& l) { withOddCounts(l, odd); }, true});
        return files;
    }();
    return files;
}

bool refusesAsHeld(const HeldTeamFile& held, const std::string& text) {
    if (!held.refused) return false;
    const UnreadableStatistic& bad = *held.refused;
    const std::string where = "321, Invalid file format (" + held.team + ".csv, line " + std::to_string(bad.line) +
                              ", field " + std::to_string(bad.field) + " (" + bad.name + "): a ";
    const std::string what = " that a number can hold as shown was expected, not \"" + bad.value + "\"";
    return text.find(where) != std::string::npos && text.find(what) != std::string::npos;
}

std::string heldTeamFileBytes(const HeldTeamFile& held) {
    std::ifstream in(sampleTeamFile("Brindlemoor.csv"), std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Lines lines = split(sample, "\r\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    held.change(lines);
    for (std::string& line : lines) {
        std::vector<std::string> fields = split(line, ",");
        if (fields.size() > 1 && fields[1] == "Brindlemoor") fields[1] = held.team;
        line = joined(fields, ",");
    }
    return joined(lines, "\r\n") + "\r\n";
}

std::filesystem::path heldTeamFilePath(const std::filesystem::path& teams, const HeldTeamFile& held) {
    return teams / (std::string(held.team) + ".csv");
}

void writeHeldTeamFiles(const std::filesystem::path& teams) {
    for (const HeldTeamFile& held : heldTeamFiles()) {
        std::ofstream out(heldTeamFilePath(teams, held), std::ios::binary | std::ios::trunc);
        out << heldTeamFileBytes(held);
    }
}

}  // namespace qlb
