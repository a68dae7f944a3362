#include "qt/CommonDialogs.h"

#include <QColorDialog>
#include <QEvent>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <system_error>

#include "forms/TextFile.h"

namespace qlb::qt {

FileDialogPlan planFileDialog(const FileDialogRequest& request, bool save) {
    FileDialogPlan plan;
    int flags = request.flags;
    plan.acceptMode = save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    // A file to open must be there to be read, whatever the flags.
    plan.fileMustExist = !save || (flags & ofn::FileMustExist);
    if (save && !(flags & ofn::OverwritePrompt)) plan.options |= QFileDialog::DontConfirmOverwrite;
    plan.createPrompt = !plan.fileMustExist && (flags & ofn::CreatePrompt);
    plan.pathMustExist = !plan.fileMustExist && (flags & ofn::PathMustExist);
    return plan;
}

ChosenFile checkChosen(const FileDialogPlan& plan, const std::filesystem::path& file) {
    std::error_code ec;
    if (plan.fileMustExist) {
        try {
            const auto found = fileNamedAs(file.parent_path(), file.filename().string());
            return found ? ChosenFile{Chosen::Take, *found} : ChosenFile{Chosen::NotFound, file};
        } catch (const RuntimeError& e) {
            return {Chosen::TwoFilesReadAlike, file, e.description};
        }
    }
    if (plan.pathMustExist && !std::filesystem::is_directory(file.parent_path(), ec))
        return {Chosen::MissingFolder, file};
    if (plan.createPrompt && !std::filesystem::exists(file, ec)) return {Chosen::AskToCreate, file};
    return {Chosen::Take, file};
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
