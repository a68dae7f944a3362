// What a saved game's ticker tells of the moments after the last play: a
// steal tried between batters, or with the batter up, comes last in it. The
// game keeps no other trace of the steal. And what it tells of the play
// itself: a hit on a hit-and-run follows the line that names its success.
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/RichTextBox.h"
#include "savegame/SavedGameInternal.h"

namespace qlb {
namespace {

bool endsWith(const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

// The line the end of a half puts behind its third out.
bool separator(const std::string& line) { return line.rfind("*******************************************", 0) == 0; }

// The last line of the ticker, where it begins, and whether a separator
// follows the last line that tells something.
struct LastTold {
    std::string line;
    std::size_t begin = 0;
    bool halfEnded = false;
};

LastTold lastTold(const std::string& ticker) {
    LastTold last;
    std::size_t end = ticker.size();
    while (end > 0) {
        const std::size_t cut = ticker.rfind("\r\n", end - 1);
        const std::size_t begin = cut == std::string::npos ? 0 : cut + 2;
        std::string line = ticker.substr(begin, end - begin);
        if (!line.empty() && !separator(line)) {
            last.line = std::move(line);
            last.begin = begin;
            return last;
        }
        if (separator(line)) last.halfEnded = true;
        if (cut == std::string::npos) break;
        end = cut;
    }
    return last;
}

bool caughtStealing(const std::string& line) {
    return line.rfind('*', 0) == 0 &&
           (endsWith(line, " is caught stealing 2nd--he's OUT!") || endsWith(line, " is caught stealing 3rd--he's OUT!"));
}

}  // namespace

bool StealToldLast(const Main& M) {
    const std::string line = lastTold(M.lb_ResultsTicker.text()).line;
    return caughtStealing(line) ||
           (line.rfind('*', 0) == 0 &&
            (endsWith(line, " is SAFE at 2nd with a stolen base!") || endsWith(line, " is SAFE at 3rd with a stolen base!")));
}

bool HitAndRunHitToldLast(const Main& M) {
    // A hit's call holds no line break: the success line is the one right
    // before, as every ticker line comes behind a line break.
    const std::string& ticker = M.lb_ResultsTicker.text();
    return endsWith(ticker.substr(0, lastTold(ticker).begin), "\r\n---------- HIT-N-RUN SUCCESS! ----------\r\n");
}

bool CaughtStealingEndedTheHalf(const Main& M) {
    const LastTold last = lastTold(M.lb_ResultsTicker.text());
    return last.halfEnded && caughtStealing(last.line);
}

}  // namespace qlb
