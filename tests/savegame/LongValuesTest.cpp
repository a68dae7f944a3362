// Every game the program writes, it reads back: two teams whose names and
// numbers are as long as a team file may hold them play a whole game, and
// the game saved before every batter loads again into a fresh program.
#include <gtest/gtest.h>

#include <algorithm>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "teams/Teams.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

// A sample team with its names, team name and numbers padded to the
// longest a field may be; positions stay as they are. Returns the team's
// name, which names its file.
std::string longTeam(const fs::path& teams, const std::string& sample) {
    const std::string text = readFile(teams / (sample + ".csv"));
    const std::string team = sample + std::string(kLongestField - sample.size(), 'x');
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        std::size_t field = 0;
        for (std::size_t from = 0;; ++field) {
            const std::size_t comma = line.find(',', from);
            std::string value = line.substr(from, comma - from);
            if (field == 0) value += " " + std::string(kLongestField - value.size() - 1, 'y');
            if (field == 1) value = team;
            if (field >= 3) value = std::string(kLongestField - value.size(), '0') + value;
            out += (field ? "," : "") + value;
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        out += "\r\n";
    }
    writeFile(teams / (team + ".csv"), out);
    return team;
}

}  // namespace

TEST(LongValues, AGameOfTheLongestNamesSavesAndLoadsBeforeEveryBatter) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    const std::string visitors = longTeam(teams, "Brindlemoor"), home = longTeam(teams, "Quillembury");
    TestGame t(std::make_unique<SeededRng>(24));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / (visitors + ".csv"), teams / (home + ".csv"), fault), SetUpOutcome::Set) << fault;
    auto& M = t.g().Main();
    std::size_t saves = 0, longestLine = 0, largestFile = 0;
    while (!M.lbl_GameOver.visible()) {
        playOne(t);
        ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text.substr(0, 300);
        if (M.lbl_GameOver.visible()) break;
        ASSERT_EQ(savesAndLoadsAgain(t, tmp.path), "") << "save " << saves + 1;
        t.platform.messages.clear();
        ++saves;
        const std::string file = readFile(tmp.path / "again.qlb");
        largestFile = std::max(largestFile, file.size());
        for (const std::string& line : SavedLines(file).lines) longestLine = std::max(longestLine, line.size());
    }
    std::cout << saves << " saves, the largest " << largestFile << " bytes, its longest line " << longestLine
              << " characters\n";
    EXPECT_GT(saves, 50u);
}

// A team's name is as long as its file's name may be: 251 bytes of UTF-8
// (here 85 characters, most of them three bytes) and ".csv" fill the 255
// bytes a file system gives a name, so its saved game finds the file again.
TEST(LongValues, ATeamNameFillingAFileNameSavesAndLoads) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    std::string name = "ab";
    for (int i = 0; i < 83; ++i) name += "\xE9\x87\x8E";
    ASSERT_EQ(name.size(), kLongestTeamName);
    std::vector<std::string> lines = linesOf(readFile(teams / "Brindlemoor.csv"));
    for (std::string& line : lines) {
        std::vector<std::string> fields = fieldsOf(line);
        fields.at(1) = name;
        line = joined(fields, ",");
    }
    writeFile(teams / (name + ".csv"), joined(lines, "\r\n") + "\r\n");
    TestGame t(std::make_unique<SeededRng>(5));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / (name + ".csv"), teams / "Quillembury.csv", fault), SetUpOutcome::Set) << fault;
    playOne(t);
    EXPECT_EQ(savesAndLoadsAgain(t, tmp.path), "");
}
