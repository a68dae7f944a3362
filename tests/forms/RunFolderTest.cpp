// The run folders in the temporary folder: what the clearing at start-up
// removes (the folders of runs that ended) and what it never touches (the
// user's own folders, however named, and a running program's folder).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "forms/RunFolder.h"
#include "forms/RuntimeError.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct RunFolders : ::testing::Test {
    fs::path root = scratchFolder() / ("qlb-temporary-" + std::to_string(std::random_device{}()));
    fs::path tmp = root / "tmp";
    std::optional<TmpdirAs> tmpdir;

    void SetUp() override {
        fs::create_directories(tmp);
        tmpdir.emplace(tmp);
    }
    void TearDown() override {
        tmpdir.reset();
        fs::remove_all(root);
    }

    // The folder of a run that ended without removing it, as a killed run
    // leaves it, with a picture in it.
    fs::path endedRunsFolder() {
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string folder = runFolder().string();
            writeFile(runFolder() / "qlb-ballpark-1.bmp", "BM picture");
            (void)!::write(pipe[1], folder.data(), folder.size());
            ::_exit(0);
        }
        ::close(pipe[1]);
        std::string folder;
        char buffer[256];
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, n);
        ::close(pipe[0]);
        ::waitpid(pid, nullptr, 0);
        return folder;
    }

    // Everything in the temporary folder: each file's content, each link's
    // target, each folder.
    std::map<fs::path, std::string> whatIsThere() const {
        std::map<fs::path, std::string> there;
        for (fs::recursive_directory_iterator at(tmp), end; at != end; ++at) {
            const fs::path& p = at->path();
            if (at->is_symlink()) {
                there[p] = "link to " + fs::read_symlink(p).string();
            } else if (at->is_directory()) {
                there[p] = "folder";
            } else {
                std::ostringstream text;
                text << std::ifstream(p, std::ios::binary).rdbuf();
                there[p] = text.str();
            }
        }
        return there;
    }
};

}  // namespace

// Only a folder this program made, of a run that ended, goes. The user's
// own folders in the temporary folder stay as they are, nothing made in
// them: one whose name begins as run folders' names do, one named just like
// a run folder, a link so named to a folder of his, one holding a "lock"
// file of his (as a folder an earlier version left holds one), and a copy
// of an ended run's folder under another name.
TEST_F(RunFolders, OnlyTheFoldersOfEndedRunsGoNeverTheUsersOwn) {
    fs::create_directory(tmp / "qlb-run-notes");
    writeFile(tmp / "qlb-run-notes" / "season.txt", "Opening day: April 3");
    fs::create_directory(tmp / "qlb-run-a1B2c3");
    fs::create_directory(tmp / "scores");
    writeFile(tmp / "scores" / "1998.txt", "4-3 in ten");
    fs::create_directory_symlink("scores", tmp / "qlb-run-scores");
    fs::create_directory(tmp / "qlb-run-build");
    writeFile(tmp / "qlb-run-build" / "lock", "");
    writeFile(tmp / "qlb-run-build" / "qlb-ballpark-7.bmp", "BM his picture");
    const fs::path ended = endedRunsFolder();
    ASSERT_TRUE(fs::is_regular_file(ended / "qlb-ballpark-1.bmp"));
    fs::copy(ended, tmp / "qlb-run-kept", fs::copy_options::recursive);

    std::map<fs::path, std::string> kept = whatIsThere();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.parent_path() == ended || entry.first == ended; });
    removeFoldersOfEndedRuns();
    EXPECT_EQ(whatIsThere(), kept);
    removeFoldersOfEndedRuns();
    EXPECT_EQ(whatIsThere(), kept);
}

// A running program's folder is never removed, whatever became of the
// files in it (a cleaner of the temporary folder, a user tidying up): its
// pictures stay while it runs, and it goes when the program ends.
TEST_F(RunFolders, ARunningProgramsFolderStaysWhateverBecameOfItsFiles) {
    const fs::path running = runFolder();
    writeFile(running / "qlb-ballpark-1.bmp", "BM picture");
    for (const auto& entry : fs::directory_iterator(running))
        if (entry.path().filename() != "qlb-ballpark-1.bmp") fs::remove(entry.path());
    removeFoldersOfEndedRuns();
    EXPECT_TRUE(fs::is_regular_file(running / "qlb-ballpark-1.bmp"));
    writeFile(running / "lock", "");
    removeFoldersOfEndedRuns();
    EXPECT_TRUE(fs::is_regular_file(running / "qlb-ballpark-1.bmp"));
    EXPECT_EQ(runFolder(), running);

    // Removed from under it, the run makes another, which it holds too.
    fs::remove_all(running);
    const fs::path again = runFolder();
    EXPECT_NE(again, running);
    EXPECT_TRUE(fs::is_directory(again));
    removeFoldersOfEndedRuns();
    EXPECT_TRUE(fs::is_directory(again));
}

namespace {

// The four variables the temporary folder is looked for in, in their
// order; while one lives, each set as given (none: not set), and after, as
// it was.
constexpr const char* kTemporaryVariables[] = {"TMPDIR", "TMP", "TEMP", "TEMPDIR"};
class TemporaryVariables {
public:
    explicit TemporaryVariables(const std::optional<std::string> (&values)[4]) {
        for (int i = 0; i < 4; ++i) {
            if (const char* set = std::getenv(kTemporaryVariables[i])) before_[i] = set;
            values[i] ? ::setenv(kTemporaryVariables[i], values[i]->c_str(), 1) : ::unsetenv(kTemporaryVariables[i]);
        }
    }
    ~TemporaryVariables() {
        for (int i = 0; i < 4; ++i)
            before_[i] ? ::setenv(kTemporaryVariables[i], before_[i]->c_str(), 1) : ::unsetenv(kTemporaryVariables[i]);
    }
    TemporaryVariables(const TemporaryVariables&) = delete;
    TemporaryVariables& operator=(const TemporaryVariables&) = delete;

private:
    std::optional<std::string> before_[4];
};

}  // namespace

// An empty variable (a script that clears TMPDIR) names no folder: the next
// one is looked at, else /tmp, and the run folder is made there.
TEST(RunFolder, IsMadeInTheFirstTemporaryFolderNamedAnEmptyVariableNamesNone) {
    const fs::path root = scratchFolder() / ("qlb-temporary-" + std::to_string(std::random_device{}()));
    const std::string tmp = root / "tmp", temp = root / "temp", tempdir = root / "tempdir";
    for (const std::string& folder : {tmp, temp, tempdir}) fs::create_directories(folder);
    const std::optional<std::string> unset, empty = "";
    const struct {
        const char* shown;
        std::optional<std::string> values[4];
        fs::path in;
    } cases[] = {
        {"TMPDIR empty", {empty, tmp, temp, tempdir}, tmp},
        {"TMPDIR empty, TMP not set", {empty, unset, temp, tempdir}, temp},
        {"TMPDIR and TMP empty", {empty, empty, temp, tempdir}, temp},
        {"only TEMPDIR not empty", {empty, empty, empty, tempdir}, tempdir},
        {"all four empty", {empty, empty, empty, empty}, "/tmp"},
        {"TMPDIR empty, the others not set", {empty, unset, unset, unset}, "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TemporaryVariables variables(c.values);
        fs::path made;
        try {
            made = runFolder();
        } catch (const RuntimeError& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(made.parent_path(), c.in);
        EXPECT_TRUE(fs::is_directory(made));
    }
    fs::remove_all(root);
}
