// A stray key never changes the game, and every control looks like what it
// does: fields the game writes are shown, not edited; the option selector
// offers its list only; a button shows its colour; a disabled label button
// shows a greyed caption; a dialog comes up with the keyboard and with the
// game's name.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "qt/GameView.h"
#include "ui/About.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

using StrayKeys = viewtest::ViewFixture<viewtest::RecordingPlatform>;

// A key as the window system delivers it: to the widget with the keyboard
// focus of the active window, or to the window itself when none has it.
void type(QWidget* window, const QString& text) {
    for (QChar ch : text) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        int key = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_0 + (ch.unicode() - '0');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

void activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);
}

// Pixels of a widget as it draws itself now.
QImage look(QWidget* w) { return w->grab().toImage(); }

// Black or nearly: a caption's pixels, counted inside the control's frame.
int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            QColor c = image.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

TEST_F(StrayKeys, TheGamesFieldsOnTheMainWindowTakeNeitherTheFocusNorTyping) {
    auto& M = game.Main();
    platform.call([&] {
        M.tb_INN.setText("4");
        M.tb_OUTS.setText("0");
        M.Text1(0).setText("Milo Quickstep");
    });
    QWidget* window = view->windowOf(M);
    activate(window);
    std::vector<std::string> editable;
    for (Control* c : M.controls()) {
        auto* edit = qobject_cast<QLineEdit*>(widget(*c));
        if (c->kind() != Control::Kind::TextBox || !widget(*c)) continue;
        if (widget(*c)->focusPolicy() != Qt::NoFocus || (edit && !edit->isReadOnly()))
            editable.push_back(c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : ""));
    }
    EXPECT_EQ(editable, std::vector<std::string>{});
    // Keys typed during the game, wherever the focus is: none reaches a
    // field, nor picks an option the user never opened.
    type(window, "nd9");
    EXPECT_EQ(M.cmb_SelectOption.text(), "Select Option");
    // And straight into the fields, as a click into one would aim them.
    for (TextBox* field : {&M.tb_INN, &M.tb_OUTS, &M.Text1(0)}) {
        QWidget* w = widget(*field);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
        QApplication::sendEvent(w, &key);
        EXPECT_FALSE(w->hasFocus()) << field->name();
    }
    EXPECT_EQ(M.tb_INN.text(), "4");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.Text1(0).text(), "Milo Quickstep");
}

TEST_F(StrayKeys, TheOptionSelectorOffersItsListOnly) {
    auto& M = game.Main();
    auto* combo = static_cast<QComboBox*>(widget(M.cmb_SelectOption));
    EXPECT_FALSE(combo->isEditable());
    // Before any choice it shows its design text.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "Select Option");

    // The user picks an entry: the game reads it; a key typed afterwards
    // can only pick another entry, never make a text of its own.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(M.cmb_SelectOption.text(), "Lineups/Rosters");
    EXPECT_EQ(M.cmb_SelectOption.listIndex(), 0);
    QWidget* window = view->windowOf(M);
    activate(window);
    combo->setFocus();
    type(window, "g");
    EXPECT_TRUE(std::count(M.cmb_SelectOption.items().begin(), M.cmb_SelectOption.items().end(),
                           M.cmb_SelectOption.text()))
        << M.cmb_SelectOption.text();
}

// The user clicks the selector, picks "Statistics", presses GO and closes
// the statistics window: the selector has given the keyboard back, so a
// key typed later during a play picks no other option.
TEST_F(StrayKeys, AfterGOTheSelectorTakesNoKeys) {
    auto& M = game.Main();
    auto* combo = static_cast<QComboBox*>(widget(M.cmb_SelectOption));
    QWidget* window = view->windowOf(M);
    activate(window);
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QApplication::processEvents();
    ASSERT_EQ(M.cmb_SelectOption.text(), "Statistics");
    ASSERT_EQ(M.activeControl(), &M.cmb_SelectOption);

    bool statisticsShown = false;
    QTimer::singleShot(50, [&] {
        statisticsShown = game.StatsForm().isShown();
        platform.call([&] { game.StatsForm().Label1.Click(); });
    });
    QWidget* go = widget(M.cmd_GO);
    viewtest::click(go, go->rect().center());
    ASSERT_TRUE(statisticsShown);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    activate(window);
    EXPECT_FALSE(combo->hasFocus());
    EXPECT_EQ(M.activeControl(), nullptr);
    type(window, "d");
    EXPECT_EQ(M.cmb_SelectOption.text(), "Statistics");
    EXPECT_EQ(combo->currentText().toStdString(), "Statistics");
}

