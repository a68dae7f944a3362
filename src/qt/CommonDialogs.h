#pragma once
#include <QFileDialog>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/Platform.h"

class QPrintDialog;

namespace qlb::qt {

// The flags of a file dialog request that mean something here. A read-only
// check box is never offered, so "hide read-only" holds without a flag.
namespace ofn {
constexpr int OverwritePrompt = 0x2;
constexpr int PathMustExist = 0x800;
constexpr int FileMustExist = 0x1000;
constexpr int CreatePrompt = 0x2000;
}  // namespace ofn

// How a file dialog is set up for a request, and what is checked once the
// user has chosen a file. Qt's dialog takes any name (its own file mode is
// "any file"): whether the file must be there is checked here, so that a
// file named in other bytes than UTF-8, which Qt neither lists nor finds,
// is found by the name it reads as, typed in the dialog.
struct FileDialogPlan {
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::Options options;
    bool fileMustExist = true;   // refuse a file that is not there
    bool createPrompt = false;   // ask before taking a file that does not exist
    bool pathMustExist = false;  // refuse a file in a folder that does not exist
    bool overwritePrompt = false;  // ask before replacing a file
    // Added, after a dot, to a name with no dot in it that is no folder.
    std::string defaultExt;
};
FileDialogPlan planFileDialog(const FileDialogRequest& request, bool save);

// What stops a chosen file, with the plan's flags: a missing folder (also
// one named with a closing slash), a file that does not exist yet for which
// the user must be asked, a file there that he must be asked to replace, a
// file that must be there and is not, or two files, or two folders on the
// way, whose names read as the one chosen (`why` names them: the user
// renames one); a folder, which the dialog enters as Qt enters one it can
// name; and the file taken: each folder and the file are those whose names
// read as the ones chosen. The name as chosen is looked for as a folder
// first; only when it is none does it get the default extension.
enum class Chosen { Take, MissingFolder, AskToCreate, AskToReplace, NotFound, NamesReadAlike, EnterFolder };
struct ChosenFile {
    Chosen what;
    std::filesystem::path file;
    std::string why = {};
};
ChosenFile checkChosen(const FileDialogPlan& plan, const std::filesystem::path& file);

// The folder a file dialog opens in, by its bytes: the one asked for; when
// none is asked for or it is not there, the folder the last dialog stood in
// (`last`), as Qt would take it; else the current folder; else the root.
std::filesystem::path startFolder(const std::filesystem::path& asked, const std::filesystem::path& last);

// Qt names a file by its path's text: a name that is not UTF-8 (a program
// folder unpacked in Windows-1252 names) has no text that leads to it, and
// Qt cleans ".." out of a path by its letters, where the system walks it
// out of the folder a link leads to. While one of these lives, such a
// folder is shown through the link the system keeps to a folder the
// program holds open (/proc/self/fd/N); a file's name that is not UTF-8 is
// given in the letters it reads as, which checkChosen finds again; and a
// path Qt gives back is named by the folders' own paths. Any other path is
// shown as it is.
class PathsShown {
public:
    PathsShown() = default;
    ~PathsShown();
    PathsShown(const PathsShown&) = delete;
    PathsShown& operator=(const PathsShown&) = delete;
    // The folder as Qt is given it; none when it must be held open and
    // cannot be (it is not there).
    std::optional<QString> folder(const std::filesystem::path& folder);
    // A file as Qt is given it: a full path in its folder as shown, a
    // relative one by its letters; none when its folder cannot be shown.
    std::optional<QString> file(const std::filesystem::path& file);
    // The path Qt gave, with each link named as its folder again.
    std::filesystem::path chosen(const QString& path) const;
    // Whether the path is the folder of links or one above it, but the root
    // (/proc/self/fd, /proc/self, /proc): none is a folder of the user's.
    // No path ("Computer") is above none.
    static bool aboveLinks(const QString& path);
    // Qt goes from a path shown through a link to the folder of links or
    // one above it (Up, "Look in"): the real folder as many levels above
    // the real one; none when Qt went from elsewhere or elsewhere.
    std::optional<std::filesystem::path> above(const QString& from, const QString& to) const;
    // Sets the dialog in the folder, as it is shown; false when it cannot
    // be shown. Qt keeps what it finds under each number each time it lists
    // the folder of links (going up from a folder shown through one); a
    // folder is held under a number that never stood for anything else
    // there, and where Qt refuses or drops its link all the same, it is
    // shown through a new one.
    bool enter(QFileDialog& dialog, const std::filesystem::path& folder);
    // From now on, each time Qt's listing of the folder of links is in, the
    // folder the dialog stands in is shown through a new link if Qt dropped
    // what it showed there (a link made while the listing ran, which it
    // missed).
    void follow(QFileDialog& dialog);

private:
    struct Held {
        std::filesystem::path folder;
        int fd;
        QString shown;
    };
    // The folder, held open as `fd`, as it is shown.
    QString hold(const std::filesystem::path& folder, int fd);
    // Whether the path is shown through a link held here: the folder
    // itself or one in it.
    bool through(const QString& path) const;
    // The folder held once more, under a new number.
    std::optional<QString> linkAgain(const std::filesystem::path& folder);
    // Sets the dialog in the folder as `shown`, or through new links.
    bool show(QFileDialog& dialog, const std::filesystem::path& folder, std::optional<QString> shown);
    // Newest last: a folder held twice is shown through its newest link.
    std::vector<Held> held_;
};
// The printer dialog offers no page range: the game prints one page.
void setUpPrinterDialog(QPrintDialog& dialog);

// Qt's colour dialog keeps its custom colours in a settings file that every
// Qt program shares and writes them there when it closes. The game's chooser
// starts with sixteen black custom colours on every call and keeps nothing:
// while one of these lives, Qt's own settings go to a folder that cannot be,
// so the user's settings file is neither read nor written, and nothing is
// made for them anywhere.
class SettingsKeptAway {
public:
    SettingsKeptAway();
    ~SettingsKeptAway();
    SettingsKeptAway(const SettingsKeptAway&) = delete;
    SettingsKeptAway& operator=(const SettingsKeptAway&) = delete;
};

// Sets the colour dialog's sixteen custom colours to black.
void blackCustomColours();

}  // namespace qlb::qt
