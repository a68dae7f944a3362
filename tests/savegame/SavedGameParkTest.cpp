// The ballpark a saved game names is not the game: when its layout cannot
// be read the game loads all the same, the park stays as it is, and the
// user is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "SavegameFixture.h"
#include "core/DiscardGameForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/Grid.h"
#include "forms/TextFile.h"
#include "LoadedGame.h"
#include "LoadedPark.h"
#include "WholeState.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

struct SavedGamePark : ::testing::Test {
    TempFolder tmp;
    fs::path program = tmp.path / "program";
    SavedLines saved{savedGame()};

    std::string savedGame() {
        auto t = gameInProgress(11, 9);
        saveGame(*t, tmp.path / "game.qlb");
        return readFile(tmp.path / "game.qlb");
    }
    // A program folder of its own: the sample teams, the default ballpark,
    // a photograph and a layout that fails its check (59 marker lines).
    void SetUp() override {
        fs::create_directories(program / "ballparks");
        fs::copy(QLB_ASSETS_DIR "/teams", program / "teams");
        fs::copy(QLB_ASSETS_DIR "/ballparks", program / "ballparks");
        fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.jpg", program / "ballparks" / "MyPark.jpg");
        const std::string layout = readFile(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk");
        std::uint32_t p = 0;
        for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(layout[layout.size() - 4 + i]);
        std::string text = layout.substr(p, layout.size() - 4 - p);
        text.erase(text.rfind("\r\n", text.size() - 3) + 2);
        writeFile(program / "ballparks" / "short.bpk", layout.substr(0, p) + text + layout.substr(layout.size() - 4));
        writeFile(tmp.path / "away.bpk", layout);
    }
    // The saved game with its park named `park`, loaded into a fresh program.
    std::unique_ptr<TestGame> loadedWithPark(const std::string& park, const SavedLines& lines) {
        auto t = std::make_unique<TestGame>();
        t->platform.folder = program;
        t->start();
        SavedLines changed = lines;
        changed.lines[changed.ballpark] = park;
        writeFile(tmp.path / "park.qlb", changed.bytes());
        loadGame(*t, tmp.path / "park.qlb");
        return t;
    }
    // A layout of the user's own: the default park with a fielder and a
    // wall moved.
    void saveOwnLayout(const fs::path& file) { saveOwnLayout(file, program); }
    static void saveOwnLayout(const fs::path& file, const fs::path& programFolder) {
        TestGame maker;
        maker.platform.folder = programFolder;
        maker.start();
        maker.g().Main().lbl_CF.setLeft(maker.g().Main().lbl_CF.left() + 450);
        maker.g().Main().lbl_TopWall(3).setTop(maker.g().Main().lbl_TopWall(3).top() - 300);
        maker.platform.saveAnswers.push_back(file);
        maker.g().Main().mnu_SaveLayout.Click();
        ASSERT_EQ(maker.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    }
    // "Load ballpark layout" or "Load ballpark photo" with `file` chosen.
    static void choosePark(TestGame& t, const char* option, const fs::path& file) {
        t.platform.openAnswers.push_back(file);
        t.g().Main().cmb_SelectOption.setText(option);
        t.g().Main().cmd_GO.Click();
    }
    static void discardGame(TestGame& t) {
        t.platform.modalResponders.clear();
        t.platform.modalResponders.push_back([&t](Form&) { t.g().DiscardGameForm().lbl_Yes.Click(); });
        t.g().Main().cmb_SelectOption.setText("Discard Game");
        t.g().Main().cmd_GO.Click();
    }
    // The boxes the load showed: the message box's text, any other window
    // by its name.
    static std::vector<std::string> boxes(TestGame& t) {
        std::vector<std::string> out;
        for (const std::string& name : t.platform.modalsShown)
            out.push_back(name == "CustMsgBoxERR" ? t.g().CustMsgBoxERR().Label1.caption() : name);
        return out;
    }
    static std::vector<std::string> parkNotShown(const std::string& file) {
        return {"The ballpark of this game, " + file +
                ", is not a ballpark layout in the ballparks folder. The game goes on in the ballpark on the screen."};
    }
    // The game `saving` saved as `game`, loaded in a new run of the program,
    // comes back in `layoutFile` without a word: its name, its picture and
    // its markers.
    void loadsInTheLayout(TestGame& saving, const fs::path& game, const fs::path& layoutFile) {
        TestGame loaded;
        loaded.platform.folder = program;
        loaded.start();
        loadGame(loaded, game);
        EXPECT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messageTexts().at(0);
        EXPECT_TRUE(boxes(loaded).empty()) << boxes(loaded).at(0);
        const std::optional<LayoutFile> layout = readLayoutFile(layoutFile);
        ASSERT_TRUE(layout);
        EXPECT_EQ(parkLaidOutDifferences(wholeState(saving.g()), wholeState(loaded.g()), *layout), "");
    }
    // What a load leaves, but for the park: its picture and name, and the
    // batter label, which the layout puts back where the layout has it.
    static std::map<std::string, std::string> withoutPark(Game& g) {
        auto s = snapshot(g);
        for (const char* key : {"Main.Image1", "Main.lbl_Batter", "PlayerDataForm.lbl_BallparkPathPart2"}) s.erase(key);
        return s;
    }
};

}  // namespace

// A photograph, a layout that is not there, one chosen outside the
// ballparks folder, one that fails its check: the game loads as with its
// layout and the message box names the park not shown; the picture shown
// stays under its own name, the markers stand where the saved game has
// them.
TEST_F(SavedGamePark, ALayoutThatCannotBeReadLeavesTheParkAndTheGameLoads) {
    auto reference = loadedWithPark("DEFAULT.bpk", saved);
    ASSERT_TRUE(reference->platform.messages.empty());
    ASSERT_TRUE(boxes(*reference).empty());
    const std::pair<std::string, std::string> parks[] = {{"MyPark.jpg", "MyPark.jpg"},
                                                         {"missing.bpk", "missing.bpk"},
                                                         {(tmp.path / "away.bpk").string(), "away.bpk"},
                                                         {"short.bpk", "short.bpk"}};
    for (const auto& [park, file] : parks) {
        TestGame before;
        before.platform.folder = program;
        before.start();
        auto t = loadedWithPark(park, saved);
        EXPECT_TRUE(t->platform.messages.empty()) << park << ": " << t->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*t), parkNotShown(file));
        // Each program shows the start-up picture from a file of its own.
        EXPECT_TRUE(readFile(t->g().Main().Image1.picture()) == readFile(before.g().Main().Image1.picture())) << park;
        EXPECT_EQ(t->g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk") << park;
        EXPECT_EQ(withoutPark(t->g()), withoutPark(reference->g())) << park;
    }
}

