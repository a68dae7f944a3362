#include "qt/CommonDialogs.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <algorithm>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/resource.h>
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
    // Qt would ask of the file it names, with the extension it adds before
    // it looks for a folder: the question is asked of the file checked.
    if (save) plan.options |= QFileDialog::DontConfirmOverwrite;
    plan.createPrompt = !plan.fileMustExist && (flags & ofn::CreatePrompt);
    plan.pathMustExist = !plan.fileMustExist && (flags & ofn::PathMustExist);
    // Given with its dot or without.
    plan.defaultExt = request.defaultExt;
    plan.defaultExt.erase(0, plan.defaultExt.find_first_not_of('.'));
    return plan;
}

ChosenFile checkChosen(const FileDialogPlan& plan, const std::filesystem::path& file) {
    // A name with a closing slash names a folder, and nothing else.
    const bool folderOnly = !file.has_filename() && file.has_relative_path();
    std::filesystem::path chosen = folderOnly ? file.parent_path() : file;
    // The dialog gives a path in letters: each folder on it, and the file,
    // are the ones whose names read so, whatever bytes they are named in.
    // Two folders on the way, or two files, that read as the names chosen
    // are named both: the user renames one.
    std::optional<std::filesystem::path> folder, there;
    const auto find = [&] {
        there = folder ? fileNamedAs(*folder, chosen.filename().string()) : std::nullopt;
    };
    try {
        folder = folderNamedAs(chosen.parent_path());
        find();
        // A folder is entered, as Qt enters one it can name.
        std::error_code ec;
        if (there && std::filesystem::is_directory(*there, ec)) return {Chosen::EnterFolder, *there};
        if (folderOnly) return {Chosen::MissingFolder, chosen};
        if (!plan.defaultExt.empty() && chosen.filename().string().find('.') == std::string::npos) {
            chosen += "." + plan.defaultExt;
            find();
        }
    } catch (const RuntimeError& e) {
        return {Chosen::NamesReadAlike, chosen, e.description};
    }
    if (plan.fileMustExist) return there ? ChosenFile{Chosen::Take, *there} : ChosenFile{Chosen::NotFound, chosen};
    if (plan.pathMustExist && !folder) return {Chosen::MissingFolder, chosen};
    if (there) return {plan.overwritePrompt ? Chosen::AskToReplace : Chosen::Take, *there};
    const std::filesystem::path target = folder ? *folder / chosen.filename() : chosen;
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

namespace {

// The number a folder is held under: one far above those the program's own
// files take (each the lowest free number, a few dozen at most), which the
// folder of links, whenever Qt lists it, holds for a folder of this dialog
// or for nothing, and never for a file being opened or closed meanwhile:
// what Qt keeps of such a number would stand for the folder held under it
// later. Where no number so high is allowed, the one it has.
int heldHigh(int fd) {
    rlimit limit{};
    const rlim_t allowed = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 0;
    const int floor = static_cast<int>(std::min<rlim_t>(512, allowed / 2));
    const int high = floor > 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, floor) : -1;
    if (high < 0) return fd;
    ::close(fd);
    return high;
}

// Whether the dialog stands in the folder as it is shown: Qt took the path
// and, for a link, lists the folder there. Qt drops what it lists of a link
// whose number its listing of the folder of links missed, once that listing
// is in.
bool standsIn(const QFileDialog& dialog, const QString& shown) {
    if (dialog.directory().absolutePath() != QDir::cleanPath(shown)) return false;
    if (!shown.startsWith(kLinks + "/")) return true;
    const auto* model = dialog.findChild<const QFileSystemModel*>();
    const auto* view = dialog.findChild<const QAbstractItemView*>("listView");
    if (!model || !view || view->model() != model) return true;
    return view->rootIndex() == model->index(shown);
}

}  // namespace

std::optional<QString> PathsShown::folder(const std::filesystem::path& folder) {
    const bool leaves = std::any_of(folder.begin(), folder.end(), [](const std::filesystem::path& p) { return p == ".."; });
    if (isValidUtf8(folder.native()) && !leaves) return QString::fromStdString(folder.string());
    for (auto h = held_.rbegin(); h != held_.rend(); ++h)
        if (h->folder == folder) return h->shown;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return hold(folder, heldHigh(fd));
}

QString PathsShown::hold(const std::filesystem::path& folder, int fd) {
    held_.push_back({folder, fd, kLinks + "/" + QString::number(fd)});
    return held_.back().shown;
}

std::optional<QString> PathsShown::linkAgain(const std::filesystem::path& folder) {
    for (auto h = held_.rbegin(); h != held_.rend(); ++h) {
        if (h->folder != folder) continue;
        // The old number stays held, so it is never given again.
        const int fd = ::fcntl(h->fd, F_DUPFD_CLOEXEC, h->fd);
        if (fd < 0) return std::nullopt;
        return hold(folder, fd);
    }
    return std::nullopt;
}

bool PathsShown::show(QFileDialog& dialog, const std::filesystem::path& folder, std::optional<QString> shown) {
    // Each number refused stays held, so the next is another.
    for (; shown; shown = linkAgain(folder)) {
        dialog.setDirectory(*shown);
        if (standsIn(dialog, *shown)) return true;
    }
    return false;
}

bool PathsShown::enter(QFileDialog& dialog, const std::filesystem::path& folder) {
    return show(dialog, folder, this->folder(folder));
}

void PathsShown::follow(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [this, &dialog](const QString& loaded) {
        if (QDir::cleanPath(loaded) != kLinks) return;
        const QString at = dialog.directory().absolutePath();
        for (auto h = held_.rbegin(); h != held_.rend(); ++h)
            if (h->shown == at) {
                if (!standsIn(dialog, at)) show(dialog, h->folder, linkAgain(h->folder));
                return;
            }
    });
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

bool PathsShown::through(const QString& path) const {
    return std::any_of(held_.begin(), held_.end(),
                       [&](const Held& h) { return path == h.shown || path.startsWith(h.shown + "/"); });
}

bool PathsShown::aboveLinks(const QString& path) {
    // No path is Qt's list of the computer's drives ("Computer"), above
    // no folder.
    if (path.isEmpty()) return false;
    const QString p = QDir::cleanPath(path);
    return p != "/" && (p == kLinks || kLinks.startsWith(p + "/"));
}

std::optional<std::filesystem::path> PathsShown::above(const QString& from, const QString& to) const {
    const QString target = QDir::cleanPath(to);
    if (!aboveLinks(target) || !through(from) || !from.startsWith(target + "/")) return std::nullopt;
    std::filesystem::path f = chosen(from);
    for (qsizetype levels = from.mid(target.size()).count('/'); levels > 0; --levels) {
        // A folder named by ".." or "." has no name to drop: the system
        // walks out of it.
        const bool named = f.has_filename() && f.filename() != ".." && f.filename() != ".";
        f = named ? f.parent_path() : f / "..";
    }
    return f;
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
