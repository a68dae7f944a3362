#include <gtest/gtest.h>

#include <set>
#include <system_error>

#include <unistd.h>

#include "FileSizeLimit.h"
#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/Grid.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// A save that cannot be finished (here the disk takes no more than 1,024
// bytes of a file) leaves the game saved before byte for byte and nothing
// beside it; the error box tells it, the success box does not come and the
// back-to-back guard stays open.
TEST(SaveFailure, AFailedSaveOverAGameLeavesThatGameWhole) {
    TempFolder tmp;
    auto played = gameInProgress(7, 12);
    const fs::path file = tmp.path / "game.qlb";
    saveGame(*played, file);
    ASSERT_EQ(played->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
    EXPECT_EQ(namesIn(tmp.path), std::set<std::string>{"game.qlb"});
    const std::string before = readFile(file);
    ASSERT_GT(before.size(), 1024u);
    playOne(*played);

    const std::string said = withFileSizeLimit(1024, [&] {
        saveGame(*played, file);
        const auto& shown = played->platform.messages;
        std::string out = "guard " + played->g().Main().lbl_SaveGame.caption();
        for (std::size_t i = 1; i < shown.size(); ++i) out += "\n" + shown[i].title + ": " + shown[i].text;
        return out;
    });

    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(namesIn(tmp.path), std::set<std::string>{"game.qlb"});
    EXPECT_EQ(said.rfind("guard 0\nProgram Error: [ErrQLB001F-167] The following error has occurred: 75, "
                         "Path/File access error: " + file.string(), 0),
              0u)
        << said;
    EXPECT_EQ(said.find("Game has been saved"), std::string::npos) << said;
}

namespace {

struct LayoutSave : ::testing::Test {
    TempFolder tmp;
    TestGame t;
    Main& M = t.g().Main();

    void SetUp() override { t.start(); }
    void saveLayout(const fs::path& file) {
        t.platform.saveAnswers.push_back(file);
        M.mnu_SaveLayout.Click();
    }
};

}  // namespace

// The layout file is built whole beside the old one and only then put in
// its place: a failure part way through the picture leaves the old layout.
TEST_F(LayoutSave, AFailedSaveOverALayoutLeavesItWhole) {
    const fs::path file = tmp.path / "park.bpk";
    saveLayout(file);
    ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    const std::string before = readFile(file);
    M.lbl_CF.setLeft(M.lbl_CF.left() + 300);

    const std::string said = withFileSizeLimit(before.size() / 2, [&] {
        saveLayout(file);
        return t.platform.messages.back().text;
    });

    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(namesIn(tmp.path), std::set<std::string>{"park.bpk"});
    EXPECT_EQ(said.rfind("[ErrQLB001F-216] The following error has occurred: 75, Path/File access error: " +
                             file.string(),
                         0),
              0u)
        << said;
}

// A folder the file cannot be written into: the error says so and names
// the file; the picture is fine.
TEST_F(LayoutSave, AFolderThatCannotBeWrittenIsNoBadPicture) {
    std::vector<fs::path> folders = {tmp.path / "gone"};
    if (geteuid() != 0) {  // the super-user writes into any folder
        fs::create_directory(tmp.path / "locked");
        fs::permissions(tmp.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        folders.push_back(tmp.path / "locked");
    }
    for (const fs::path& folder : folders) {
        t.platform.messages.clear();
        saveLayout(folder / "park.bpk");
        ASSERT_EQ(t.platform.messages.size(), 1u) << folder;
        EXPECT_EQ(t.platform.messages[0].title, "Program Error");
        EXPECT_NE(t.platform.messages[0].text.find(" 75, Path/File access error: " + (folder / "park.bpk").string()),
                  std::string::npos)
            << t.platform.messages[0].text;
        EXPECT_FALSE(fs::exists(folder / "park.bpk"));
    }
    std::error_code none;
    fs::permissions(tmp.path / "locked", fs::perms::owner_all, fs::perm_options::replace, none);
}

// The scoreboard shows three digits, and the load takes no more: a game at
// 999 saves and loads again; once a count passes 999, "Save Game" says why
// it cannot save and writes nothing, rather than "Game has been saved" and
// a file the load refuses.
TEST(SaveBound, AGamePastWhatTheScoreboardShowsIsNotSaved) {
    TempFolder tmp;
    const fs::path file = tmp.path / "game.qlb";
    const std::string refusal =
        "The scoreboard shows runs, hits and errors up to 999. A game past 999 cannot be saved.";
    auto t = gameInProgress(7, 12);
    auto& M = t->g().Main();
    Label* const counts[] = {&M.lbl_VisitorScore, &M.lbl_VisHit, &M.lbl_VisitorErrors,
                             &M.lbl_HomeScore,    &M.lbl_HomeHit, &M.lbl_HomeErrors};
    // A count set as a run, hit or error sets it: with its line-score total.
    const auto setCount = [&](int which, const std::string& value) {
        counts[which]->setCaption(value);
        t->g().StatsForm().grd_BoxScore.setTextMatrix(1 + which / 3, 21 + which % 3, value);
    };
    for (int which = 0; which < 6; ++which) setCount(which, "999");
    saveGame(*t, file);
    ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{"Game has been saved"});
    {
        TestGame fresh;
        fresh.start();
        loadGame(fresh, file);
        EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages[0].text;
        EXPECT_EQ(fresh.g().Main().lbl_HomeHit.caption(), "999");
    }
    fs::remove(file);

    // Played on to 1000.
    const auto past = [&] {
        for (Label* count : counts)
            if (count->caption() != "999") return true;
        return false;
    };
    for (int plays = 0; !past() && plays < 100; ++plays) playOne(*t);
    ASSERT_TRUE(past());
    t->platform.messages.clear();
    saveGame(*t, file);
    ASSERT_EQ(t->platform.messages.size(), 1u);
    EXPECT_EQ(t->platform.messages[0].title, "Save Game");
    EXPECT_EQ(t->platform.messages[0].text, refusal);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(M.lbl_SaveGame.caption(), "0");

    // Each count alone.
    for (int which = 0; which < 6; ++which) {
        for (int other = 0; other < 6; ++other) setCount(other, "999");
        setCount(which, "1000");
        t->platform.messages.clear();
        saveGame(*t, file);
        ASSERT_EQ(t->platform.messageTexts(), std::vector<std::string>{refusal}) << counts[which]->name();
        EXPECT_FALSE(fs::exists(file));
    }
}
