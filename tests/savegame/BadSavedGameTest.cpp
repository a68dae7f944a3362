// A saved game found bad changes nothing: the whole file and the files it
// names are checked before the first field is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "savegame/Savegame.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

struct BadFile {
    std::string what;
    std::string bytes;
    std::string code;   // the error box's code and error number
    std::string where;  // the file, the line and what was expected there
};

struct BadSavedGame : ::testing::Test {
    TempFolder tmp;
    SavedLines saved{savedGame()};

    std::string savedGame() {
        auto t = gameInProgress(11, 9);
        saveGame(*t, tmp.path / "game.qlb");
        return readFile(tmp.path / "game.qlb");
    }
    std::string line(int index) const { return "bad.qlb, line " + std::to_string(index + 1) + ": "; }
    // The saved game loaded into a fresh program whose visiting team's file
    // holds `visitors`: the one box it shows, the program left as it was.
    std::string refusedWithVisitorsFile(const std::string& visitors) {
        const fs::path program = tmp.path / "program";
        fs::create_directories(program / "teams");
        fs::copy(QLB_ASSETS_DIR "/ballparks", program / "ballparks");
        fs::copy_file(QLB_ASSETS_DIR "/teams/Quillembury.csv", program / "teams" / "Quillembury.csv");
        writeFile(program / "teams" / "Brindlemoor.csv", visitors);
        TestGame t;
        t.platform.folder = program;
        t.start();
        const auto before = snapshot(t.g());
        writeFile(tmp.path / "bad.qlb", saved.bytes());
        loadGame(t, tmp.path / "bad.qlb");
        EXPECT_EQ(snapshot(t.g()), before);
        EXPECT_EQ(t.platform.messages.size(), 1u);
        return t.platform.messages.empty() ? "" : t.platform.messages[0].text;
    }