// Without ticker lines (a game saved before its first play was told) the
// game loads as with them: the same box names the park not shown, and no
// error box says the game did not load.
TEST_F(SavedGamePark, WithoutTickerLinesTheLoadSaysSoAsWithThem) {
    SavedLines noTicker = saved;
    noTicker.lines.resize(noTicker.c1 + 106);
    noTicker.lines[noTicker.c1] = "0";
    for (const std::string park : {"missing.bpk", "MyPark.jpg", "short.bpk"}) {
        SCOPED_TRACE(park);
        auto t = loadedWithPark(park, noTicker);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*t), parkNotShown(park));
        EXPECT_EQ(t->g().Main().tb_GameInProgress.text(), "1");
        EXPECT_EQ(t->g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
        EXPECT_EQ(withoutPark(t->g()), withoutPark(loadedWithPark("DEFAULT.bpk", noTicker)->g()));
    }
}

// As a user gets there: a photograph chosen during a game, the game saved,
// then loaded in a new run of the program, or in the same run after
// "Discard Game": the game comes back and the box says the park did not.
// The name is the park's on the screen: the default park's in the new
// run, the photograph's where it is still on the screen.
TEST_F(SavedGamePark, AGameSavedAfterAPhotographLoadsAndSaysSo) {
    auto t = gameInProgress(11, 9);
    t->platform.folder = program;
    t->platform.openAnswers.push_back(program / "ballparks" / "MyPark.jpg");
    t->g().Main().cmb_SelectOption.setText("Load ballpark photo");
    t->g().Main().cmd_GO.Click();
    saveGame(*t, tmp.path / "photo.qlb");
    ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
    const std::string ticker = t->g().Main().lb_ResultsTicker.text();

    TestGame fresh;
    fresh.platform.folder = program;
    fresh.start();
    t->platform.modalResponders.push_back([&t](Form&) { t->g().DiscardGameForm().lbl_Yes.Click(); });
    t->g().Main().cmb_SelectOption.setText("Discard Game");
    t->g().Main().cmd_GO.Click();
    t->platform.modalsShown.clear();
    t->platform.messages.clear();
    for (TestGame* game : {&fresh, t.get()}) {
        loadGame(*game, tmp.path / "photo.qlb");
        EXPECT_TRUE(game->platform.messages.empty()) << game->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*game), parkNotShown("MyPark.jpg"));
        EXPECT_EQ(game->g().Main().tb_GameInProgress.text(), "1");
        EXPECT_EQ(game->g().PlayerDataForm().lbl_BallparkPathPart2.caption(),
                  game == &fresh ? "DEFAULT.bpk" : "MyPark.jpg");
        EXPECT_EQ(game->g().Main().lb_ResultsTicker.text(), ticker);
    }
}

// Team files and layouts kept elsewhere and linked into the program's
// folders are read through their links when a saved game names them, as
// when the user chose them: the game loads with its teams and its park.
TEST_F(SavedGamePark, LinkedTeamFilesAndLayoutsAreFollowed) {
    auto reference = loadedWithPark("DEFAULT.bpk", saved);
    const fs::path kept = tmp.path / "kept";
    fs::create_directories(kept);
    for (const char* team : {"Brindlemoor.csv", "Quillembury.csv"}) {
        fs::rename(program / "teams" / team, kept / team);
        fs::create_symlink(kept / team, program / "teams" / team);
    }
    fs::create_symlink(tmp.path / "away.bpk", program / "ballparks" / "linked.bpk");
    // The layout's full path, as "Load ballpark layout" writes it.
    auto t = loadedWithPark((program / "ballparks" / "linked.bpk").string(), saved);
    EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
    EXPECT_TRUE(boxes(*t).empty()) << boxes(*t).at(0);
    EXPECT_TRUE(readFile(t->g().Main().Image1.picture()) == readFile(reference->g().Main().Image1.picture()));
    EXPECT_EQ(withoutPark(t->g()), withoutPark(reference->g()));
}

// The park on the screen keeps its name through every new set-up and every
// reset before it: a layout of the user's own or a photograph, chosen
// first, then "New Game" straight away, after "Discard Game", after the
// "Missing data" reset or after a team refused at the hand-over. The game
// saved then names that park; loaded in a new run, a layout lays out the
// field the saving program showed, and a photograph is named in the box.
TEST_F(SavedGamePark, TheParkOnTheScreenIsTheParkAGameSavedLaterNames) {
    saveOwnLayout(program / "ballparks" / "Mine.bpk");
    std::string bad = readFile(program / "teams" / "Brindlemoor.csv");
    bad.replace(bad.find(",SS,"), 4, ",ss,");
    writeFile(program / "teams" / "Badext.csv", bad);

    const fs::path visitors = program / "teams" / "Brindlemoor.csv", home = program / "teams" / "Quillembury.csv";
    const auto setUp = [&](TestGame& t) {
        std::string fault;
        EXPECT_EQ(setUpGame(t, visitors, home, fault), SetUpOutcome::Set) << fault;
    };
    const auto closeBoxes = [](TestGame& t) {
        t.platform.modalUser = [&t](Form& f) {
            if (&f == static_cast<Form*>(&t.g().CustMsgBoxERR())) t.g().CustMsgBoxERR().Label2.Click();
            else f.hide();
        };
    };
    const std::pair<const char*, std::function<void(TestGame&)>> before[] = {
        {"nothing", [](TestGame&) {}},
        {"Discard Game",
         [&](TestGame& t) {
             setUp(t);
             playOne(t);
             discardGame(t);
         }},
        {"the \"Missing data\" reset",
         [&](TestGame& t) {
             setUp(t);
             t.platform.modalResponders.clear();
             t.g().Main().lbl_Command3.Click();
             t.g().Main().Text1(5).setText("");
             closeBoxes(t);
             t.g().Main().lbl_Command1.Click();
             t.platform.modalUser = nullptr;
             ASSERT_EQ(t.platform.messages.size(), 1u);
             EXPECT_EQ(t.platform.messages[0].title, "Missing data");
             t.platform.messages.clear();
             EXPECT_EQ(t.g().Main().tb_GameInProgress.text(), "0");
         }},
        {"a refused position extension",
         [&](TestGame& t) {
             std::string fault;
             closeBoxes(t);
             EXPECT_EQ(setUpGame(t, program / "teams" / "Badext.csv", home, fault), SetUpOutcome::RefusedAtHandOver)
                 << fault;
             t.platform.modalUser = nullptr;
         }},
    };
    const std::pair<const char*, fs::path> parks[] = {{"Load ballpark layout", program / "ballparks" / "Mine.bpk"},
                                                      {"Load ballpark photo", program / "ballparks" / "MyPark.jpg"}};
    for (const auto& [option, file] : parks)
        for (const auto& [what, doBefore] : before) {
            SCOPED_TRACE(file.filename().string() + ", then " + what);
            TestGame t(std::make_unique<SeededRng>(5));
            t.platform.folder = program;
            t.start();
            choosePark(t, option, file);
            const bool layout = file.extension() == ".bpk";
            const std::string name = layout ? file.string() : file.filename().string();
            ASSERT_EQ(t.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), name);
            WholeState shown = park(wholeState(t.g()));
            const std::string picture = readFile(t.g().Main().Image1.picture());
            shown.erase("Main.Image1@picture");

            doBefore(t);
            setUp(t);
            playOne(t);
            t.platform.messages.clear();
            saveGame(t, tmp.path / "later.qlb");
            ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
            EXPECT_EQ(t.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), name);
            EXPECT_EQ(readFile(t.g().Main().Image1.picture()), picture);
            EXPECT_EQ(SavedLines(readFile(tmp.path / "later.qlb")).lines.at(saved.ballpark), name);

            TestGame loaded;
            loaded.platform.folder = program;
            loaded.start();
            loadGame(loaded, tmp.path / "later.qlb");
            EXPECT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messageTexts().at(0);
            if (!layout) {
                EXPECT_EQ(boxes(loaded), parkNotShown(file.filename().string()));
                EXPECT_EQ(loaded.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
                continue;
            }
            EXPECT_EQ(loaded.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), name);
            EXPECT_TRUE(boxes(loaded).empty()) << boxes(loaded).at(0);
            EXPECT_EQ(readFile(loaded.g().Main().Image1.picture()), picture);
            WholeState field = park(wholeState(loaded.g()));
            field.erase("Main.Image1@picture");
            EXPECT_EQ(differences(shown, field), "");
        }
}

