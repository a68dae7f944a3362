// The files the user names for the game to write (a saved game, a ballpark
// layout, the statistics report): a read-only file is refused, as opening
// it for output is refused, and stays as it was; so is whatever is no file
// (a named pipe, a folder, a device); a symbolic link is followed, and the
// file it points to is replaced while the link stays.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/StatsForm.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

const struct Writer {
    const char* what;
    const char* name;
    std::function<void(TestGame&, const fs::path&)> write;
    const char* refused;  // the start of the error box
    const char* done;     // the message of a file written
} writers[] = {
    {"saved game", "game.qlb", saveGame, "[ErrQLB001F-167] The following error has occurred: 75, Path/File access error",
     "Game has been saved"},
    {"layout", "park.bpk",
     [](TestGame& t, const fs::path& file) {
         t.platform.saveAnswers.push_back(file);
         t.g().Main().mnu_SaveLayout.Click();
     },
     "[ErrQLB001F-216] The following error has occurred: 75, Path/File access error", "Layout has been saved"},
    {"report", "box.html",
     [](TestGame& t, const fs::path& file) {
         t.platform.saveAnswers.push_back(file);
         t.g().StatsForm().Command1.Click();
     },
     "The following error has occurred: 75, Path/File access error", "FileSave complete."},
};

mode_t modeOf(const fs::path& file) {
    struct stat st{};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

mode_t typeOf(const fs::path& file) {
    struct stat st{};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

}  // namespace

// Refused by the file's mode, which the tests' administrator rights would
// otherwise pass over, as the original platform refuses a read-only file.
TEST(WriteTargets, AReadOnlyFileIsRefusedAndStaysAsItWas) {
    for (const Writer& w : writers) {
        TempFolder tmp;
        auto t = gameInProgress(3, 4);
        const fs::path file = tmp.path / w.name;
        writeFile(file, "kept");
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        w.write(*t, file);
        ASSERT_EQ(t->platform.messages.size(), 1u) << w.what;
        EXPECT_EQ(t->platform.messages[0].text.rfind(w.refused, 0), 0u) << t->platform.messages[0].text;
        EXPECT_NE(t->platform.messages[0].text.find(file.string() + " is read-only"), std::string::npos) << w.what;
        EXPECT_EQ(readFile(file), "kept") << w.what;
        EXPECT_EQ(modeOf(file), 0444u) << w.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1) << w.what;
    }
}

TEST(WriteTargets, ALinkIsFollowedToTheFileItPointsTo) {
    for (const Writer& w : writers) {
        TempFolder tmp;
        auto t = gameInProgress(3, 4);
        fs::create_directories(tmp.path / "kept");
        fs::create_directories(tmp.path / "links");
        const fs::path target = tmp.path / "kept" / w.name, link = tmp.path / "links" / w.name;
        writeFile(target, "yesterday");
        fs::create_symlink(fs::path("..") / "kept" / w.name, link);
        w.write(*t, link);
        EXPECT_EQ(t->platform.messageTexts(), std::vector<std::string>{w.done}) << w.what;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << w.what;
        EXPECT_GT(readFile(target).size(), 100u) << w.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path / "kept"), fs::directory_iterator()), 1) << w.what;
    }
}

// Renaming the new file over the one picked would turn a pipe or a device
// into a plain file (run by the administrator, a device of the system
// itself): the writer refuses it at once, naming it, and writes nothing.
TEST(WriteTargets, WhatIsNoFileIsRefusedAndStaysWhatItIs) {
    const struct Target {
        const char* what;
        mode_t type;
        // Makes it under the name given; false when this system will not.
        std::function<bool(const fs::path&)> make;
    } targets[] = {
        {"a named pipe", S_IFIFO, [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"a folder", S_IFDIR, [](const fs::path& p) { return fs::create_directory(p); }},
        // The null device's numbers: mknod needs the administrator.
        {"a device", S_IFCHR, [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    for (const Writer& w : writers)
        for (const Target& target : targets)
            for (const bool throughALink : {false, true}) {
                SCOPED_TRACE(std::string(w.what) + " onto " + target.what + (throughALink ? " through a link" : ""));
                TempFolder tmp;
                auto t = gameInProgress(3, 4);
                const fs::path made = tmp.path / w.name, link = tmp.path / ("link-" + std::string(w.name));
                if (!target.make(made)) {
                    EXPECT_EQ(target.type, S_IFCHR) << "only a device may be beyond this user";
                    continue;
                }
                if (throughALink) fs::create_symlink(made.filename(), link);
                const fs::path picked = throughALink ? link : made;
                w.write(*t, picked);
                ASSERT_EQ(t->platform.messages.size(), 1u);
                const std::string& text = t->platform.messages[0].text;
                EXPECT_EQ(text.rfind(w.refused, 0), 0u) << text;
                EXPECT_NE(text.find("\"" + picked.string() + "\" is " + target.what + ", not a file"), std::string::npos)
                    << text;
                EXPECT_EQ(typeOf(made), target.type);
                EXPECT_EQ(typeOf(link), throughALink ? S_IFLNK : 0u);
                EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()),
                          throughALink ? 2 : 1);
            }
}
