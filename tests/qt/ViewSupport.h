#pragma once
// What the view tests share: the application, a platform that answers
// message boxes itself, a game shown on the real view, and mouse input as
// the window system delivers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/Rng.h"
#include "qt/Application.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"

namespace qlb::viewtest {

// One application for every test, made as the program makes its own, on
// the offscreen platform unless the environment names another.
struct App {
    App() {
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QApplication::instance()) return;
        qt::prepareApplication();
        new QApplication(argc, argv);
    }
};

// While it lives, the user's settings folder (where Qt keeps what its
// dialogs remember) is `dir`; after, whatever it was before, even when a
// test ends early.
class UserSettingsIn {
public:
    explicit UserSettingsIn(const QString& dir) : oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", dir.toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    }
    ~UserSettingsIn() {
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    UserSettingsIn(const UserSettingsIn&) = delete;
    UserSettingsIn& operator=(const UserSettingsIn&) = delete;

private:
    QByteArray oldConfig_;
};

// The real platform, on a screen wide enough for the game, with message
// boxes recorded instead of waiting for a user.
struct RecordingPlatform : qt::QtPlatform {
    std::vector<std::string> messages;
    int messageBox(const std::string& text, int, const std::string&) override {
        messages.push_back(text);
        return mb::Ok;
    }
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
};

// A game on the real view: its main window loaded and shown, the view's
// clock running.
template <class PlatformType>
struct ViewFixture : ::testing::Test {
    App app;
    PlatformType platform;
    SeededRng rng{7};
    Game game{platform, rng};
    std::unique_ptr<qt::GameView> view;

    void SetUp() override {
        wireGame(game);
        view = std::make_unique<qt::GameView>(game, platform);
        platform.call([&] {
            game.Main().load();
            game.Main().show();
        });
        view->start();
        QApplication::processEvents();
    }
    void TearDown() override { view.reset(); }

    QWidget* widget(const Control& c) { return view->widgetOf(c); }
};

// Mouse input as the window system delivers it: to the top-level window,
// which finds the widget under the pointer, so disabled widgets, grabs and
// propagation behave as they do for a user.
inline void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QPoint inWindow = w->mapTo(w->window(), at);
    QMouseEvent e(type, QPointF(inWindow), QPointF(inWindow), QPointF(w->mapToGlobal(at)), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(window, &e);
}

inline void click(QWidget* w, QPoint at) {
    send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace qlb::viewtest