// A game whose park the load cannot lay out (a photograph, a layout removed
// since the save) goes on in the park on the screen, under that park's
// name: a game saved from there on, played on or begun anew after "Discard
// Game" and saved before its first play, names the park on the screen and
// loads in it in a new run without a word, its markers where that park's
// layout has them.
TEST_F(SavedGamePark, AfterALoadThatCannotLayOutItsParkLaterSavesNameTheParkOnTheScreen) {
    saveOwnLayout(program / "ballparks" / "Mine.bpk");
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Gone.bpk");
    const std::pair<const char*, std::string> unread[] = {{"Load ballpark photo", "MyPark.jpg"},
                                                          {"Load ballpark layout", "Gone.bpk"}};
    for (const auto& [option, file] : unread) {
        auto t = gameInProgress(11, 2);
        t->platform.folder = program;
        choosePark(*t, option, program / "ballparks" / file);
        playOne(*t);
        saveGame(*t, tmp.path / (file + ".qlb"));
        ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
    }
    fs::remove(program / "ballparks" / "Gone.bpk");

    const fs::path visitors = program / "teams" / "Brindlemoor.csv", home = program / "teams" / "Quillembury.csv";
    const std::pair<const char*, fs::path> screens[] = {{"his own layout", program / "ballparks" / "Mine.bpk"},
                                                        {"the default park", program / "ballparks" / "DEFAULT.bpk"}};
    for (const auto& [option, file] : unread)
        for (const auto& [screen, layoutFile] : screens)
            for (const bool discard : {false, true}) {
                SCOPED_TRACE(file + " loaded over " + screen + (discard ? ", a new game" : ", played on"));
                TestGame t(std::make_unique<SeededRng>(5));
                t.platform.folder = program;
                t.start();
                if (layoutFile.filename() != "DEFAULT.bpk") choosePark(t, "Load ballpark layout", layoutFile);
                const std::string name = t.g().PlayerDataForm().lbl_BallparkPathPart2.caption();
                const std::string picture = readFile(t.g().Main().Image1.picture());

                loadGame(t, tmp.path / (file + ".qlb"));
                EXPECT_TRUE(t.platform.messages.empty()) << t.platform.messageTexts().at(0);
                EXPECT_EQ(boxes(t), parkNotShown(file));
                EXPECT_EQ(t.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), name);
                EXPECT_EQ(readFile(t.g().Main().Image1.picture()), picture);
                if (discard) {
                    discardGame(t);
                    std::string fault;
                    ASSERT_EQ(setUpGame(t, visitors, home, fault), SetUpOutcome::Set) << fault;
                    t.g().Main().lbl_Command3.Click();
                } else {
                    playOne(t);
                }
                t.platform.modalsShown.clear();
                saveGame(t, tmp.path / "later.qlb");
                ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
                const std::vector<std::string> lines = SavedLines(readFile(tmp.path / "later.qlb")).lines;
                EXPECT_EQ(std::count(lines.begin(), lines.end(), name), 1);
                EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0;
                }));

                loadsInTheLayout(t, tmp.path / "later.qlb", layoutFile);
            }
}

// A photograph, a fielder and a wall moved over it, then "Save ballpark
// layout": the park on the screen is now that layout, as if it had been
// loaded. Saved before "New Game" or between two batters, the layout is
// the park a game saved later names; loaded in a new run, the game comes
// back in it, its picture and its markers, without a word.
TEST_F(SavedGamePark, ALayoutSavedIsTheParkAGameSavedLaterNames) {
    const fs::path visitors = program / "teams" / "Brindlemoor.csv", home = program / "teams" / "Quillembury.csv";
    const fs::path layoutFile = program / "ballparks" / "Photo.bpk";
    for (const bool betweenBatters : {false, true}) {
        SCOPED_TRACE(betweenBatters ? "saved between batters" : "saved before New Game");
        TestGame t(std::make_unique<SeededRng>(5));
        t.platform.folder = program;
        t.start();
        auto& M = t.g().Main();
        choosePark(t, "Load ballpark photo", program / "ballparks" / "MyPark.jpg");
        M.lbl_CF.setLeft(M.lbl_CF.left() + 450);
        M.lbl_TopWall(3).setTop(M.lbl_TopWall(3).top() - 300);
        const auto saveLayout = [&] {
            t.platform.saveAnswers.push_back(layoutFile);
            M.mnu_SaveLayout.Click();
            ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
            t.platform.messages.clear();
            EXPECT_EQ(t.g().PlayerDataForm().lbl_BallparkPathPart2.caption(), layoutFile.string());
        };
        if (!betweenBatters) saveLayout();
        std::string fault;
        ASSERT_EQ(setUpGame(t, visitors, home, fault), SetUpOutcome::Set) << fault;
        playOne(t);
        if (betweenBatters) {
            saveLayout();
            playOne(t);
        }
        saveGame(t, tmp.path / "later.qlb");
        ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
        const std::vector<std::string> lines = SavedLines(readFile(tmp.path / "later.qlb")).lines;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), layoutFile.string()), 1);

        loadsInTheLayout(t, tmp.path / "later.qlb", layoutFile);
    }
}

