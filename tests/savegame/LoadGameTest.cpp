#include <gtest/gtest.h>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/Grid.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

// One saved game of a game in progress, and a fresh program to load into.
struct LoadGame : ::testing::Test {
    TempFolder tmp;
    SavedLines saved{savedGame()};
    TestGame fresh;
    Main& M = fresh.g().Main();
    PlayerDataForm& P = fresh.g().PlayerDataForm();

    void SetUp() override { fresh.start(); }

    std::string savedGame() {
        auto t = gameInProgress(11, 9);
        saveGame(*t, tmp.path / "game.qlb");
        return readFile(tmp.path / "game.qlb");
    }
    // Loads the saved game as changed by the test.
    void load(const std::string& bytes) {
        writeFile(tmp.path / "changed.qlb", bytes);
        loadGame(fresh, tmp.path / "changed.qlb");
    }
    std::vector<std::string> errorCodes() const {
        std::vector<std::string> codes;
        for (const auto& m : fresh.platform.messages) codes.push_back(m.text.substr(0, m.text.find(']') + 1));
        return codes;
    }
};

}  // namespace

TEST_F(LoadGame, IsRefusedWhileAGameIsInProgressOrOver) {
    for (auto setUp : {+[](Main& m) { m.tb_GameInProgress.setText("1"); },
                       +[](Main& m) { m.lbl_GameOver.setVisible(true); }}) {
        TestGame t;
        t.start();
        setUp(t.g().Main());
        t.platform.modalResponders.push_back([](Form& f) { f.hide(); });
        t.g().Main().mnu_LoadGame.Click();
        EXPECT_TRUE(t.platform.openRequests.empty());
        EXPECT_EQ(t.g().CustMsgBoxERR().Label1.caption(),
                  "You must first complete the 'Discard Game' process via the drop-down menu; then load a game.");
    }
}

TEST_F(LoadGame, ACancelledDialogChangesNothing) {
    const auto before = snapshot(fresh.g());
    M.mnu_LoadGame.Click();
    ASSERT_EQ(fresh.platform.openRequests.size(), 1u);
    EXPECT_EQ(fresh.platform.openRequests[0].filter, "QLB (*.qlb)|*.qlb");
    EXPECT_EQ(fresh.platform.openRequests[0].initialDir, fresh.platform.folder / "gamedata");
    EXPECT_EQ(snapshot(fresh.g()), before);
    EXPECT_TRUE(fresh.platform.messages.empty());
}

TEST_F(LoadGame, BaseColoursComeBackAsNumbers) {
    const std::string& entry = saved.lines[saved.lineups];
    saved.lines[41] = entry.substr(0, entry.rfind('_'));  // a runner on first
    saved.lines[40] = ".";                                 // nobody on second
    saved.lines[42] = "65280";    // first base: &HFF00, occupied
    saved.lines[43] = "4210752";  // second base: &H404040, empty
    load(saved.bytes());
    EXPECT_EQ(M.lbl_1B.backColor(), colours::Green);
    EXPECT_EQ(M.lbl_2B.backColor(), colours::DarkGrey);
    EXPECT_TRUE(fresh.platform.messages.empty());
}

// The team file is named by the file's team line: only a plain name of a
// file right inside the teams folder is read; anything else is a file that
// is not found, and the game is not loaded.
TEST_F(LoadGame, ATeamNameThatNamesNoTeamFileIsNotRead) {
    const char* names[] = {"Nowhere", "../teams/Brindlemoor", "..", "teams/Brindlemoor", "/etc/passwd",
                           "C:\\teams\\Brindlemoor", ""};
    for (const char* name : names) {
        TestGame t;
        t.start();
        const auto before = snapshot(t.g());
        SavedLines bad = saved;
        bad.lines[0] = name;
        writeFile(tmp.path / "bad.qlb", bad.bytes());
        loadGame(t, tmp.path / "bad.qlb");
        ASSERT_EQ(t.platform.messages.size(), 1u) << name;
        EXPECT_EQ(t.platform.messages[0].text.rfind("[ErrQLB001F-171] The following error has occurred: 53", 0), 0u)
            << name;
        EXPECT_NE(t.platform.messages[0].text.find("(bad.qlb, line 1: the name of a team file"), std::string::npos)
            << t.platform.messages[0].text;
        EXPECT_EQ(snapshot(t.g()), before) << name;
    }
}

