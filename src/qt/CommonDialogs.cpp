#include "qt/CommonDialogs.h"

#include <QColorDialog>
#include <QEvent>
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

FolderShown::FolderShown(const std::filesystem::path& folder) : folder_(folder) {
    shown_ = QString::fromStdString(folder.string());
    if (folder.empty() || isValidUtf8(folder.native())) return;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) shown_ = QString("/proc/self/fd/%1").arg(fd_);
}

FolderShown::~FolderShown() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path FolderShown::chosen(const QString& path) const {
    if (fd_ >= 0 && path.startsWith(shown_ + "/"))
        return folder_ / path.mid(shown_.size() + 1).toStdString();
    return path.toStdString();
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

// Qt writes its own settings (the colour dialog's custom colours) with the
// native format in the user's scope; its default folder is the user's
// configuration folder, to which it returns afterwards.
SettingsKeptAway::SettingsKeptAway() {
    if (folder_.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
}

SettingsKeptAway::~SettingsKeptAway() {
    if (folder_.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void blackCustomColours() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::black));
}

}  // namespace qlb::qt
