// Team files as users hold them, exported from a statistics program or
// kept by hand: a coach's line behind the players, rates left blank for a
// player without at-bats, lines that stop early, a totals row, a blank
// line. Each loads, sets up a game that plays through its first innings
// without a box, and its saved game loads again, the team file re-read.
#include <gtest/gtest.h>

#include <functional>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

using Lines = std::vector<std::string>;

// Line `line` (1-based) with its fields `from` to `to` (1-based) emptied.
void blankFields(Lines& lines, int line, int from, int to) {
    std::vector<std::string> fields = fieldsOf(lines.at(line - 1));
    for (int i = from; i <= to && i <= static_cast<int>(fields.size()); ++i) fields[i - 1].clear();
    lines.at(line - 1) = joined(fields, ",");
}

}  // namespace

TEST(TeamFilesAUserHolds, LoadPlayAndLoadAgainFromTheirSavedGames) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    const std::string sample = readFile(teams / "Brindlemoor.csv");
    // Brindlemoor: batters on lines 1 to 9 (the catcher on line 8, the
    // designated hitter on line 6), the bench on 10 to 23, pitchers from
    // line 24, the first of them the starter the set-up puts on the mound.
    const struct {
        const char* what;
        std::function<void(Lines&)> change;
    } cases[] = {
        {"a coach's line 33", [](Lines& l) { l.push_back("Hazel Whitlock,Brindlemoor"); }},
        {"a reserve on line 33 without a fielding percentage",
         [](Lines& l) { l.push_back("Rufus Oakhampton,Brindlemoor,C,12,30,2,7,1,0,0,3,8,2,9,0,0,.281,.267,.233,"); }},
        {"the lead-off batter's OBP and SLG blank", [](Lines& l) { blankFields(l, 1, 17, 18); }},
        {"the starter's ERA blank", [](Lines& l) { blankFields(l, 24, 5, 5); }},
        {"the catcher and the designated hitter without a fielding percentage",
         [](Lines& l) {
             blankFields(l, 8, 20, 20);
             blankFields(l, 6, 20, 20);
         }},
        {"a bench line that stops after its position", [](Lines& l) { l[9] = "Augustin Fernbeck,Brindlemoor,C"; }},
        {"a line 10 to 32 without an extension", [](Lines& l) { blankFields(l, 11, 3, 3); }},
        {"a totals row without a position",
         [](Lines& l) {
             l.insert(l.begin() + 14, "Totals,Brindlemoor,,162,5571,802,1460,281,36,186,747,2371,541,1190,88,46,.330,"
                                      ".426,.262,.982");
         }},
        {"a blank line among the bench lines", [](Lines& l) { l.insert(l.begin() + 11, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = linesOf(sample);
        c.change(lines);
        const std::string bytes = joined(lines, "\r\n") + "\r\n";
        // Where a saved game looks for the team: its name and ".csv".
        writeFile(teams / "Brindlemoor.csv", bytes);

        TestGame t(std::make_unique<SeededRng>(28));
        t.platform.folder = program.path;
        t.start();
        std::string fault;
        ASSERT_EQ(setUpGame(t, teams / "Brindlemoor.csv", teams / "Quillembury.csv", fault), SetUpOutcome::Set)
            << fault << (t.platform.messages.empty() ? "" : t.platform.messages[0].text);
        EXPECT_EQ(playOnThroughChangesOfSides(t, 4), "");
        EXPECT_EQ(t.g().Main().tb_INN.text(), "3");
        EXPECT_EQ(savesAndLoadsAgain(t, tmp.path), "");
    }
}

// Teams before their first game, as a statistics program exports them: every
// batting and pitching count 0 and every such rate blank; only the fielding
// percentages are known. A card without a record gives no hit, no strikeout
// and no walk, so every plate appearance puts the ball in play, and the
// fielders' errors alone score the runs that end the game.
TEST(TeamFilesAUserHolds, TeamsWithoutARecordPlayToGameOver) {
    ProgramFolder program;
    const fs::path teams = program.path / "teams";
    for (const char* name : {"Brindlemoor.csv", "Quillembury.csv"}) {
        Lines lines = linesOf(readFile(teams / name));
        for (std::string& line : lines) {
            std::vector<std::string> fields = fieldsOf(line);
            const bool pitching = fields.at(2) == "P";
            for (std::size_t i = 3; i < 19; ++i) {
                const bool rate = pitching ? i <= 4 : i >= 16;  // AVG and ERA; OBP, SLG and AVG
                fields.at(i) = rate ? "" : "0";
            }
            line = joined(fields, ",");
        }
        writeFile(teams / name, joined(lines, "\r\n") + "\r\n");
    }
    TestGame t(std::make_unique<SeededRng>(8));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / "Brindlemoor.csv", teams / "Quillembury.csv", fault), SetUpOutcome::Set) << fault;
    EXPECT_EQ(playOnThroughChangesOfSides(t, 10'000), "");
    auto& M = t.g().Main();
    EXPECT_TRUE(M.lbl_GameOver.visible());
    EXPECT_EQ(M.lbl_VisHit.caption(), "0");
    EXPECT_EQ(M.lbl_HomeHit.caption(), "0");
    const std::string& ticker = M.lb_ResultsTicker.text();
    EXPECT_EQ(ticker.find("* K."), std::string::npos);
    EXPECT_EQ(ticker.find("* BB."), std::string::npos);
    std::cout << "GAME OVER in the inning " << M.tb_INN.text() << ", " << M.lbl_VisitorScore.caption() << "-"
              << M.lbl_HomeScore.caption() << ", errors " << M.lbl_VisitorErrors.caption() << " and "
              << M.lbl_HomeErrors.caption() << "\n";
}