// The teams are read again as a load reads them: a coach's line behind the
// players, a reserve without a fielding percentage and blank rates of a
// player in the lineup are no reason to refuse the game: the grid holds
// them as the file does, and the game plays on.
TEST_F(LoadGame, ATeamFileWithACoachsLineAndBlankRatesIsReadAgain) {
    ProgramFolder program;
    const fs::path team = program.path / "teams" / "Brindlemoor.csv";
    std::string file = readFile(team);
    const std::string lead = "Milo Quickstep,Brindlemoor,2B,151,602,112,176,22,9,8,51,240,71,83,61,12,";
    ASSERT_EQ(file.rfind(lead + ".367,.399,", 0), 0u);
    file.replace(lead.size(), 10, ",,");
    file += "Rufus Oakhampton,Brindlemoor,C,12,30,2,7,1,0,0,3,8,2,9,0,0,.281,.267,.233,\r\n"
            "Hazel Whitlock,Brindlemoor\r\n";
    writeFile(team, file);
    TestGame t(std::make_unique<SeededRng>(28));
    t.platform.folder = program.path;
    t.start();
    writeFile(tmp.path / "game.qlb", saved.bytes());
    loadGame(t, tmp.path / "game.qlb");
    ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
    const Grid& visitors = t.g().PlayerDataForm().MSFlexGrid1;
    EXPECT_EQ(visitors.textMatrix(33, 20), "");
    EXPECT_EQ(visitors.textMatrix(34, 1), "Hazel Whitlock");
    EXPECT_EQ(visitors.textMatrix(1, 17), "");
    playOne(t);
    EXPECT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
}

// Ticker lines come back without trailing blanks and without blank lines
// but the first, and with no line break behind the last, as the ticker
// holds them in play; a count beyond the end of the file reads what is
// there, without a message.
TEST_F(LoadGame, TheTickerComesBackLineByLine) {
    saved.lines.resize(saved.c1 + 106);
    saved.lines[saved.c1] = "5";
    saved.lines.insert(saved.lines.end(), {"", "* K.......A   ", "", "* BB.......B"});
    load(saved.bytes());
    EXPECT_TRUE(fresh.platform.messages.empty());
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* K.......A\r\n* BB.......B");
    EXPECT_EQ(M.lb_ResultsTicker.selStart(), static_cast<int>(M.lb_ResultsTicker.text().size()));
}

// A layout named with a folder is looked for by its name in the ballparks
// folder only.
TEST_F(LoadGame, TheLayoutIsLookedForInTheBallparksFolderOnly) {
    for (const char* name : {"../ballparks/DEFAULT.bpk", "C:\\Games\\ballparks\\DEFAULT.bpk", "DEFAULT.bpk"}) {
        TestGame t;
        t.start();
        SavedLines other = saved;
        other.lines[other.ballpark] = name;
        other.lines[other.c1] = "0";
        other.lines.resize(other.c1 + 106);
        writeFile(tmp.path / "park.qlb", other.bytes());
        loadGame(t, tmp.path / "park.qlb");
        EXPECT_TRUE(t.platform.messages.empty()) << name;
        EXPECT_NE(t.g().Main().Image1.picture().find("qlb-ballpark-"), std::string::npos) << name;
    }
}

// A game set up but not begun when the load starts: the saved game still
// comes back exactly, nothing of the other game's lists stays.
TEST_F(LoadGame, ListsOfAGameNotBegunDoNotStay) {
    auto t = gameInProgress(5, 0);
    t->g().Main().lb_PitcherOwnedRunner.addItem("left --- over");
    writeFile(tmp.path / "game.qlb", saved.bytes());
    loadGame(*t, tmp.path / "game.qlb");
    TestGame plain;
    plain.start();
    loadGame(plain, tmp.path / "game.qlb");
    for (auto [a, b] : {std::pair{&t->g().Main().lb_PitcherOwnedRunner, &plain.g().Main().lb_PitcherOwnedRunner},
                        {&t->g().Main().lb_IP_Home, &plain.g().Main().lb_IP_Home},
                        {&t->g().PlayerDataForm().lb_Team1Roster, &plain.g().PlayerDataForm().lb_Team1Roster},
                        {&t->g().PlayerDataForm().lb_VisPitchers, &plain.g().PlayerDataForm().lb_VisPitchers}})
        EXPECT_EQ(a->items(), b->items()) << a->name();
    EXPECT_EQ(t->g().Main().lb_ResultsTicker.text(), plain.g().Main().lb_ResultsTicker.text());
}

