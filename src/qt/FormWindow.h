#pragma once
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QWidget>
#include <functional>

namespace qlb::qt {

// The top-level widget of a window: an optional menu bar above the client
// area that holds the controls.
class FormWindow : public QWidget {
public:
    FormWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
        client = new QWidget(this);
        client->setMouseTracking(true);
        client->setAcceptDrops(true);
        // The window's colour is the client area's: the menu bar keeps the
        // desktop's own.
        client->setAutoFillBackground(true);
    }
    QWidget* client;
    QMenuBar* menuBar = nullptr;
    std::function<void()> onClose;
    // Enter and Escape that no control of the window took; true when the
    // window used the key.
    std::function<bool(int key)> onKey;
    std::function<void()> onUserMove;

    int menuHeight() const { return menuBar ? menuBar->sizeHint().height() : 0; }

    // Places the window's frame (title bar and border) with its outer corner
    // at `at`. A hidden window that was shown before has lost its frame to
    // the window system, which then reports none: its client area goes
    // where the frame last had it.
    void placeFrame(QPoint at) {
        if (isVisible() || !testAttribute(Qt::WA_WState_Created)) {
            if (pos() != at) move(at);
            return;
        }
        QPoint client = at + frameOffset_;
        if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // The game decides: the window runs its own close, which may refuse,
        // hide the window, unload it or end the program. A request from the
        // window system runs after this event: the close may wait in a modal
        // box, and Qt grants a second request arriving while the first one
        // is still inside this handler by destroying the window under the
        // game.
        e->ignore();
        if (!onClose) return;
        if (e->spontaneous())
            QMetaObject::invokeMethod(this, [this] { if (onClose) onClose(); }, Qt::QueuedConnection);
        else
            onClose();
    }
    void keyPressEvent(QKeyEvent* e) override {
        bool dialogKey = e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (dialogKey && e->modifiers() == Qt::NoModifier && onKey && onKey(e->key())) {
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void resizeEvent(QResizeEvent*) override {
        int top = menuHeight();
        if (menuBar) menuBar->setGeometry(0, 0, width(), top);
        client->setGeometry(0, top, width(), height() - top);
    }
    void moveEvent(QMoveEvent* e) override {
        noteFrame();
        if (e->spontaneous() && onUserMove) onUserMove();
    }
    void showEvent(QShowEvent*) override { noteFrame(); }

private:
    void noteFrame() {
        QPoint offset = geometry().topLeft() - frameGeometry().topLeft();
        if (isVisible() && !offset.isNull()) frameOffset_ = offset;
    }
    QPoint frameOffset_;
};

}  // namespace qlb::qt