// Where the layout a game was played in lies decides whether the game comes
// back in it. One kept in another folder is never read, even under a name
// the ballparks folder holds (its DEFAULT.bpk, or another layout), whatever
// that folder is called: the game loads with one box, goes on in the park
// on the screen under that park's name, and keeps the fielders and walls it
// was saved with. This program's own layout, however its path is spelt,
// and a name that is no file here but points into a ballparks folder
// (another installation's, this program's folder since moved) are laid out
// from this program's folder without a word, whatever the file name holds.
TEST_F(SavedGamePark, ALayoutKeptElsewhereNeverComesBackAsTheFoldersLayoutOfItsName) {
    saveOwnLayout(program / "ballparks" / "Mine.bpk");
    const fs::path documents = tmp.path / "Documents", elsewhere = tmp.path / "elsewhere";
    for (const fs::path& folder :
         {documents / "BallParks", documents / "ballparks", documents / "games" / "ballparks", elsewhere})
        fs::create_directories(folder);
    fs::create_directory_symlink(program, tmp.path / "link");
    fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk", elsewhere / "Mine.bpk");
    // A layout whose name holds a backslash, and one of the name after it.
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "x\\back.bpk");
    fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk", program / "ballparks" / "back.bpk");
    // The folder's layout of a name read in Windows-1252 letters, and
    // another park of that name in a folder of the user's own.
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Pr\xE9 du Moulin.bpk");
    fs::create_directories(tmp.path / "\xC3\x89quipe" / "ballparks");
    fs::create_directories(tmp.path / "Jeux d'\xE9t\xE9" / "ballparks");
    fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk",
                  tmp.path / "Jeux d'\xE9t\xE9" / "ballparks" / "Pr\xC3\xA9 du Moulin.bpk");

    // Fielders and walls moved otherwise than in any layout of the folder,
    // then saved as a layout.
    const auto savedAs = [](const fs::path& file) {
        return [file](TestGame& t) {
            Main& M = t.g().Main();
            M.lbl_LF.setTop(M.lbl_LF.top() + 200);
            M.lbl_BottomWall(2).setLeft(M.lbl_BottomWall(2).left() - 150);
            t.platform.saveAnswers.push_back(file);
            M.mnu_SaveLayout.Click();
            ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
            t.platform.messages.clear();
        };
    };
    const auto chosen = [](const fs::path& file) {
        return [file](TestGame& t) { choosePark(t, "Load ballpark layout", file); };
    };
    // The folder's Mine.bpk, under the name another installation wrote.
    const auto writtenAs = [&](const std::string& name) {
        return [this, name](TestGame& t) {
            choosePark(t, "Load ballpark layout", program / "ballparks" / "Mine.bpk");
            t.g().PlayerDataForm().lbl_BallparkPathPart2.setCaption(name);
        };
    };
    const fs::path mine = program / "ballparks" / "Mine.bpk";
    const struct {
        const char* what;
        std::function<void(TestGame&)> park;
        fs::path laidOutFrom;  // empty: not laid out, the box names `shown`
        std::string shown;
    } cases[] = {
        {"saved in another folder as DEFAULT.bpk", savedAs(documents / "DEFAULT.bpk"), {}, "DEFAULT.bpk"},
        {"saved in another folder as a layout of the folder", savedAs(documents / "Mine.bpk"), {}, "Mine.bpk"},
        {"loaded from another folder as a layout of the folder", chosen(elsewhere / "Mine.bpk"), {}, "Mine.bpk"},
        {"kept outside another installation's ballparks folder", writtenAs("C:\\Users\\me\\Documents\\Mine.bpk"), {},
         "Mine.bpk"},
        {"saved in a folder of his own called BallParks as DEFAULT.bpk",
         savedAs(documents / "BallParks" / "DEFAULT.bpk"), {}, "DEFAULT.bpk"},
        {"saved in a folder of his own called ballparks as a layout of the folder",
         savedAs(documents / "ballparks" / "Mine.bpk"), {}, "Mine.bpk"},
        {"saved in a nested folder called ballparks", savedAs(documents / "games" / "ballparks" / "DEFAULT.bpk"), {},
         "DEFAULT.bpk"},
        {"saved in another folder under a name with a backslash", savedAs(documents / "ballparks\\Mine.bpk"), {},
         "ballparks\\Mine.bpk"},
        {"saved in an accented folder of his own called ballparks under a Windows-1252 name of the folder",
         savedAs(tmp.path / "\xC3\x89quipe" / "ballparks" / "Pr\xE9 du Moulin.bpk"), {}, "Pr\xC3\xA9 du Moulin.bpk"},
        {"chosen in a Windows-1252 folder of his own called ballparks under a UTF-8 name of the folder",
         chosen(tmp.path / "Jeux d'\xE9t\xE9" / "ballparks" / "Pr\xC3\xA9 du Moulin.bpk"), {},
         "Pr\xC3\xA9 du Moulin.bpk"},
        {"a bare name", writtenAs("Mine.bpk"), mine, ""},
        {"this program's ballparks folder", chosen(mine), mine, ""},
        {"another installation's ballparks folder", writtenAs("C:\\Games\\Quillembury\\BallParks\\Mine.bpk"), mine,
         ""},
        {"a ballparks folder elsewhere here", writtenAs("/other/ballparks/Mine.bpk"), mine, ""},
        {"another installation's ballparks folder in /opt", writtenAs("/opt/other/ballparks/Mine.bpk"), mine, ""},
        {"this program's folder moved since", writtenAs((tmp.path / "moved" / "ballparks" / "Mine.bpk").string()), mine,
         ""},
        {"this program's folder through a link", writtenAs((tmp.path / "link" / "ballparks" / "Mine.bpk").string()),
         mine, ""},
        {"this program's folder spelt otherwise",
         writtenAs((program / "teams" / ".." / "ballparks" / "." / "Mine.bpk").string()), mine, ""},
        {"a name with a backslash in this program's folder", chosen(program / "ballparks" / "x\\back.bpk"),
         program / "ballparks" / "x\\back.bpk", ""},
    };
    const fs::path visitors = program / "teams" / "Brindlemoor.csv", home = program / "teams" / "Quillembury.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t(std::make_unique<SeededRng>(5));
        t.platform.folder = program;
        t.start();
        c.park(t);
        std::string fault;
        ASSERT_EQ(setUpGame(t, visitors, home, fault), SetUpOutcome::Set) << fault;
        playOne(t);
        saveGame(t, tmp.path / "later.qlb");
        ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});

        TestGame loaded;
        loaded.platform.folder = program;
        loaded.start();
        const std::string nameBefore = loaded.g().PlayerDataForm().lbl_BallparkPathPart2.caption();
        const std::string pictureBefore = loaded.g().Main().Image1.picture();
        loadGame(loaded, tmp.path / "later.qlb");
        EXPECT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messageTexts().at(0);
        if (c.laidOutFrom.empty()) {
            EXPECT_EQ(boxes(loaded), parkNotShown(c.shown));
            EXPECT_EQ(parkKeptDifferences(wholeState(t.g()), wholeState(loaded.g()), nameBefore, pictureBefore), "");
        } else {
            EXPECT_TRUE(boxes(loaded).empty()) << boxes(loaded).at(0);
            const std::optional<LayoutFile> layout = readLayoutFile(c.laidOutFrom);
            ASSERT_TRUE(layout);
            EXPECT_EQ(parkLaidOutDifferences(wholeState(t.g()), wholeState(loaded.g()), *layout), "");
        }
    }
}