    std::vector<BadFile> badFiles() const {
        std::vector<BadFile> files;
        const auto cut = [&](std::size_t keep) {
            SavedLines c = saved;
            c.lines.resize(keep);
            return c.bytes();
        };
        const auto with = [&](int index, const std::string& value) {
            SavedLines c = saved;
            c.lines[index] = value;
            return c.bytes();
        };
        files.push_back({"empty", "", "[ErrQLB001F-169] The following error has occurred: 62",
                         line(0) + "a value was expected, but the file ends before it"});
        files.push_back({"cut in the first section", cut(150), "[ErrQLB001F-169] The following error has occurred: 62",
                         line(150) + "a value was expected, but the file ends before it"});
        {
            SavedLines c = saved;
            c.lines[96] = "3";  // lb_IP_Home's count; its items start at line 190
            c.lines.resize(191);
            files.push_back({"cut in a list block", c.bytes(), "[ErrQLB001F-169] The following error has occurred: 62",
                             line(191) + "an innings-pitched entry was expected"});
        }
        files.push_back({"cut before the ticker count", cut(saved.c1),
                         "[ErrQLB001F-169] The following error has occurred: 62", line(saved.c1)});
        {
            SavedLines c = saved;
            c.lines[c.c1] = std::to_string(c.tickerLines() + 50);
            files.push_back({"cut in the ticker", c.bytes(), "[ErrQLB001F-169] The following error has occurred: 62",
                             line(static_cast<int>(c.lines.size())) + "a ticker line was expected"});
        }
        files.push_back({"a colour that is a word", with(35, "green"),
                         "[ErrQLB001F-169] The following error has occurred: 13", line(35) + "a colour number"});
        files.push_back({"a count that is a word", with(96, "three"),
                         "[ErrQLB001F-169] The following error has occurred: 13",
                         line(96) + "a number of innings-pitched entries was expected"});
        files.push_back({"a ticker count that is a word", with(saved.c1, "many"),
                         "[ErrQLB001F-169] The following error has occurred: 13",
                         line(saved.c1) + "a number of ticker lines was expected"});
        {
            // Lines of letters: text fields take anything, the half-inning does not.
            std::mt19937 random(7);
            std::string garbage;
            for (int i = 0; i < 800; ++i) {
                for (int k = 0; k < 12; ++k) garbage += static_cast<char>('a' + random() % 26);
                garbage += "\r\n";
            }
            files.push_back({"garbage", garbage, "[ErrQLB001F-169] The following error has occurred: 380",
                             line(17) + "the half-inning, T or B, was expected"});
        }
        // What the game could not apply or play on, refused before it changes anything.
        files.push_back({"a statistics grid without its title row", with(saved.ballpark + 2, "0"),
                         "[ErrQLB001F-169] The following error has occurred: 380",
                         line(saved.ballpark + 2) + "a number of statistics rows, 1 or more was expected"});
        files.push_back({"an options check box set to 3", with(saved.c1 + 59, "3"),
                         "[ErrQLB001F-169] The following error has occurred: 5",
                         line(saved.c1 + 59) + "a check box value, 0, 1 or 2 was expected"});
        files.push_back({"an options check box set to -1", with(saved.c1 + 62, "-1"),
                         "[ErrQLB001F-169] The following error has occurred: 5",
                         line(saved.c1 + 62) + "a check box value, 0, 1 or 2 was expected"});
        files.push_back({"a batting side that is a word", with(178, "abc"),
                         "[ErrQLB001F-169] The following error has occurred: 13", line(178) + "the side at bat, 1 or 2, was expected"});
        const std::string invalid = "[ErrQLB001F-169] The following error has occurred: 380";
        const std::string outs = "the outs of the half-inning, 0, 1 or 2, was expected";
        files.push_back({"outs that are a word", with(108, "two"),
                         "[ErrQLB001F-169] The following error has occurred: 13", line(108) + outs});
        // States no game is ever in: a half of four outs, a game not begun
        // (Save Game then does nothing, and "Next Up..." sets the game up
        // again), an inning 0, a half-inning of a game over, three halves
        // and a bit.
        files.push_back({"outs of -1", with(108, "-1"), invalid, line(108) + outs});
        files.push_back({"outs of 1.5", with(108, "1.5"), invalid, line(108) + outs});
        // The third out changes the sides at once: a half at three outs
        // would end at the poller's next tick, without a swing.
        files.push_back({"outs of 3", with(108, "3"), invalid, line(108) + outs});
        files.push_back({"outs of 7", with(108, "7"), invalid, line(108) + outs});
        for (const char* flag : {"0", "999"})
            files.push_back({"a game in progress flag " + std::string(flag), with(21, flag), invalid,
                             line(21) + "1 (a game in progress) was expected"});
        files.push_back({"inning 0", with(100, "0"), invalid,
                         line(100) + "the inning, a whole number, 1 or more, was expected"});
        files.push_back({"a half-inning X", with(17, "X"), invalid, line(17) + "the half-inning, T or B, was expected"});
        const std::string playedOuts = "the outs of the half-innings played, " + saved.lines[103] + " in the " +
                                       (saved.lines[17] == "B" ? "bottom" : "top") + " half of inning " +
                                       saved.lines[100] + " (lines 18 and 101), was expected";
        files.push_back({"total outs of 10", with(103, "10"), invalid, line(103) + playedOuts});
        // Values the game never holds together: the outs of the halves
        // played against the inning and half (in extra innings the game
        // plays on with the ninth's walk-off never found), the side at bat
        // against the half (the runs go to neither side's inning).
        files.push_back({"total outs of the half-inning before", with(103, std::to_string(std::stoi(saved.lines[103]) - 3)),
                         invalid, line(103) + playedOuts});
        files.push_back({"total outs of a word", with(103, "all"), "[ErrQLB001F-169] The following error has occurred: 13",
                         line(103) + playedOuts});
        files.push_back({"the other side at bat", with(178, saved.lines[178] == "1" ? "2" : "1"), invalid,
                         line(178) + (saved.lines[17] == "T" ? "the side at bat in a top half (line 18), 1, was expected"
                                                             : "the side at bat in a bottom half (line 18), 2, was expected")});
        // Scores, hits and errors the scoreboard cannot show: a fourth
        // digit is cut off, more are shown as a power of ten.
        const std::string onTheBoard = "a number the scoreboard shows, a whole number from 0 to 999, was expected";
        files.push_back({"a score of thirty 9s", with(101, std::string(30, '9')), invalid, line(101) + onTheBoard});
        files.push_back({"a score of 1000", with(102, "1000"), invalid, line(102) + onTheBoard});
        files.push_back({"hits that are empty", with(104, ""),
                         "[ErrQLB001F-169] The following error has occurred: 13", line(104) + onTheBoard});
        files.push_back({"hits of 2.5", with(105, "2.5"), invalid, line(105) + onTheBoard});
        files.push_back({"errors of -1", with(106, "-1"), invalid, line(106) + onTheBoard});
        files.push_back({"errors that are a word", with(107, "none"),
                         "[ErrQLB001F-169] The following error has occurred: 13", line(107) + onTheBoard});
        // The line score's totals count what the scoreboard counts, one by
        // one: a gap would stay to the end of the game and into its report.
        {
            const int visitors = saved.c1 - 72 + 24 + 21, home = saved.c1 - 72 + 48 + 21;  // R, then H and E
            const auto counted = [&](const std::string& count, int board) {
                return count + " as the scoreboard counts them (line " + std::to_string(board + 1) + "), " +
                       saved.lines[board] + ", was expected";
            };
            files.push_back({"visitors' runs one more in the line score",
                             with(visitors, std::to_string(std::stoi(saved.lines[101]) + 1)), invalid,
                             line(visitors) + counted("the visitors' runs", 101)});
            files.push_back({"home team's hits blank in the line score", with(home + 1, ""), invalid,
                             line(home + 1) + counted("the home team's hits", 105)});
            files.push_back({"visitors' errors of a word in the line score", with(visitors + 2, "none"), invalid,
                             line(visitors + 2) + counted("the visitors' errors", 106)});
            files.push_back({"home team's runs one fewer in the line score",
                             with(home, std::to_string(std::stoi(saved.lines[102]) - 1)), invalid,
                             line(home) + counted("the home team's runs", 102)});
        }
        // The runner list and the base markers move together: nobody on a
        // green base, a runner on a grey one, a runner on two bases.
        {
            const std::string batter = saved.lines[saved.lineups + (saved.lines[178] == "1" ? 0 : 9)];
            const std::string runner = batter.substr(0, batter.rfind('_'));
            const auto bases = [&](const char* taken, std::vector<std::string> runners) {
                SavedLines c = saved;
                for (int base = 0; base < 3; ++base) {
                    c.lines[42 + base] = taken[base] == 'x' ? "65280" : "4210752";
                    c.lines[41 - base] = runners[base];
                }
                return c.bytes();
            };
            files.push_back({"a green first base with nobody on it", bases("x--", {".", ".", "."}), invalid,
                             line(41) + "a runner on first base, which line 43 shows taken, was expected"});
            files.push_back({"a runner on a grey third base", bases("---", {".", ".", runner}), invalid,
                             line(39) + "\".\" (nobody) on third base, which line 45 shows empty, was expected"});
            files.push_back({"a runner on second and first", bases("xx-", {runner, runner, "."}), invalid,
                             line(41) + "a runner other than the one on line 41 (a runner stands on one base at a "
                                        "time) was expected"});
        }
        files.push_back({"no entry for the home pitcher's innings", with(96, "0"),
                         "[ErrQLB001F-169] The following error has occurred: 380",
                         line(96) + "a number of innings-pitched entries was expected"});
        files.push_back({"a home pitcher's innings entry that is a word", with(189, "x"),
                         "[ErrQLB001F-169] The following error has occurred: 13",
                         line(189) + "an innings-pitched entry was expected"});
        // Loaded without a word before, then a trap: no batter, a play
        // without an end, sides that never change.
        const std::string player = "a player of ";
        const std::string entry = "'s team file, his name, \"_\" and a position extension, was expected";
        files.push_back({"an empty lineup entry", with(saved.lineups + 4, ""), invalid,
                         line(saved.lineups + 4) + player + "Brindlemoor" + entry});
        files.push_back({"a lineup entry abc", with(saved.lineups + 9, "abc"), invalid,
                         line(saved.lineups + 9) + player + "Quillembury" + entry});
        files.push_back({"no visiting pitcher", with(saved.visitingPitcher, ""), invalid,
                         line(saved.visitingPitcher) + "the name of a pitcher of Brindlemoor's team file was expected"});
        files.push_back({"no home pitcher", with(saved.homePitcher, ""), invalid,
                         line(saved.homePitcher) + "the name of a pitcher of Quillembury's team file was expected"});
        for (const char* side : {"-1", "0", "3", "1.5", "1e308"})
            files.push_back({"a batting side of " + std::string(side), with(178, side), invalid,
                             line(178) + "the side at bat, 1 or 2, was expected"});
        // His team file fills it: no card the game wrote.
        files.push_back({"a blank cell of the pitcher's card", with(80, ""), invalid,
                         line(80) + "a value of the pitcher's card, blank only where his team file leaves it blank, "
                                    "was expected"});
        // A steal record no rate is made of: the bunt dialog divides by SB + CS.
        for (const auto& [sb, cs, index, what] :
             {std::tuple{"-1", "1", 69, "the batter's stolen bases (SB), 0 or more,"},
              std::tuple{"1", "-1", 70, "the batter's times caught stealing (CS), 0 or more,"}}) {
            SavedLines c = saved;
            c.lines[69] = sb;
            c.lines[70] = cs;
            files.push_back({std::string("the batter's card with SB ") + sb + " and CS " + cs, c.bytes(), invalid,
                             line(index) + what + " was expected"});
        }
        // A count no number holds cannot be read at all.
        for (const auto& [index, what] : {std::pair{69, "the batter's stolen bases (SB), 0 or more,"},
                                          std::pair{70, "the batter's times caught stealing (CS), 0 or more,"}})
            files.push_back({"the batter's card with 1E400 on line " + std::to_string(index + 1),
                             with(index, "1E400"),
                             "[ErrQLB001F-169] The following error has occurred: 6, Overflow",
                             line(index) + what + " was expected"});
        // Every line the game reads as a number: the cards' rates, the
        // chosen play, the pitcher's fatigue, a statistics and a line-score
        // cell. A number too large either way stops the play that reads it,
        // and so does one whose 15-digit shown form is: the card, the tally
        // or the next save shows it so.
        {
            const int visStats = saved.ballpark + 3, statsCols = 18;
            const int homeStats = visStats + std::stoi(saved.lines[saved.ballpark + 2]) * statsCols + 2;
            const int lineScore = homeStats + std::stoi(saved.lines[homeStats - 1]) * statsCols;
            for (const auto& [what, index] : {std::pair{"the batter's OBP", 71}, std::pair{"the batter's AVG", 73},
                                              std::pair{"the pitcher's AVG", 78}, std::pair{"the pitcher's ERA", 79},
                                              std::pair{"the chosen play", saved.c1 + 7},
                                              std::pair{"the pitcher's fatigue", saved.c1 + 5},
                                              std::pair{"a batter's strikeouts", visStats + statsCols + 2},
                                              std::pair{"the visitors' first inning", lineScore + 24 + 1}})
                for (const char* value : {"1E400", "-1E400", "1.7976931348623157e308", "-1.7976931348623157e308",
                                          "1.7976931348623155e308"})
                    files.push_back({std::string(what) + " as " + value, with(index, value),
                                     "[ErrQLB001F-169] The following error has occurred: 6, Overflow",
                                     line(index) + "a value read as a number, one that a number can hold as shown, "
                                                   "was expected"});
        }
        files.push_back({"no answer whether pitchers bat", with(saved.c1 + 9, "False"), invalid,
                         line(saved.c1 + 9) + "True here or on the line before (whether pitchers bat) was expected"});
        // A value of 10 MB, copied into the play-by-play: three plays later
        // the game saves a file too large to load again.
        const std::string huge(10 << 20, 'W');
        const std::string longest = "a value of at most 4096 characters, not 10485760, was expected";
        files.push_back({"a scoreboard name of 10 MB", with(98, huge), invalid, line(98) + longest});
        files.push_back({"a lineup entry of 10 MB", with(saved.lineups + 1, huge), invalid,
                         line(saved.lineups + 1) + longest});
        // Positions far beyond a drag: a ground single rolls for ever.
        files.push_back({"a fielder at 1e10", with(saved.c1 + 40, "1e10"), invalid,
                         line(saved.c1 + 40) + "a position in twips, from -50000 to 50000, was expected"});
        files.push_back({"the batted ball at -1e10", with(saved.c1 + 67, "-1e10"), invalid,
                         line(saved.c1 + 67) + "a position in twips, from -1000000 to 1000000, was expected"});
        files.push_back({"a visiting team that is not there", with(0, "Nowhere"),
                         "[ErrQLB001F-171] The following error has occurred: 53",
                         line(0) + "the name of a team file in the teams folder was expected"});
        files.push_back({"a home team that is not there", with(1, "Elsewhere"),
                         "[ErrQLB001F-170] The following error has occurred: 53",
                         line(1) + "the name of a team file in the teams folder was expected"});
        return files;
    }

