// The real Qt file dialog, driven as a user drives it: the file name box
// typed into, folders entered, the accept button pressed, the questions
// answered. Each dialog is opened with the request the game makes, the file
// chosen last time selected beforehand, in program folders and folders of
// the user's own whose names are in UTF-8 or in Windows-1252 bytes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "forms/TextFile.h"
#include "qt/QtPlatform.h"

namespace fs = std::filesystem;
using namespace qlb;

namespace {

// Clicks the dialog's button that goes up a folder, back, or forward.
const QString kUp = "<up>", kBack = "<back>", kForward = "<forward>";
// Chooses "Computer" in the sidebar.
const QString kComputer = "<computer>";
// Chooses the entry of the "Look in" list so many places below the folder
// shown: "<look 1>" is the folder above it.
QString lookIn(int below) { return "<look " + QString::number(below) + ">"; }
// Types the text key by key into the file name box and presses Enter.
QString keyed(const QString& text) { return "<keys>" + text; }
// Double-clicks the entry of that name in the list.
QString opened(const QString& name) { return "<open>" + name; }

// A user at the dialog: each time it waits for him he takes the next step
// (types the text into the file name box, or leaves it as it is when the
// text is empty, and presses the accept button; or goes up a folder; or
// does something else, "<...>", away from the dialog, as many times as it
// takes), and cancels once his steps are done. Every question over it he
// answers Yes, and what each asked is kept.
class User {
public:
    // Something else, done when it returns true.
    using Aside = std::function<bool(QFileDialog&, const QString&)>;
    // Whether the dialog should have settled where it stands.
    using Settled = std::function<bool()>;
    explicit User(std::vector<QString> steps, Aside aside = {}, Settled settled = [] { return true; })
        : steps_(std::move(steps)), aside_(std::move(aside)), settled_(std::move(settled)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(5);
    }
    std::vector<std::string> asked;
    // Where the dialog stood (the folder itself: a link it was shown
    // through goes with the dialog), and what its file name box held, each
    // time it waited.
    struct Seen {
        QString folder;
        dev_t device = 0;
        ino_t inode = 0;
        QString name;
        QString lookIn;  // the folder the dialog says it shows
        QString shows;   // the folder whose files it lists
        bool settled = true;
        // The "Files of type" box: its text, and whether it is shown,
        // enabled, and not lying under a popup window.
        QString kind;
        bool kindVisible = false, kindEnabled = false, kindCovered = false;
    };
    std::vector<Seen> seen;
    // What he saw and did, in turn, told when a use goes wrong.
    std::string log;

private:
    void act() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            asked.push_back(box->text().remove(QChar(0x200B)).toStdString());
            log += "\n  asked: " + asked.back();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
            return;
        }
        // A press not yet handled is waited for: a slow machine can tick
        // again before it, and the next step would be taken in its place.
        if (pressing_) return;
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QAbstractButton* accept = nullptr;
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = b;
        ASSERT_NE(accept, nullptr);
        // A name typed is pressed on once the dialog takes it, its button
        // enabled for the name in the folder it stands in: a loaded machine
        // can tick before.
        if (typed_) {
            if (!accept->isEnabled()) return;
            typed_ = false;
            press(accept, [accept] { accept->click(); });
            return;
        }
        // Keys are typed where the user types: in the window he works in.
        if (next_ < steps_.size() && steps_[next_].startsWith("<keys>") && !dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        const QString folder = dialog->directory().absolutePath();
        struct stat st {};
        const bool there = ::stat(folder.toUtf8().constData(), &st) == 0;
        const auto* kind = dialog->findChild<QComboBox*>("fileTypeCombo");
        const QWidget* popup = QApplication::activePopupWidget();
        seen.push_back({folder, there ? st.st_dev : 0, there ? st.st_ino : 0, name->text(),
                        dialog->findChild<QComboBox*>("lookInCombo")->currentText(),
                        dialog->findChild<QListView*>("listView")->rootIndex().data(QFileSystemModel::FilePathRole).toString(),
                        settled_(), kind->currentText(), kind->isVisible(), kind->isEnabled(),
                        popup && popup->isVisible() &&
                            popup->geometry().intersects(QRect(kind->mapToGlobal(QPoint()), kind->size()))});
        std::error_code linkless;
        const fs::path leadsTo = fs::read_symlink(folder.toStdString(), linkless);
        log += "\n  in " + folder.toStdString() + (linkless ? "" : " (" + pathInLetters(leadsTo) + ")") + " holding \"" +
               name->text().toStdString() + "\"";
        if (next_ == steps_.size()) {
            dialog->reject();
            return;
        }
        const QString step = steps_[next_];
        log += ", steps " + (step.isEmpty() ? std::string("nothing") : "\"" + step.toStdString() + "\"");
        for (const auto& [move, button] : {std::pair{kUp, "toParentButton"}, std::pair{kBack, "backButton"},
                                            std::pair{kForward, "forwardButton"}})
            if (step == move) {
                ++next_;
                dialog->findChild<QToolButton*>(button)->click();
                return;
            }
        if (step == kComputer) {
            ++next_;
            // As a click does: the sidebar goes where its current entry leads.
            auto* sidebar = dialog->findChild<QListView*>("sidebar");
            for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
                const QModelIndex entry = sidebar->model()->index(row, 0);
                if (entry.data(Qt::UserRole + 1).toUrl() == QUrl("file:")) sidebar->setCurrentIndex(entry);
            }
            return;
        }
        if (step.startsWith("<look ")) {
            ++next_;
            // As the list does when an entry is clicked: it is filled as it
            // drops down.
            auto* combo = dialog->findChild<QComboBox*>("lookInCombo");
            combo->showPopup();
            const int at = step.mid(6).chopped(1).toInt();
            log += " (" + combo->itemText(at).toStdString() + ")";
            combo->hidePopup();
            combo->setCurrentIndex(at);
            emit combo->textActivated(combo->itemText(at));
            return;
        }
        if (step.startsWith("<keys>")) {
            ++next_;
            name->setFocus();
            for (const QChar c : step.mid(6)) key(name, c.toUpper().unicode(), c);
            press(name, [name] { key(name, Qt::Key_Return, '\r'); });
            return;
        }
        if (step.startsWith("<open>")) {
            // As a double-click does, once the entry is listed.
            auto* view = dialog->findChild<QAbstractItemView*>(dialog->viewMode() == QFileDialog::Detail ? "treeView"
                                                                                                          : "listView");
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex entry = view->model()->index(row, 0, root);
                if (entry.data().toString() != step.mid(6)) continue;
                ++next_;
                emit view->activated(entry);
                return;
            }
            return;
        }
        if (step.startsWith('<')) {
            if (aside_(*dialog, step)) ++next_;
            return;
        }
        ++next_;
        if (step.isEmpty()) {
            press(accept, [accept] { accept->click(); });
        } else {
            name->setText(step);
            typed_ = true;
        }
    }

    // A key as the window system delivers it: to the popup window open over
    // the dialog (the name box's list of completions), else to the name box.
    static void key(QWidget* nameBox, int code, QChar text) {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : nameBox;
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(text));
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, QString(text));
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(to, &up);
    }

    // Pressed once this tick is over: the questions the press asks wait for
    // this timer's next ticks. The press is over once what it set going in
    // its turn (the dialog settling where it moved) is done: what it posted
    // comes before.
    void press(QWidget* on, std::function<void()> pressing) {
        pressing_ = true;
        QMetaObject::invokeMethod(
            on,
            [this, on, pressing = std::move(pressing)] {
                if (!on->isEnabled()) log += ", presses a button that is not enabled";
                pressing();
                QMetaObject::invokeMethod(&timer_, [this] { pressing_ = false; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    std::vector<QString> steps_;
    Aside aside_;
    Settled settled_;
    std::size_t next_ = 0;
    bool pressing_ = false;
    bool typed_ = false;
    QTimer timer_;
};

struct DialogPlatform : qt::QtPlatform {
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
};

// The dialogs as the game asks for them.
// The home team's file, loaded before the visitors', is asked for in no
// folder in particular.
enum class Dialog { SaveGame, LoadGame, SaveLayout, LoadHomeTeam, SaveReport };
const char* nameOf(Dialog d) {
    switch (d) {
    case Dialog::SaveGame: return "Save Game";
    case Dialog::SaveReport: return "Save the report";
    case Dialog::LoadGame: return "Load Game";
    case Dialog::SaveLayout: return "Save Layout";
    case Dialog::LoadHomeTeam: return "Load the home team";
    }
    return "";
}
FileDialogRequest requestOf(Dialog d, const fs::path& program, const std::string& chosenBefore) {
    FileDialogRequest r;
    if (d != Dialog::LoadHomeTeam) r.initialDir = program / (d == Dialog::SaveLayout ? "ballparks" : "gamedata");
    r.filter = d == Dialog::SaveLayout     ? "BPK (*.bpk)|*.bpk"
               : d == Dialog::LoadHomeTeam ? "Text (*.csv)|*.csv"
               : d == Dialog::SaveReport   ? "Html Files (*.html)|*.html"
                                           : "QLB (*.qlb)|*.qlb";
    if (d != Dialog::LoadGame) {
        r.defaultExt = d == Dialog::SaveLayout ? "bpk" : d == Dialog::SaveReport ? "html" : "qlb";
        r.flags = 8194;  // ask before creating a file and before replacing one
    }
    r.fileName = chosenBefore;
    return r;
}

// One use of a dialog: what the user does, the folder it opens in, and
// the file it gives (none: nothing was taken) or what one question asked.
struct Use {
    std::vector<QString> steps;
    fs::path opensIn;
    std::optional<fs::path> gives;
    std::string asks = {};
};

struct FileDialogs : ::testing::Test {
    viewtest::App app;
    DialogPlatform platform;
    fs::path root;
    std::string rootLetters;

    void SetUp() override {
        root = scratchFolder() / ("qlb-file-dialogs-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        rootLetters = pathInLetters(root);
    }
    // Qt cannot remove what it cannot name: the folder goes by its bytes.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A program folder named in UTF-8, and one named in Windows-1252 bytes,
    // which the dialogs show through a link.
    struct ProgramFolder {
        const char* what;
        fs::path program;
    };
    std::vector<ProgramFolder> programFolders() const {
        return {{"a program folder in UTF-8", root / "plain" / "quillembury"},
                {"a program folder in Windows-1252", root / "cp1252" / "Jeux d'\xE9t\xE9" / "quillembury"}};
    }

    static void install(const fs::path& program) {
        fs::create_directories(program / "gamedata");
        fs::create_directories(program / "ballparks");
    }

    // Runs the uses of one dialog in turn, each with the file the one
    // before gave selected beforehand, as the game keeps it; a file saved
    // is written, as the game writes it.
    void useInTurn(Dialog d, const fs::path& program, const std::vector<Use>& uses, std::string chosen = {}) {
        useInTurn(platform, d, program, uses, std::move(chosen));
    }
    void useInTurn(DialogPlatform& platform, Dialog d, const fs::path& program, const std::vector<Use>& uses,
                   std::string chosen = {}) {
        for (std::size_t i = 0; i < uses.size(); ++i) {
            const Use& use = uses[i];
            SCOPED_TRACE(testing::Message() << nameOf(d) << ", use " << i + 1);
            User user(use.steps);
            const FileDialogRequest r = requestOf(d, program, chosen);
            const auto file = d == Dialog::LoadGame ? platform.openFile(r) : platform.saveFile(r);
            ASSERT_FALSE(user.seen.empty());
            struct stat in {};
            ASSERT_EQ(::stat(use.opensIn.c_str(), &in), 0);
            EXPECT_TRUE(user.seen.front().device == in.st_dev && user.seen.front().inode == in.st_ino)
                << user.seen.front().folder.toStdString() << " is not " << use.opensIn;
            if (!chosen.empty() && fs::path(chosen).parent_path() == use.opensIn) {
                EXPECT_EQ(user.seen.front().name.toStdString(), pathInLetters(fs::path(chosen).filename()));
            }
            EXPECT_EQ(file, use.gives) << user.log;
            for (const std::string& asked : user.asked) {
                EXPECT_EQ(asked.find("\xEF\xBF\xBD"), std::string::npos) << asked;
                EXPECT_EQ(asked.find("/proc/"), std::string::npos) << asked;
                if (use.asks.empty() || asked.find(use.asks) == std::string::npos) {
                    EXPECT_EQ(asked.find("does not exist"), std::string::npos) << asked;
                    EXPECT_EQ(asked.find("not found"), std::string::npos) << asked;
                }
            }
            if (!use.asks.empty()) {
                bool found = false;
                for (const std::string& asked : user.asked) found = found || asked.find(use.asks) != std::string::npos;
                EXPECT_TRUE(found) << "not asked: " << use.asks << (user.asked.empty() ? "" : "; asked: " + user.asked.back());
            }
            if (!file) continue;
            if (d != Dialog::LoadGame) std::ofstream(*file) << "saved";
            chosen = file->string();
        }
    }
};

// Every use works as the first, wherever the program is unpacked: the
// dialog opens in the folder of the file chosen last time with that file
// selected, and gives the file by its real path, whether the user takes
// it as it is, types a name, saves into a folder of his own or enters a
// folder whose name Qt cannot read.
TEST_F(FileDialogs, AreUsedAgainAndAgainAsTheFirstTime) {
    const std::string accented[] = {"Jeux d'\xC3\xA9t\xC3\xA9", "Jeux d'\xE9t\xE9"};  // UTF-8, Windows-1252
    for (const std::string& name : accented) {
        SCOPED_TRACE(utf8OrWindows1252(name) + (isValidUtf8(name) ? " in UTF-8" : " in Windows-1252"));
        // Apart: side by side the two would be folders that read alike.
        const fs::path home = root / (isValidUtf8(name) ? "utf8" : "cp1252") / name;
        const fs::path program = home / "quillembury", gamedata = program / "gamedata",
                       ballparks = program / "ballparks";
        install(program);
        std::ofstream(gamedata / "partie.qlb") << "saved";
        const Use again{{""}, gamedata, gamedata / "partie.qlb"};
        useInTurn(Dialog::SaveGame, program,
                  {{{"partie"}, gamedata, gamedata / "partie.qlb", "partie.qlb already exists"}, again, again});
        useInTurn(Dialog::LoadGame, program, {{{"partie.qlb"}, gamedata, gamedata / "partie.qlb"}, again, again});
        const Use layoutAgain{{""}, ballparks, ballparks / "Parc.bpk"};
        useInTurn(Dialog::SaveLayout, program,
                  {{{"Parc"}, ballparks, ballparks / "Parc.bpk", "Parc.bpk does not exist"}, layoutAgain, layoutAgain});

        // A folder of the user's own named in Windows-1252 bytes, typed in
        // the letters it reads as: the next use opens in it.
        const fs::path own = home / "Dossier \xE9";
        fs::create_directories(own);
        const QString ownTyped = QString::fromStdString(pathInLetters(home) + "/Dossier \xC3\xA9");
        const Use ownAgain{{""}, own, own / "mienne.qlb"};
        useInTurn(Dialog::SaveGame, program,
                  {{{ownTyped + "/mienne"}, gamedata, own / "mienne.qlb", "mienne.qlb does not exist"}, ownAgain,
                   ownAgain});
        useInTurn(Dialog::LoadGame, program, {ownAgain, ownAgain}, (own / "mienne.qlb").string());

        // A folder entered by the name it reads as, and left by going up.
        const fs::path sub = gamedata / "Sous-dossier \xE9";
        fs::create_directories(sub);
        std::ofstream(sub / "Caf\xE9.qlb") << "saved";
        useInTurn(Dialog::LoadGame, program,
                  {{{"Sous-dossier \xC3\xA9", "Caf\xC3\xA9.qlb"}, gamedata, sub / "Caf\xE9.qlb"},
                   {{""}, sub, sub / "Caf\xE9.qlb"},
                   {{kUp, "partie.qlb"}, sub, gamedata / "partie.qlb"}});
    }
}

// In every save dialog a name typed that is a folder where the dialog stands
// (with or without its closing slash, named in UTF-8 or in Windows-1252
// bytes and typed in the letters it reads as) is entered: nothing is asked,
// the name leaves the box, and the name typed next is saved in that folder.
// Only a name that is no folder there gets the default extension, whatever
// the working folder holds (here a folder of that name, and none of the
// folders typed).
TEST_F(FileDialogs, SaveDialogsEnterAFolderTyped) {
    const fs::path working = root / "working";
    fs::create_directories(working / "neu");
    const struct WorkingIn {
        fs::path before = fs::current_path();
        explicit WorkingIn(const fs::path& folder) { fs::current_path(folder); }
        ~WorkingIn() { fs::current_path(before); }
    } workingIn(working);
    const auto programs = programFolders();
    const struct {
        const char* typed;
        std::string folder;  // empty: none, the name is saved with the extension
    } names[] = {
        {"old", "old"},
        {"old/", "old"},
        {"Vieux \xC3\xA9", "Vieux \xE9"},
        {"Vieux \xC3\xA9/", "Vieux \xE9"},
        {"neu", ""},
    };
    for (const auto& [what, program] : programs) {
        install(program);
        for (const Dialog d : {Dialog::SaveGame, Dialog::SaveLayout, Dialog::SaveReport}) {
            const fs::path in = program / (d == Dialog::SaveLayout ? "ballparks" : "gamedata");
            const std::string ext = requestOf(d, program, {}).defaultExt;
            fs::create_directories(in / "old");
            fs::create_directories(in / "Vieux \xE9");
            for (const auto& [typed, folder] : names) {
                SCOPED_TRACE(testing::Message() << what << ", " << nameOf(d) << ", " << typed);
                const bool enters = !folder.empty();
                const std::vector<QString> steps =
                    enters ? std::vector<QString>{typed, "mienne"} : std::vector<QString>{typed};
                const fs::path saved = enters ? in / folder / ("mienne." + ext) : in / (typed + ("." + ext));
                User user(steps);
                EXPECT_EQ(platform.saveFile(requestOf(d, program, {})), saved) << user.log;
                EXPECT_EQ(user.seen.size(), steps.size()) << user.log;
                if (enters && user.seen.size() > 1) {
                    struct stat st {};
                    ASSERT_EQ(::stat((in / folder).c_str(), &st), 0);
                    EXPECT_TRUE(user.seen[1].device == st.st_dev && user.seen[1].inode == st.st_ino) << user.log;
                    EXPECT_TRUE(user.seen[1].name.isEmpty()) << user.log;
                }
                EXPECT_EQ(user.asked, std::vector<std::string>{pathInLetters(saved.filename()) +
                                                               " does not exist.\nDo you want to create it?"});
            }
        }
    }
}

// A dialog opens in the folder it is asked for, and one asked for none in
// particular where the last one stood, else in the current folder: never
// where Qt itself would go, by a name that no longer leads there (a link
// to a folder held open by a dialog since closed) or by the letters of a
// current folder named in other bytes.
TEST_F(FileDialogs, OpenWhereAskedOrWhereTheLastStood) {
    for (const std::string name : {"Jeux d'\xC3\xA9t\xC3\xA9", "Jeux d'\xE9t\xE9"}) {  // UTF-8, Windows-1252
        SCOPED_TRACE(isValidUtf8(name) ? "in UTF-8" : "in Windows-1252");
        const fs::path program = root / (isValidUtf8(name) ? "utf8" : "cp1252") / name / "quillembury";
        const fs::path gamedata = program / "gamedata", sub = gamedata / "Sous-dossier \xE9";
        install(program);
        fs::create_directories(sub);
        std::ofstream(sub / "Caf\xE9.qlb") << "saved";
        DialogPlatform fresh;  // no dialog has stood anywhere yet
        const fs::path before = fs::current_path();
        fs::current_path(program);
        useInTurn(fresh, Dialog::LoadHomeTeam, program, {{{}, program, std::nullopt}});
        fs::current_path(before);
        // Entered, then left by the cancel.
        useInTurn(fresh, Dialog::LoadGame, program, {{{"Sous-dossier \xC3\xA9"}, gamedata, std::nullopt}});
        useInTurn(fresh, Dialog::LoadHomeTeam, program, {{{}, sub, std::nullopt}});
        // Asked for its folder, a dialog opens there, and enters the next.
        useInTurn(fresh, Dialog::LoadGame, program,
                  {{{"Sous-dossier \xC3\xA9", "Caf\xC3\xA9.qlb"}, gamedata, sub / "Caf\xE9.qlb"}});
    }
}

// Whichever way the user moves in the dialog, it stands in a real folder,
// named by its path, never in the folder of the links it shows a folder
// through (the list of the program's open files) nor in one above that: Up,
// Back and Forward along the folders he stood in, each folder above in "Look
// in". Cancelled, the next dialog opens where he stood. A folder typed and
// entered empties the name box, as Qt does for one it can name.
TEST_F(FileDialogs, EveryMoveStandsInARealFolder) {
    const fs::path parent = root / "cp1252", ete = parent / "Jeux d'\xE9t\xE9", program = ete / "quillembury",
                   gamedata = program / "gamedata", sub = gamedata / "Sous-dossier \xE9";
    install(program);
    fs::create_directories(sub);
    std::ofstream(sub / "Caf\xE9.qlb") << "saved";
    const struct Case {
        const char* what;
        Dialog dialog;
        std::vector<QString> steps;
        std::vector<fs::path> standsIn;  // before each step, and as cancelled
    } cases[] = {
        {"Up, Back, Forward", Dialog::LoadGame, {kUp, kBack, kForward, kBack, kForward},
         {gamedata, program, gamedata, program, gamedata, program}},
        {"each folder above in \"Look in\", and Back", Dialog::LoadGame,
         {lookIn(1), kBack, lookIn(2), kBack, lookIn(3), kBack, kUp},
         {gamedata, program, gamedata, ete, gamedata, parent, gamedata, program}},
        {"the next dialog, asked for no folder", Dialog::LoadHomeTeam, {}, {program}},
        {"a folder typed, Up, Open", Dialog::LoadGame, {"Sous-dossier \xC3\xA9", kUp, ""}, {gamedata, sub, gamedata, gamedata}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User user(c.steps);
        EXPECT_EQ(platform.openFile(requestOf(c.dialog, program, {})), std::nullopt) << user.log;
        ASSERT_EQ(user.seen.size(), c.standsIn.size()) << user.log;
        for (std::size_t i = 0; i < c.standsIn.size(); ++i) {
            const User::Seen& seen = user.seen[i];
            struct stat st {};
            ASSERT_EQ(::stat(c.standsIn[i].c_str(), &st), 0);
            EXPECT_TRUE(seen.device == st.st_dev && seen.inode == st.st_ino)
                << "stands in " << seen.folder.toStdString() << ", not in " << pathInLetters(c.standsIn[i]) << user.log;
            EXPECT_EQ(seen.lookIn.toStdString(), seen.folder.toStdString());
            EXPECT_TRUE(seen.name.isEmpty()) << seen.name.toStdString();
        }
        EXPECT_TRUE(user.asked.empty()) << user.asked.front();
    }
}

// The "Files of type" box shows the chosen filter's description, shown and
// enabled with nothing over it, wherever the dialog moves, in every dialog,
// also once the folder it moved to is read: a folder typed key by key (the
// name box's list of completions open, or found empty while the folder is
// being read) and entered with Enter, with or without its closing slash,
// one double-clicked, Up and Back.
TEST_F(FileDialogs, ShowTheFilterChosenAfterEveryMove) {
    const fs::path program = root / "quillembury";
    install(program);
    const struct Case {
        const char* what;
        std::vector<QString> steps;
        std::vector<bool> inOld;  // the folders stood in, in turn: `old`, else where it opened
    } cases[] = {
        {"a folder typed", {keyed("old")}, {false, true}},
        {"a folder typed with its slash", {keyed("old/")}, {false, true}},
        {"a folder double-clicked", {opened("old")}, {false, true}},
        {"a folder typed, Up, Back", {keyed("old"), kUp, kBack}, {false, true, false, true}},
    };
    for (const Dialog d : {Dialog::SaveLayout, Dialog::SaveGame, Dialog::LoadGame}) {
        const FileDialogRequest r = requestOf(d, program, {});
        const fs::path in = r.initialDir;
        fs::create_directories(in / "old");
        // Listed as a completion of "old/".
        std::ofstream(in / "old" / ("ancien" + r.filter.substr(r.filter.rfind('*') + 1))) << "saved";
        const std::string description = r.filter.substr(0, r.filter.find('|'));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << nameOf(d) << ", " << c.what);
            // Watched from the start; at the end, waited for until the
            // folder it stands in is read.
            std::vector<QString> steps{"<watch>"};
            steps.insert(steps.end(), c.steps.begin(), c.steps.end());
            steps.push_back("<read>");
            QStringList read;
            User user(steps, [&](QFileDialog& dialog, const QString& step) {
                if (step == "<watch>")
                    QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, &dialog,
                                     [&](const QString& path) { read.push_back(QDir::cleanPath(path)); });
                return step == "<watch>" || read.contains(dialog.directory().absolutePath());
            });
            EXPECT_EQ(d == Dialog::LoadGame ? platform.openFile(r) : platform.saveFile(r), std::nullopt) << user.log;
            std::vector<bool> inOld;
            struct stat old {};
            ASSERT_EQ(::stat((in / "old").c_str(), &old), 0);
            for (std::size_t i = 0; i < user.seen.size(); ++i) {
                const User::Seen& seen = user.seen[i];
                const bool there = seen.device == old.st_dev && seen.inode == old.st_ino;
                if (inOld.empty() || inOld.back() != there) inOld.push_back(there);
                EXPECT_EQ(seen.kind.toStdString(), description) << "seen " << i << user.log;
                EXPECT_TRUE(seen.kindVisible && seen.kindEnabled && !seen.kindCovered)
                    << "seen " << i << ": visible " << seen.kindVisible << ", enabled " << seen.kindEnabled
                    << ", covered " << seen.kindCovered << user.log;
            }
            EXPECT_EQ(inOld, c.inOld) << user.log;
        }
    }
}

// "Computer" in the sidebar lists the computer's drives, as it does from any
// folder, also from one shown through a link (a program folder named in
// Windows-1252 bytes); Back and Forward go between it and the folder.
TEST_F(FileDialogs, ComputerListsTheDrivesFromAnyFolder) {
    const auto programs = programFolders();
    for (const auto& [what, program] : programs) {
        SCOPED_TRACE(what);
        install(program);
        User user({kComputer, kBack, kForward, kBack});
        EXPECT_EQ(platform.openFile(requestOf(Dialog::LoadGame, program, {})), std::nullopt) << user.log;
        ASSERT_EQ(user.seen.size(), 5u) << user.log;
        struct stat gamedata {};
        ASSERT_EQ(::stat((program / "gamedata").c_str(), &gamedata), 0);
        for (std::size_t i = 0; i < user.seen.size(); ++i) {
            const User::Seen& seen = user.seen[i];
            if (i % 2 == 1) {
                EXPECT_EQ(seen.lookIn.toStdString(), "Computer") << user.log;
                EXPECT_TRUE(seen.shows.isEmpty()) << seen.shows.toStdString() << user.log;
            } else {
                EXPECT_TRUE(seen.device == gamedata.st_dev && seen.inode == gamedata.st_ino) << user.log;
            }
        }
    }
}

// Each filter of the game's dialogs is shown by the description the game
// gives, once, whatever patterns it names; each file's kind is told by its
// name, one no database knows by its extension, as the desktop's own
// dialogs tell it.
TEST_F(FileDialogs, ShowEachFilterByItsDescriptionAndEachKindByItsName) {
    const fs::path program = root / "quillembury";
    install(program);
    const struct {
        const char* filter;
        std::vector<std::string> shown;
        QStringList listing;  // the patterns of the first, the files listed
    } filters[] = {
        {"Comma-delim Files (*.csv)|*.csv| Text Files (*.txt)|*.txt",
         {"Comma-delim Files (*.csv)", " Text Files (*.txt)"},
         {"*.csv"}},
        {"Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg", {"Graphic Files (*.bmp;*.jpg)"}, {"*.bmp", "*.jpg"}},
        {"BPK Files (*.bpk)|*.bpk", {"BPK Files (*.bpk)"}, {"*.bpk"}},
        {"BPK (*.bpk)|*.bpk", {"BPK (*.bpk)"}, {"*.bpk"}},
        {"QLB (*.qlb)|*.qlb", {"QLB (*.qlb)"}, {"*.qlb"}},
        {"Html Files (*.html)|*.html", {"Html Files (*.html)"}, {"*.html"}},
    };
    const struct {
        const char* file;
        std::string kind;
    } kinds[] = {
        {"partie.qlb", "QLB File"},
        {"Pr\xC3\xA9 du Parc.bpk", "BPK File"},
        {"notes", "File"},
        {"rapport.html", QMimeDatabase().mimeTypeForName("text/html").comment().toStdString()},
    };
    for (const auto& k : kinds) std::ofstream(program / k.file) << "saved";
    std::vector<std::string> told;
    for (const auto& [filter, shown, listing] : filters) {
        SCOPED_TRACE(filter);
        std::vector<std::string> listed;
        QStringList patterns;
        User user({"<look>"}, [&](QFileDialog& dialog, const QString&) {
            auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; i < combo->count(); ++i) listed.push_back(combo->itemText(i).toStdString());
            patterns = dialog.findChild<QFileSystemModel*>()->nameFilters();
            if (told.empty())
                for (const auto& k : kinds) {
                    const QFileInfo file(QString::fromStdString((program / k.file).string()));
                    told.push_back(dialog.iconProvider()->type(file).toStdString());
                }
            return true;
        });
        FileDialogRequest r = requestOf(Dialog::LoadGame, program, {});
        r.filter = filter;
        platform.openFile(r);
        EXPECT_EQ(listed, shown);
        EXPECT_EQ(patterns, listing);
    }
    ASSERT_EQ(told.size(), std::size(kinds));
    for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], kinds[i].kind) << kinds[i].file;
}

