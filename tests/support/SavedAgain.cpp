#include "SavedAgain.h"

#include <cstdlib>

namespace qlb {

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

namespace {

// The number on a count line; -1 for a line that is none, or is missing.
long countAt(const std::vector<std::string>& lines, long at) {
    if (at < 0 || at >= static_cast<long>(lines.size()) || lines[at].empty()) return -1;
    char* end = nullptr;
    const long n = std::strtol(lines[at].c_str(), &end, 10);
    return *end == '\0' && n >= 0 ? n : -1;
}

// The index of the ticker's line count, the first line after the line
// score, found by following the file's count lines; -1 where they lead
// past the end. `park` is set to the ballpark's line on the way.
long tickerCountLine(const std::vector<std::string>& lines, long& park) {
    long innings = 0;
    for (long at : {96, 97, 118, 119}) {
        const long n = countAt(lines, at);
        if (n < 0) return -1;
        innings += n;
    }
    // The batting order's nine lines, the runners charged to pitchers.
    long at = 189 + innings + 9;
    const auto counted = [&] {
        const long n = countAt(lines, at);
        at = n < 0 ? -1 : at + 1 + n;
    };
    counted();
    if (at < 0) return -1;
    at += 18;  // the two lineups
    counted();  // the benches
    if (at >= 0) counted();
    if (at < 0) return -1;
    at += 8;  // the lineup entries last checked, the pitchers and the team names
    counted();  // the pitcher lists
    if (at >= 0) counted();
    if (at < 0) return -1;
    park = at + 3;
    at += 3 + 1 + 1;  // the last flight's three numbers, the ballpark, a team's name
    for (int side = 0; side < 2; ++side) {
        const long rows = countAt(lines, at);
        if (rows < 0) return -1;
        at += 1 + 18 * rows + (side == 0 ? 1 : 0);  // its statistics rows, then the other team's name
    }
    at += 72;  // the line score
    return at < static_cast<long>(lines.size()) ? at : -1;
}

// Whether line `i` of the last fixed section (from the ticker's line count
// `c1` on) is a place a ballpark layout sets: the Left and Top of the
// thirteen field labels (each followed by its colour), of the poles, and of
// the walls.
bool laidOutPlace(std::size_t i, std::size_t c1) {
    if (i < c1) return false;
    const std::size_t c = i - c1;
    if (c >= 16 && c < 16 + 13 * 3) return (c - 16) % 3 != 2;  // the labels
    return c == 55 || c == 57 || c == 58 || (c >= 71 && c <= 104);  // poles, walls, poles
}

std::string withoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::vector<std::string> savedAgainDifferences(const std::string& first, const std::string& second,
                                               const std::string& parkOnTheScreen, bool markersOffLayout) {
    std::vector<std::string> a = linesOf(first);
    const std::vector<std::string> b = linesOf(second);
    long park = -1, parkAgain = -1;
    const long c1 = tickerCountLine(a, park);
    if (c1 < 0 || tickerCountLine(b, parkAgain) != c1) return {"the files' sections do not line up"};
    if (!parkOnTheScreen.empty()) a[static_cast<std::size_t>(park)] = parkOnTheScreen;
    std::vector<std::string> out;
    if (b.size() != a.size())
        out.push_back("the second file has " + std::to_string(b.size()) + " lines, the first " +
                      std::to_string(a.size()));
    const std::size_t batterLeft = c1 + 52, batterTop = c1 + 53, ticker = c1 + 105;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i == batterLeft || i == batterTop || (markersOffLayout && laidOutPlace(i, c1))) continue;
        const std::string was = i >= ticker ? withoutTrailingBlanks(a[i]) : a[i];
        if (was != b[i]) out.push_back("line " + std::to_string(i + 1) + ": '" + a[i] + "' then '" + b[i] + "'");
    }
    return out;
}

}  // namespace qlb
