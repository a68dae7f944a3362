// The real program started from a folder of the user's: a relative path he
// gives (in the environment, to one of Qt's options) names a place in that
// folder, not in the program's own, and a temporary folder that cannot be
// used is named in a box, once, the first time the game needs it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "RealProgram.h"
#include "ScratchFolder.h"
#include "forms/TextFile.h"

namespace fs = std::filesystem;

namespace {

// What a run showed: its boxes (title, a line break, the text), and the
// watched files it opened, named from the test's folder.
struct Shown {
    std::vector<std::string> boxes;
    std::set<std::string> opened;
};

struct GivenPaths : ::testing::Test {
    fs::path root = qlb::scratchFolder() / ("qlb-given-paths-" + std::to_string(std::random_device{}()));
    fs::path program = root / "program", start = root / "start", runtime = root / "runtime";

    void SetUp() override {
        qlb::realprogram::install(program, true);
        fs::create_directories(start);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        qlb::realprogram::describeWideScreen(root / "screen.json");
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    // Starts the program from `start` with `env` set and `args` given, and
    // runs it until it has read its ballparks (the start-up picture) and a
    // moment more, for a box to show and go; then kills it, or, given
    // `beforeAskedToEnd`, calls that with the program's process and asks the
    // program to end as the system does. It runs without root's right to
    // write where a folder's rights forbid, as a user does.
    Shown run(const std::map<std::string, std::string>& env, const std::vector<std::string>& args,
              const std::vector<fs::path>& watched, const std::function<void(pid_t)>& beforeAskedToEnd = {}) {
        Shown shown;
        const fs::path boxes = root / "boxes";
        fs::remove(boxes);
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch < 0) {
            ADD_FAILURE() << "no inotify";
            return shown;
        }
        const int ballparks = ::inotify_add_watch(watch, (program / "ballparks").c_str(), IN_OPEN);
        std::map<int, fs::path> folders;
        for (const fs::path& file : watched)
            folders[::inotify_add_watch(watch, file.parent_path().c_str(), IN_OPEN)] = file.parent_path();
        const std::set<fs::path> files(watched.begin(), watched.end());

        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(start.c_str()) != 0) ::_exit(127);
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (root / "screen.json").string()).c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            ::setenv("LD_PRELOAD", QLB_BOX_REPORTER, 1);
            ::setenv("QLB_BOXES", boxes.c_str(), 1);
            for (const char* unset : {"TMP", "TEMP", "TEMPDIR", "QT_PLUGIN_PATH"}) ::unsetenv(unset);
            for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            const std::string exe = (program / "quillembury").string();
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }

        const bool settled = qlb::realprogram::followUntilSettled(
            pid, watch, ballparks, std::chrono::milliseconds(1500),
            [&](const inotify_event& e) {
                if (auto f = folders.find(e.wd); f != folders.end() && e.len && files.count(f->second / e.name))
                    shown.opened.insert((f->second / e.name).lexically_relative(root).string());
            },
            beforeAskedToEnd ? std::function<void()>([&] { beforeAskedToEnd(pid); }) : std::function<void()>());
        EXPECT_TRUE(settled) << "the program did not read its ballparks";
        ::close(watch);

        std::ostringstream read;
        read << std::ifstream(boxes, std::ios::binary).rdbuf();
        std::istringstream each(read.str());
        for (std::string box; std::getline(each, box, '\0');) shown.boxes.push_back(box);
        return shown;
    }

    // The run folders a running program holds (it holds each open, for its
    // lock).
    static std::vector<fs::path> runFoldersHeldBy(pid_t pid) {
        std::vector<fs::path> held;
        std::error_code ec;
        for (fs::directory_iterator at("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && at != end;
             at.increment(ec)) {
            std::error_code gone;
            const fs::path file = fs::read_symlink(at->path(), gone);
            if (!gone && file.filename().string().starts_with("qlb-run-") && fs::is_directory(file, gone))
                held.push_back(file);
        }
        return held;
    }

    // The start-up pictures the program made in a folder, wherever in it.
    static std::vector<fs::path> picturesIn(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::recursive_directory_iterator at(folder, ec), end; !ec && at != end; at.increment(ec))
            if (at->path().filename().string().starts_with("qlb-ballpark-")) found.push_back(at->path());
        return found;
    }
};

}  // namespace

