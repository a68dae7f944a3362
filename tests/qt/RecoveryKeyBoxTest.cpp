// A play undone by Ctrl+F12 while a box the user opened during it waits,
// on the real platform: the box stays on the screen where it stands and
// its wait goes on until he closes it, also when he closed another box by
// its X before opening it, at once or after the main window docked its
// dialogs again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>

#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "flow/FlowInternal.h"
#include "forms/Checkpoint.h"
#include "ui/Dialogs.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

using viewtest::click;

struct ABoxOpenedDuringAPlay : viewtest::ViewFixture<viewtest::RecordingPlatform> {
    // Events handled for `ms` of real time, the game's timers running.
    void wait(int ms) {
        QElapsedTimer clock;
        clock.start();
        do QApplication::processEvents(QEventLoop::AllEvents, 5);
        while (clock.elapsed() < ms);
    }
    QWidget* boxWindow() { return view->windowOf(game.CustMsgBoxERR()); }
    // A refusal put up as the menus put it up; `whileUp` runs once it is on
    // the screen. Returns when its wait ends.
    void refuse(const std::function<void()>& whileUp) {
        bool up = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (up || !boxWindow()->isVisible()) return;
            up = true;
            whileUp();
        });
        watch.start(5);
        platform.call([&] { ShowCustMsgBoxERR(game, "You must first complete the 'Discard Game' process."); });
        EXPECT_TRUE(up);
    }
    void closeByItsX() { click(widget(game.CustMsgBoxERR().Label2), QPoint(5, 5)); }
};

// No play runs here: the game poller, which lets a play go once nothing of
// it is landing, is stopped, and the play kept at the checkpoint is undone
// as the poller undoes it when it reads the key.
TEST_F(ABoxOpenedDuringAPlay, KeepsItsWaitAndPlaceWhenThePlayIsUndone) {
    platform.call([&] { game.Main().Timer3.setEnabled(false); });
    for (int between : {0, 150}) {
        SCOPED_TRACE(std::to_string(between) + " ms between the boxes");
        wait(150);  // the dialogs docked
        platform.call([&] { KeepPlayAtSwing(game, Checkpoint(game.forms())); });
        refuse([&] { closeByItsX(); });
        wait(between);
        bool closed = false, shown = false, modal = false;
        QPoint placed, after;
        QTimer closeLater;
        closeLater.setSingleShot(true);
        QObject::connect(&closeLater, &QTimer::timeout, [&] {
            closed = true;
            closeByItsX();
        });
        refuse([&] {
            wait(150);  // placed by the docking
            placed = boxWindow()->pos();
            platform.call([&] { UndoWholePlay(game); });
            QApplication::processEvents();
            shown = boxWindow()->isVisible();
            modal = boxWindow()->windowModality() == Qt::ApplicationModal;
            after = boxWindow()->pos();
            closeLater.start(100);
        });
        EXPECT_TRUE(closed) << "its wait ended with the undo";
        EXPECT_TRUE(shown);
        EXPECT_TRUE(modal);
        EXPECT_EQ(after, placed) << "at " << after.x() << "," << after.y() << ", placed at " << placed.x() << ","
                                 << placed.y();
        closeLater.stop();
        platform.call([&] { game.CustMsgBoxERR().unload(); });
    }
}

}  // namespace
