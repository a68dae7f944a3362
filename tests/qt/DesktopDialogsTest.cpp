// The game's file dialogs and colour chooser are Qt's own whatever the
// desktop: on GNOME, Xfce, MATE or Cinnamon Qt loads the GTK platform theme,
// which would put GTK's choosers in their place (one that neither lists nor
// gives back a name that is not UTF-8, and keeps colours of its own), or
// make them unseen beside Qt's (GTK's colour chooser then writes the colour
// into the desktop's settings). CTest runs these, with the other dialog
// tests, on an X display with a GNOME session's environment, its own
// session bus and a home folder of its own, as well as offscreen.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RealProgram.h"
#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "qt/QtPlatform.h"

namespace fs = std::filesystem;
using namespace qlb;

namespace {

// Whether the dialog the game opens shows Qt's own widgets: a desktop's
// chooser stands in for a dialog that is itself never put on the screen.
// Either way the dialog is closed.
bool shownAsQtsOwn(const std::function<void()>& open) {
    std::optional<bool> own;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            const bool widgets = !dialog->testAttribute(Qt::WA_DontShowOnScreen) &&
                                 (!qobject_cast<QFileDialog*>(dialog) || dialog->findChild<QListView*>("listView"));
            // A desktop's chooser is given a while to come up first.
            if (widgets || ++ticks > 100) {
                own = widgets;
                dialog->reject();
            }
            return;
        }
    });
    poll.start(10);
    open();
    return own.value_or(false);
}

TEST(DesktopDialogs, AreQtsOwn) {
    viewtest::App app;
    viewtest::RecordingPlatform platform;
    FileDialogRequest request;
    request.title = "Load Game";
    request.filter = "QLB (*.qlb)|*.qlb";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.openFile(request); })) << "to open a file";
    request.title = "Save Game";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.saveFile(request); })) << "to save a file";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.chooseColour(255); })) << "to choose a colour";
}

// GLib registers a GTK class by its name the first time it is asked for,
// as the first object of it is made: a name it does not know was never
// made in this process. Where GLib's object library is not loaded, nothing
// of GTK's was made either.
bool everMade(const char* gtkClass) {
    void* gobject = ::dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!gobject) return false;
    using TypeFromName = std::size_t (*)(const char*);
    const auto fromName = reinterpret_cast<TypeFromName>(::dlsym(gobject, "g_type_from_name"));
    const bool made = fromName && fromName(gtkClass) != 0;
    ::dlclose(gobject);
    return made;
}

// What GTK wrote in the desktop's settings reaches the user's folder through
// the settings service on the session bus, a moment later: the writes on
// their way are waited for.
void desktopSettingsWritten() {
    void* gio = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!gio) return;
    if (const auto sync = reinterpret_cast<void (*)()>(::dlsym(gio, "g_settings_sync"))) sync();
    ::dlclose(gio);
}

// Each file and folder in the user's settings and data folders, with the
// size and time of each file.
std::map<fs::path, std::string> usersSettings() {
    std::map<fs::path, std::string> found;
    const char* home = std::getenv("HOME");
    if (!home) return found;
    for (const char* folder : {".config", ".local"}) {
        std::error_code ec;
        for (fs::recursive_directory_iterator at(fs::path(home) / folder, ec), end; !ec && at != end; at.increment(ec)) {
            std::error_code gone;
            found[at->path()] = at->is_regular_file(gone)
                                    ? std::to_string(at->file_size(gone)) + " bytes, written " +
                                          std::to_string(at->last_write_time(gone).time_since_epoch().count())
                                    : "folder";
        }
    }
    return found;
}

// A user at each dialog the game shows: he opens the file there is, saves
// under a new name, and picks green. A box he is shown instead he answers
// and keeps; the dialog it came from, still there, he cancels.
class User {
public:
    std::vector<std::string> asked;

