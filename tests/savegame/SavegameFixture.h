#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SavedAgain.h"
#include "ScratchFolder.h"
#include "TestGame.h"

namespace qlb::savegametest {

namespace fs = std::filesystem;

// A started program with the two sample teams loaded and set through the
// handlers a user triggers (designated hitters, each side's first pitcher on
// the mound), then `plays` plate appearances played to their end. The teams
// are read from the teams folder of the program folder `folder`.
std::unique_ptr<TestGame> gameInProgress(std::uint64_t seed, int plays, const fs::path& folder = QLB_ASSETS_DIR);
// One plate appearance: "Next Up...", "SWING", and time until it is over.
void playOne(TestGame& t);
// The same with a play chosen for the batter by `choose` before "SWING".
void playOneWith(TestGame& t, const std::function<void(TestGame&)>& choose);

// One runner, on first or on second, and nobody on third: a steal is on.
bool loneRunner(Game& g);
// "SB" and "GO for it" with the draw given (1 is safe, 1000 caught), and
// the outcome's box closed.
void stealWithDraw(TestGame& t, int draw);

// Every value of the main, player data, statistics and options windows, by
// control: texts, captions, colours, places, states, list items, grid cells.
std::map<std::string, std::string> snapshot(Game& g);

// A fresh folder for the files of one test, in the scratch folder, removed
// with the object.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    fs::path path;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, const std::string& bytes);
// The lines of a file whose lines end with CR LF, and a line's fields split
// at every comma, as a team file is read; joined back with `between`.
using qlb::linesOf;
std::vector<std::string> fieldsOf(const std::string& line);
std::string joined(const std::vector<std::string>& parts, const char* between);

// Saves through "Save Game" into `file`.
void saveGame(TestGame& t, const fs::path& file);
// Loads through "Load Game" from `file`.
void loadGame(TestGame& t, const fs::path& file);

// A program folder of its own, with the sample teams, so a test may put
// files of its own into it; its default ballpark has the default park's
// markers on a picture of a few bytes, which is its default photograph too,
// so that the many layouts a test reads cost little. In the scratch folder, which is the temporary folder of the
// test program too while it lives.
struct ProgramFolder {
    ProgramFolder();
    TmpdirAs scratch;
    TempFolder tmp;
    fs::path path;
};

// How "New Game" went with two team files: a file refused when it was
// loaded, a position extension refused at the hand-over (which starts
// over), something else that went wrong, or a game set up.
enum class SetUpOutcome { RefusedAtLoad, RefusedAtHandOver, Faulty, Set };
// "New Game", both teams loaded, the hand-over, then the editor as a user
// answers it: no pitchers batting, each side's first pitcher on the mound,
// the close box. What went wrong goes into `fault`.
SetUpOutcome setUpGame(TestGame& t, const fs::path& visitors, const fs::path& home, std::string& fault);

// Plays a game on as a sensible user would: "Next Up..." when he can, else
// "SWING", else the recovery key; a stretch offer is declined. Ends at
// "GAME OVER" or once the sides have changed `changes` times. Returns what
// went wrong, or "": an error box or message box, a window the user did not
// open, a play that never ends, or sides that do not change in 40 plate
// appearances.
std::string playOnThroughChangesOfSides(TestGame& t, int changes);
// Saves the game through "Save Game" into `folder`, and loads the save into
// a fresh program of the same folder; what went wrong, or "". A game over
// cannot be saved: nothing to do.
std::string savesAndLoadsAgain(TestGame& t, const fs::path& folder);

// Runs `read`, which may open `pipe`; a reader still waiting for a writer
// after some seconds is let go by a writer that comes and goes, and fails.
template <class Read>
void withoutWaiting(const fs::path& pipe, Read read) {
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "still waiting for " << pipe << " after 5 seconds";
        ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    reading.get();
}

}  // namespace qlb::savegametest

namespace qlb::savegametest {

// A saved game file as lines, with the places its counts lead to.
struct SavedLines {
    explicit SavedLines(const std::string& bytes);
    std::string bytes() const;
    std::vector<std::string> lines;  // without their CR LF
    int lineups = -1;   // the first of the visitors' nine lineup entries, the home team's behind them
    int homePitcher = -1, visitingPitcher = -1;  // the pitchers on the mounds
    int ballpark = -1;  // the ballpark's name (the line holding "DEFAULT.bpk")
    int c1 = -1;        // the ticker's line count, first line of the last fixed section
    int tickerLines() const { return std::stoi(lines[c1]); }
};

}  // namespace qlb::savegametest
