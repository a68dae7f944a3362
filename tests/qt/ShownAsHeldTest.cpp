// What the user reads off the screen is what the game holds: window places,
// colours, the ticker's scroll, grid titles, cells and selections, the
// standard dialogs' place and what they leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "forms/RichTextBox.h"
#include "qt/Convert.h"
#include "qt/FormView.h"
#include "qt/GameView.h"
#include "qt/GridTable.h"
#include "qt/QtPlatform.h"
#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "forms/TextFile.h"

using namespace qlb;
using qlb::qt::px;

namespace {

using viewtest::send;
using viewtest::UserSettingsIn;

struct ShownAsHeld : viewtest::ViewFixture<viewtest::RecordingPlatform> {
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    void showPlayerData() {
        platform.call([&] { game.PlayerDataForm().show(); });
        settle();
    }
    // Waits until the table has laid out its scroll bars.
    static void waitForScrollBars(qt::GridTable* table) {
        QElapsedTimer waited;
        waited.start();
        while (table->verticalScrollBar()->maximum() == 0 && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A team grid of 49 lines, "T<col>" titles.
    void fillGrid(Grid& grid) {
        grid.setRows(50);
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, row == 0 ? "T" + std::to_string(col) : std::to_string(row * 100 + col));
    }
};

QColor pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

// What the window shows of a widget now: its painted pixels, without
// painting it again as grab() does.
QImage onScreen(QWidget* w) {
    QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

TEST_F(ShownAsHeld, ThePlayerDataWindowIsPlacedByItsFrameOnTheScreenAfterAReset) {
    auto& P = game.PlayerDataForm();
    QWidget* window = view->windowOf(P);
    QRect screen = window->screen()->availableGeometry();
    // Where the docking timer puts it: the main window's corner, also when
    // that was dragged above the screen.
    for (float top : {50.0f, -1500.0f}) {
        showPlayerData();
        P.move(50, top);
        settle();
        ASSERT_TRUE(window->isVisible());
        // The frame's corner is where the game puts the window, kept on the
        // screen; the client area lies below the title bar.
        EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(px(50), std::max(px(top), screen.top()))) << top;
        EXPECT_GT(window->geometry().top(), window->frameGeometry().top());
        platform.call([&] { Discard_New(game); });  // unloads it
        settle();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ShownAsHeld, TheOptionButtonsOfThePitchersQuestionHaveTheirBackColour) {
    showPlayerData();
    auto& P = game.PlayerDataForm();
    for (bool answered : {false, true}) {
        if (answered) platform.call([&] { P.Option1.setValue(true); });
        settle();
        for (OptionButton* o : {&P.Option1, &P.Option2}) {
            QWidget* w = widget(*o);
            ASSERT_TRUE(w->isVisible());
            EXPECT_EQ(pixel(w, QPoint(w->width() - 3, w->height() - 3)), qt::toQColor(o->backColor()))
                << o->name() << (answered ? " answered" : " open");
        }
    }
}

TEST_F(ShownAsHeld, TheTickerKeepsTheNewestLineInViewWhileTheHubRecolours) {
    auto& T = game.Main().lb_ResultsTicker;
    std::string text;
    for (int line = 1; line <= 60; ++line) text += "\r\n* line " + std::to_string(line);
    T.setText(text);
    T.setSelStart(int(text.size()));
    settle();
    auto* edit = static_cast<QTextEdit*>(widget(T));
    QScrollBar* bar = edit->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), bar->maximum());

    // The hub selects the oldest lines to recolour them, adds the play's line
    // and asks about a stretch before it scrolls the ticker.
    T.setSelStart(0);
    T.setSelLength(1000);
    T.setSelColor(rgb(239, 235, 61));
    T.setText(T.text() + "\r\n* the play being decided");
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(edit->viewport()->rect().contains(edit->cursorRect(QTextCursor(edit->document()->lastBlock())).center()));