// Going up from a folder shown through its link, Qt lists the folder of
// links and keeps what it found under each number: a number open on a file
// as it was listed, it takes for that file, or for nothing when the file
// was closed before Qt looked; a number it missed (taken while it listed),
// it drops once its listing is in. Files opened and closed meanwhile (by
// another part of the program) leave such numbers, the very ones the next
// folders would come under. Each folder entered after, once Qt's listing is
// in or while it runs, and the folder gone up to, is entered, shown by its
// name and listed, at the latest once Qt's listing is in.
TEST_F(FileDialogs, EnterEachFolderAfterGoingUpWhileFilesAreOpenedAndClosed) {
    const fs::path program = root / "Jeux d'\xC3\xA9t\xC3\xA9" / "quillembury", gamedata = program / "gamedata";
    install(program);
    const auto folder = [&](int i) { return gamedata / ("Dossier " + std::to_string(i) + " \xE9"); };
    const auto typed = [&](int i) {
        return QString::fromStdString(pathInLetters(gamedata) + "/Dossier " + std::to_string(i) + " \xC3\xA9");
    };
    constexpr int kFolders = 24, kUpFrom = 4;
    for (int i = 0; i < kFolders; ++i) fs::create_directories(folder(i) / "Sous \xE9");
    std::ofstream(root / "lu") << "read";

    std::atomic<bool> still{false};
    std::thread reader;
    bool listed = true;
    const auto aside = [&](QFileDialog& dialog, const QString& step) {
        if (step == "<read>") {
            still = false;
            reader = std::thread([&] {
                while (!still) {
                    int fds[32];
                    for (int& fd : fds) fd = ::open((root / "lu").c_str(), O_RDONLY | O_CLOEXEC);
                    for (int fd : fds) ::close(fd);
                }
            });
        } else if (step == "<still>") {
            still = true;
            reader.join();
        } else if (step == "<watch>") {
            listed = false;
            QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, &dialog,
                             [&](const QString& path) { listed = listed || path == "/proc/self/fd"; });
        } else if (step == "<listed>") {
            return listed;
        }
        return true;
    };
    std::vector<QString> steps;
    // Up from a folder entered through its own, into that one.
    for (int i = 0; i < kUpFrom; ++i) steps.insert(steps.end(), {typed(i) + "/Sous \xC3\xA9", "<watch>", kUp, "<listed>"});
    // Entered with Qt's listing in, then while it runs.
    steps.insert(steps.end(), {"<watch>", "<read>", kUp, "<still>", "<listed>"});
    for (int i = kUpFrom; i < kFolders / 2; ++i) steps.push_back(typed(i));
    steps.insert(steps.end(), {"<watch>", "<read>", kUp, "<still>"});
    for (int i = kFolders / 2; i < kFolders; ++i) steps.push_back(typed(i));
    steps.push_back("<listed>");
    User user(steps, aside, [&] { return listed; });
    platform.openFile(requestOf(Dialog::LoadGame, program, {}));
    if (reader.joinable()) {
        still = true;
        reader.join();
    }
    const auto in = [](const User::Seen& seen, const fs::path& f) {
        struct stat st {};
        return ::stat(f.c_str(), &st) == 0 && seen.device == st.st_dev && seen.inode == st.st_ino;
    };
    for (int i = 0; i < kFolders; ++i)
        EXPECT_TRUE(std::any_of(user.seen.begin(), user.seen.end(), [&](const User::Seen& s) { return in(s, folder(i)); }))
            << "never in " << pathInLetters(folder(i)) << user.log;
    for (const User::Seen& s : user.seen)
        if (s.settled) {
            EXPECT_EQ(s.lookIn.toStdString(), s.folder.toStdString());
            EXPECT_EQ(s.shows.toStdString(), s.folder.toStdString());
        }
    EXPECT_TRUE(in(user.seen.back(), folder(kFolders - 1))) << user.log;
}

