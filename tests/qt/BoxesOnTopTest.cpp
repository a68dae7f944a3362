// A box the game puts up stands above every window of the game: above the
// player data window too, which is kept on top and covers the main window,
// so that a modal box never waits unseen beneath it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "qt/QtPlatform.h"
#include "ui/Dialogs.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

using viewtest::click;

struct BoxesOnTop : viewtest::ViewFixture<viewtest::RecordingPlatform> {
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QWidget* editor() { return view->windowOf(game.PlayerDataForm()); }
    QWidget* mainWindow() { return view->windowOf(game.Main()); }

    // How a box stands while it is shown: the window the window system
    // keeps it above, whether it is kept on top, and the window the next
    // standard box would belong to. The box is then closed with its "X".
    struct Standing {
        QWindow* above = nullptr;
        bool onTop = false;
        QWidget* nextBoxOwner = nullptr;
    };
    Standing showError(const std::string& text) {
        auto& box = game.CustMsgBoxERR();
        Standing seen;
        bool closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* w = view->windowOf(box);
            if (closed || !w->isVisible()) return;
            closed = true;
            seen = {w->windowHandle()->transientParent(), qt::keptOnTop(w), platform.dialogParent()};
            click(widget(box.Label2), QPoint(5, 5));
        });
        watch.start(5);
        platform.call([&] { ShowCustMsgBoxERR(game, text); });
        EXPECT_TRUE(closed);
        return seen;
    }
};

}  // namespace

TEST_F(BoxesOnTop, ABoxOverTheMainWindowWhileTheEditorIsUpStandsAboveTheEditor) {
    auto& P = game.PlayerDataForm();
    platform.call([&] { P.show(); });
    settle();
    ASSERT_TRUE(qt::keptOnTop(editor()));
    // The main window has the keyboard, as after a click on it: a box must
    // still come up above the editor that covers it.
    mainWindow()->activateWindow();
    settle();
    EXPECT_EQ(platform.dialogParent(), editor());

    Standing seen = showError("Visitor lineup does not have 9 players");
    EXPECT_EQ(seen.above, editor()->windowHandle());
    EXPECT_TRUE(seen.onTop);
    // A box put up over that box belongs to it.
    EXPECT_EQ(seen.nextBoxOwner, view->windowOf(game.CustMsgBoxERR()));

    // The editor gone, a box stands over the main window as any dialog does,
    // not kept on top of other programs.
    platform.call([&] { P.hide(); });
    mainWindow()->activateWindow();
    settle();
    seen = showError("Each lineup must have 9 players");
    EXPECT_NE(seen.above, editor()->windowHandle());
    EXPECT_FALSE(seen.onTop);
}