// The batter's name is a marker of the ballpark layout, which the load
// reads last: the file holds the place "Next Up..." gave it beside the
// catcher, and the layout's place replaces it until the next "Next Up...".
TEST_F(LoadGame, TheBattersNameStandsWhereTheLayoutHasItUntilTheNextBatter) {
    auto t = gameInProgress(5, 2);
    Main& S = t->g().Main();
    S.lbl_Command3.Click();
    ASSERT_FALSE(S.lbl_Batter.caption().empty());
    const auto place = [](const Label& l) { return std::pair{l.left(), l.top()}; };
    const auto besideTheCatcher = place(S.lbl_Batter);
    saveGame(*t, tmp.path / "batter.qlb");
    TestGame loaded(std::make_unique<SeededRng>(5));
    loaded.start();
    const auto laidOut = place(loaded.g().Main().lbl_Batter);
    ASSERT_NE(laidOut, besideTheCatcher);
    loadGame(loaded, tmp.path / "batter.qlb");
    ASSERT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messages[0].text;
    EXPECT_EQ(place(loaded.g().Main().lbl_Batter), laidOut);
    // Once the batter has swung, the next one stands beside the catcher in
    // both programs.
    for (TestGame* game : {t.get(), &loaded}) {
        playOneWith(*game, [](TestGame&) {});
        game->g().Main().lbl_Command3.Click();
    }
    EXPECT_EQ(place(loaded.g().Main().lbl_Batter), place(S.lbl_Batter));
}

namespace {

// The Brindlemoor team file as team `name` in a file of that name beside
// it (the name's bytes as given); its bytes.
std::string teamRenamed(const fs::path& teams, const std::string& name) {
    std::string file = readFile(teams / "Brindlemoor.csv");
    for (std::size_t at = file.find("Brindlemoor"); at != std::string::npos; at = file.find("Brindlemoor", at))
        file.replace(at, 11, name);
    writeFile(teams / (name + ".csv"), file);
    return file;
}

}  // namespace

// A team file named in Windows-1252 bytes, as an old archive unpacks
// "Café Niños.csv": the game reads its team's name as UTF-8 text, and its
// saved game names the team so. The load finds the file the game was played
// with by that name; a file named in UTF-8 beside it is found first.
TEST_F(LoadGame, ATeamFileNamedInWindows1252IsFoundAgain) {
    ProgramFolder program;
    const fs::path teams = program.path / "teams";
    teamRenamed(teams, "Caf\xe9 Ni\xf1os");
    TestGame t(std::make_unique<SeededRng>(5));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / "Caf\xe9 Ni\xf1os.csv", teams / "Quillembury.csv", fault), SetUpOutcome::Set)
        << fault;
    ASSERT_EQ(t.g().PlayerDataForm().MSFlexGrid1.textMatrix(1, 2), "Caf\xc3\xa9 Ni\xc3\xb1os");
    ASSERT_EQ(playOnThroughChangesOfSides(t, 1), "");
    saveGame(t, tmp.path / "cafe.qlb");

    TestGame loaded(std::make_unique<SeededRng>(5));
    loaded.platform.folder = program.path;
    loaded.start();
    loadGame(loaded, tmp.path / "cafe.qlb");
    ASSERT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messages[0].text;
    EXPECT_EQ(loaded.g().PlayerDataForm().MSFlexGrid1.textMatrix(12, 2), "Caf\xc3\xa9 Ni\xc3\xb1os");
    EXPECT_EQ(playOnThroughChangesOfSides(loaded, 1), "");
}

// Two team files whose names read alike (bytes Windows-1252 leaves
// undefined read as one replacement character): the load does not guess
// which the game was played with, and names both.
TEST_F(LoadGame, TwoTeamFilesWhoseNamesReadAlikeAreNotGuessedBetween) {
    ProgramFolder program;
    const fs::path teams = program.path / "teams";
    const std::string file = teamRenamed(teams, "Odd\x81");
    TestGame t(std::make_unique<SeededRng>(5));
    t.platform.folder = program.path;
    t.start();
    std::string fault;
    ASSERT_EQ(setUpGame(t, teams / "Quillembury.csv", teams / "Odd\x81.csv", fault), SetUpOutcome::Set) << fault;
    ASSERT_EQ(playOnThroughChangesOfSides(t, 1), "");
    saveGame(t, tmp.path / "odd.qlb");
    writeFile(teams / "Odd\x8D.csv", file);

    TestGame loaded(std::make_unique<SeededRng>(5));
    loaded.platform.folder = program.path;
    loaded.start();
    loadGame(loaded, tmp.path / "odd.qlb");
    ASSERT_EQ(loaded.platform.messages.size(), 1u);
    const std::string& text = loaded.platform.messages[0].text;
    EXPECT_EQ(text.rfind("[ErrQLB001F-170] The following error has occurred: 53, Two files read alike: \"" +
                             (teams / "Odd\\x81.csv").string() + "\" and \"" + (teams / "Odd\\x8D.csv").string() +
                             "\" both read as \"Odd\xEF\xBF\xBD.csv\"",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("line 2: the name of a team file in the teams folder was expected"), std::string::npos)
        << text;
}
