#include <gtest/gtest.h>

#include <QDir>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QColorDialog>
#include <QFile>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <fstream>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Rng.h"
#include "qt/CommonDialogs.h"
#include "qt/Convert.h"
#include "qt/FormView.h"
#include "qt/GameView.h"
#include "qt/GridTable.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"
#include "ViewSupport.h"

using namespace qlb;
using qlb::qt::px;

namespace {

using viewtest::App;
using viewtest::send;
using viewtest::UserSettingsIn;

struct DrawingTest : viewtest::ViewFixture<viewtest::RecordingPlatform> {
    void showPlayerData() {
        platform.call([&] { game.PlayerDataForm().show(); });
        QApplication::processEvents();
    }
};

QImage strip(const QImage& image, QRect r) { return image.copy(r); }

TEST_F(DrawingTest, ATeamGridKeepsItsTitleRowAndRecordColumnInSightWhenScrolled) {
    showPlayerData();
    auto& grid = game.PlayerDataForm().MSFlexGrid1;
    grid.setRows(49);
    for (int col = 0; col < grid.cols(); ++col) grid.setColWidth(col, 1500);  // wider than the window
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, row == 0 ? "T" + std::to_string(col) : std::to_string(row * 100 + col));
    auto* table = static_cast<qt::GridTable*>(widget(grid));
    QScrollBar* down = table->verticalScrollBar();
    QScrollBar* across = table->horizontalScrollBar();
    // The view shows the grid's new rows and widths a moment after they
    // change, and the table lays its scroll bars out for them then. A grid
    // narrower than its columns scrolls sideways before it, so scroll bars
    // alone do not tell that the table shows the new contents.
    auto shown = [&] {
        return table->rowCount() == grid.rows() && table->columnWidth(1) == px(1500) && down->maximum() > 0 &&
               across->maximum() > 0;
    };
    QElapsedTimer waited;
    waited.start();
    while (!shown() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(table->isVisible());
    ASSERT_TRUE(shown());
    ASSERT_GT(down->maximum(), 0);
    ASSERT_GT(across->maximum(), 0);
    QRect titleRow(0, 0, table->viewport()->width(), table->rowHeight(0));
    QRect recordColumn(0, 0, table->columnWidth(0), table->viewport()->height());
    QImage atStart = table->viewport()->grab().toImage();

    down->setValue(down->maximum());
    QApplication::processEvents();
    QImage atEnd = table->viewport()->grab().toImage();
    EXPECT_NE(atEnd, atStart);  // it did scroll
    EXPECT_EQ(strip(atEnd, titleRow), strip(atStart, titleRow));
    EXPECT_NE(strip(atEnd, recordColumn), strip(atStart, recordColumn));  // record numbers scroll along

    across->setValue(across->maximum());
    QApplication::processEvents();
    QImage sideways = table->viewport()->grab().toImage();
    EXPECT_EQ(strip(sideways, recordColumn), strip(atEnd, recordColumn));
    QRect titleCorner(0, 0, table->columnWidth(0), table->rowHeight(0));
    EXPECT_EQ(strip(sideways, titleCorner), strip(atStart, titleCorner));
    EXPECT_NE(strip(sideways, titleRow), strip(atEnd, titleRow));  // titles scroll sideways along

    // A column widened while the grid lies scrolled to its end: the table
    // lays itself out again and still shows whole rows under the titles.
    int last = grid.cols() - 1;
    grid.setColWidth(last, 1800);
    while (table->columnWidth(last) != px(1800) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    QImage relaid = table->viewport()->grab().toImage();
    EXPECT_EQ(strip(relaid, recordColumn), strip(sideways, recordColumn));

    // A press on the title row is on the title the user sees, not on the
    // scrolled line beneath it: it selects no line.
    grid.setRow(5);
    QPoint onTitle(table->columnWidth(0) + 4, table->rowHeight(0) / 2);
    EXPECT_EQ(table->cellAt(onTitle).row(), 0);
    send(table->viewport(), QEvent::MouseButtonPress, onTitle, Qt::LeftButton, Qt::LeftButton);
    send(table->viewport(), QEvent::MouseButtonRelease, onTitle, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid.row(), 5);
}

// A saved game's runs, hits and errors are read up to 999: three digits the
// scoreboard shows whole in its board font; a fourth it cuts off.
TEST_F(DrawingTest, TheScoreboardShowsThreeDigitsOfItsNumbersWhole) {
    auto& M = game.Main();
    for (const Label* l : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit,
                           &M.lbl_VisitorErrors, &M.lbl_HomeErrors}) {
        const QFontMetrics metrics(qt::toQFont(l->font()));
        EXPECT_LE(metrics.horizontalAdvance("999"), px(l->width())) << l->name();
        EXPECT_GT(metrics.horizontalAdvance("9999"), px(l->width())) << l->name();
    }
}

TEST_F(DrawingTest, AWidenedLabelGrabbedAtItsCentreStaysPut) {
    auto& M = game.Main();
    Label& fielder = M.lbl_LF;
    fielder.setCaption("Horatio Bramblethorn");
    fielder.setGeometry(3000, 3000, 900, 300);
    fielder.setVisible(true);
    QApplication::processEvents();
    QWidget* w = widget(fielder);
    ASSERT_GT(w->width(), px(900));  // widened to show the whole name

    QPoint centre = QPoint(px(3000 + 450), px(3000 + 150)) - w->pos();
    std::vector<std::pair<float, float>> downs;
    fielder.MouseDown = [&](int, int, float x, float y) { downs.emplace_back(x, y); };
    send(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    send(w, QEvent::MouseMove, centre, Qt::NoButton, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], std::make_pair(450.0f, 150.0f));  // from the label's own corner
    EXPECT_EQ(fielder.left(), 3000);
    EXPECT_EQ(fielder.top(), 3000);
}

TEST_F(DrawingTest, ThePlayerDataWindowShowsItsWholeDesign) {
    showPlayerData();
    auto& P = game.PlayerDataForm();
    QWidget* window = view->windowOf(P);
    ASSERT_TRUE(window->isVisible());
    // The design size less a standard frame; the game's numbers stay.
    EXPECT_EQ(window->size(), QSize(px(21210) - 4, px(13470) - 22));
    EXPECT_EQ(P.width(), 21210);
    EXPECT_EQ(P.height(), 13470);
    QWidget* client = widget(P.Label16)->parentWidget();
    for (Control* c : P.controls()) {
        QWidget* w = widget(*c);
        if (!w || w->parentWidget() != client || !c->visible()) continue;
        EXPECT_TRUE(client->rect().contains(w->geometry())) << c->name() << " lies outside the window";
    }
    EXPECT_TRUE(client->rect().contains(widget(P.Label16)->geometry()));  // ABORT GAME
    EXPECT_TRUE(client->rect().contains(widget(P.lbl_HomePitcher)->geometry()));

    // The main window, below its menu bar, likewise.
    auto& M = game.Main();
    QWidget* mainClient = widget(M.pbx_Controls)->parentWidget();
    for (Control* c : M.controls()) {
        QWidget* w = widget(*c);
        if (!w || w->parentWidget() != mainClient || !c->visible()) continue;
        EXPECT_TRUE(mainClient->rect().contains(w->geometry())) << c->name() << " lies outside the main window";
    }
}

TEST(CommonDialogs, FileDialogsFollowTheRequestsFlags) {
    struct Case {
        bool save;
        int flags;
        bool mustExist, confirmOverwrite, createPrompt, pathMustExist;
    } cases[] = {
        {true, 0x2002, false, true, true, false},  // the game's save dialogs
        {true, 0, false, false, false, false},
        {true, 0x800, false, false, false, true},
        {true, 0x1000 | 0x2000 | 0x2, true, true, false, false},
        {false, 0, true, false, false, false},
        {false, 0x2000, true, false, false, false},
    };
    for (const auto& c : cases) {
        FileDialogRequest r;
        r.flags = c.flags;
        qt::FileDialogPlan plan = qt::planFileDialog(r, c.save);
        SCOPED_TRACE(testing::Message() << (c.save ? "save " : "open ") << c.flags);
        EXPECT_EQ(plan.acceptMode, c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(plan.fileMustExist, c.mustExist);
        EXPECT_EQ(plan.overwritePrompt, c.confirmOverwrite);
        // Asked here of the file checked, never by Qt of the name it makes.
        EXPECT_EQ(plan.options.testFlag(QFileDialog::DontConfirmOverwrite), c.save);
        EXPECT_EQ(plan.createPrompt, c.createPrompt);
        EXPECT_EQ(plan.pathMustExist, c.pathMustExist);
    }

    QTemporaryDir dir;
    std::filesystem::path folder = dir.path().toStdString();
    std::ofstream(folder / "there.qlb") << "x";
    FileDialogRequest r;
    r.flags = 0x2002 | 0x800;
    r.defaultExt = ".qlb";
    qt::FileDialogPlan plan = qt::planFileDialog(r, true);
    EXPECT_EQ(plan.defaultExt, "qlb");
    const struct {
        std::filesystem::path chosen;
        qt::Chosen what;
        std::filesystem::path file;
    } chosen[] = {
        {folder / "there.qlb", qt::Chosen::AskToReplace, folder / "there.qlb"},
        {folder / "there", qt::Chosen::AskToReplace, folder / "there.qlb"},
        {folder / "new", qt::Chosen::AskToCreate, folder / "new.qlb"},
        {folder / "new.txt", qt::Chosen::AskToCreate, folder / "new.txt"},
        {folder / "missing" / "new.qlb", qt::Chosen::MissingFolder, folder / "missing" / "new.qlb"},
        {folder / "missing/", qt::Chosen::MissingFolder, folder / "missing"},
    };
    for (const auto& c : chosen) {
        const qt::ChosenFile checked = qt::checkChosen(plan, c.chosen);
        EXPECT_EQ(checked.what, c.what) << c.chosen;
        EXPECT_EQ(checked.file, c.file) << c.chosen;
    }
    r.flags = 0x2;
    EXPECT_EQ(qt::checkChosen(qt::planFileDialog(r, true), folder / "new.qlb").what, qt::Chosen::Take);
}

// Qt lists no file whose name is not UTF-8 and finds none by a typed name:
// a file to open is found by the name it reads as, as its text would be
// (Windows-1252, as an old archive unpacks "Café Niños.csv"). A name that
// reads as no file's is not found; one that two files' names read as is
// not taken, and what the user is told names both.
TEST(CommonDialogs, AFileToOpenIsFoundByTheNameItReadsAs) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // Qt removes files by the names it reads, which are not these bytes:
    // the folder goes by its bytes before Qt tries.
    struct RemovedByBytes {
        std::filesystem::path folder;
        ~RemovedByBytes() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removed{folder};
    std::ofstream(folder / "Caf\xe9 Ni\xf1os.csv") << "x";
    std::ofstream(folder / "Plain.csv") << "x";
    const qt::FileDialogPlan open = qt::planFileDialog(FileDialogRequest{}, false);
    const qt::ChosenFile cafe = qt::checkChosen(open, folder / "Caf\xc3\xa9 Ni\xc3\xb1os.csv");
    EXPECT_EQ(cafe.what, qt::Chosen::Take);
    EXPECT_EQ(cafe.file, folder / "Caf\xe9 Ni\xf1os.csv");
    EXPECT_EQ(qt::checkChosen(open, folder / "Plain.csv").file, folder / "Plain.csv");
    EXPECT_EQ(qt::checkChosen(open, folder / "Nowhere.csv").what, qt::Chosen::NotFound);
    std::ofstream(folder / "Odd\x81.csv") << "x";
    std::ofstream(folder / "Odd\x8D.csv") << "x";
    const qt::ChosenFile odd = qt::checkChosen(open, folder / "Odd\xEF\xBF\xBD.csv");
    EXPECT_EQ(odd.what, qt::Chosen::NamesReadAlike);
    EXPECT_NE(odd.why.find("Odd\\x81.csv\" and \"" + folder.string() + "/Odd\\x8D.csv"), std::string::npos) << odd.why;

    // Each folder of the path is found by its letters too, whether the file
    // is opened or saved; a file there under other bytes, which Qt could
    // not offer to replace, is replaced only when the user says so.
    const std::filesystem::path inBytes = folder / "Dossier \xE9", inLetters = folder / "Dossier \xC3\xA9";
    std::filesystem::create_directories(inBytes);
    std::ofstream(inBytes / "Caf\xE9.csv") << "x";
    FileDialogRequest saving;
    saving.flags = 0x2002 | 0x800;
    const qt::FileDialogPlan save = qt::planFileDialog(saving, true);
    const struct {
        const char* what;
        qt::FileDialogPlan plan;
        std::filesystem::path chosen;
        qt::Chosen outcome;
        std::filesystem::path taken;
    } cases[] = {
        {"open in a folder in other bytes", open, inLetters / "Caf\xC3\xA9.csv", qt::Chosen::Take, inBytes / "Caf\xE9.csv"},
        {"save over a file in other bytes", save, inLetters / "Caf\xC3\xA9.csv", qt::Chosen::AskToReplace,
         inBytes / "Caf\xE9.csv"},
        {"save anew in a folder in other bytes", save, inLetters / "New.csv", qt::Chosen::AskToCreate, inBytes / "New.csv"},
        {"open in a folder not there", open, folder / "Nowhere" / "Plain.csv", qt::Chosen::NotFound,
         folder / "Nowhere" / "Plain.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qt::ChosenFile chosen = qt::checkChosen(c.plan, c.chosen);
        EXPECT_EQ(chosen.what, c.outcome);
        EXPECT_EQ(chosen.file, c.taken);
    }

    // A dialog opened on a folder Qt cannot name lists its files all the
    // same, and what is chosen there is named by the folder's own path.
    std::ofstream(inBytes / "Plain.csv") << "x";
    qt::PathsShown shown;
    const QString link = shown.folder(inBytes).value_or("");
    EXPECT_TRUE(QDir(link).entryList(QDir::Files).contains("Plain.csv")) << link.toStdString();
    EXPECT_EQ(shown.chosen(link + "/Plain.csv"), inBytes / "Plain.csv");
    EXPECT_EQ(shown.chosen("/elsewhere/Plain.csv"), std::filesystem::path("/elsewhere/Plain.csv"));
    EXPECT_EQ(shown.folder(folder).value_or("").toStdString(), folder.string());
}

TEST(CommonDialogs, ThePrinterDialogOffersNoPageRange) {
    App app;
    QPrinter printer;
    QPrintDialog dialog(&printer);
    qt::setUpPrinterDialog(dialog);
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
}

TEST_F(DrawingTest, TheColourChooserStartsWithBlackCustomColoursAndStoresNone) {
    // Qt's settings in a folder of the test's own.
    QTemporaryDir config;
    UserSettingsIn settingsFolder(config.path());
    QString settingsFile = config.path() + "/QtProject.conf";
    {
        QSettings settings(QSettings::UserScope, "QtProject");
        settings.setValue("Qt/customColors/0", 0xff123456u);
    }
    QFile before(settingsFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    QByteArray written = before.readAll();
    before.close();
    QColorDialog::setCustomColor(3, Qt::green);  // left by someone before

    std::vector<QRgb> custom;
    QColor shown;
    for (int call = 0; call < 2; ++call) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentColor();
            for (int i = 0; i < QColorDialog::customCount(); ++i) custom.push_back(QColorDialog::customColor(i).rgb());
            QColorDialog::setCustomColor(7, Qt::blue);  // the user adds one
            dialog->accept();
        });
        std::optional<Colour> chosen = platform.chooseColour(255);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, Colour(255));
        EXPECT_EQ(shown, QColor(255, 0, 0));
    }
    EXPECT_EQ(custom, std::vector<QRgb>(32, qRgb(0, 0, 0)));

    QFile after(settingsFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), written);
}

}  // namespace