    // The game's own scroll to the start is followed.
    T.setSelLength(0);
    T.setSelStart(0);
    T.setSelStart(1);
    settle();
    EXPECT_LE(bar->value(), edit->document()->documentMargin());
}

TEST_F(ShownAsHeld, ToggledTitlesOfAScrolledGridAreShownAtOnce) {
    showPlayerData();
    auto& grid = game.PlayerDataForm().MSFlexGrid1;
    fillGrid(grid);
    auto* table = static_cast<qt::GridTable*>(widget(grid));
    waitForScrollBars(table);
    table->verticalScrollBar()->setValue(20);
    settle();
    QRect titles(table->columnWidth(0), 0, table->columnWidth(1), table->rowHeight(0));
    QImage before = onScreen(table->viewport()).copy(titles);
    ASSERT_EQ(before, table->viewport()->grab().toImage().copy(titles));
    grid.setTextMatrix(0, 1, "Pitcher");
    settle();
    EXPECT_NE(onScreen(table->viewport()).copy(titles), before);
}

TEST_F(ShownAsHeld, GridCellsAreClippedWithoutAnEllipsisAndNothingIsSelectedUnasked) {
    auto& S = game.StatsForm();
    platform.call([&] { S.show(); });
    settle();
    auto& grid = S.grd_VisStats;
    auto* table = static_cast<qt::GridTable*>(widget(grid));
    EXPECT_EQ(table->textElideMode(), Qt::ElideNone);
    grid.addItem("\tBartholomew Kettlebottom-Worthington\t1");
    settle();
    // Nothing selected the first cell: it is drawn as its neighbours are.
    EXPECT_TRUE(table->selectedRanges().isEmpty());
    QImage image = table->viewport()->grab().toImage();
    QRect first(table->columnViewportPosition(2), table->rowViewportPosition(1), table->columnWidth(2),
                table->rowHeight(1));
    EXPECT_EQ(image.pixelColor(first.bottomRight() - QPoint(3, 3)), qt::toQColor(grid.backColor()));
}

TEST_F(ShownAsHeld, ALookedUpPlayerTakesTheFocusAndComesBackAfterTheUserScrolled) {
    showPlayerData();
    auto& P = game.PlayerDataForm();
    fillGrid(P.MSFlexGrid1);
    fillGrid(P.MSFlexGrid2);
    auto* visitors = static_cast<qt::GridTable*>(widget(P.MSFlexGrid1));
    auto* home = static_cast<qt::GridTable*>(widget(P.MSFlexGrid2));
    waitForScrollBars(visitors);
    waitForScrollBars(home);
    // The home grid shows a selection of its own, then the visitors' line of
    // row 12 is looked up.
    P.MSFlexGrid2.setRow(3);
    P.MSFlexGrid2.setCol(1);
    P.MSFlexGrid2.setColSel(5);
    settle();
    EXPECT_FALSE(home->selectedRanges().isEmpty());
    P.MSFlexGrid1.setRow(12);
    P.MSFlexGrid1.setCol(1);
    P.MSFlexGrid1.setColSel(20);
    P.MSFlexGrid1.setTopRow(12);
    P.MSFlexGrid1.setFocus();
    P.MSFlexGrid2.setHighLight(2);
    settle();
    QApplication::setActiveWindow(view->windowOf(P));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), visitors);
    EXPECT_FALSE(visitors->selectedRanges().isEmpty());
    EXPECT_TRUE(home->selectedRanges().isEmpty());  // highlight only with the focus
    EXPECT_EQ(visitors->verticalScrollBar()->value(), 12 - 1);

    // The user scrolls away: the grid's first visible row follows.
    visitors->verticalScrollBar()->setValue(2);
    settle();
    EXPECT_EQ(P.MSFlexGrid1.topRow(), 3);
    // The same look-up again brings the line back.
    P.MSFlexGrid1.setTopRow(12);
    settle();
    EXPECT_EQ(visitors->verticalScrollBar()->value(), 12 - 1);

    // A click on the home grid gives it the focus: its selection shows again.
    QPoint cell(home->columnViewportPosition(2) + 3, home->rowViewportPosition(5) + 3);
    send(home->viewport(), QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
    send(home->viewport(), QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
    settle();
    EXPECT_EQ(P.activeControl(), &P.MSFlexGrid2);
    EXPECT_EQ(QApplication::focusWidget(), home);
}

// The real platform's standard boxes, on the game's screen.
struct BoxPlatform : qt::QtPlatform {
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
};
using StandardBoxes = viewtest::ViewFixture<BoxPlatform>;

TEST_F(StandardBoxes, AreCentredOverTheGamesWindow) {
    QWidget* main = view->windowOf(game.Main());
    main->move(40, 30);
    main->resize(600, 400);
    QApplication::processEvents();
    QApplication::setActiveWindow(nullptr);
    QPoint centre;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!box->isVisible()) return;
            centre = box->frameGeometry().center();
            box->accept();
        }
    });
    watch.start(5);
    platform.messageBox("Game has been saved", mb::OkOnly | mb::Information, "Quillembury Baseball");
    EXPECT_LE((centre - main->frameGeometry().center()).manhattanLength(), 4);
}

