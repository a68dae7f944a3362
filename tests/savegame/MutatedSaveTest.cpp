// A real saved game with one line changed at a time, to each value of a
// table: every load either changes nothing and says which file and line are
// wrong, or loads the whole file into a game that plays on through a change
// of sides without a box, then saves and loads again. Never half a game,
// never a game that stops or hangs at its next play, never a game whose own
// save cannot be read.
//
// CTest runs every line with every value, in shards, on a save taken
// between batters, and with the extreme values (those no number holds, as
// read or as shown, and the edges beside them) on a save taken with the
// batter up; the long form (QLB_MUTATED_FILES_LONG=1) every value
// on both, each game played on to its end.
#include <gtest/gtest.h>

#include "MutatedFiles.h"
#include "SavegameFixture.h"
#include "core/Main.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr int kShards = 16;

struct Saves {
    std::string betweenBatters, batterUp;
};

Saves* saves = nullptr;

std::string savedGame(bool batterUp) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    if (batterUp) t->g().Main().lbl_Command3.Click();
    saveGame(*t, tmp.path / "game.qlb");
    return readFile(tmp.path / "game.qlb");
}

struct MutatedSave : ::testing::TestWithParam<int> {
    static void SetUpTestSuite() { saves = new Saves{savedGame(false), savedGame(true)}; }
    static void TearDownTestSuite() {
        delete saves;
        saves = nullptr;
    }

    void sweep(const std::string& saved, const std::vector<std::string>& values, Sweep& run) {
        ProgramFolder program;
        TempFolder tmp;
        const SavedLines file(saved);
        ASSERT_GT(file.c1, 0);
        std::map<std::string, std::string> untouched;
        {
            TestGame fresh;
            fresh.platform.folder = program.path;
            fresh.start();
            untouched = snapshot(fresh.g());
        }
        for (std::size_t line = static_cast<std::size_t>(GetParam()); line < file.lines.size(); line += kShards)
            for (const std::string& value : values) {
                if (file.lines[line] == value) continue;
                SavedLines changed = file;
                changed.lines[line] = value;
                writeFile(tmp.path / "changed.qlb", changed.bytes());
                const std::string what =
                    "line " + std::to_string(line + 1) + " '" + shown(file.lines[line]) + "' as '" + shown(value) + "'";

                TestGame t(std::make_unique<SeededRng>(line));
                t.platform.folder = program.path;
                t.start();
                loadGame(t, tmp.path / "changed.qlb");
                if (!t.platform.messages.empty()) {
                    run.checkRefusal(t, what, "changed.qlb, line ", untouched);
                    continue;
                }
                run.checkPlaysOn(t, what, tmp.path, 1);
            }
    }
};

}  // namespace

TEST_P(MutatedSave, ChangesNothingOrPlaysOn) {
    Sweep run;
    sweep(saves->betweenBatters, mutatedValues(), run);
    sweep(saves->batterUp, longSweep() ? mutatedValues() : extremeValues(), run);
    run.report();
}

INSTANTIATE_TEST_SUITE_P(Lines, MutatedSave, ::testing::Range(0, kShards));
