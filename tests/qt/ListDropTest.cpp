/*
 * Builds a wired game with a real Qt view, fills the visiting pitchers list and shows the player
 * form, then hands the list a DragDrop handler that would drop a pitcher. It sends a text
 * drag-enter and drop to the list's viewport and checks that nothing moved: the enter is refused,
 * both pitchers stay in the game's list and the widget, the handler never ran, the caption stands
 * and no message appears.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Rng.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"
#include "ViewSupport.h"

using namespace qlb;

// A text dragged from anywhere onto the visiting pitchers list is refused
// and loses no pitcher, even where a handler on the list would take it.
TEST(ListDrop, TheVisitingPitchersListRefusesADrop) {
    viewtest::App app;
    viewtest::RecordingPlatform platform;
    SeededRng rng{7};
    Game game{platform, rng};
    wireGame(game);
    auto view = std::make_unique<qt::GameView>(game, platform);
    auto& P = game.PlayerDataForm();
    platform.call([&] {
        game.Main().load();
        game.Main().show();
        P.Option2.setValue(true);
        for (const char* e : {"Vp1_P", "Vp2_P"}) P.lb_VisPitchers.addItem(e);
        P.lb_VisPitchers.setListIndex(0);
        P.lbl_VisPitcher.setCaption("Vp0");
        P.show();
    });
    int handled = 0;
    // Each call counts and removes the first entry, so any call leaves a shorter list and a
    // nonzero count.
    P.lb_VisPitchers.DragDrop = [&](const std::string&, float, float) {
        ++handled;
        P.lb_VisPitchers.removeItem(0);
    };
    view->start();
    QApplication::processEvents();

    auto* list = static_cast<QListWidget*>(view->widgetOf(P.lb_VisPitchers));
    ASSERT_TRUE(list->isVisible());
    QMimeData mime;
    mime.setText("Intruder_P");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Item views receive drag events on their viewport, so this is where a real drag arrives.
    QApplication::sendEvent(list->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop goes in even after the refused enter, so it is checked on its own.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    QApplication::processEvents();

    EXPECT_EQ(P.lb_VisPitchers.items(), (std::vector<std::string>{"Vp1_P", "Vp2_P"}));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "Vp0");
    EXPECT_TRUE(platform.messages.empty());
    view.reset();
}