// What is made in the folders a file would land in while it lives: the
// names made there, as "<folder>/<name>".
class MadeIn {
public:
    explicit MadeIn(const std::vector<std::filesystem::path>& folders) : watch_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        for (const auto& f : folders) folders_[::inotify_add_watch(watch_, f.c_str(), IN_CREATE | IN_MOVED_TO)] = f;
    }
    ~MadeIn() { ::close(watch_); }
    std::vector<std::string> names() const {
        std::vector<std::string> made;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch_, events, sizeof events)) > 0;)
            for (char* at = events; at < events + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                if (auto f = folders_.find(e->wd); f != folders_.end() && e->len)
                    made.push_back(pathInLetters(f->second / e->name));
                at += sizeof(inotify_event) + e->len;
            }
        return made;
    }

private:
    int watch_;
    std::map<int, std::filesystem::path> folders_;
};

// Whatever the temporary folder is named, Qt's own settings are neither
// read from the user's settings file nor written anywhere: nothing is made
// but the program's own run folder, not even in the system's root folder,
// where Qt puts what it makes in a temporary folder it cannot name.
TEST_F(ShownAsHeld, StandardDialogsLeaveNoSettingsFile) {
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const std::filesystem::path config = home.path().toStdString() + "/.config";
    std::filesystem::create_directories(config);
    UserSettingsIn settingsFolder(QString::fromStdString(config.string()));
    const std::filesystem::path scratch = scratchFolder() / ("qlb-settings-" + std::to_string(::getpid()));
    for (const std::string temporary : {"Temp", "Temp \xE9t\xE9"}) {  // the second in Windows-1252
        SCOPED_TRACE(utf8OrWindows1252(temporary));
        const std::filesystem::path folder = scratch / temporary;
        std::filesystem::create_directories(folder);
        TmpdirAs tmpdir(folder);
        BoxPlatform dialogs;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        watch.start(5);
        const MadeIn made({"/", home.path().toStdString(), config, folder});
        FileDialogRequest r;
        r.initialDir = home.path().toStdString();
        r.filter = "Saved games (*.qlb)|*.qlb";
        EXPECT_FALSE(dialogs.openFile(r).has_value());
        EXPECT_FALSE(dialogs.saveFile(r).has_value());
        EXPECT_FALSE(dialogs.chooseColour(255).has_value());
        watch.stop();
        for (const std::string& name : made.names())
            EXPECT_TRUE(name.starts_with(pathInLetters(folder / "qlb-run-"))) << name;
    }
    std::filesystem::remove_all(scratch);
    qputenv("HOME", oldHome);
}

TEST_F(ShownAsHeld, ThePrinterDialogShowsNoPageRange) {
    BoxPlatform printing;
    std::vector<std::string> offered;
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        seen = true;
        // The user opens the dialog's options.
        for (auto* button : d->findChildren<QPushButton*>())
            if (button->text().contains("Options")) button->click();
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
            auto* w = d->findChild<QWidget*>(name);
            if (w && w->isVisibleTo(d)) offered.push_back(name);
        }
        d->reject();
    });
    watch.start(5);
    EXPECT_FALSE(printing.choosePrinter());
    EXPECT_TRUE(seen);
    EXPECT_EQ(offered, std::vector<std::string>{});
}

}  // namespace
