// A list's scroll position is the game's: the view shows the first entry the
// list holds on top, and a list the game puts back starts from its top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "core/PlayerDataForm.h"
#include "flow/Flow.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

struct ListScroll : viewtest::ViewFixture<viewtest::RecordingPlatform> {
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QScrollBar* bar(const ListBox& l) { return static_cast<QListWidget*>(widget(l))->verticalScrollBar(); }
    // The home team's pitchers in the editor, shown.
    void homePitchers() {
        auto& P = game.PlayerDataForm();
        platform.call([&] {
            for (int i = 1; i <= 12; ++i) P.lb_HomePitchers.addItem("Pitcher " + std::to_string(i) + "_P");
            P.show();
        });
        settle();
    }
};

}  // namespace

TEST_F(ListScroll, ANewGameAfterADiscardShowsThePitchersFromTheTop) {
    auto& P = game.PlayerDataForm();
    homePitchers();
    platform.call([&] { P.Option2.setValue(true); });
    settle();
    // The user scrolls down to the last pitcher.
    QScrollBar* scroll = bar(P.lb_HomePitchers);
    scroll->setValue(scroll->maximum());
    settle();
    ASSERT_GT(scroll->value(), 0) << "the list does not scroll: the case shows nothing";
    EXPECT_EQ(P.lb_HomePitchers.topIndex(), scroll->value());
    platform.call([&] { Discard_New(game); });
    settle();
    homePitchers();
    EXPECT_FALSE(widget(P.lb_HomePitchers)->isEnabled());
    EXPECT_EQ(bar(P.lb_HomePitchers)->value(), 0);
}