    // Offers each bad file to the game `make` sets up, through `load`, and
    // expects the error box and every window exactly as before.
    template <class Make, class Load>
    void refusesEveryBadFile(Make make, Load load) {
        for (const BadFile& bad : badFiles()) {
            auto t = make();
            const auto before = snapshot(t->g());
            writeFile(tmp.path / "bad.qlb", bad.bytes);
            load(*t, tmp.path / "bad.qlb");
            if (t->platform.messages.size() != 1) {
                ADD_FAILURE() << bad.what << ": " << t->platform.messages.size() << " messages";
                continue;
            }
            const std::string& text = t->platform.messages[0].text;
            EXPECT_EQ(text.rfind(bad.code, 0), 0u) << bad.what << ": " << text;
            EXPECT_NE(text.find(bad.where), std::string::npos) << bad.what << ": " << text;
            EXPECT_EQ(snapshot(t->g()), before) << bad.what;
        }
    }
};

}  // namespace

// Teams loaded, lineups and pitchers set, no pitch yet: the load is
// accepted, the file is refused, and the game can still be played.
TEST_F(BadSavedGame, LeavesAGameSetUpButNotBegunAsItWas) {
    refusesEveryBadFile([] { return gameInProgress(3, 0); }, loadGame);

    auto t = gameInProgress(3, 0);
    writeFile(tmp.path / "bad.qlb", "");
    loadGame(*t, tmp.path / "bad.qlb");
    t->platform.messages.clear();
    playOne(*t);
    EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messages[0].text;
    EXPECT_EQ(t->g().Main().tb_GameInProgress.text(), "1");
}

