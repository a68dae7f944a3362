// Ctrl+F12 as the game poller reads it from the real platform: a press made
// and released between two polls (a quick tap, or any press while the game
// is busy) is told to the next poll, once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "ViewSupport.h"

using namespace qlb;

namespace {

struct Key {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers held;  // the modifiers down as the event comes
};

// Keys as the window system delivers them: to the active window.
void send(QWidget& window, const std::vector<Key>& keys) {
    for (const Key& k : keys) {
        QKeyEvent e(k.type, k.key, k.held);
        QApplication::sendEvent(window.windowHandle(), &e);
    }
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto None = Qt::NoModifier;

struct Tap {
    const char* name;
    std::vector<Key> keys;
    bool told;
};

void PrintTo(const Tap& t, std::ostream* os) { *os << t.name; }

const Tap kTaps[] = {
    {"F12WhileControlIsDown",
     {{Press, Qt::Key_Control, None}, {Press, Qt::Key_F12, Ctrl}, {Release, Qt::Key_F12, Ctrl},
      {Release, Qt::Key_Control, Ctrl}},
     true},
    {"ControlWhileF12IsDown",
     {{Press, Qt::Key_F12, None}, {Press, Qt::Key_Control, None}, {Release, Qt::Key_Control, Ctrl},
      {Release, Qt::Key_F12, None}},
     true},
    {"F12Alone", {{Press, Qt::Key_F12, None}, {Release, Qt::Key_F12, None}}, false},
    {"ControlAlone", {{Press, Qt::Key_Control, None}, {Release, Qt::Key_Control, Ctrl}}, false},
    {"F12AfterControlWasReleased",
     {{Press, Qt::Key_Control, None}, {Release, Qt::Key_Control, Ctrl}, {Press, Qt::Key_F12, None},
      {Release, Qt::Key_F12, None}},
     false},
};

class ARecoveryKeyTap : public ::testing::TestWithParam<Tap> {};

TEST_P(ARecoveryKeyTap, IsToldToTheNextPollOnce) {
    viewtest::App app;
    viewtest::RecordingPlatform platform;
    QWidget window;
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(platform.ctrlF12Pressed());
    send(window, GetParam().keys);
    EXPECT_EQ(platform.ctrlF12Pressed(), GetParam().told);
    EXPECT_FALSE(platform.ctrlF12Pressed());
    // Each press is one: a second tap is told again.
    send(window, GetParam().keys);
    EXPECT_EQ(platform.ctrlF12Pressed(), GetParam().told);
    EXPECT_FALSE(platform.ctrlF12Pressed());
}

INSTANTIATE_TEST_SUITE_P(Keys, ARecoveryKeyTap, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<Tap>& info) { return std::string(info.param.name); });

}  // namespace