    User(const fs::path& file, const fs::path& saved) {
        QObject::connect(&timer_, &QTimer::timeout, [=, this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                asked.push_back(box->text().toStdString());
                box->reject();
                return;
            }
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog) return;
            if (dialog == done_) {
                dialog->reject();
                return;
            }
            done_ = dialog;
            if (auto* files = qobject_cast<QFileDialog*>(w)) {
                const bool save = files->acceptMode() == QFileDialog::AcceptSave;
                files->findChild<QLineEdit*>("fileNameEdit")
                    ->setText(QString::fromStdString((save ? saved : file).filename().string()));
                static_cast<QDialog*>(files)->accept();
            } else if (auto* colours = qobject_cast<QColorDialog*>(w)) {
                colours->setCurrentColor(Qt::green);
                colours->accept();
            }
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
    QPointer<QDialog> done_;
};

// The game's dialogs, each used to its end, under a desktop whose platform
// theme has choosers of its own: none of the desktop's is made, not even
// unseen, and nothing is written in the user's settings.
TEST(DesktopDialogs, MakeNoneOfTheDesktopsNorWriteItsSettings) {
    viewtest::App app;
    viewtest::RecordingPlatform platform;
    const fs::path folder = scratchFolder() / ("qlb-desktop-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path file = folder / "Opening Day.qlb", saved = folder / "Second Game.qlb";
    std::ofstream(file) << "a saved game";
    const std::map<fs::path, std::string> before = usersSettings();

    FileDialogRequest request;
    request.filter = "QLB (*.qlb)|*.qlb";
    request.defaultExt = "qlb";
    request.initialDir = folder;
    {
        User user(file, saved);
        request.title = "Load Game";
        EXPECT_EQ(platform.openFile(request), file);
        request.title = "Save Game";
        EXPECT_EQ(platform.saveFile(request), saved);
        EXPECT_EQ(platform.chooseColour(255), std::optional<Colour>(0x00FF00));
        EXPECT_EQ(user.asked, std::vector<std::string>{});
    }
    for (const char* gtkClass : {"GtkFileChooserDialog", "GtkFileChooserWidget", "GtkColorChooserDialog",
                                 "GtkColorChooserWidget"})
        EXPECT_FALSE(everMade(gtkClass)) << gtkClass;
    desktopSettingsWritten();
    EXPECT_EQ(usersSettings(), before);
    fs::remove_all(folder);
}

// The same in the program as it makes its application itself: the game's
// own dialog, chosen from its menu, has nothing of the desktop's behind it.
TEST(DesktopDialogs, TheProgramMakesNoneOfTheDesktops) {
    const fs::path root = scratchFolder() / ("qlb-desktop-program-" + std::to_string(std::random_device{}()));
    const fs::path program = root / "program", report = root / "reported" / "dialog";
    realprogram::install(program, true);
    fs::create_directories(report.parent_path());
    fs::create_directories(root / "tmp");
    realprogram::describeWideScreen(root / "screen.json");
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    const int reported = ::inotify_add_watch(watch, report.parent_path().c_str(), IN_CLOSE_WRITE);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // On the display the tests were given, else offscreen.
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::string(platform).starts_with("offscreen"))
            ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (root / "screen.json").string()).c_str(), 1);
        ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
        ::setenv("LD_PRELOAD", QLB_DIALOG_PROBE, 1);
        ::setenv("QLB_PROBE", report.c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 2);
        const std::string exe = (program / "quillembury").string();
        ::execl(exe.c_str(), exe.c_str(), nullptr);
        ::_exit(127);
    }
    EXPECT_TRUE(realprogram::followUntilSettled(pid, watch, reported, std::chrono::milliseconds(0),
                                                [](const inotify_event&) {}))
        << "no dialog shown";
    ::close(watch);
    std::ostringstream seen;
    seen << std::ifstream(report).rdbuf();
    EXPECT_EQ(seen.str(), "a file dialog: Open\n");
    fs::remove_all(root);
}

}  // namespace
