// A real saved game with one line changed at a time: every load either
// changes nothing and says which line is wrong, or loads the whole file
// into a game that plays on. Never half a game, never a game that stops at
// its next play.
#include <gtest/gtest.h>

#include "SavegameFixture.h"
#include "core/Main.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr int kShards = 8;
const char* const kValues[] = {"abc", "", "-1", "3", "70000", "2.5"};

bool programError(const TestGame& t) {
    for (const auto& m : t.platform.messages)
        if (m.title == "Program Error" || m.text.find("[ErrQLB") != std::string::npos) return true;
    return false;
}

// Two plate appearances, or as far as the loaded game lets the user go.
void playOn(TestGame& t) {
    auto& M = t.g().Main();
    for (int i = 0; i < 2 && !M.lbl_GameOver.visible(); ++i) {
        t.platform.modalResponders.clear();
        for (int k = 0; k < 4; ++k) t.platform.modalResponders.push_back([](Form& f) { f.hide(); });
        if (M.lbl_Command3.enabled()) M.lbl_Command3.Click();
        if (M.lbl_Command1.enabled()) M.lbl_Command1.Click();
        t.clock().runUntil(
            [&] {
                return !M.Timer1.enabled() && !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() &&
                       !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled();
            },
            30'000);
    }
}

struct MutatedSave : ::testing::TestWithParam<int> {
    static void SetUpTestSuite() {
        saved = new std::string([] {
            TempFolder tmp;
            auto t = gameInProgress(11, 9);
            saveGame(*t, tmp.path / "game.qlb");
            return readFile(tmp.path / "game.qlb");
        }());
    }
    static void TearDownTestSuite() {
        delete saved;
        saved = nullptr;
    }
    static std::string* saved;
};
std::string* MutatedSave::saved = nullptr;

}  // namespace

TEST_P(MutatedSave, ChangesNothingOrLoadsWhole) {
    TempFolder tmp;
    const SavedLines file(*saved);
    ASSERT_GT(file.c1, 0);
    std::map<std::string, std::string> untouched;
    {
        TestGame fresh;
        fresh.start();
        untouched = snapshot(fresh.g());
    }
    // Every line before the ticker text, which takes any text.
    const int fixedLines = file.c1 + 105;
    int refused = 0, loaded = 0;
    for (int line = GetParam(); line < fixedLines; line += kShards)
        for (const char* value : kValues) {
            if (file.lines[line] == value) continue;
            SavedLines changed = file;
            changed.lines[line] = value;
            writeFile(tmp.path / "changed.qlb", changed.bytes());
            const std::string what = "line " + std::to_string(line + 1) + " '" + file.lines[line] + "' as '" + value + "'";

            TestGame t(std::make_unique<SeededRng>(line));
            t.start();
            loadGame(t, tmp.path / "changed.qlb");
            if (!t.platform.messages.empty()) {
                // Refused: the message names the file and the line, and
                // nothing changed.
                const std::string& text = t.platform.messages[0].text;
                EXPECT_NE(text.find("changed.qlb, line "), std::string::npos) << what << ": " << text;
                EXPECT_TRUE(snapshot(t.g()) == untouched) << what << ": refused after a change: " << text;
                ++refused;
                continue;
            }
            ++loaded;
            EXPECT_EQ(t.g().Main().tb_TOTAL_OUTS.text(), changed.lines[103]) << what;
            playOn(t);
            EXPECT_FALSE(programError(t)) << what << ": loaded, then " << t.platform.messages[0].text;
        }
    std::cout << refused << " refused, " << loaded << " loaded\n";
}

INSTANTIATE_TEST_SUITE_P(Lines, MutatedSave, ::testing::Range(0, kShards));
