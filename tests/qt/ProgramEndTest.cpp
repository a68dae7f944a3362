// The real program, ended by the system rather than by the user: what it
// made in the temporary folder goes with it, and what a killed run left
// goes at the next start, never what a running program holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ScratchFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// A folder of the test's own: `tmp` is the programs' temporary folder, the
// screen they start on is described beside it, and Qt's runtime folder,
// which Qt would otherwise make in the temporary folder, is there too.
struct ProgramEnd : ::testing::Test {
    fs::path folder = qlb::scratchFolder() / ("qlb-program-end-" + std::to_string(std::random_device{}()));
    fs::path tmp = folder / "tmp";
    fs::path runtime = folder / "runtime";
    std::vector<pid_t> running;

    void SetUp() override {
        fs::create_directories(tmp);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        // A screen as wide as the game asks for, so no box waits at start-up.
        std::ofstream(folder / "screen.json")
            << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
            << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    void TearDown() override {
        for (pid_t pid : running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(folder);
    }

    // The pictures programs made in the temporary folder, wherever in it.
    std::set<fs::path> pictures() const {
        std::set<fs::path> found;
        std::error_code ec;
        for (fs::recursive_directory_iterator at(tmp, ec), end; !ec && at != end; at.increment(ec))
            if (at->path().filename().string().starts_with("qlb-ballpark-")) found.insert(at->path());
        return found;
    }
    std::vector<fs::path> leftInTmp() const {
        return {fs::directory_iterator(tmp), fs::directory_iterator()};
    }

    // Starts the program and waits until it shows the start-up park: its
    // picture is the BMP new in the temporary folder (the copy of the
    // start-up photograph it was converted from is gone by then).
    std::pair<pid_t, fs::path> start() {
        const std::set<fs::path> before = pictures();
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("TMPDIR=") && !std::string_view(*e).starts_with("QT_QPA_PLATFORM=") &&
                !std::string_view(*e).starts_with("XDG_RUNTIME_DIR="))
                env.emplace_back(*e);
        env.push_back("TMPDIR=" + tmp.string());
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + (folder / "screen.json").string());
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        char program[] = QLB_PROGRAM;
        char* argv[] = {program, nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int failed = ::posix_spawn(&pid, program, &quiet, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        if (failed) {
            ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(failed);
            return {0, {}};
        }
        running.push_back(pid);
        for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
            for (const fs::path& p : pictures())
                if (!before.count(p) && p.extension() == ".bmp") return {pid, p};
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "the program showed no park";
        return {pid, {}};
    }

    // Waits for the program to end: its exit status, or 128 and the signal
    // that ended it.
    int ended(pid_t pid) {
        for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "the program did not end";
        return -1;
    }
};

}  // namespace

// Logout (SIGTERM), a closed terminal (SIGHUP), Ctrl+C (SIGINT) and SIGQUIT
// end the program as Exit does: it exits normally and leaves nothing.
TEST_F(ProgramEnd, ASignalToEndEndsItAsExitDoesLeavingNothing) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        const auto [pid, picture] = start();
        ASSERT_FALSE(picture.empty());
        ::kill(pid, signal);
        EXPECT_EQ(ended(pid), 0);
        EXPECT_EQ(leftInTmp(), std::vector<fs::path>{});
    }
}

// A killed program leaves its picture; the next start removes it, but not
// the picture of a program still running, started before or after it.
TEST_F(ProgramEnd, WhatAKilledRunLeftGoesAtTheNextStartNeverARunningOnes) {
    const auto [first, firstPicture] = start();
    const auto [killed, killedPicture] = start();
    ASSERT_FALSE(firstPicture.empty());
    ASSERT_FALSE(killedPicture.empty());
    ::kill(killed, SIGKILL);
    EXPECT_EQ(ended(killed), 128 + SIGKILL);
    EXPECT_TRUE(fs::exists(killedPicture));

    const auto [next, nextPicture] = start();
    ASSERT_FALSE(nextPicture.empty());
    EXPECT_EQ(pictures(), (std::set<fs::path>{firstPicture, nextPicture}));

    for (pid_t pid : {first, next}) {
        ::kill(pid, SIGTERM);
        EXPECT_EQ(ended(pid), 0);
    }
    EXPECT_EQ(leftInTmp(), std::vector<fs::path>{});
}

// The next start removes neither a running program's folder, whatever
// became of the files beside its picture (a cleaner of the temporary
// folder, a user tidying up), nor the user's own folders named as run
// folders are, nor makes anything in them; the programs end leaving his
// folders as they were.
TEST_F(ProgramEnd, NoStartRemovesARunningProgramsFolderOrTheUsersOwn) {
    std::map<fs::path, std::string> his = {{tmp / "qlb-run-notes" / "season.txt", "Opening day: April 3"},
                                           {tmp / "qlb-run-a1B2c3" / "box.txt", "4-3 in ten"},
                                           {tmp / "qlb-run-build" / "lock", ""}};
    for (const auto& [file, text] : his) {
        fs::create_directory(file.parent_path());
        std::ofstream(file) << text;
    }
    auto hisAsTheyWere = [&] {
        std::map<fs::path, std::string> there;
        std::error_code ec;
        for (const auto& [file, text] : his)
            for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
                std::ostringstream read;
                read << std::ifstream(entry.path()).rdbuf();
                there[entry.path()] = read.str();
            }
        return there == his;
    };

    const auto [first, firstPicture] = start();
    ASSERT_FALSE(firstPicture.empty());
    for (const auto& entry : fs::directory_iterator(firstPicture.parent_path()))
        if (entry.path() != firstPicture) fs::remove(entry.path());
    const auto [next, nextPicture] = start();
    ASSERT_FALSE(nextPicture.empty());
    EXPECT_EQ(pictures(), (std::set<fs::path>{firstPicture, nextPicture}));
    EXPECT_TRUE(hisAsTheyWere());

    for (pid_t pid : {first, next}) {
        ::kill(pid, SIGTERM);
        EXPECT_EQ(ended(pid), 0);
    }
    const std::vector<fs::path> left = leftInTmp();
    EXPECT_EQ(std::set<fs::path>(left.begin(), left.end()),
              (std::set<fs::path>{tmp / "qlb-run-notes", tmp / "qlb-run-a1B2c3", tmp / "qlb-run-build"}));
    EXPECT_TRUE(hisAsTheyWere());
}