// The menu refuses a load while a game is in progress; the reader itself,
// handed a bad file then, still changes nothing.
TEST_F(BadSavedGame, LeavesAGameInProgressAsItWas) {
    refusesEveryBadFile([] { return gameInProgress(5, 7); },
                        [](TestGame& t, const fs::path& file) { LoadSettings(t.g(), file.string()); });
}

// A team file that is there but holds no player is no team to play with.
TEST_F(BadSavedGame, ATeamFileWithoutPlayersIsRefused) {
    ASSERT_EQ(saved.lines[0], "Brindlemoor");
    const std::string text = refusedWithVisitorsFile("\r\n");
    EXPECT_EQ(text.rfind("[ErrQLB001F-171]", 0), 0u) << text;
    EXPECT_NE(text.find(line(0)), std::string::npos);
}

// The team files are read again by the load's own reader, which refuses
// what the load dialog refuses: the lead-off batter's average changed since
// the save to a number the card would show past the largest.
TEST_F(BadSavedGame, ATeamFileHoldingAStatisticNoNumberHoldsAsShownIsRefused) {
    std::vector<std::string> lines = linesOf(readFile(QLB_ASSETS_DIR "/teams/Brindlemoor.csv"));
    std::vector<std::string> leadOff = fieldsOf(lines.at(0));
    leadOff.at(18) = "1.7976931348623157e308";
    lines.at(0) = joined(leadOff, ",");
    const std::string text = refusedWithVisitorsFile(joined(lines, "\r\n") + "\r\n");
    EXPECT_EQ(text.rfind("[ErrQLB001F-171] The following error has occurred: 321, Invalid file format "
                         "(Brindlemoor.csv, line 1, field 19 (AVG): a statistic that a number can hold as shown "
                         "was expected, not \"1.7976931348623157e308\"",
                         0),
              0u)
        << text;
}

