// The game's own error box on the real view shows its whole text: a long
// refusal naming two long paths without a space grows the box, and the
// label's lines, wrapped as the label draws them, all stand inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/MessageBoxes.h"
#include "qt/Convert.h"
#include "qt/LabelText.h"
#include "ui/Dialogs.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

struct MessageBoxText : viewtest::ViewFixture<viewtest::RecordingPlatform> {};

}  // namespace

TEST_F(MessageBoxText, TheErrorBoxShowsALongRefusalWhole) {
    const std::string folder = "/home/" + std::string(180, 'u') + "/quillembury/ballparks/";
    const std::string text = "The ballpark of this game, Odd\xEF\xBF\xBD.bpk, is not laid out: 53, Two files read alike: \"" +
                             folder + "Odd\\x81.bpk\" and \"" + folder +
                             "Odd\\x8D.bpk\" both read as \"Odd\xEF\xBF\xBD.bpk\"; rename one of them. The game goes on "
                             "in the ballpark on the screen.";
    auto& box = game.CustMsgBoxERR();
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* window = view->windowOf(box);
        if (seen || !window->isVisible()) return;
        seen = true;
        QWidget* label = widget(box.Label1);
        const QSizeF needed = qt::LabelText(qt::qs(text), qt::toQFont(box.Label1.font()), label->width(), Qt::AlignLeft).size();
        EXPECT_LE(needed.height(), label->height());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->geometry().height();
        const QRect screen(0, 0, 1600, 1000);
        EXPECT_TRUE(screen.contains(window->geometry()));
        viewtest::click(widget(box.Label2), QPoint(5, 5));
    });
    watch.start(5);
    platform.call([&] { ShowCustMsgBoxERR(game, text); });
    EXPECT_TRUE(seen);
}