// A relative TMPDIR, QT_PLUGIN_PATH or style sheet means the folder the
// program was started from, even where the program's own folder holds one
// of the name: the game keeps its files there, Qt looks for plugins and
// reads the style sheet there, and nothing of the program's folder of the
// name is touched.
TEST_F(GivenPaths, ARelativePathGivenMeansTheFolderTheProgramWasStartedFrom) {
    for (const fs::path& in : {start, program}) {
        fs::create_directories(in / "tmp");
        fs::create_directories(in / "plugins" / "imageformats");
        std::ofstream(in / "plugins" / "imageformats" / "libqfake.so") << "not a library";
        std::ofstream(in / "rel.qss") << "QWidget { font-size: 11pt; }";
    }
    fs::create_directories(root / "tmp");
    const std::string tmp = (root / "tmp").string();
    std::vector<fs::path> watched;
    for (const fs::path& in : {start, program})
        watched.insert(watched.end(), {in / "rel.qss", in / "plugins" / "imageformats" / "libqfake.so"});
    const struct {
        const char* shown;
        std::map<std::string, std::string> env;
        std::vector<std::string> args;
        std::set<std::string> opened;
    } cases[] = {
        {"TMPDIR=tmp", {{"TMPDIR", "tmp"}}, {}, {}},
        {"-stylesheet rel.qss", {{"TMPDIR", tmp}}, {"-stylesheet", "rel.qss"}, {"start/rel.qss"}},
        {"--stylesheet=rel.qss", {{"TMPDIR", tmp}}, {"--stylesheet=rel.qss"}, {"start/rel.qss"}},
        {"QT_PLUGIN_PATH=plugins", {{"TMPDIR", tmp}, {"QT_PLUGIN_PATH", "plugins"}}, {},
         {"start/plugins/imageformats/libqfake.so"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const Shown shown = run(c.env, c.args, watched);
        EXPECT_EQ(shown.boxes, std::vector<std::string>{});
        EXPECT_EQ(shown.opened, c.opened);
        const bool tmpGiven = c.env.at("TMPDIR") == "tmp";
        EXPECT_EQ(picturesIn(start / "tmp").size(), tmpGiven ? 1u : 0u);
        EXPECT_EQ(picturesIn(root / "tmp").size(), tmpGiven ? 0u : 1u);
        EXPECT_TRUE(fs::is_empty(program / "tmp"));
        for (const fs::path& made : {start / "tmp", root / "tmp"}) fs::remove_all(made), fs::create_directories(made);
    }
}

// A temporary folder the game cannot keep its files in is named in a box
// as the park is first shown, once, whatever the reason, in letters; the
// program plays on (the box is answered and no other follows). A relative
// one is named in the folder the program was started from.
TEST_F(GivenPaths, ATemporaryFolderThatCannotBeUsedIsNamedInABox) {
    std::ofstream(start / "notes") << "not a folder";
    fs::create_directories(start / "locked");
    fs::create_directories(start / "verrouill\xE9");
    for (const char* locked : {"locked", "verrouill\xE9"})
        fs::permissions(start / locked, fs::perms::owner_read | fs::perms::owner_exec);
    // A relative one as the program reads its start folder.
    const fs::path here = fs::canonical(start);
    const struct {
        const char* shown;
        std::string tmpdir;
        fs::path named;
    } cases[] = {
        {"missing, relative", "missing", here / "missing"},
        {"missing", (root / "missing").string(), root / "missing"},
        {"not a folder", (start / "notes").string(), start / "notes"},
        {"read-only", (start / "locked").string(), start / "locked"},
        {"read-only, relative", "locked", here / "locked"},
        {"read-only, named in Windows-1252", (start / "verrouill\xE9").string(), start / "verrouill\xE9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const Shown shown = run({{"TMPDIR", c.tmpdir}}, {}, {});
        EXPECT_EQ(shown.boxes.size(), 1u);
        for (const std::string& box : shown.boxes)
            EXPECT_NE(box.find("Path/File access error: " + qlb::pathInLetters(c.named) + "\n"), std::string::npos)
                << box;
        EXPECT_EQ(picturesIn(root), std::vector<fs::path>{});
    }
}

// An empty TMPDIR (a script that clears it) names no folder: TMP is looked
// at, else the game keeps its files in /tmp, and no box is shown; its folder
// there goes when the program ends.
TEST_F(GivenPaths, AnEmptyTmpdirIsAsIfNotSet) {
    fs::create_directories(root / "tmp");
    const struct {
        std::string shown;
        std::map<std::string, std::string> env;
        fs::path in;
    } cases[] = {
        {"TMPDIR=", {{"TMPDIR", ""}}, "/tmp"},
        {"TMPDIR= TMP=" + (root / "tmp").string(), {{"TMPDIR", ""}, {"TMP", (root / "tmp").string()}}, root / "tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        std::vector<fs::path> held;
        const Shown shown = run(c.env, {}, {}, [&](pid_t pid) { held = runFoldersHeldBy(pid); });
        EXPECT_EQ(shown.boxes, std::vector<std::string>{});
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].parent_path(), fs::canonical(c.in));
        EXPECT_FALSE(fs::exists(held[0])) << "left when the program ended";
        EXPECT_EQ(picturesIn(start), std::vector<fs::path>{});
    }
}
