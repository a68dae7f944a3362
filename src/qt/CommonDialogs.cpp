#include "qt/CommonDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <algorithm>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "forms/TextFile.h"

namespace qlb::qt {

FileDialogPlan planFileDialog(const FileDialogRequest& request, bool save) {
    FileDialogPlan plan;
    int flags = request.flags;
    plan.acceptMode = save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    // A file to open must be there to be read, whatever the flags.
    plan.fileMustExist = !save || (flags & ofn::FileMustExist);
    plan.overwritePrompt = save && (flags & ofn::OverwritePrompt);
    if (save && !plan.overwritePrompt) plan.options |= QFileDialog::DontConfirmOverwrite;
    plan.createPrompt = !plan.fileMustExist && (flags & ofn::CreatePrompt);
    plan.pathMustExist = !plan.fileMustExist && (flags & ofn::PathMustExist);
    return plan;
}

ChosenFile checkChosen(const FileDialogPlan& plan, const std::filesystem::path& file) {
    // The dialog gives a path in letters: each folder on it, and the file,
    // are the ones whose names read so, whatever bytes they are named in.
    // Two folders on the way, or two files, that read as the names chosen
    // are named both: the user renames one.
    std::optional<std::filesystem::path> folder, there;
    try {
        folder = folderNamedAs(file.parent_path());
        if (folder) there = fileNamedAs(*folder, file.filename().string());
    } catch (const RuntimeError& e) {
        return {Chosen::NamesReadAlike, file, e.description};
    }
    // A folder is entered, as Qt enters one it can name.
    std::error_code ec;
    if (there && std::filesystem::is_directory(*there, ec)) return {Chosen::EnterFolder, *there};
    if (plan.fileMustExist) return there ? ChosenFile{Chosen::Take, *there} : ChosenFile{Chosen::NotFound, file};
    if (plan.pathMustExist && !folder) return {Chosen::MissingFolder, file};
    if (there) {
        // A file Qt could not list (named in other bytes) was not offered
        // for replacing by Qt's own prompt.
        const bool unseen = there->filename() != file.filename();
        return {plan.overwritePrompt && unseen ? Chosen::AskToReplace : Chosen::Take, *there};
    }
    const std::filesystem::path target = folder ? *folder / file.filename() : file;
    if (plan.createPrompt) return {Chosen::AskToCreate, target};
    return {Chosen::Take, target};
}

std::filesystem::path startFolder(const std::filesystem::path& asked, const std::filesystem::path& last) {
    std::error_code ec;
    for (const std::filesystem::path& folder : {asked, last, std::filesystem::current_path(ec)}) {
        if (folder.empty()) continue;
        const std::filesystem::path full = std::filesystem::absolute(folder, ec);
        if (!ec && std::filesystem::is_directory(full, ec)) return full;
    }
    return "/";
}

namespace {

// The folder of links to the folders the program holds open, as Qt names
// it when it goes up from one.
const QString kLinks = "/proc/self/fd";

}  // namespace

PathsShown::~PathsShown() {
    for (const Held& h : held_) ::close(h.fd);
}

std::optional<QString> PathsShown::folder(const std::filesystem::path& folder) {
    const bool leaves = std::any_of(folder.begin(), folder.end(), [](const std::filesystem::path& p) { return p == ".."; });
    if (isValidUtf8(folder.native()) && !leaves) return QString::fromStdString(folder.string());
    for (auto h = held_.rbegin(); h != held_.rend(); ++h)
        if (h->folder == folder) return h->shown;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    held_.push_back({folder, fd, kLinks + "/" + QString::number(fd)});
    return held_.back().shown;
}

std::optional<QString> PathsShown::linkAgain(const std::filesystem::path& folder) {
    for (auto h = held_.rbegin(); h != held_.rend(); ++h) {
        if (h->folder != folder) continue;
        // The old number stays held, so it is never given again.
        const int fd = ::fcntl(h->fd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return std::nullopt;
        held_.push_back({folder, fd, kLinks + "/" + QString::number(fd)});
        return held_.back().shown;
    }
    return std::nullopt;
}

bool PathsShown::enter(QFileDialog& dialog, const std::filesystem::path& folder) {
    // Each number refused stays held: the numbers Qt listed run out.
    for (std::optional<QString> shown = this->folder(folder); shown; shown = linkAgain(folder)) {
        dialog.setDirectory(*shown);
        if (dialog.directory().absolutePath() == QDir::cleanPath(*shown)) return true;
    }
    return false;
}

std::optional<QString> PathsShown::file(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(pathInLetters(file.filename()));
    if (!file.is_absolute()) return QString::fromStdString(pathInLetters(file));
    const std::optional<QString> in = folder(file.parent_path());
    if (!in) return std::nullopt;
    return *in == "/" ? "/" + name : *in + "/" + name;
}

std::filesystem::path PathsShown::chosen(const QString& path) const {
    for (const Held& h : held_) {
        if (path == h.shown) return h.folder;
        if (path.startsWith(h.shown + "/")) return h.folder / path.mid(h.shown.size() + 1).toStdString();
    }
    return path.toStdString();
}

std::optional<std::filesystem::path> PathsShown::above(const QString& from, const QString& to) const {
    if (QDir::cleanPath(to) != kLinks) return std::nullopt;
    for (const Held& h : held_) {
        if (h.shown != from) continue;
        // A folder named by ".." or "." has no name to drop: the system
        // walks out of it.
        const std::filesystem::path& f = h.folder;
        const bool named = f.has_filename() && f.filename() != ".." && f.filename() != ".";
        return named ? f.parent_path() : f / "..";
    }
    return std::nullopt;
}

namespace {

// Qt's own printer dialog (the one on Linux) shows its page range box again
// each time it is shown, whatever the options say: it goes once shown.
class PageRangeHidden : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* range = watched->findChild<QWidget*>("gbPrintRange")) range->hide();
        return false;
    }
};

}  // namespace

void setUpPrinterDialog(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.installEventFilter(new PageRangeHidden(&dialog));
}

// Qt writes its own settings (the colour dialog's custom colours, the file
// dialog's history) with the native format in the user's scope; its default
// folder is the user's configuration folder, to which it returns afterwards.
// A folder below a device that is no folder cannot be made: Qt finds no
// settings there and drops what it writes. A temporary folder would reach
// Qt by the text of TMPDIR, which need not name it.
SettingsKeptAway::SettingsKeptAway() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null/settings");
}

SettingsKeptAway::~SettingsKeptAway() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void blackCustomColours() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::black));
}

}  // namespace qlb::qt
