#pragma once
#include <QFileDialog>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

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
};
FileDialogPlan planFileDialog(const FileDialogRequest& request, bool save);

// What stops a chosen file, with the plan's flags: a missing folder, a file
// that does not exist yet for which the user must be asked, a file there
// under other bytes, which Qt did not offer to replace, a file that must be
// there and is not, or two files, or two folders on the way, whose names
// read as the one chosen (`why` names them: the user renames one); and the
// file taken: each folder and the file are those whose names read as the
// ones chosen.
enum class Chosen { Take, MissingFolder, AskToCreate, AskToReplace, NotFound, NamesReadAlike };
struct ChosenFile {
    Chosen what;
    std::filesystem::path file;
    std::string why = {};
};
ChosenFile checkChosen(const FileDialogPlan& plan, const std::filesystem::path& file);

// Qt lists no folder whose path is not UTF-8 (a program folder unpacked in
// Windows-1252 names), and its dialog would open elsewhere, in the folder
// the program was started from. While one of these lives, such a folder is
// shown through the link the system keeps to a folder the program holds
// open (/proc/self/fd/N), and a file chosen there is named by the folder's
// own path again. Any other folder is shown as it is.
class FolderShown {
public:
    explicit FolderShown(const std::filesystem::path& folder);
    ~FolderShown();
    FolderShown(const FolderShown&) = delete;
    FolderShown& operator=(const FolderShown&) = delete;
    const QString& shown() const { return shown_; }
    // The path Qt's dialog gave, with the link named as the folder again.
    std::filesystem::path chosen(const QString& path) const;

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    QString shown_;
};

// The printer dialog offers no page range: the game prints one page.
void setUpPrinterDialog(QPrintDialog& dialog);

// Qt's colour dialog keeps its custom colours in a settings file that every
// Qt program shares and writes them there when it closes. The game's chooser
// starts with sixteen black custom colours on every call and keeps nothing:
// while one of these lives, Qt's own settings go to a folder of its own that
// is removed with it, so the user's settings file is neither read nor written.
class SettingsKeptAway {
public:
    SettingsKeptAway();
    ~SettingsKeptAway();
    SettingsKeptAway(const SettingsKeptAway&) = delete;
    SettingsKeptAway& operator=(const SettingsKeptAway&) = delete;

private:
    QTemporaryDir folder_;
};

// Sets the colour dialog's sixteen custom colours to black.
void blackCustomColours();

}  // namespace qlb::qt