// With a batter in the box, the play chosen for him is one its button takes
// with the bases as they are: a hit-and-run with the bases loaded stalled
// the play after "SWING", and a code no button writes skipped the hit
// decision, a hit on every draw. Those the buttons take load and play on.
TEST(ChosenPlay, IsRefusedWhereTheBasesWouldNotLetItsButtonChooseIt) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    t->g().Main().lbl_Command3.Click();
    ASSERT_TRUE(t->g().Main().lbl_Command1.enabled());
    saveGame(*t, tmp.path / "up.qlb");
    const SavedLines saved(readFile(tmp.path / "up.qlb"));
    const int mode = saved.c1 + 7;  // C8
    const auto runner = [&](int base) {
        const std::string& entry = saved.lines[saved.lineups + base];
        return entry.substr(0, entry.rfind('_'));
    };
    const struct {
        const char* play;
        const char* bases;  // first, second, third: "x" taken
        bool taken;
    } cases[] = {{"1", "xxx", false}, {"1", "xx-", false}, {"1", "--x", false}, {"1", "---", false},
                 {"777", "--x", false}, {"555", "xx-", false}, {"555", "---", false},
                 {"42", "---", false},  {"2", "x--", false},   {"-1", "--x", false}, {"556", "--x", false},
                 {"1", "x--", true},    {"1", "-x-", true},    {"777", "xx-", true},  {"555", "x-x", true},
                 {"0", "xxx", true},    {"1.0", "x--", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.play) + " " + c.bases);
        SavedLines changed = saved;
        changed.lines[mode] = c.play;
        for (int base = 0; base < 3; ++base) {
            const bool taken = c.bases[base] == 'x';
            changed.lines[42 + base] = taken ? "65280" : "4210752";
            changed.lines[41 - base] = taken ? runner(base) : ".";  // the runner list: first is its last item
        }
        writeFile(tmp.path / "play.qlb", changed.bytes());
        TestGame fresh(std::make_unique<SeededRng>(3));
        fresh.start();
        loadGame(fresh, tmp.path / "play.qlb");
        if (!c.taken) {
            ASSERT_EQ(fresh.platform.messages.size(), 1u);
            EXPECT_NE(fresh.platform.messages[0].text.find(
                          "play.qlb, line " + std::to_string(mode + 1) +
                          ": 0 (no play chosen) or a play that the bases of lines 43 to 45 allow"),
                      std::string::npos)
                << fresh.platform.messages[0].text;
            continue;
        }
        ASSERT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages[0].text;
        EXPECT_EQ(playOnThroughChangesOfSides(fresh, 1), "");
    }
}