// A layout whose file name is in Windows-1252 letters, as an old archive
// unpacks it, is the one a saved game names in either letters: by a bare
// name or as another installation wrote it. Two layouts whose names read
// alike are not guessed between, however the path to them is spelt: the
// box names both, and the game goes on in the park on the screen, as for
// any park the load cannot lay out.
TEST_F(SavedGamePark, ALayoutNamedInWindows1252LettersIsFoundByEitherLetters) {
    saveOwnLayout(program / "ballparks" / "Mine.bpk");
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Fenw\xE4y.bpk");
    const auto reference = loadedWithPark("Mine.bpk", saved);
    const WholeState mine = park(wholeState(reference->g()));
    // Each program shows the picture from a file of its own.
    const auto nameOrPicture = [](const std::string& key) {
        return key == "PlayerDataForm.lbl_BallparkPathPart2" || key == "Main.Image1@picture";
    };
    for (const std::string name : {"Fenw\xC3\xA4y.bpk", "Fenw\xE4y.bpk",
                                   "C:\\Games\\Quillembury\\BallParks\\Fenw\xE4y.bpk",
                                   "/opt/other/ballparks/Fenw\xC3\xA4y.bpk"}) {
        SCOPED_TRACE(name);
        auto t = loadedWithPark(name, saved);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        EXPECT_TRUE(boxes(*t).empty()) << boxes(*t).at(0);
        EXPECT_EQ(differences(mine, park(wholeState(t->g())), nameOrPicture), "");
        EXPECT_TRUE(readFile(t->g().Main().Image1.picture()) == readFile(reference->g().Main().Image1.picture()));
    }

    // By a bare name or by this program's full path, in either letters.
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Odd\x81.bpk");
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Odd\x8D.bpk");
    const std::string odd = "Odd\xEF\xBF\xBD.bpk";
    for (const std::string& name : {std::string("Odd\x81.bpk"), (program / "ballparks" / "Odd\x81.bpk").string(),
                                   (program / "ballparks" / odd).string(),
                                   (program / "teams" / ".." / "ballparks" / "." / odd).string()}) {
        SCOPED_TRACE(name);
        auto t = loadedWithPark(name, saved);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*t), std::vector<std::string>{"The ballpark of this game, " + odd + ", is not laid out: 53, "
                                                      "Two files read alike: \"" +
                                                      (program / "ballparks" / "Odd\\x81.bpk").string() + "\" and \"" +
                                                      (program / "ballparks" / "Odd\\x8D.bpk").string() +
                                                      "\" both read as \"" + odd + "\"; rename one of them. The game "
                                                      "goes on in the ballpark on the screen."});
        EXPECT_EQ(t->g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
    }

    // Two that read alike, one of them of that very name: named both too.
    fs::copy_file(program / "ballparks" / "Mine.bpk", program / "ballparks" / "Caf\xE9.bpk");
    fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk", program / "ballparks" / "Caf\xC3\xA9.bpk");
    const std::string cafe = "Caf\xC3\xA9.bpk";
    for (const std::string& name : {cafe, std::string("Caf\xE9.bpk"), (program / "ballparks" / cafe).string(),
                                   (program / "teams" / ".." / "ballparks" / "." / cafe).string()}) {
        SCOPED_TRACE(name);
        auto t = loadedWithPark(name, saved);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*t), std::vector<std::string>{"The ballpark of this game, " + cafe + ", is not laid out: 53, "
                                                      "Two files read alike: \"" +
                                                      (program / "ballparks" / cafe).string() + "\" and \"" +
                                                      (program / "ballparks" / "Caf\\xE9.bpk").string() +
                                                      "\" both read as \"" + cafe + "\"; rename one of them. The game "
                                                      "goes on in the ballpark on the screen."});
        EXPECT_EQ(t->g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
    }
}

// A link of the user's own to this program's layout (symbolic or hard),
// named in other bytes than the layout (Windows-1252 against UTF-8, either
// way) but in the same letters, is this program's layout: the game played
// in the park loaded through it comes back in it in a new run, as through
// a link named in the same bytes. A copy of his own under that name is a
// layout kept elsewhere, as it always was.
TEST_F(SavedGamePark, ALinkToThisProgramsLayoutIsItInWhateverBytesItIsNamed) {
    const std::string utf8 = "Pr\xC3\xA9 du Parc.bpk", cp1252 = "Pr\xE9 du Parc.bpk";
    enum class Kind { Symbolic, Hard, Copy };
    const struct {
        const char* what;
        Kind kind;
        std::string his, ours;  // the name of his file, and of this program's layout
    } cases[] = {
        {"a symbolic link in Windows-1252 to a layout in UTF-8", Kind::Symbolic, cp1252, utf8},
        {"a hard link in Windows-1252 to a layout in UTF-8", Kind::Hard, cp1252, utf8},
        {"a symbolic link in UTF-8 to a layout in Windows-1252", Kind::Symbolic, utf8, cp1252},
        {"a hard link in UTF-8 to a layout in Windows-1252", Kind::Hard, utf8, cp1252},
        {"a symbolic link in the layout's bytes", Kind::Symbolic, utf8, utf8},
        {"a hard link in the layout's bytes", Kind::Hard, cp1252, cp1252},
        {"a copy in Windows-1252 of a layout in UTF-8", Kind::Copy, cp1252, utf8},
        {"a copy in UTF-8 of a layout in Windows-1252", Kind::Copy, utf8, cp1252},
    };
    const fs::path own = tmp.path / "mine";
    fs::create_directories(own);
    const fs::path visitors = program / "teams" / "Brindlemoor.csv", home = program / "teams" / "Quillembury.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path ours = program / "ballparks" / c.ours, his = own / c.his;
        saveOwnLayout(ours);
        if (c.kind == Kind::Symbolic) fs::create_symlink(ours, his);
        else if (c.kind == Kind::Hard) fs::create_hard_link(ours, his);
        else fs::copy_file(ours, his);

        TestGame t(std::make_unique<SeededRng>(5));
        t.platform.folder = program;
        t.start();
        choosePark(t, "Load ballpark layout", his);
        std::string fault;
        ASSERT_EQ(setUpGame(t, visitors, home, fault), SetUpOutcome::Set) << fault;
        playOne(t);
        saveGame(t, tmp.path / "later.qlb");
        ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
        if (c.kind != Kind::Copy) {
            loadsInTheLayout(t, tmp.path / "later.qlb", ours);
        } else {
            TestGame loaded;
            loaded.platform.folder = program;
            loaded.start();
            loadGame(loaded, tmp.path / "later.qlb");
            EXPECT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messageTexts().at(0);
            EXPECT_EQ(boxes(loaded), parkNotShown(utf8));
        }
        fs::remove(his);
        fs::remove(ours);
    }
}

