/*
 * Tests writeFileAtomically and writeNewFile inside a Folder. Folder is a scratch directory under
 * the system temp path, named with the process id, and removed with all its contents when the test
 * ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "forms/AtomicFile.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path = fs::temp_directory_path() / ("qlb-atomic-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

}  // namespace

TEST(AtomicFile, ReplacesAFileWholeAndLeavesNothingBeside) {
    Folder f;
    const fs::path target = f.path / "game.qlb";
    writeFileAtomically(target, "yesterday's game");
    writeFileAtomically(target, "today's game");
    EXPECT_EQ(readBytes(target), "today's game");
    // One entry only: the file itself, with nothing beside it from the replaced write.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AFolderThatIsNotThereIsAFileThatCannotBeWritten) {
    Folder f;
    try {
        writeFileAtomically(f.path / "missing" / "game.qlb", "x");
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        // A missing parent folder gives a RuntimeError with number 75, and its description names
        // the file.
        EXPECT_EQ(e.number, 75);
        EXPECT_NE(e.description.find("game.qlb"), std::string::npos);
    }
}

TEST(AtomicFile, ANewFileIsPrivateAndNeverTheSameTwice) {
    Folder f;
    const fs::path a = writeNewFile(f.path, "qlb-ballpark-", ".bmp", "BM picture");
    // Two calls with the same folder, prefix, suffix and bytes still give two different paths.
    const fs::path b = writeNewFile(f.path, "qlb-ballpark-", ".bmp", "BM picture");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), f.path);
    EXPECT_EQ(a.extension(), ".bmp");
    EXPECT_EQ(readBytes(a), "BM picture");
    struct stat st{};
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    // Permission bits 0600: read and write for the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
