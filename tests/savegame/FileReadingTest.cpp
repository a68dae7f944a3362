// Saved games and layouts as files: their lines, byte-order marks, and
// files far larger than any real one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "SavegameFixture.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "savegame/GameFile.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Lines end with CR LF; a last line may lack it; a lone CR or LF is text.
TEST(GameFileLines, AreCutAtCrLf) {
    const std::vector<LinesCase> cases = {
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"last line without its end", "a\r\nb", {"a", "b"}},
        {"last line with its end", "a\r\nb\r\n", {"a", "b"}},
        {"empty lines", "\r\n\r\nc\r\n", {"", "", "c"}},
        {"lone CR and LF are text", "a\rb\nc", {"a\rb\nc"}},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFTeam\r\n", {"Team"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFile in(c.bytes);
        EXPECT_TRUE(in.has(static_cast<long long>(c.lines.size())));
        EXPECT_FALSE(in.has(static_cast<long long>(c.lines.size()) + 1));
        for (const auto& line : c.lines) EXPECT_EQ(in.next(), line);
        EXPECT_FALSE(in.has(1));
        EXPECT_THROW(in.next(), RuntimeError);
    }
}

struct FileReading : ::testing::Test {
    TempFolder tmp;
    TestGame fresh;
    void SetUp() override { fresh.start(); }
    std::string errorText() const {
        return fresh.platform.messages.size() == 1 ? fresh.platform.messages[0].text : "";
    }
};

// A saved game that an editor gave a byte-order mark loads as it was saved.
TEST_F(FileReading, ASavedGameWithAByteOrderMarkLoadsAsSaved) {
    auto t = gameInProgress(5, 6);
    saveGame(*t, tmp.path / "game.qlb");
    writeFile(tmp.path / "marked.qlb", "\xEF\xBB\xBF" + readFile(tmp.path / "game.qlb"));
    TestGame plain;
    plain.start();
    loadGame(plain, tmp.path / "game.qlb");
    loadGame(fresh, tmp.path / "marked.qlb");
    EXPECT_EQ(fresh.platform.messages.size(), 0u);
    // Each load extracts the layout's picture into a file of its own.
    auto marked = snapshot(fresh.g()), unmarked = snapshot(plain.g());
    marked.erase("Main.Image1");
    unmarked.erase("Main.Image1");
    EXPECT_EQ(marked, unmarked);
}

// Far larger than any saved game: refused unread, with the file's name and
// size in the load's error box, and nothing changed.
TEST_F(FileReading, AnOversizeSavedGameIsRefusedAndNothingChanges) {
    const fs::path big = tmp.path / "big.qlb";
    writeFile(big, readFile(fresh.platform.folder / "teams" / "Quillembury.csv"));
    fs::resize_file(big, 100'000'000);
    const auto before = snapshot(fresh.g());
    loadGame(fresh, big);
    EXPECT_EQ(snapshot(fresh.g()), before);
    const std::string text = errorText();
    EXPECT_EQ(text.rfind("[ErrQLB001F-169]", 0), 0u) << text;
    EXPECT_NE(text.find("7, File too large: \"" + big.string() + "\" is 100000000 bytes"), std::string::npos)
        << text;
}

