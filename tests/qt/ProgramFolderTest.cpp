// The real program started from a folder named in Windows-1252 bytes, as
// an old archive unpacks it, while the folder it is started from holds
// another installation: it reads its own files, never the other's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// An installation: the program, its ballparks and teams.
void install(const fs::path& folder, bool withProgram) {
    fs::create_directories(folder);
    fs::copy(QLB_ASSETS_DIR "/ballparks", folder / "ballparks");
    fs::copy(QLB_ASSETS_DIR "/teams", folder / "teams");
    if (withProgram) fs::copy_file(QLB_PROGRAM, folder / "quillembury");
}

// The program of `folder` started with `cwd` as its working folder.
pid_t start(const fs::path& folder, const fs::path& cwd, const fs::path& tmp) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0) ::_exit(127);
        // A screen as wide as the game needs: a narrower one has start-up
        // wait on a warning first.
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (tmp / "screen.json").string()).c_str(), 1);
        ::setenv("TMPDIR", tmp.c_str(), 1);
        const std::string program = (folder / "quillembury").string();
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

void end(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace

TEST(ProgramFolder, TheProgramReadsItsOwnFolderWhateverItIsNamedIn) {
    const fs::path root = qlb::scratchFolder() / ("qlb-program-folder-" + std::to_string(std::random_device{}()));
    const fs::path own = root / "Jeux d'\xE9t\xE9" / "quillembury", other = root / "other", tmp = root / "tmp";
    install(own, true);
    install(other, false);
    fs::create_directories(tmp);
    std::ofstream(tmp / "screen.json") << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";

    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    const int ownBallparks = ::inotify_add_watch(watch, (own / "ballparks").c_str(), IN_OPEN);
    const int otherBallparks = ::inotify_add_watch(watch, (other / "ballparks").c_str(), IN_OPEN);
    const int otherFolder = ::inotify_add_watch(watch, other.c_str(), IN_OPEN);

    const pid_t pid = start(own, other, tmp);
    bool ownRead = false, otherRead = false;
    // Start-up reads the start-up picture; a moment more shows what else
    // it reads.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<std::chrono::steady_clock::time_point> settled;
    while (std::chrono::steady_clock::now() < (settled ? *settled : until)) {
        pollfd p{watch, POLLIN, 0};
        ::poll(&p, 1, 50);
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char* at = events; at < events + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                if (e->wd == ownBallparks) ownRead = true;
                if (e->wd == otherBallparks || e->wd == otherFolder) otherRead = true;
                at += sizeof(inotify_event) + e->len;
            }
        if (ownRead && !settled) settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    }
    end(pid);
    ::close(watch);
    EXPECT_TRUE(ownRead);
    EXPECT_FALSE(otherRead);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
