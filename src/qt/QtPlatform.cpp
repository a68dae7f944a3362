#include "qt/QtPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <cstdint>
#include <utility>

#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/TextFile.h"
#include "qt/BmpWriting.h"
#include "qt/CommonDialogs.h"
#include "qt/Convert.h"
#include "qt/DetachedProgram.h"
#include "qt/FormWindow.h"
#include "qt/GameFileDialog.h"
#include "qt/LabelText.h"
#include "qt/PictureReading.h"
#include "qt/ProgramFolder.h"
#include "ui/About.h"

namespace qlb::qt {

std::optional<std::filesystem::path> QtPlatform::runFileDialog(const FileDialogRequest& r, bool save) {
    StandardDialog open(*this);
    // The dialog reads and writes its history in Qt's settings file.
    SettingsKeptAway keptAway;
    PathsShown shown;
    GameFileDialog dialog(dialogParent(), r, save, shown, lastFolder_);
    return dialog.choose();
}

QWidget* QtPlatform::dialogParent() const {
    // A modal window waits for the user: a box over it is the next thing
    // he answers.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The player data window is kept above the main window, which it
    // covers: a box under it would wait unseen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<FormWindow*>(w) && w->isVisible() && keptOnTop(w)) return w;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainWindow_;
}

bool keptOnTop(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QtPlatform::QtPlatform() {
    qApp->installEventFilter(this);
    // Qt decodes no picture it counts larger than 128 MB by default. A
    // picture file is read with a limit of its own, what its header says
    // it decodes into (readPicture); a picture the program makes itself (a
    // grid's, to print) is read back up to twice a layout file's size.
    QImageReader::setAllocationLimit(static_cast<int>((2 * kMaxFileBytes) >> 20));
}

QtPlatform::~QtPlatform() {
    if (qApp) qApp->removeEventFilter(this);
}

void QtPlatform::endProgram() {
    ended_ = true;
    QCoreApplication::exit(0);
}

void QtPlatform::stopIfEnded() const {
    if (ended_) throw ProgramEnd{};
}

void QtPlatform::reportFault(const QString& what) {
    StandardDialog open(*this);
    QMessageBox box(QMessageBox::Critical, "Program Error", wrappable(what), QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int QtPlatform::messageBox(const std::string& text, int style, const std::string& title) {
    StandardDialog open(*this);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & 0x70) {
    case mb::Critical: icon = QMessageBox::Critical; break;
    case mb::Question: icon = QMessageBox::Question; break;
    case mb::Exclamation: icon = QMessageBox::Warning; break;
    case mb::Information: icon = QMessageBox::Information; break;
    default: break;
    }
    bool yesNo = (style & 0x7) == mb::YesNo;
    // A box without a title of its own carries the program's, not the
    // executable's name that the window system would show.
    QMessageBox box(icon, qs(title.empty() ? std::string(kAppTitle) : title), wrappable(qs(text)), yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    dialogParent());
    box.setTextFormat(Qt::PlainText);
    int answer = box.exec();
    stopIfEnded();
    if (!yesNo) return mb::Ok;
    return answer == QMessageBox::Yes ? mb::Yes : mb::No;
}

void QtPlatform::runModal(Form& form) {
    if (form.isShown() && !ended_) {
        // The wait ends when the window is hidden or unloaded (windowChanged)
        // or the program ends; the game's timers run on meanwhile.
        QEventLoop loop;
        modalWaits_.push_back({&form, &loop});
        struct Done {
            std::vector<ModalWait>& waits;
            ~Done() { waits.pop_back(); }
        } done{modalWaits_};
        if (clock_) clock_->arm();
        loop.exec();
    }
    // The program ended while the window waited: the handler that opened it
    // must not go on.
    if (ended_) throw ProgramEnd{};
}

void QtPlatform::windowChanged() {
    for (const ModalWait& wait : modalWaits_)
        if (!wait.form->isShown()) wait.loop->quit();
}

std::optional<std::filesystem::path> QtPlatform::openFile(const FileDialogRequest& request) {
    auto file = runFileDialog(request, false);
    stopIfEnded();
    return file;
}

std::optional<std::filesystem::path> QtPlatform::saveFile(const FileDialogRequest& request) {
    auto file = runFileDialog(request, true);
    stopIfEnded();
    return file;
}

std::optional<Colour> QtPlatform::chooseColour(Colour initial) {
    StandardDialog open(*this);
    SettingsKeptAway keptAway;
    blackCustomColours();
    // Qt's own chooser on every desktop, as every dialog is
    // (prepareApplication): the desktop's keeps custom colours of its own.
    QColor c = QColorDialog::getColor(toQColor(initial), dialogParent());
    stopIfEnded();
    if (!c.isValid()) return std::nullopt;
    return fromQColor(c);
}

bool QtPlatform::isPicture(const std::filesystem::path& file) {
    PictureReader reader(file);
    return reader->canRead();
}

namespace {

// An image as the bytes of a picture file of the given format.
std::optional<std::string> encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

std::optional<std::string> QtPlatform::bmpPicture(const std::filesystem::path& from) {
    PictureReader reader(from);
    // A BMP of the kind the layout writer makes (the picture the park shows
    // of every photo taken and every layout the game saved) is taken as its
    // bytes are: decoded, it would be held once more beside them.
    if (std::optional<std::string> kept = bmpFileKept(*reader)) return kept;
    QImage picture = readPicture(*reader);
    if (picture.isNull()) return std::nullopt;
    return bmpFileOf(std::move(picture));
}

auto QtPlatform::pictureSize(const std::filesystem::path& file) -> std::optional<PictureSize> {
    PictureReader reader(file);
    const auto header = pictureHeader(*reader);
    if (!header) return std::nullopt;
    return PictureSize{header->size.width(), header->size.height(), bmpFileBytes(*header),
                       bmpFileOfTheWritersKind(*reader).has_value()};
}

bool QtPlatform::readsBmpOf(std::int64_t width, std::int64_t height) { return bmpReaderReads(width, height); }

QPrinter& QtPlatform::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool QtPlatform::choosePrinter() {
    StandardDialog open(*this);
    QPrintDialog dialog(&printer(), dialogParent());
    setUpPrinterDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    stopIfEnded();
    return chosen;
}

void QtPlatform::printPictures(const std::vector<PrintedPicture>& pictures) {
    QPainter painter;
    if (!painter.begin(&printer())) return;
    // Places are twips (1440 an inch) from the printable area's corner; a
    // picture keeps the size it has on a 96-dpi screen.
    double dpi = printer().resolution();
    for (const auto& picture : pictures) {
        QImage image = QImage::fromData(QByteArray::fromStdString(picture.png), "PNG");
        if (image.isNull()) continue;
        QRectF place(picture.left / 1440.0 * dpi, picture.top / 1440.0 * dpi, image.width() * dpi / 96.0,
                     image.height() * dpi / 96.0);
        painter.drawImage(place, image);
    }
    painter.end();
}

std::optional<std::string> QtPlatform::gridPicture(const Grid& grid) {
    // The whole grid, drawn as the view draws it: every row and every column
    // that has a width, title cells on the button face, thin grey lines.
    const int rowHeight = px(240);
    std::vector<int> widths;
    int width = 0;
    for (int col = 0; col < grid.cols(); ++col) {
        widths.push_back(px(grid.colWidth(col)));
        width += widths.back();
    }
    int height = rowHeight * grid.rows();
    if (width <= 0 || height <= 0) return std::nullopt;
    QImage image(width + 1, height + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(toQFont(grid.font()));
    for (int row = 0; row < grid.rows(); ++row) {
        int x = 0;
        for (int col = 0; col < grid.cols(); ++col) {
            int w = widths[std::size_t(col)];
            if (w <= 0) continue;
            QRect cell(x, row * rowHeight, w, rowHeight);
            x += w;
            bool fixed = row < grid.fixedRows() || col < grid.fixedCols();
            Colour own = grid.cellBackColor(row, col);
            painter.fillRect(cell, toQColor(own != 0 ? own : fixed ? colours::ButtonFace : grid.backColor()));
            painter.setPen(QColor(192, 192, 192));
            painter.drawRect(cell);
            int a = grid.colAlignment(col);
            Qt::Alignment align = fixed || a < 3 || a > 8 ? Qt::AlignLeft
                                  : a <= 5                ? Qt::AlignHCenter
                                                          : Qt::AlignRight;
            painter.setPen(toQColor(grid.foreColor()));
            painter.drawText(cell.adjusted(2, 0, -2, 0), int(align | Qt::AlignVCenter),
                             qs(grid.textMatrix(row, col)));
        }
    }
    painter.end();
    return encoded(image, "PNG");
}

ScreenInfo QtPlatform::screen() {
    ScreenInfo info;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QSize size = s->size();  // logical pixels
        info.widthTwips = float(size.width()) * info.twipsPerPixelX;
        info.heightTwips = float(size.height()) * info.twipsPerPixelY;
    }
    return info;
}

QtPlatform::TextSize QtPlatform::textSize(const std::string& text, const Font& font, float width) {
    // Whole pixels, as the view places the label.
    const ScreenInfo info;
    const QSizeF size = LabelText(qs(text), toQFont(font), px(width), Qt::AlignLeft).size();
    return {float(std::ceil(size.width())) * info.twipsPerPixelX, float(std::ceil(size.height())) * info.twipsPerPixelY};
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress && !key->isAutoRepeat();
        // The second key of the two down, whichever comes second.
        if (press && ((key->key() == Qt::Key_F12 && (key->modifiers() & Qt::ControlModifier)) ||
                      (key->key() == Qt::Key_Control && f12Down_)))
            ctrlF12PressedSinceRead_ = true;
        if (key->key() == Qt::Key_F12 && !key->isAutoRepeat()) f12Down_ = event->type() == QEvent::KeyPress;
        if (clock_) clock_->gameRan();  // the poller reads the keys
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        f12Down_ = false;  // its release goes to another program
    }
    return QObject::eventFilter(watched, event);
}

bool QtPlatform::ctrlF12Pressed() {
    const bool pressed = std::exchange(ctrlF12PressedSinceRead_, false);
    return pressed || (f12Down_ && (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier));
}

bool QtPlatform::setHandCursor() {
    if (QWidget* w = QApplication::widgetAt(QCursor::pos())) w->setCursor(Qt::PointingHandCursor);
    return true;
}

bool QtPlatform::openDocument(const std::string& target) {
    QString t = qs(target);
    // A file is named by its bytes, percent-encoded: a name that is not
    // UTF-8 has no text that leads to it.
    QUrl url = t.contains("://") || t.startsWith("mailto:")
                   ? QUrl(t)
                   : QUrl::fromEncoded("file://" + QByteArray::fromStdString(target).toPercentEncoding("/"));
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::startProgram(const std::filesystem::path& program) { return startDetached(program); }

std::optional<std::string> QtPlatform::settingsValue(const std::string&, const std::string&) {
    return std::nullopt;  // there is no registry here
}

std::filesystem::path QtPlatform::programFolder() {
    // The executable's folder by its bytes: Qt gives no folder at all when
    // a name on its path is not UTF-8.
    if (auto folder = executableFolder()) return *folder;
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

std::chrono::system_clock::time_point QtPlatform::now() { return std::chrono::system_clock::now(); }

}  // namespace qlb::qt
