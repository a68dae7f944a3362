/*
 * Drives the game's real Qt view through the shared ViewFixture, which wires a game, loads and
 * shows its main window, starts the view and flushes the event loop before each body runs. Checks
 * go both ways: model setters are read back from the widgets, and mouse, key, drag and close
 * events sent to widgets or windows are read back through the model's handlers and state. The
 * recording platform reports 15 model units per pixel, so model positions divide by 15 on screen
 * and pixel positions multiply by 15 in handlers. The last tests build a standalone form with a
 * hand-wired observer, then check the conversion helpers with no game at all.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/RichTextBox.h"
#include "forms/Rng.h"
#include "qt/Convert.h"
#include "qt/FormView.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "ui/Dialogs.h"
#include "wiring/Wiring.h"
#include "ViewSupport.h"

using namespace qlb;
using qlb::qt::px;

namespace {

using viewtest::App;
using viewtest::click;
using viewtest::send;
using TestPlatform = viewtest::RecordingPlatform;
using ViewTest = viewtest::ViewFixture<TestPlatform>;

TEST_F(ViewTest, MainWindowShowsItsControlsWhereTheModelSays) {
    auto& M = game.Main();
    EXPECT_TRUE(platform.messages.empty());  // no warning, no program error
    QWidget* window = view->windowOf(M);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(1414 - 4, 898 - 22));  // the design size less a standard frame
    // px turns model units into pixels at the platform's 15 per pixel, so px(120) is 8 pixels.
    EXPECT_EQ(widget(M.lbl_VisitorTeam)->geometry(), QRect(px(120), px(120), px(3000), px(375)));
    // Inside a container, placed relative to it.
    EXPECT_EQ(widget(M.lbl_Command3)->parentWidget(), widget(M.pbx_Controls));
    // The geometry is relative to pbx_Controls, not to the window.
    EXPECT_EQ(widget(M.lbl_Command3)->geometry(), QRect(px(120), px(240), px(1800), px(735)));
    EXPECT_TRUE(widget(M.tb_TOTAL_OUTS)->isHidden());
    // pbx_Controls starts disabled, which AControlInADisabledContainerGivesTheMouseToTheWindow
    // relies on.
    EXPECT_FALSE(widget(M.pbx_Controls)->isEnabled());
    EXPECT_EQ(static_cast<QListWidget*>(widget(M.lb_BaseRunner))->count(), 4);
}

TEST_F(ViewTest, ModelChangesReachTheWidgets) {
    auto& M = game.Main();
    M.tb_INN.setText("7");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(M.tb_INN))->text(), "7");
    M.lbl_1B.setLeft(1500);
    // 1500 model units at 15 per pixel gives x = 100; these setters reach the widget at once,
    // unlike the grid below.
    EXPECT_EQ(widget(M.lbl_1B)->x(), 100);
    M.lbl_1B.setVisible(false);
    EXPECT_TRUE(widget(M.lbl_1B)->isHidden());
    M.lb_BaseRunner.setListIndex(2);
    EXPECT_EQ(static_cast<QListWidget*>(widget(M.lb_BaseRunner))->currentRow(), 2);

    // A grid is drawn once the game returns to the event loop.
    auto& grid = game.PlayerDataForm().MSFlexGrid1;
    grid.setTextMatrix(3, 1, "Ada Quill");
    QApplication::processEvents();
    auto* table = static_cast<QTableWidget*>(widget(grid));
    ASSERT_NE(table->item(3, 1), nullptr);
    EXPECT_EQ(table->item(3, 1)->text(), "Ada Quill");
    EXPECT_EQ(table->columnWidth(1), px(1250));
}

TEST_F(ViewTest, TheUsersClicksAndTypingReachTheModel) {
    auto& M = game.Main();
    int clicks = 0;
    std::vector<std::pair<float, float>> downs;
    M.lbl_VisitorTeam.Click = [&] { ++clicks; };
    M.lbl_VisitorTeam.MouseDown = [&](int button, int, float x, float y) {
        EXPECT_EQ(button, 1);
        downs.emplace_back(x, y);
    };
    // click sends press and release through the top-level window, so the label gets them as it
    // would from a user.
    click(widget(M.lbl_VisitorTeam), QPoint(10, 4));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(downs.size(), 1u);
    // The handler gets model units: pixel (10, 4) times 15 is (150, 60).
    EXPECT_EQ(downs[0], std::make_pair(150.0f, 60.0f));

    // Typing reaches a field the user may edit; the main window's fields
    // hold the game and take none (StrayKeysTest).
    auto& S = game.StatsForm();
    platform.call([&] {
        S.tb_TimeStamp.setText("0");
        S.show();
    });
    auto* stamp = static_cast<QLineEdit*>(widget(S.tb_TimeStamp));
    stamp->end(false);  // the user puts the caret after the "0"
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    // The key goes straight to the line edit, and the model reading "05" shows the widget's edit
    // flowing back into tb_TimeStamp.
    QApplication::sendEvent(stamp, &key);
    EXPECT_EQ(S.tb_TimeStamp.text(), "05");
}

TEST_F(ViewTest, APressOnAListEntrySelectsItThenRaisesMouseDownThenClick) {
    auto& list = game.Main().lb_BaseRunner;
    std::vector<std::string> seen;
    list.MouseDown = [&](int, int, float, float) { seen.push_back("down " + std::to_string(list.listIndex())); };
    list.Click = [&] { seen.push_back("click " + std::to_string(list.listIndex())); };
    auto* widget = static_cast<QListWidget*>(this->widget(list));
    QRect second = widget->visualItemRect(widget->item(1));
    // A list draws its items in its viewport, so the click is aimed there, at the centre of row 1.
    click(widget->viewport(), second.center());
    // The row is selected before MouseDown, so both handlers already see index 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "click 1"}));
    EXPECT_EQ(widget->currentRow(), 1);
}

TEST_F(ViewTest, AWindowTheGameDisablesTakesNoInput) {
    auto& P = game.PlayerDataForm();
    platform.call([&] { P.show(); });
    int presses = 0;
    P.lbl_P.MouseDown = [&](int, int, float, float) { ++presses; };
    // Only this field differs between the two clicks: the first is dropped while it is false and
    // the same click gets through once it is true.
    P.windowEnabled = false;
    click(widget(P.lbl_P), QPoint(3, 3));
    EXPECT_EQ(presses, 0);
    P.windowEnabled = true;
    click(widget(P.lbl_P), QPoint(3, 3));
    EXPECT_EQ(presses, 1);
}

TEST_F(ViewTest, ADropCarriesItsTextToTheControl) {
    auto& M = game.Main();
    std::vector<std::string> dropped;
    M.lbl_3B.DragDrop = [&](const std::string& text, float x, float y) {
        dropped.push_back(text);
        // The drop at pixel (4, 3) arrives as (60, 45) in model units.
        EXPECT_EQ(x, 60.0f);
        EXPECT_EQ(y, 45.0f);
    };
    QWidget* target = widget(M.lbl_3B);
    QMimeData mime;
    mime.setText("Ada Quill_7");
    QDragEnterEvent enter(QPoint(4, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The enter has to be accepted for a drop to follow; lbl_3B accepts because its DragDrop is
    // set.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(4, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(dropped, std::vector<std::string>{"Ada Quill_7"});

    // A control with no drop handler refuses the drag.
    QDragEnterEvent refused(QPoint(4, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // lbl_2B has no DragDrop handler.
    QApplication::sendEvent(widget(M.lbl_2B), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(ViewTest, AControlInADisabledContainerGivesTheMouseToTheWindow) {
    auto& M = game.Main();
    int onLabel = 0, onWindow = 0;
    M.lbl_Command3.MouseMove = [&](int, int, float, float) { ++onLabel; };
    M.MouseMove = [&](int, int, float, float) { ++onWindow; };
    // pbx_Controls is still disabled, so a move over its child goes to the window's MouseMove
    // instead of the label's.
    send(widget(M.lbl_Command3), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(onLabel, 0);
    EXPECT_EQ(onWindow, 1);
    // Enabling the container is all it takes for the same move to reach the label, and the
    // window's count stays at 1.
    M.pbx_Controls.setEnabled(true);
    send(widget(M.lbl_Command3), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(onLabel, 1);
    EXPECT_EQ(onWindow, 1);
}

TEST_F(ViewTest, AModalBoxReturnsWhenItsCloseBoxIsClickedAndTimersRunMeanwhile) {
    auto& box = game.CustMsgBox();
    // Time is read from the game's scheduler, not from the wall clock.
    Scheduler::Ms before = game.scheduler().now();
    // The close box is clicked once the box shows and the game's timers have
    // run a while, however long that takes on a busy machine.
    bool clicked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The timer checks every 5 ms, but clicks only once, and only after the box is visible and
        // 100 ms of game time have passed.
        if (clicked || !view->windowOf(box)->isVisible() || game.scheduler().now() - before < 100) return;
        clicked = true;
        click(widget(box.Label2), QPoint(5, 5));
    });
    watch.start(5);
    // ShowCustMsgBox waits in a modal loop until the box closes; the watch timer keeps firing
    // inside that loop, which is the only way the click can arrive.
    ShowCustMsgBox(game, "Safe at first");
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(box.isShown());
    EXPECT_FALSE(view->windowOf(box)->isVisible());
    // The click unloaded the box: the docking timer's centring may have
    // loaded a fresh one since, but never with the old text.
    EXPECT_NE(box.Label1.caption(), "Safe at first");
}

// Kept last: ending the program tells Qt's event loops to quit.
TEST_F(ViewTest, TheMainWindowsCloseBoxEndsTheProgram) {
    // A close event sent straight to the main window stands in for the user's close box.
    QCloseEvent close;
    QApplication::sendEvent(view->windowOf(game.Main()), &close);
    EXPECT_TRUE(platform.programEnded());
    EXPECT_TRUE(game.ended());
}

// A window of its own, for a control the game's windows may not show yet.
struct SampleForm : Form {
    explicit SampleForm(Runtime& rt) : Form(rt, "SampleForm") {
        ticker.setGeometry(0, 0, 3000, 1500);
        finishDesign();
    }
    RichTextBox ticker{*this, "ticker"};
};

// Relays the runtime's observer calls to the view; view is set before setObserver, so no call ever
// finds it null.
struct Forward : FormObserver {
    qt::FormView* view;
    void formChanged(Form&) override { view->formChanged(); }
    void controlChanged(Control& c) override { view->controlChanged(c); }
};

TEST(RichText, ShowsTheColouredRunsOfTheText) {
    App app;
    TestPlatform platform;
    SeededRng rng{1};
    Runtime rt(platform, rng);
    SampleForm form(rt);
    qt::FormView view(form, platform, nullptr);
    Forward forward;
    forward.view = &view;
    rt.setObserver(&forward);
    form.show();
    // "Single\n" is 7 bytes, so a selection starting at 7 with length 3 colours "Out".
    form.ticker.setText("Single\nOut\n");
    form.ticker.setSelStart(7);
    form.ticker.setSelLength(3);
    form.ticker.setSelColor(colours::Red);
    QApplication::processEvents();

    auto* edit = static_cast<QTextEdit*>(view.widgetOf(form.ticker));
    EXPECT_EQ(edit->toPlainText(), "Single\nOut\n");
    QTextCursor at(edit->document());
    at.setPosition(8);  // the format of the character before the position
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
    // Position 8 read the 'O' in red; position 2 reads the 'i' of "Single", left black.
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(0, 0, 0));
    // forward is declared after rt and so is destroyed first; detaching it here keeps rt from
    // holding an observer that no longer exists.
    rt.setObserver(nullptr);
}

TEST(Convert, ColoursFontsAndFileFilters) {
    EXPECT_EQ(qt::toQColor(rgb(1, 2, 3)), QColor(1, 2, 3));
    // Model colours keep red in the low byte and blue in the high byte, so pure blue is 0xFF0000,
    // while rgb(1, 2, 3) comes back as (1, 2, 3).
    EXPECT_EQ(qt::fromQColor(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_EQ(qt::toQColor(colours::ButtonFace), QColor(240, 240, 240));
    EXPECT_EQ(qt::toQFont(Font{"MS Sans Serif", 8.25f}).family(), "Arial");
    // 21 pixels is 15.75 points times 4/3.
    EXPECT_EQ(qt::toQFont(Font{"@Arial Unicode MS", 15.75f, true}).pixelSize(), 21);

    struct Case {
        const char* pipe;
        const char* qt;
    } cases[] = {
        {"Teams (*.csv)|*.csv|All (*.*)|*.*", "Teams (*.csv);;All (*.*)"},
        {"Pictures|*.jpg;*.bmp", "Pictures (*.jpg *.bmp)"},
        {"", ""},
    };
    // A pipe filter alternates description and pattern. A description that already shows its
    // patterns is kept as it is; one without them gets them in parentheses, with ';' turned into
    // spaces. An empty filter gives an empty one, and the streamed pipe names any case that fails.
    for (const auto& c : cases) EXPECT_EQ(qt::qtFileFilter(c.pipe), c.qt) << c.pipe;
    // Index 2 picks the second pair's description, so filters are counted from 1.
    EXPECT_EQ(qt::qtFilterAt("Teams (*.csv)|*.csv|All (*.*)|*.*", 2), "All (*.*)");
}

}  // namespace
