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

// A lead-off line and a starter's line that stop after their position load
// and play: "Next Up..." cards both with their blank cells, and "SWING"
// finds them ("Missing data"). Saved with them carded, the game loads again
// in a fresh program with the same blank cells, and its swing says the
// same. A cell blank in the save that the team file fills is still refused.
TEST(TeamFilesAUserHolds, CardsWithTheCellsTheTeamFileLeftBlankAreSavedAndLoadedAgain) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    Lines visitors = linesOf(readFile(teams / "Brindlemoor.csv"));
    Lines home = linesOf(readFile(teams / "Quillembury.csv"));
    ASSERT_EQ(visitors[0].rfind("Milo Quickstep,Brindlemoor,2B,", 0), 0u);
    ASSERT_EQ(home[23].rfind("Octavius Hargreave,Quillembury,P,", 0), 0u);
    visitors[0] = "Milo Quickstep,Brindlemoor,2B";
    home[23] = "Octavius Hargreave,Quillembury,P";
    writeFile(teams / "Brindlemoor.csv", joined(visitors, "\r\n") + "\r\n");
    writeFile(teams / "Quillembury.csv", joined(home, "\r\n") + "\r\n");

    TestGame t(std::make_unique<SeededRng>(28));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / "Brindlemoor.csv", teams / "Quillembury.csv", fault), SetUpOutcome::Set) << fault;
    auto& M = t.g().Main();
    M.lbl_Command3.Click();
    ASSERT_EQ(M.Text1(0).text(), "Milo Quickstep");
    ASSERT_EQ(M.Text2(0).text(), "Octavius Hargreave");
    EXPECT_EQ(M.Text1(3).text(), "");
    EXPECT_EQ(M.Text2(5).text(), "");
    saveGame(t, tmp.path / "short.qlb");
    ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});

    TestGame again;
    again.platform.folder = program.path;
    again.start();
    loadGame(again, tmp.path / "short.qlb");
    ASSERT_TRUE(again.platform.messages.empty()) << again.platform.messages[0].text;
    auto& N = again.g().Main();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(N.Text1(i).text(), M.Text1(i).text()) << i;
        EXPECT_EQ(N.Text2(i).text(), M.Text2(i).text()) << i;
    }
    for (TestGame* game : {&t, &again}) {
        game->platform.messages.clear();
        game->g().Main().lbl_Command1.Click();
        ASSERT_EQ(game->platform.messages.size(), 1u);
        EXPECT_EQ(game->platform.messages[0].title, "Missing data");
    }

    // The team file fills the cell that the save leaves blank: refused.
    visitors[0] = "Milo Quickstep,Brindlemoor,2B,151";
    writeFile(teams / "Brindlemoor.csv", joined(visitors, "\r\n") + "\r\n");
    TestGame filled;
    filled.platform.folder = program.path;
    filled.start();
    loadGame(filled, tmp.path / "short.qlb");
    ASSERT_EQ(filled.platform.messages.size(), 1u);
    EXPECT_NE(filled.platform.messages[0].text.find("short.qlb, line 59: a value of the batter's card"),
              std::string::npos)
        << filled.platform.messages[0].text;
}
