// Saved games and layouts as files: their lines, byte-order marks, and
// files far larger than any real one.
#include <gtest/gtest.h>

#include "SavegameFixture.h"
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

}  // namespace