// A folder whose name reads like another's beside it (one unpacked in
// Windows-1252 names, one in UTF-8) is not guessed between wherever the
// file chosen passes it: at any depth, before or after a ".." or a ".", on
// the way to the program's own folder or to one of the user's, whether the
// file was selected beforehand, typed as a full path or as one from the
// folder shown. Both folders are named by their bytes and nothing is
// taken; without the twin the same file is, and so it is when the twin is
// a link to that very folder.
TEST_F(FileDialogs, NameBothFoldersThatReadAlikeWhereverTheFileChosenPassesThem) {
    const std::string ete8 = "Jeux d'\xC3\xA9t\xC3\xA9", ete1 = "Jeux d'\xE9t\xE9";  // Jeux d'été
    const std::string equipe8 = "\xC3\x89quipe", equipe1 = "\xC9quipe";                // Équipe
    const std::string dossier8 = "Dossier \xC3\xA9", dossier1 = "Dossier \xE9";        // Dossier é
    // What the box says of two folders of `parent`, the one in UTF-8 and
    // the other, whose bytes are shown.
    const auto readAlike = [](const fs::path& parent, const std::string& utf8, const std::string& bytesShown) {
        const std::string in = pathInLetters(parent) + "/";
        return "Two folders read alike: \"" + in + utf8 + "\" and \"" + in + bytesShown + "\" both read as \"" + utf8 +
               "\"; rename one of them";
    };
    const fs::path cp1252 = root / "cp1252", utf8 = root / "utf8";
    const fs::path program1 = cp1252 / ete1 / "quillembury", program8 = utf8 / ete8 / "quillembury";
    install(program1);
    install(program8);
    const fs::path team = root / "Documents" / equipe8 / dossier1;  // a folder of the user's own
    fs::create_directories(team);
    for (const fs::path& p : {program1 / "gamedata", program8 / "gamedata", team})
        std::ofstream(p / "partie.qlb") << "saved";
    const QString teamTyped = QString::fromStdString(pathInLetters(root / "Documents" / equipe8) + "/" + dossier8);

    const struct Case {
        const char* what;
        Dialog dialog;
        fs::path program;
        fs::path twin;         // made before the use, removed after it; empty: none
        fs::path chosenBefore;  // the file selected beforehand
        Use use;
        fs::path twinLeadsTo = {};  // the twin is a link to this; empty: a folder of its own
    } cases[] = {
        {"the program's folder, its twin absent", Dialog::SaveGame, program1, {}, program1 / "gamedata" / "partie.qlb",
         {{""}, program1 / "gamedata", program1 / "gamedata" / "partie.qlb"}},
        {"the program's folder in Windows-1252, its twin present", Dialog::SaveGame, program1, cp1252 / ete8,
         program1 / "gamedata" / "partie.qlb",
         {{""}, program1 / "gamedata", std::nullopt, readAlike(cp1252, ete8, "Jeux d'\\xE9t\\xE9")}},
        {"the program's folder in Windows-1252, its twin present, by '..' and '.'", Dialog::LoadGame, program1,
         cp1252 / ete8, {}, {{"../gamedata/./partie.qlb"}, program1 / "gamedata", std::nullopt,
                             readAlike(cp1252, ete8, "Jeux d'\\xE9t\\xE9")}},
        {"the program's folder in UTF-8, its twin present", Dialog::LoadGame, program8, utf8 / ete1,
         program8 / "gamedata" / "partie.qlb",
         {{""}, program8 / "gamedata", std::nullopt, readAlike(utf8, ete8, "Jeux d'\\xE9t\\xE9")}},
        {"the user's folder, a twin of the deeper folder", Dialog::LoadGame, program8,
         root / "Documents" / equipe8 / dossier8, team / "partie.qlb",
         {{""}, team, std::nullopt, readAlike(root / "Documents" / equipe8, dossier8, "Dossier \\xE9")}},
        {"the user's folder by '..' and '.', a twin of the first accented folder", Dialog::SaveGame, program8,
         root / "Documents" / equipe1, {},
         {{teamTyped + "/../" + QString::fromStdString(dossier8) + "/./partie.qlb"}, program8 / "gamedata",
          std::nullopt, readAlike(root / "Documents", equipe8, "\\xC9quipe")}},
        {"the user's folder by '..' and '.', no twin", Dialog::LoadGame, program8, {}, {},
         {{teamTyped + "/../" + QString::fromStdString(dossier8) + "/./partie.qlb"}, program8 / "gamedata",
          team / ".." / dossier1 / "partie.qlb"}},
        {"the user's folder by '..' and '.', the first accented folder linked under its Windows-1252 name",
         Dialog::LoadGame, program8, root / "Documents" / equipe1, {},
         {{teamTyped + "/../" + QString::fromStdString(dossier8) + "/./partie.qlb"}, program8 / "gamedata",
          team / ".." / dossier1 / "partie.qlb"},
         equipe8},
        {"the file chosen by '..', selected beforehand", Dialog::LoadGame, program8, {},
         team / ".." / dossier1 / "partie.qlb", {{""}, team, team / ".." / dossier1 / "partie.qlb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.twinLeadsTo.empty()) fs::create_directory_symlink(c.twinLeadsTo, c.twin);
        else if (!c.twin.empty()) fs::create_directories(c.twin);
        useInTurn(c.dialog, c.program, {c.use}, c.chosenBefore.string());
        if (!c.twin.empty()) fs::remove_all(c.twin);
    }
}

}  // namespace