// Two players of one name, one in the order and one on the bench, can both
// reach base: a name on two bases is refused only where the team at bat has
// one player of that name.
TEST_F(BadSavedGame, ANameOnTwoBasesLoadsWhereTheTeamAtBatHasTwoPlayersOfIt) {
    const fs::path program = tmp.path / "program";
    fs::create_directories(program);
    fs::copy(QLB_ASSETS_DIR "/ballparks", program / "ballparks");
    fs::copy(QLB_ASSETS_DIR "/teams", program / "teams");
    const bool visitorsAtBat = saved.lines[178] == "1";
    const std::string entry = saved.lines[saved.lineups + (visitorsAtBat ? 0 : 9)];
    const std::string runner = entry.substr(0, entry.rfind('_'));
    const fs::path team = program / "teams" / (saved.lines[visitorsAtBat ? 0 : 1] + ".csv");
    std::vector<std::string> lines = linesOf(readFile(team));
    std::vector<std::string> bench = fieldsOf(lines[9]);  // the first bench line, renamed on the bench too
    SavedLines twice = saved;
    std::replace(twice.lines.begin(), twice.lines.end(), bench[0] + "_" + bench[2], runner + "_" + bench[2]);
    bench[0] = runner;
    lines[9] = joined(bench, ",");
    writeFile(team, joined(lines, "\r\n") + "\r\n");

    for (int base = 0; base < 3; ++base) {
        twice.lines[42 + base] = base < 2 ? "65280" : "4210752";
        twice.lines[41 - base] = base < 2 ? runner : ".";
    }
    writeFile(tmp.path / "twice.qlb", twice.bytes());
    TestGame t;
    t.platform.folder = program;
    t.start();
    loadGame(t, tmp.path / "twice.qlb");
    EXPECT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
    EXPECT_EQ(t.g().Main().lb_BaseRunner.list(2), runner);
    EXPECT_EQ(t.g().Main().lb_BaseRunner.list(3), runner);
}
