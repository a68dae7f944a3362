// The option selector's list drops below the box, where the user expects
// it, and stays there whatever entry the box shows: its entries do not
// move from one opening to the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>

#include "core/Game.h"
#include "core/Main.h"
#include "qt/GameView.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

using OptionList = viewtest::ViewFixture<viewtest::RecordingPlatform>;

// The list's frame, as the window system places it, in screen pixels.
QRect openedList(QComboBox* combo) {
    combo->showPopup();
    QApplication::processEvents();
    QWidget* list = combo->view()->window();
    QRect where(list->mapToGlobal(QPoint(0, 0)), list->size());
    combo->hidePopup();
    QApplication::processEvents();
    return where;
}

TEST_F(OptionList, DropsBelowTheBoxWhateverEntryItShows) {
    auto& M = game.Main();
    auto* combo = static_cast<QComboBox*>(widget(M.cmb_SelectOption));
    QWidget* window = view->windowOf(M);
    window->activateWindow();
    QApplication::processEvents();
    const int boxBottom = combo->mapToGlobal(QPoint(0, combo->height())).y();

    std::vector<QRect> openings;
    for (int shown : {-1, 0, combo->count() - 1}) {
        combo->setCurrentIndex(shown);
        openings.push_back(openedList(combo));
        EXPECT_GE(openings.back().top(), boxBottom - 1) << "showing entry " << shown;
    }
    for (const QRect& r : openings) EXPECT_EQ(r.top(), openings.front().top());
}

}  // namespace
