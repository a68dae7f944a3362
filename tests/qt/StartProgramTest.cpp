// A program the game starts (the system information tool) is started by
// its path's bytes, in a folder named in any letters, and a program that
// cannot be started is told as such.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "forms/TextFile.h"
#include "qt/QtPlatform.h"

namespace fs = std::filesystem;
using namespace qlb;

namespace {

bool appears(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

TEST(StartProgram, IsStartedByItsPathsBytesAndToldWhenItCannotBe) {
    viewtest::App app;
    qt::QtPlatform platform;
    const fs::path root = scratchFolder() / ("qlb-start-" + std::to_string(::getpid()));
    for (const std::string folder : {"Outils", "Outils \xC3\xA9t\xC3\xA9", "Outils \xE9t\xE9"}) {
        SCOPED_TRACE(utf8OrWindows1252(folder) + (isValidUtf8(folder) ? "" : " in Windows-1252"));
        const fs::path tools = root / folder;
        fs::create_directories(tools);
        // The tool leaves a file beside itself when it runs.
        const fs::path tool = tools / "MSINFO32.EXE";
        std::ofstream(tool) << "#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran\"\n";
        fs::permissions(tool, fs::perms::owner_all);
        EXPECT_TRUE(platform.startProgram(tool));
        EXPECT_TRUE(appears(tools / "ran"));

        const fs::path notExecutable = tools / "notes.txt";
        std::ofstream(notExecutable) << "not a program\n";
        EXPECT_FALSE(platform.startProgram(notExecutable));
        EXPECT_FALSE(platform.startProgram(tools / "missing.exe"));
    }
    fs::remove_all(root);
}

}  // namespace
