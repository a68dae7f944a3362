// The game's file dialogs and colour chooser are Qt's own whatever the
// desktop: on GNOME, Xfce, MATE or Cinnamon Qt loads the GTK platform theme,
// which would put GTK's choosers in their place (one that neither lists nor
// gives back a name that is not UTF-8, and keeps colours of its own). CTest
// runs these, with the other dialog tests, on an X display with a GNOME
// session's environment as well as offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <functional>
#include <optional>

#include "ViewSupport.h"
#include "qt/QtPlatform.h"

using namespace qlb;

namespace {

// Whether the dialog the game opens shows Qt's own widgets: a desktop's
// chooser stands in for a dialog that is itself never put on the screen.
// Either way the dialog is closed.
bool shownAsQtsOwn(const std::function<void()>& open) {
    std::optional<bool> own;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            const bool widgets = !dialog->testAttribute(Qt::WA_DontShowOnScreen) &&
                                 (!qobject_cast<QFileDialog*>(dialog) || dialog->findChild<QListView*>("listView"));
            // A desktop's chooser is given a while to come up first.
            if (widgets || ++ticks > 100) {
                own = widgets;
                dialog->reject();
            }
            return;
        }
    });
    poll.start(10);
    open();
    return own.value_or(false);
}

TEST(DesktopDialogs, AreQtsOwn) {
    viewtest::App app;
    viewtest::RecordingPlatform platform;
    FileDialogRequest request;
    request.title = "Load Game";
    request.filter = "QLB (*.qlb)|*.qlb";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.openFile(request); })) << "to open a file";
    request.title = "Save Game";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.saveFile(request); })) << "to save a file";
    EXPECT_TRUE(shownAsQtsOwn([&] { platform.chooseColour(255); })) << "to choose a colour";
}

}  // namespace