TEST_F(FileReading, AnOversizeLayoutIsRefusedAndThePictureAndMarkersStay) {
    Main& M = fresh.g().Main();
    const fs::path big = tmp.path / "big.bpk";
    writeFile(big, readFile(fresh.platform.folder / "ballparks" / "DEFAULT.bpk"));
    fs::resize_file(big, 1'000'000'000);
    const std::string picture = M.Image1.picture();
    const float wall = M.lbl_TopWall(0).top(), pole = M.lbl_Rpole.left();
    fresh.platform.openAnswers.push_back(big);
    M.cmb_SelectOption.setText("Load ballpark layout");
    M.cmd_GO.Click();
    EXPECT_EQ(M.Image1.picture(), picture);
    EXPECT_EQ(M.lbl_TopWall(0).top(), wall);
    EXPECT_EQ(M.lbl_Rpole.left(), pole);
    const std::string text = errorText();
    EXPECT_EQ(text.rfind("[ErrQLB001F-214]", 0), 0u) << text;
    EXPECT_NE(text.find("7, File too large: \"" + big.string() + "\" is 1000000000 bytes"), std::string::npos)
        << text;
}

// What is no saved game, chosen in the Load Game dialog: refused naming the
// file and saying what it is, at once, and nothing changes.
TEST_F(FileReading, WhatIsNoSavedGameIsRefusedSayingWhatItIs) {
    auto t = gameInProgress(5, 6);
    t->g().Main().lbl_Result_2.setCaption("Runner moves down to 2nd base.\r\n");  // written as LF alone
    saveGame(*t, tmp.path / "game.qlb");
    const std::string saved = readFile(tmp.path / "game.qlb");
    fs::create_directories(tmp.path / "folder.qlb");
    ASSERT_EQ(::mkfifo((tmp.path / "pipe.qlb").c_str(), 0600), 0);
    fs::create_symlink(tmp.path / "gone.qlb", tmp.path / "link.qlb");
    std::string utf16;
    for (char c : saved) utf16 += std::string{c, '\0'};
    writeFile(tmp.path / "wide.qlb", utf16);
    // Cut short behind the value that holds its own line break.
    writeFile(tmp.path / "cut.qlb", saved.substr(0, saved.size() * 9 / 10));
    const struct {
        const char* file;
        std::string says;
    } cases[] = {
        {"folder.qlb", "75, Path/File access error: \"" + (tmp.path / "folder.qlb").string() + "\" is a folder, not a file"},
        {"pipe.qlb", "75, Path/File access error: \"" + (tmp.path / "pipe.qlb").string() + "\" is a named pipe, not a file"},
        {"missing.qlb", "53, File not found: \"" + (tmp.path / "missing.qlb").string() + "\""},
        {"link.qlb", "53, File not found: \"" + (tmp.path / "link.qlb").string() + "\" is a link to"},
        {"wide.qlb", "321, Invalid file format (wide.qlb: UTF-16 text without a byte-order mark"},
        {"cut.qlb", "62, Input past end of file (cut.qlb, line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TestGame fresh;
        fresh.start();
        const auto before = snapshot(fresh.g());
        withoutWaiting(tmp.path / c.file, [&] { loadGame(fresh, tmp.path / c.file); });
        ASSERT_EQ(fresh.platform.messages.size(), 1u);
        const std::string& text = fresh.platform.messages[0].text;
        EXPECT_EQ(text.rfind("[ErrQLB001F-169] The following error has occurred: " + c.says, 0), 0u) << text;
        EXPECT_EQ(text.find("alone"), std::string::npos) << text;
        EXPECT_EQ(snapshot(fresh.g()), before);
    }
}

// A named pipe or a folder chosen as a ballpark layout, a ballpark photo or
// a team file is refused at once, naming it, in the error box of the reader.
TEST_F(FileReading, APipeOrAFolderIsRefusedByEveryReader) {
    fs::create_directories(tmp.path / "folder");
    ASSERT_EQ(::mkfifo((tmp.path / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "folder"}) {
        const fs::path file = tmp.path / name;
        const std::string kind = std::string(name) == "pipe" ? "a named pipe" : "a folder";
        SCOPED_TRACE(name);
        TestGame t;
        t.start();
        Main& M = t.g().Main();
        const auto before = snapshot(t.g());
        t.platform.openAnswers.push_back(file);
        M.cmb_SelectOption.setText("Load ballpark layout");
        withoutWaiting(file, [&] { M.cmd_GO.Click(); });
        t.platform.openAnswers.push_back(file);
        M.cmb_SelectOption.setText("Load ballpark photo");
        withoutWaiting(file, [&] { M.cmd_GO.Click(); });
        t.platform.openAnswers.push_back(file);
        t.platform.modalResponders.push_back([&](Form&) {
            withoutWaiting(file, [&] { t.g().LoadTeamsForm().lbl_LoadVisitor.Click(); });
            t.g().LoadTeamsForm().Label1.Click();
        });
        M.mnu_LoadTeams.Click();
        const auto said = t.platform.messageTexts();
        ASSERT_EQ(said.size(), 3u);
        const std::string refusal = "75, Path/File access error: \"" + file.string() + "\" is " + kind + ", not a file";
        EXPECT_EQ(said[0].rfind("[ErrQLB001F-214] The following error has occurred: " + refusal, 0), 0u) << said[0];
        EXPECT_EQ(said[1].rfind("[ErrQLB001F-017] The following error has occurred: " + refusal, 0), 0u) << said[1];
        EXPECT_EQ(said[2].rfind("[ErrQLB003F-005] The following error has occurred: " + refusal, 0), 0u) << said[2];
        auto after = snapshot(t.g());
        after["Main.cmb_SelectOption"] = before.at("Main.cmb_SelectOption");
        EXPECT_EQ(after, before);
    }
}

}  // namespace
