#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SavegameFixture.h"
#include "ScratchFolder.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

std::optional<std::string> tmpdir() {
    const char* set = std::getenv("TMPDIR");
    return set ? std::optional<std::string>(set) : std::nullopt;
}

// TMPDIR as it was, whatever the test did to it.
struct TmpdirKept {
    std::optional<std::string> before = tmpdir();
    ~TmpdirKept() { before ? ::setenv("TMPDIR", before->c_str(), 1) : ::unsetenv("TMPDIR"); }
};

}  // namespace

// Scratch files go where TMPDIR says when it is set, the game's own
// temporary files with them; unset, into memory where the system has a
// folder for it. Either way the environment is as found afterwards: the
// tests of a program share it.
TEST(ScratchFolder, IsWhereTmpdirSaysAndTheEnvironmentIsAsFoundAfterwards) {
    TmpdirKept kept;
    ::unsetenv("TMPDIR");
    const fs::path unset = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    TempFolder mine;
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "TMPDIR set" : "TMPDIR unset");
        set ? ::setenv("TMPDIR", mine.path.c_str(), 1) : ::unsetenv("TMPDIR");
        const auto before = tmpdir();
        const fs::path scratch = set ? mine.path : unset;
        EXPECT_EQ(scratchFolder(), scratch);
        {
            TempFolder tmp;
            ProgramFolder program;
            EXPECT_EQ(tmp.path.parent_path(), scratch);
            EXPECT_EQ(program.tmp.path.parent_path(), scratch);
            EXPECT_EQ(fs::temp_directory_path(), scratch);
        }
        EXPECT_EQ(tmpdir(), before);
        {
            TmpdirAs elsewhere(mine.path / "elsewhere");
            EXPECT_EQ(tmpdir(), (mine.path / "elsewhere").string());
        }
        EXPECT_EQ(tmpdir(), before);
    }
}
