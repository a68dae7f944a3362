// The real program started from another folder than its own: it reads its
// own files, whatever letters or bytes its folder is named in, and opens
// nothing of the folder it was started from, neither another
// installation's files nor the plugins and qt.conf Qt would take from a
// program's folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "RealProgram.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;
using qlb::realprogram::install;

namespace {

// The folders a Qt program's folder may hold plugins in, each with a
// library that is no plugin, and Qt's configuration files naming `folder`
// as the place of Qt's plugins.
void holdQtPlugins(const fs::path& folder) {
    for (const char* kind : {"platforms", "imageformats", "styles", "platformthemes", "iconengines", "generic",
                             "platforminputcontexts", "xcbglintegrations", "egldeviceintegrations", "printsupport",
                             "tls", "networkinformation"}) {
        fs::create_directories(folder / kind);
        std::ofstream(folder / kind / "libqfake.so") << "not a library";
    }
    for (const char* conf : {"qt.conf", "qt6.conf"})
        std::ofstream(folder / conf) << "[Paths]\nPrefix=" << folder.string() << "\nPlugins=" << folder.string() << "\n";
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
        ::unsetenv("QT_PLUGIN_PATH");
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 2);
        const std::string program = (folder / "quillembury").string();
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}


// What a run opened: whether it read its own ballparks, and what it opened
// in the watched folders, named from the folder it was started from
// ("platforms/.": the folder itself).
struct Opened {
    bool own = false;
    std::set<std::string> watched;
};

// Runs the program of `own` from `cwd` until it has read its ballparks (the
// start-up picture), and a moment more to show what else it reads, or
// until it has ended.
Opened run(const fs::path& own, const fs::path& cwd, const fs::path& tmp, const std::vector<fs::path>& watched) {
    Opened opened;
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0) {
        ADD_FAILURE() << "no inotify";
        return opened;
    }
    const int ownBallparks = ::inotify_add_watch(watch, (own / "ballparks").c_str(), IN_OPEN);
    std::map<int, fs::path> folders;
    for (const fs::path& folder : watched) folders[::inotify_add_watch(watch, folder.c_str(), IN_OPEN)] = folder;

    const pid_t pid = start(own, cwd, tmp);
    opened.own = qlb::realprogram::followUntilSettled(
        pid, watch, ownBallparks, std::chrono::milliseconds(500), [&](const inotify_event& e) {
            if (auto f = folders.find(e.wd); f != folders.end())
                opened.watched.insert((f->second / (e.len ? e.name : ".")).lexically_relative(cwd).string());
        });
    ::close(watch);
    return opened;
}

struct ProgramFolder : ::testing::Test {
    fs::path root = qlb::scratchFolder() / ("qlb-program-folder-" + std::to_string(std::random_device{}()));
    fs::path tmp = root / "tmp";

    void SetUp() override {
        fs::create_directories(tmp);
        qlb::realprogram::describeWideScreen(tmp / "screen.json");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

}  // namespace

// Its folder named in Windows-1252 bytes, as an old archive unpacks it, the
// program started from another installation reads its own files, never
// the other's.
TEST_F(ProgramFolder, TheProgramReadsItsOwnFolderWhateverItIsNamedIn) {
    const fs::path own = root / "Jeux d'\xE9t\xE9" / "quillembury", other = root / "other";
    install(own, true);
    install(other, false);

    const Opened opened = run(own, other, tmp, {other, other / "ballparks"});
    EXPECT_TRUE(opened.own);
    EXPECT_EQ(opened.watched, std::set<std::string>{});
}

// Qt looks for plugins and its qt.conf in the program's folder; started
// from a folder that holds them, the program opens none of them, nor any
// folder there, whatever its own folder is named. (A relative entry of
// QT_PLUGIN_PATH the user gives does lead there: GivenPathsTest.)
TEST_F(ProgramFolder, NothingOfTheStartingFolderIsOpenedNotEvenQtPlugins) {
    const fs::path from = root / "from";
    holdQtPlugins(from);
    std::vector<fs::path> watched{from};
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_directory()) watched.push_back(entry.path());

    const struct {
        const char* shown;
        const char* folder;
    } cases[] = {
        {"plain letters", "plain"},
        {"UTF-8", "\xC3\x89t\xC3\xA9"},
        {"Windows-1252", "Jeux d'\xE9t\xE9"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const fs::path own = root / std::to_string(++n) / c.folder / "quillembury";
        install(own, true);
        const Opened opened = run(own, from, tmp, watched);
        EXPECT_TRUE(opened.own);
        EXPECT_EQ(opened.watched, std::set<std::string>{});
    }
}