TEST_F(StrayKeys, ACommittedStrategyButtonIsYellow) {
    auto& M = game.Main();
    platform.call([&] {
        // No game is under way: the game poller would grey the button.
        M.Timer3.setEnabled(false);
        M.Command4.setEnabled(true);
        M.Command4.setBackColor(colours::Yellow);
    });
    QApplication::processEvents();
    QImage face = look(widget(M.Command4));
    QColor side = face.pixelColor(6, face.height() / 2);  // beside the caption
    EXPECT_GT(side.red(), 200) << side.name().toStdString();
    EXPECT_GT(side.green(), 200) << side.name().toStdString();
    EXPECT_LT(side.blue(), 120) << side.name().toStdString();
    EXPECT_GT(darkPixels(face), 20);  // its black caption

    // Disabled, it keeps its face and greys its caption.
    platform.call([&] { M.Command4.setEnabled(false); });
    QApplication::processEvents();
    face = look(widget(M.Command4));
    EXPECT_GT(face.pixelColor(6, face.height() / 2).green(), 200);
    EXPECT_LT(face.pixelColor(6, face.height() / 2).blue(), 120);
    EXPECT_EQ(darkPixels(face), 0);

    platform.call([&] { M.Command4.setBackColor(colours::ButtonFace); });
    QApplication::processEvents();
    side = look(widget(M.Command4)).pixelColor(6, face.height() / 2);
    EXPECT_GT(side.blue(), 200) << side.name().toStdString();
}

// "Next Up..." and "SWING" show a black caption only while the user can
// press them: a label disabled itself or held by the disabled play panel
// shows a greyed one, whatever its face.
TEST_F(StrayKeys, APlayButtonTheUserCannotPressHasAGreyedCaption) {
    auto& M = game.Main();
    struct Case {
        Label* button;
        Colour face;
        bool panel, itself, black;
    } cases[] = {
        {&M.lbl_Command3, colours::Grey, false, true, false},   // start-up, after Discard, after GAME OVER
        {&M.lbl_Command3, colours::Grey, true, true, true},
        {&M.lbl_Command3, colours::Grey, true, false, false},
        {&M.lbl_Command1, colours::Green, false, true, false},  // after GAME OVER
        {&M.lbl_Command1, colours::Green, true, false, false},  // the ball in flight
        {&M.lbl_Command1, colours::Green, true, true, true},
    };
    for (const Case& c : cases) {
        platform.call([&] {
            M.pbx_Controls.setEnabled(c.panel);
            c.button->setEnabled(c.itself);
            c.button->setBackColor(c.face);
        });
        QApplication::processEvents();
        EXPECT_EQ(darkPixels(look(widget(*c.button))) > 20, c.black)
            << c.button->caption() << " panel " << c.panel << " itself " << c.itself;
    }
}

TEST_F(StrayKeys, AWindowWithoutACaptionCarriesTheGamesName) {
    for (Form* box :
         std::initializer_list<Form*>{&game.CustMsgBox(), &game.CustMsgBoxERR(), &game.CustMsgBoxStretch()}) {
        platform.call([&] { box->show(); });
        QApplication::processEvents();
        QWidget* window = view->windowOf(*box);
        ASSERT_TRUE(window->isVisible()) << box->name();
        EXPECT_EQ(window->windowTitle(), kAppTitle) << box->name();
        EXPECT_EQ(window->windowHandle()->title(), kAppTitle) << box->name();
        platform.call([&] { box->unload(); });
    }
    // A window with a caption of its own keeps it.
    platform.call([&] { game.Bunt().show(); });
    EXPECT_EQ(view->windowOf(game.Bunt())->windowTitle(), "Bunt");
}

// A window manager need not give a new window the focus (a frameless tool
// window does not get it under some): the view asks for it, so Escape and
// Enter reach the dialog on the screen and not the main window beneath.
TEST_F(StrayKeys, AShownDialogTakesTheKeyboard) {
    // As such a window manager maps a window: the focus stays where it was.
    struct LeavesTheFocus : QObject {
        QWidget* main;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::ShowToParent) main->activateWindow();
            return false;
        }
    } windowManager;
    QWidget* main = windowManager.main = view->windowOf(game.Main());
    activate(main);
    for (Form* dialog : std::initializer_list<Form*>{&game.Bunt(), &game.HitNRun(), &game.SqueezeBunt(),
                                                      &game.StealForm(), &game.BBForm()}) {
        QWidget* window = view->windowOf(*dialog);
        window->installEventFilter(&windowManager);
        platform.call([&] { dialog->show(); });
        QApplication::processEvents();
        window->removeEventFilter(&windowManager);
        EXPECT_EQ(QApplication::activeWindow(), window) << dialog->name();
        // Escape closes the dialog, as its own way out does.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::activeWindow(), &escape);
        EXPECT_FALSE(dialog->isShown()) << dialog->name();
        platform.call([&] { dialog->hide(); });
        activate(main);
    }
}

}  // namespace