// A ballpark line edited by hand that names no file (empty, ending in a
// separator, holding a NUL or only a dot) is named whole in the box, its
// control characters shown, or said to be empty; the game loads all the
// same.
TEST_F(SavedGamePark, AParkLineThatNamesNoFileIsNamedWholeInTheBox) {
    const std::pair<std::string, std::string> lines[] = {
        {"", "The ballpark of this game is not named: its line in the file is empty."},
        {"C:\\Games\\ballparks\\", "The ballpark of this game, C:\\Games\\ballparks\\, is not a ballpark layout in the "
                                  "ballparks folder."},
        {(program / "ballparks").string() + "/", "The ballpark of this game, " + (program / "ballparks").string() +
                                                     "/, is not a ballpark layout in the ballparks folder."},
        {std::string("Mine\0.bpk", 9), "The ballpark of this game, Mine\\x00.bpk, is not a ballpark layout in the "
                                        "ballparks folder."},
        {"..", "The ballpark of this game, .., is not a ballpark layout in the ballparks folder."},
        {"Tab\tbed.bpk", "The ballpark of this game, Tab\\x09bed.bpk, is not a ballpark layout in the ballparks "
                         "folder."},
    };
    for (const auto& [line, box] : lines) {
        SCOPED_TRACE(box);
        auto t = loadedWithPark(line, saved);
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        EXPECT_EQ(boxes(*t), std::vector<std::string>{box + " The game goes on in the ballpark on the screen."});
        EXPECT_EQ(t->g().Main().tb_GameInProgress.text(), "1");
    }
}

// The park's name is one line of the saved game, in which a line break of
// its own (CR LF) is written as an LF alone. A layout or a photograph whose
// name that line cannot give back (an LF alone, LF CR, a CR before CR LF),
// however it came to be the park (loaded, or a layout saved under it), is
// refused by Save Game, naming the park with its control characters shown:
// nothing is written, the game saved before at that name stays byte for
// byte and no other file is left beside it. Every name the line gives back
// saves, and the game loads in its layout, or names its photograph.
TEST_F(SavedGamePark, AParkNameThatALineCannotGiveBackIsNotSaved) {
    const struct {
        const char* what;
        std::string name;
        bool readsBack;
    } names[] = {
        {"LF", "New\nPark", false},
        {"LF first", "\nPark", false},
        {"LF CR", "New\n\rPark", false},
        {"CR before CR LF", "New\r\r\nPark", false},
        {"CR", "New\rPark", true},
        {"CR LF", "New\r\nPark", true},
        {"a tab, a vertical tab and a form feed", "New\t\v\fPark", true},
        {"other control characters", "New\x01\x1A\x1B\x7FPark", true},
    };
    saveOwnLayout(program / "ballparks" / "Mine.bpk");
    const fs::path saves = tmp.path / "saves", game = saves / "game.qlb";
    fs::create_directories(saves);
    auto t = gameInProgress(11, 9);
    t->platform.folder = program;
    saveGame(*t, game);
    ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
    auto& P = t->g().PlayerDataForm();
    for (const auto& [what, name, readsBack] : names) {
        const fs::path layoutFile = program / "ballparks" / (name + ".bpk"),
                       photoFile = program / "ballparks" / (name + ".jpg"),
                       savedLayout = program / "ballparks" / (name + " saved.bpk");
        fs::copy_file(program / "ballparks" / "Mine.bpk", layoutFile);
        fs::copy_file(program / "ballparks" / "MyPark.jpg", photoFile);
        const std::pair<const char*, std::function<void()>> roads[] = {
            {"a layout loaded", [&] { choosePark(*t, "Load ballpark layout", layoutFile); }},
            {"a photograph loaded", [&] { choosePark(*t, "Load ballpark photo", photoFile); }},
            {"a layout saved", [&] {
                 t->platform.saveAnswers.push_back(savedLayout);
                 t->g().Main().mnu_SaveLayout.Click();
                 ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
             }}};
        for (const auto& [road, choose] : roads) {
            SCOPED_TRACE(std::string(what) + ", " + road);
            playOne(*t);
            t->platform.messages.clear();
            choose();
            const std::string park = P.lbl_BallparkPathPart2.caption();
            ASSERT_NE(park.find("Park"), std::string::npos) << park;
            t->platform.messages.clear();
            const std::string before = readFile(game);
            saveGame(*t, game);
            if (!readsBack) {
                t->platform.saveAnswers.clear();
                ASSERT_EQ(t->platform.messages.size(), 1u);
                EXPECT_EQ(t->platform.messages[0].title, "Save Game");
                EXPECT_EQ(t->platform.messages[0].text,
                          "The ballpark's name, " + controlsShown(park) +
                              ", holds a line break that a saved game cannot give back: the game would load "
                              "without its park, and it is not saved. Save the ballpark layout under a name "
                              "without it, then save the game.");
                EXPECT_TRUE(readFile(game) == before);
                EXPECT_EQ(std::distance(fs::directory_iterator(saves), fs::directory_iterator()), 1);
                EXPECT_EQ(t->g().Main().lbl_SaveGame.caption(), "0");
                continue;
            }
            ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
            if (std::string(road) == "a photograph loaded") {
                TestGame loaded;
                loaded.platform.folder = program;
                loaded.start();
                loadGame(loaded, game);
                EXPECT_TRUE(loaded.platform.messages.empty()) << loaded.platform.messageTexts().at(0);
                EXPECT_EQ(boxes(loaded), parkNotShown(controlsShown(name + ".jpg")));
            } else {
                loadsInTheLayout(*t, game, std::string(road) == "a layout saved" ? savedLayout : layoutFile);
            }
        }
    }
}

