#include "qt/GameFileDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "forms/TextFile.h"
#include "qt/Convert.h"

namespace qlb::qt {

namespace {

QToolButton* button(QFileDialog& dialog, const char* name) { return dialog.findChild<QToolButton*>(name); }

// Each file's kind (its icon, its type in the list) told by its name. Qt,
// and a desktop's theme (GNOME's), would read the start of every file listed
// to tell its kind: a file that never ends (/proc/kmsg, which Qt lists in
// passing when it goes up from a folder shown through a link) would hold the
// dialog for good.
class KindsByName : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::icon(info);
        const QMimeType kind = kindOf(info);
        return QIcon::fromTheme(kind.iconName(), QIcon::fromTheme(kind.genericIconName(), QFileIconProvider::icon(File)));
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType kind = kindOf(info);
        // A kind no database knows is told by the name's extension, as the
        // desktop's own dialogs tell it (not "unknown").
        if (kind.isDefault()) return info.suffix().isEmpty() ? QString("File") : info.suffix().toUpper() + " File";
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    }

private:
    static QMimeType kindOf(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

}  // namespace

// Made in the folder it opens in: left to itself, Qt first goes to the
// folder it remembers from the last dialog, by a name that may since lead
// elsewhere (a link to a folder this program no longer holds), or to the
// current folder by its text, and lists it.
GameFileDialog::GameFileDialog(QWidget* parent, const FileDialogRequest& r, bool save, PathsShown& shown,
                               std::filesystem::path& lastFolder)
    : QFileDialog(parent, qs(r.title), shown.folder(startFolder(r.initialDir, lastFolder)).value_or("/")),
      plan_(planFileDialog(r, save)),
      shown_(shown),
      lastFolder_(lastFolder) {
    // Qt's own widgets on every desktop, as the whole program asks for them
    // (prepareApplication): the ways checked here are theirs.
    setOptions(plan_.options);
    // Qt's lists ask for icons from a thread of their own until they go:
    // the one provider lives as long as the program.
    static KindsByName icons;
    setIconProvider(&icons);
    shown_.follow(*this);
    setAcceptMode(plan_.acceptMode);
    setFileMode(QFileDialog::AnyFile);
    if (!r.filter.empty()) {
        setNameFilter(qtFileFilter(r.filter));
        QString chosen = qtFilterAt(r.filter, r.filterIndex);
        if (!chosen.isEmpty()) selectNameFilter(chosen);
        // Each filter shown by its description alone: Qt shows the text it
        // reads the patterns from, which names them again. From here on Qt
        // goes by the entries' places, not their texts.
        if (auto* kinds = findChild<QComboBox*>("fileTypeCombo")) {
            const QStringList descriptions = filterDescriptions(r.filter);
            for (int i = 0; i < std::min<int>(kinds->count(), descriptions.size()); ++i)
                kinds->setItemText(i, descriptions[i]);
        }
    }
    // The file chosen last time, in its own folder, as Qt opens a full path.
    if (!r.fileName.empty())
        if (const auto file = shown_.file(r.fileName)) selectFile(*file);

    root_ = directory().absolutePath();
    trail_.push_back(shown_.chosen(root_));
    // Every way the dialog moves ends in the model's new root; Qt's own
    // handling of it (its history) comes first.
    auto* model = findChild<QFileSystemModel*>();
    connect(model, &QFileSystemModel::rootPathChanged, this, [this](const QString& path) { moved(path); });
    // Qt's list of completions, which found nothing while the folder typed
    // was still being read ("old/"), opens again once it is read, whatever
    // the name box holds by then: emptied, the folder entered, nothing is
    // being completed. (Connected after Qt's own handling, which opens it.)
    connect(model, &QFileSystemModel::directoryLoaded, this, [this] {
        if (findChild<QLineEdit*>("fileNameEdit")->text().isEmpty()) hideCompletions();
    });
    // Back and Forward retrace the real folders: Qt's history holds every
    // folder of links it passed through.
    for (const auto& [name, step] : {std::pair{"backButton", -1}, std::pair{"forwardButton", 1}}) {
        QToolButton* b = button(*this, name);
        disconnect(b, nullptr, this, nullptr);
        connect(b, &QToolButton::clicked, this, [this, step = step] { retrace(step); });
        b->setEnabled(false);
    }
    for (const char* name : {"listView", "treeView"})
        if (auto* view = findChild<QAbstractItemView*>(name)) view->installEventFilter(this);
}

GameFileDialog::~GameFileDialog() {
    // Closed before a move settled, it stood where that move leads.
    const auto above = settling_ ? shown_.above(before_, root_) : std::nullopt;
    lastFolder_ = above ? *above : shown_.chosen(directory().absolutePath());
}

std::optional<std::filesystem::path> GameFileDialog::choose() {
    taken_.reset();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return taken_;
}

void GameFileDialog::moved(const QString& path) {
    // The list of completions open under the name box names what the
    // folder left holds. Qt hides it on the keys the user types, but its
    // name box keeps Enter to itself: a folder typed and entered with Enter
    // would leave it open.
    hideCompletions();
    before_ = std::exchange(root_, path);
    // Settled once Qt is done with the move: the signal comes before Qt
    // sets its list in the new folder, which a move made here and now
    // would leave listing the old one.
    if (!std::exchange(settling_, true))
        QMetaObject::invokeMethod(this, &GameFileDialog::settle, Qt::QueuedConnection);
}

void GameFileDialog::settle() {
    settling_ = false;
    // A folder above one shown through a link (Up, "Look in") is the one
    // above the real folder.
    if (const auto above = shown_.above(before_, root_)) shown_.enter(*this, *above);
    // "Computer", Qt's list of the drives (no path), is a place of its own:
    // Qt's folder for it is the working folder, which it does not list.
    const std::filesystem::path real =
        root_.isEmpty() ? std::filesystem::path() : shown_.chosen(directory().absolutePath());
    if (!retracing_ && real != trail_[place_]) {
        trail_.resize(place_ + 1);
        trail_.push_back(real);
        place_ = trail_.size() - 1;
    }
    button(*this, "backButton")->setEnabled(place_ > 0);
    button(*this, "forwardButton")->setEnabled(place_ + 1 < trail_.size());
    // Nor do the recent places offer a folder of links passed through.
    QStringList recent = history();
    recent.removeIf([](const QString& p) { return PathsShown::aboveLinks(p); });
    setHistory(recent);
}

void GameFileDialog::retrace(int step) {
    if ((step < 0 && place_ == 0) || (step > 0 && place_ + 1 >= trail_.size())) return;
    const std::size_t from = place_;
    place_ += step;
    retracing_ = true;
    if (trail_[place_].empty()) setDirectory(QString());
    else if (!shown_.enter(*this, trail_[place_])) place_ = from;  // gone since
    settle();
    retracing_ = false;
}

bool GameFileDialog::eventFilter(QObject* watched, QEvent* event) {
    // The lists' own keys for Back, which Qt takes along its history.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Back || (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier)) {
            retrace(-1);
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void GameFileDialog::hideCompletions() {
    // Open, it lies over the "Files of type" box.
    if (QCompleter* completions = findChild<QLineEdit*>("fileNameEdit")->completer()) completions->popup()->hide();
}

void GameFileDialog::clearName() {
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) name->clear();
}

void GameFileDialog::accept() {
    const QStringList files = selectedFiles();
    // Qt's own way with ".." typed: up a folder.
    if (files.isEmpty() || findChild<QLineEdit*>("fileNameEdit")->text() == "..") return QFileDialog::accept();
    const ChosenFile checked = checkChosen(plan_, shown_.chosen(files.first()));
    // What a question names, it names by the letters the game reads.
    const QString name = qs(pathInLetters(checked.file.filename()));
    switch (checked.what) {
    case Chosen::Take: break;
    case Chosen::EnterFolder:
        if (shown_.enter(*this, checked.file)) clearName();
        return;
    case Chosen::NotFound:
        QMessageBox::warning(this, windowTitle(),
                             wrappable(QString("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name)));
        return;
    case Chosen::NamesReadAlike:
        QMessageBox::warning(this, windowTitle(), wrappable(QString("%1\n%2").arg(name, qs(checked.why))));
        return;
    case Chosen::MissingFolder:
        QMessageBox::warning(this, windowTitle(),
                             wrappable(QString("%1\nThe folder does not exist.").arg(qs(pathInLetters(checked.file)))));
        return;
    case Chosen::AskToReplace:
        // As Qt's own question is: a file is replaced only when the user
        // says so.
        if (QMessageBox::warning(this, windowTitle(),
                                 wrappable(QString("%1 already exists.\nDo you want to replace it?").arg(name)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        break;
    case Chosen::AskToCreate:
        if (QMessageBox::question(this, windowTitle(),
                                  wrappable(QString("%1 does not exist.\nDo you want to create it?").arg(name))) !=
            QMessageBox::Yes)
            return;
        break;
    }
    taken_ = checked.file;
    QDialog::accept();
}

}  // namespace qlb::qt
