// Team files as users hold them (HeldTeamFiles.h) load and set up a game
// that plays through its first innings without a box, and its saved game
// loads again, the team file re-read; one with a statistic no number can
// hold is refused at its load by one box naming the file, the line and the
// field. A game with a player whose line stops
// after its position plays until his swing: saved with the first batter in
// the box, it loads again. Teams without any record play to "GAME OVER".
#include <gtest/gtest.h>

#include "HeldTeamFiles.h"
#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

using Lines = std::vector<std::string>;

}  // namespace

TEST(TeamFilesAUserHolds, LoadPlayAndLoadAgainFromTheirSavedGames) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    writeHeldTeamFiles(teams);
    for (const HeldTeamFile& held : heldTeamFiles()) {
        SCOPED_TRACE(held.what);
        TestGame t(std::make_unique<SeededRng>(28));
        t.platform.folder = program.path;
        t.start();
        std::string fault;
        if (held.refused) {
            EXPECT_EQ(setUpGame(t, heldTeamFilePath(teams, held), teams / "Quillembury.csv", fault),
                      SetUpOutcome::RefusedAtLoad);
            ASSERT_EQ(t.platform.messages.size(), 1u);
            EXPECT_TRUE(refusesAsHeld(held, t.platform.messages[0].text)) << t.platform.messages[0].text;
            continue;
        }
        ASSERT_EQ(setUpGame(t, heldTeamFilePath(teams, held), teams / "Quillembury.csv", fault), SetUpOutcome::Set)
            << fault << (t.platform.messages.empty() ? "" : t.platform.messages[0].text);
        if (held.stopsAtHisSwing) {
            t.g().Main().lbl_Command3.Click();
        } else {
            EXPECT_EQ(playOnThroughChangesOfSides(t, 4), "");
            EXPECT_EQ(t.g().Main().tb_INN.text(), "3");
        }
        EXPECT_EQ(savesAndLoadsAgain(t, tmp.path), "");
    }
}

// Teams before their first game, as a statistics program exports them: every
// batting and pitching count 0 and every such rate blank; only the fielding
// percentages are known. The cards' zero guard reads their other counts as
// 1, save the extra-base hits, which would take the whole of H; a card
// without an average gives no hit and one without a plate appearance no
// strikeout and no walk, so every plate appearance puts the ball in play,
// and the fielders' errors alone score the runs that end the game.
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
    // The card that decided the last play shows its guarded counts: H reads
    // 1, while the doubles or the home runs allowed, which would take the
    // whole of that one hit, keep their 0.
    EXPECT_TRUE((M.Text1(6).text() == "1" && M.Text1(7).text() == "0") ||
                (M.Text2(12).text() == "1" && M.Text2(15).text() == "0"))
        << M.Text1(6).text() << M.Text1(7).text() << M.Text2(12).text() << M.Text2(15).text();
    std::cout << "GAME OVER in the inning " << M.tb_INN.text() << ", " << M.lbl_VisitorScore.caption() << "-"
              << M.lbl_HomeScore.caption() << ", errors " << M.lbl_VisitorErrors.caption() << " and "
              << M.lbl_HomeErrors.caption() << "\n";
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