namespace {

// Latin-1 letters of UTF-8 text as Windows-1252 bytes, one byte each, as
// another installation writes them.
std::string inWindows1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size())
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        else
            out += utf8[i];
    }
    return out;
}

}  // namespace

// Every game the program saves loads again in its teams and its layout,
// whatever bytes their files' names are in: UTF-8 as this system writes
// them, Windows-1252 as an old archive unpacks them, or both in one game,
// in a program folder named either way. The loaded game is the game saved,
// its park laid out from the same layout under the same name; saved and
// loaded again, it still is. A game an earlier version saved loads so too:
// all in UTF-8, all in Windows-1252 (another installation's, also where a
// player's name in it happens to be valid UTF-8: an accented capital
// before a no-break space, with the park's line the only other line of
// accented letters), or in UTF-8 with the layout's name in the bytes the
// dialog gave.
TEST_F(SavedGamePark, AGameSavedWithNamesInAnyLettersLoadsInItsTeamsAndLayout) {
    struct Case {
        const char *what, *folder, *team, *layout;
        const char* player = nullptr;  // the first player's name instead of his own
    };
    const Case cases[] = {
        {"UTF-8 names", "utf8", "Se\xC3\xB1ores", "Caf\xC3\xA9.bpk"},
        {"Windows-1252 names", "cp1252", "Caf\xE9 Ni\xF1os", "Caf\xE9.bpk"},
        {"a UTF-8 team in a Windows-1252 layout", "mixed", "Se\xC3\xB1ores", "Caf\xE9.bpk"},
        {"a Windows-1252 team in a UTF-8 layout", "mixed2", "Caf\xE9 Ni\xF1os", "Caf\xC3\xA9.bpk"},
        {"a program folder named in Windows-1252", "Jeux d'\xE9t\xE9", "Se\xC3\xB1ores", "Caf\xE9.bpk"},
        {"a UTF-8 layout in a program folder named in Windows-1252", "Hiver \xE0 Qu\xE9" "bec", "Caf\xE9 Ni\xF1os",
         "Caf\xC3\xA9.bpk"},
        {"a Windows-1252 layout in a program folder named in UTF-8", "\xC3\x89t\xC3\xA9", "Se\xC3\xB1ores",
         "Pr\xE9 du Moulin.bpk"},
        {"a player named with a no-break space", "nbsp", "Se\xC3\xB1ores", "Caf\xC3\xA9.bpk",
         "JOS\xC3\x89\xC2\xA0" "CRUZ"},
        // All in Windows-1252, only the park's line is not valid UTF-8: the
        // player's lines name him only as the file read whole does.
        {"a player named with a no-break space in plain teams", "nbsp2", "Brindlemoor", "Caf\xE9.bpk",
         "JOS\xC3\x89\xC2\xA0" "CRUZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = tmp.path / c.folder;
        fs::create_directories(folder / "gamedata");
        fs::copy(program / "teams", folder / "teams");
        fs::copy(program / "ballparks", folder / "ballparks");
        std::string team = readFile(folder / "teams" / "Brindlemoor.csv");
        for (std::size_t at = team.find("Brindlemoor"); at != std::string::npos;
             at = team.find("Brindlemoor", at + std::strlen(c.team)))
            team.replace(at, 11, c.team);
        if (c.player)
            for (std::size_t at; (at = team.find("Milo Quickstep")) != std::string::npos;) team.replace(at, 14, c.player);
        writeFile(folder / "teams" / (std::string(c.team) + ".csv"), team);
        const fs::path layoutFile = folder / "ballparks" / c.layout;
        saveOwnLayout(layoutFile, folder);
        const std::optional<LayoutFile> layout = readLayoutFile(layoutFile);
        ASSERT_TRUE(layout);
        const std::string teamAsRead = utf8OrWindows1252(c.team);

        // In a fresh program of the folder: the game saved, in its team
        // and its layout, without a word. The loaded program is kept.
        const auto loadsAsSaved = [&](TestGame& saving, const fs::path& game) {
            auto loaded = std::make_unique<TestGame>(std::make_unique<SeededRng>(6));
            loaded->platform.folder = folder;
            loaded->start();
            loadGame(*loaded, game);
            EXPECT_TRUE(loaded->platform.messages.empty()) << loaded->platform.messageTexts().at(0);
            EXPECT_TRUE(boxes(*loaded).empty()) << boxes(*loaded).at(0);
            EXPECT_EQ(loaded->g().PlayerDataForm().MSFlexGrid1.textMatrix(1, 2), teamAsRead);
            EXPECT_EQ(loadedGameDifferences(wholeState(saving.g()), wholeState(loaded->g())), "");
            EXPECT_EQ(parkLaidOutDifferences(wholeState(saving.g()), wholeState(loaded->g()), *layout), "");
            return loaded;
        };

        TestGame t(std::make_unique<SeededRng>(5));
        t.platform.folder = folder;
        t.start();
        choosePark(t, "Load ballpark layout", layoutFile);
        std::string fault;
        ASSERT_EQ(setUpGame(t, folder / "teams" / (std::string(c.team) + ".csv"), folder / "teams" / "Quillembury.csv",
                            fault),
                  SetUpOutcome::Set)
            << fault;
        playOne(t);
        t.platform.messages.clear();
        saveGame(t, folder / "gamedata" / "first.qlb");
        ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
        auto loaded = loadsAsSaved(t, folder / "gamedata" / "first.qlb");

        playOne(*loaded);
        loaded->platform.messages.clear();
        saveGame(*loaded, folder / "gamedata" / "again.qlb");
        ASSERT_EQ(loaded->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
        loadsAsSaved(*loaded, folder / "gamedata" / "again.qlb");

        const std::string first = readFile(folder / "gamedata" / "first.qlb");
        // The game names its park by the letters of the layout's path.
        SavedLines earlier(first);
        const auto park = std::find(earlier.lines.begin(), earlier.lines.end(), pathInLetters(layoutFile));
        ASSERT_NE(park, earlier.lines.end());
        *park = layoutFile.string();
        const std::pair<const char*, std::string> earlierSaves[] = {
            {"all in UTF-8", first},
            {"all in Windows-1252", inWindows1252(first)},
            {"its layout's bytes", earlier.bytes()}};
        for (const auto& [kind, bytes] : earlierSaves) {
            SCOPED_TRACE(std::string("an earlier version's save, ") + kind);
            writeFile(folder / "gamedata" / "earlier.qlb", bytes);
            loadsAsSaved(t, folder / "gamedata" / "earlier.qlb");
        }
    }
}

// A folder whose name reads like another's beside it (one unpacked from an
// old archive in Windows-1252, the other in UTF-8) is not guessed between,
// wherever the way to the park passes it: at any depth, before or after a
// ".." or a ".", on the way to a layout of the user's own or to this
// program's own folder. The box names both folders by their bytes, and the
// game goes on in the park on the screen; nothing falls back to the
// ballparks folder's layout of the same name. Without the twin the same
// park line loads as it always did, and so it does when the twin is a link
// to that very folder: one folder, whichever name leads there.
TEST_F(SavedGamePark, AFolderThatReadsLikeAnotherIsNamedBothWhereverTheWayPassesIt) {
    const std::string ete8 = "\xC3\x89t\xC3\xA9", ete1 = "\xC9t\xE9";                  // Été
    const std::string equipe8 = "\xC3\x89quipe", equipe1 = "\xC9quipe";                // Équipe
    const std::string dossier8 = "Dossier \xC3\xA9", dossier1 = "Dossier \xE9";        // Dossier é
    const std::string pre = "Pr\xC3\xA9 du Moulin.bpk", cafe = "Caf\xC3\xA9.bpk";
    const std::string letters = pathInLetters(tmp.path);
    const std::string goesOn = "; rename one of them. The game goes on in the ballpark on the screen.";

    // This program's folder holds a park of the name of the user's own.
    saveOwnLayout(program / "ballparks" / pre);
    // The user's own layout, three folders deep, the middle one accented.
    const fs::path own = tmp.path / "Documents" / equipe8 / dossier8 / "ballparks";
    fs::create_directories(own);
    fs::copy_file(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk", own / pre);
    // Programs in accented folders, one named in UTF-8, one in Windows-1252,
    // each with a layout of its own.
    const fs::path utf8Program = tmp.path / "utf8" / ete8 / "prog", cp1252Program = tmp.path / "cp1252" / ete1 / "prog";
    for (const fs::path& p : {utf8Program, cp1252Program}) {
        fs::create_directories(p);
        fs::copy(program / "teams", p / "teams");
        fs::copy(program / "ballparks", p / "ballparks");
        saveOwnLayout(p / "ballparks" / cafe, p);
    }

    const struct Case {
        const char* what;
        fs::path programFolder;
        fs::path twin;              // made before the load, removed after it; empty: none
        std::string park;           // the park line
        std::string named;          // the box names these two folders; empty: no twin met
        std::string readAs;         // ... which both read as this
        bool laidOut;               // without a box, in the program's own layout of the name
        fs::path twinLeadsTo = {};  // the twin is a link to this; empty: a folder of its own
    } cases[] = {
        {"the user's layout, no twin", program, {}, (own / pre).string(), {}, {}, false},
        {"the user's layout, a twin of its first accented folder", program, tmp.path / "Documents" / equipe1,
         (own / pre).string(), letters + "/Documents/" + equipe8 + "\" and \"" + letters + "/Documents/\\xC9quipe",
         equipe8, false},
        {"the user's layout, a twin of a deeper folder", program, tmp.path / "Documents" / equipe8 / dossier1,
         (own / pre).string(),
         letters + "/Documents/" + equipe8 + "/" + dossier8 + "\" and \"" + letters + "/Documents/" + equipe8 +
             "/Dossier \\xE9",
         dossier8, false},
        {"the user's layout by '..' and '.', a twin of the folder '..' leaves", program,
         tmp.path / "Documents" / equipe8 / dossier1,
         letters + "/Documents/" + equipe8 + "/" + dossier8 + "/../" + dossier8 + "/./ballparks/" + pre,
         letters + "/Documents/" + equipe8 + "/" + dossier8 + "\" and \"" + letters + "/Documents/" + equipe8 +
             "/Dossier \\xE9",
         dossier8, false},
        {"this program's layout in UTF-8 letters, no twin", utf8Program, {},
         (utf8Program / "teams" / ".." / "ballparks" / "." / cafe).string(), {}, {}, true},
        {"this program's layout by '..' and '.', another installation's twin", utf8Program, tmp.path / "utf8" / ete1,
         (utf8Program / "teams" / ".." / "ballparks" / "." / cafe).string(),
         letters + "/utf8/" + ete8 + "\" and \"" + letters + "/utf8/\\xC9t\\xE9", ete8, false},
        {"a program named in Windows-1252, its layout in letters, no twin", cp1252Program, {},
         letters + "/cp1252/" + ete8 + "/prog/ballparks/" + cafe, {}, {}, true},
        {"a program named in Windows-1252, its layout in letters, another installation's twin", cp1252Program,
         tmp.path / "cp1252" / ete8, letters + "/cp1252/" + ete8 + "/prog/./ballparks/" + cafe,
         letters + "/cp1252/" + ete8 + "\" and \"" + letters + "/cp1252/\\xC9t\\xE9", ete8, false},
        {"the user's layout, its first accented folder linked under its Windows-1252 name", program,
         tmp.path / "Documents" / equipe1, (own / pre).string(), {}, {}, false, equipe8},
        {"this program's layout by '..' and '.', its folder linked under its Windows-1252 name", utf8Program,
         tmp.path / "utf8" / ete1, (utf8Program / "teams" / ".." / "ballparks" / "." / cafe).string(), {}, {}, true,
         ete8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.twinLeadsTo.empty()) fs::create_directory_symlink(c.twinLeadsTo, c.twin);
        else if (!c.twin.empty()) fs::create_directories(c.twin / "ballparks");
        // The program's own layout, as a game played in it lays the field out.
        TestGame reference;
        reference.platform.folder = c.programFolder;
        reference.start();
        const fs::path layout = fs::path(c.park).filename() == cafe ? c.programFolder / "ballparks" / cafe : own / pre;
        choosePark(reference, "Load ballpark layout", layout);

        auto t = std::make_unique<TestGame>();
        t->platform.folder = c.programFolder;
        t->start();
        SavedLines changed = saved;
        changed.lines[changed.ballpark] = c.park;
        writeFile(tmp.path / "park.qlb", changed.bytes());
        loadGame(*t, tmp.path / "park.qlb");
        EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
        const std::string file = fs::path(c.park).filename().string();
        if (c.laidOut) {
            EXPECT_TRUE(boxes(*t).empty()) << boxes(*t).at(0);
            EXPECT_EQ(t->g().Main().lbl_CF.left(), reference.g().Main().lbl_CF.left());
        } else if (c.named.empty()) {
            EXPECT_EQ(boxes(*t), parkNotShown(file));
        } else {
            EXPECT_EQ(boxes(*t), std::vector<std::string>{"The ballpark of this game, " + file +
                                                          ", is not laid out: 53, Two folders read alike: \"" +
                                                          c.named + "\" both read as \"" + c.readAs + "\"" + goesOn});
            EXPECT_EQ(t->g().PlayerDataForm().lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
        }
        if (!c.twin.empty()) fs::remove_all(c.twin);
    }
}
