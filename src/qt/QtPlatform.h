#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "forms/Platform.h"
#include "forms/RuntimeError.h"
#include "qt/GameClock.h"

class QEventLoop;
class QPrinter;

namespace qlb::qt {

// The platform on Qt: standard dialogs, modal waits in nested event loops,
// the screen, key state, documents and programs. It also keeps the one fact
// every call into the game needs: whether the program has ended.
class QtPlatform : public QObject, public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    void runModal(Form& form) override;
    std::optional<std::filesystem::path> openFile(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    bool choosePrinter() override;
    void printPictures(const std::vector<PrintedPicture>& pictures) override;
    std::optional<std::string> gridPicture(const Grid& grid) override;
    bool isPicture(const std::filesystem::path& file) override;
    std::optional<std::string> bmpPicture(const std::filesystem::path& from) override;
    std::optional<PictureSize> pictureSize(const std::filesystem::path& file) override;
    bool readsBmpOf(std::int64_t width, std::int64_t height) override;
    ScreenInfo screen() override;
    TextSize textSize(const std::string& text, const Font& font, float width) override;
    bool ctrlF12Pressed() override;
    bool setHandCursor() override;
    bool openDocument(const std::string& target) override;
    bool startProgram(const std::filesystem::path& program) override;
    std::optional<std::string> settingsValue(const std::string& key, const std::string& name) override;
    std::filesystem::path programFolder() override;
    std::chrono::system_clock::time_point now() override;

    // The clock of the game's timers: a modal wait asks it to go on waking
    // them, since Qt does not fire a timer again while its own handler is
    // still running, and so does the last standard dialog as it closes; it
    // hears of every call into the game and of every key.
    void setClock(GameClock* clock) { clock_ = clock; }
    // The game's main window: standard dialogs open over it when no window
    // of the game is active.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }
    // A window was shown, hidden or unloaded: a modal wait on it may be over.
    void windowChanged();
    // The window a box put up now belongs to, and is shown above: the modal
    // window waiting for the user, else a window of the game kept on top,
    // else the active window, else the main window.
    QWidget* dialogParent() const;

    // While a standard dialog (message box, file, colour or printer dialog)
    // waits for the user, the game's timers stand still, as they do in the
    // headless runs; only the game's own modal windows let them run on.
    bool ticksPaused() const { return dialogsOpen_ > 0; }

    // Runs a call into the game from a Qt event. Ending the program quits the
    // application at once; any other escaped exception is reported (handlers
    // have their own guards, so this is a fault of ours).
    template <class F>
    void call(F&& f);
    bool programEnded() const { return ended_; }
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StandardDialog {
        explicit StandardDialog(QtPlatform& p) : platform(p) { ++platform.dialogsOpen_; }
        ~StandardDialog() {
            if (--platform.dialogsOpen_ == 0 && platform.clock_) platform.clock_->arm();
        }
        QtPlatform& platform;
    };
    void reportFault(const QString& what);
    // The program ended while a box waited (a signal to end it came in the
    // box's event loop): the handler that opened the box must not go on.
    void stopIfEnded() const;
    QPrinter& printer();
    std::optional<std::filesystem::path> runFileDialog(const FileDialogRequest& r, bool save);

    struct ModalWait {
        Form* form;
        QEventLoop* loop;
    };

    GameClock* clock_ = nullptr;
    QPointer<QWidget> mainWindow_;
    std::vector<ModalWait> modalWaits_;
    bool ended_ = false;
    bool f12Down_ = false;
    // Ctrl+F12 pressed since the game last asked: a tap shorter than the
    // poller's tick, or any press while the game is busy, still counts.
    bool ctrlF12PressedSinceRead_ = false;
    int dialogsOpen_ = 0;
    // The folder the last file dialog stood in as it closed, by its bytes:
    // a dialog asked to open nowhere in particular opens there.
    std::filesystem::path lastFolder_;
    std::unique_ptr<QPrinter> printer_;
};

// Whether a top-level window stays above the windows not kept on top.
bool keptOnTop(const QWidget* window);

template <class F>
void QtPlatform::call(F&& f) {
    if (ended_) return;
    try {
        f();
        if (clock_) clock_->gameRan();
    } catch (const ProgramEnd&) {
        endProgram();
    } catch (const GameStartedOver&) {
        // The user's action belonged to a game thrown away meanwhile.
        if (clock_) clock_->gameRan();
    } catch (const std::exception& e) {
        reportFault(QString::fromUtf8(e.what()));
    } catch (...) {
        reportFault("Unknown error");
    }
}

}  // namespace qlb::qt
