// Closing windows the window system's way, Enter and Escape, access keys
// and the titles of standard message boxes, on the real view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QWindow>
#include <QTimer>
#include <deque>
#include <functional>

#include "SampleGame.h"
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "core/frmAbout.h"
#include "forms/Grid.h"
#include "forms/Rng.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "ui/About.h"
#include "wiring/Wiring.h"
#include "ViewSupport.h"

using namespace qlb;

// Qt's own entry for a key press that may be a shortcut, as its test library
// uses it: the press goes through the shortcut map as a typed one does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

using viewtest::App;

// The real platform on a wide screen, with the sample team files picked in
// the file dialogs and scripted answers for the modal windows given one.
struct ScriptedPlatform : qt::QtPlatform {
    std::deque<std::filesystem::path> files;
    std::deque<std::function<void(Form&)>> modalResponders;
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
    std::optional<std::filesystem::path> openFile(const FileDialogRequest&) override {
        if (files.empty()) return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
    void runModal(Form& form) override {
        if (modalResponders.empty()) return qt::QtPlatform::runModal(form);
        auto respond = std::move(modalResponders.front());
        modalResponders.pop_front();
        respond(form);
    }
};

struct CloseKeysTest : viewtest::ViewFixture<ScriptedPlatform> {

    // "New Game" with both sample teams, pitchers not batting and both
    // starters on the mound: the player data window is shown, ready to close.
    void setUpTeams() {
        auto& P = game.PlayerDataForm();
        platform.files = {sampleTeamFile("Brindlemoor.csv"), sampleTeamFile("Quillembury.csv")};
        platform.modalResponders.push_back([&](Form&) {
            auto& L = game.LoadTeamsForm();
            L.lbl_LoadVisitor.Click();
            L.lbl_LoadHome.Click();
            L.lbl_SetLineups.Click();
        });
        platform.call([&] {
            game.Main().mnu_LoadTeams.Click();
            P.Option2.setValue(true);
            dragPitcherToMound(P, P.lb_VisPitchers, 0);
            dragPitcherToMound(P, P.lb_HomePitchers, 0);
        });
        QApplication::processEvents();
    }

    // As the window system asks: the request reaches the window's handle.
    void closeFromWindowSystem(const Form& f) {
        QCloseEvent close;
        QApplication::sendEvent(view->windowOf(f)->windowHandle(), &close);
        QApplication::processEvents();
    }
};

// Everything of the team data store a close could lose.
std::vector<std::string> teamData(PlayerDataForm& P) {
    std::vector<std::string> all;
    for (Grid* grid : {&P.MSFlexGrid1, &P.MSFlexGrid2})
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) all.push_back(grid->textMatrix(r, c));
    for (ListBox* list : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster,
                          &P.lb_VisPitchers, &P.lb_HomePitchers}) {
        all.push_back("#" + std::to_string(list->listCount()));
        for (int i = 0; i < list->listCount(); ++i) all.push_back(list->list(i));
    }
    all.push_back(P.lbl_VisPitcher.caption());
    all.push_back(P.lbl_HomePitcher.caption());
    return all;
}

std::vector<std::string> boxScore(StatsForm& S) {
    std::vector<std::string> all;
    for (Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats, &S.grd_BoxScore})
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) all.push_back(grid->textMatrix(r, c));
    return all;
}

}  // namespace

TEST_F(CloseKeysTest, ClosingThePlayerDataWindowRunsItsCloseBoxAndKeepsTheTeams) {
    setUpTeams();
    auto& P = game.PlayerDataForm();
    ASSERT_TRUE(P.isShown());
    ASSERT_EQ(P.lb_Team1Players.listCount(), 9);
    ASSERT_FALSE(P.lbl_HomePitcher.caption().empty());
    const auto before = teamData(P);

    closeFromWindowSystem(P);

    EXPECT_TRUE(P.isLoaded());
    EXPECT_FALSE(P.isShown());  // the close box's hand-back hides it
    EXPECT_FALSE(view->windowOf(P)->isVisible());
    EXPECT_EQ(teamData(P), before);
    EXPECT_TRUE(game.Main().cmd_GO.enabled());
    EXPECT_FALSE(game.Main().lb_NowBatting.listCount() == 0);  // the batting order was handed back
}

TEST_F(CloseKeysTest, ClosingTheStatisticsWindowMidGameHidesItAndKeepsTheBoxScore) {
    auto& S = game.StatsForm();
    platform.call([&] {
        game.Main().tb_GameInProgress.setText("1");
        S.grd_VisStats.setRows(2);
        S.grd_VisStats.setTextMatrix(1, 1, "Ada Quill");
        S.grd_VisStats.setTextMatrix(1, 2, "2");
        S.grd_BoxScore.setTextMatrix(1, 1, "3");
        S.show();
    });
    QApplication::processEvents();
    const auto before = boxScore(S);

    closeFromWindowSystem(S);

    EXPECT_TRUE(S.isLoaded());
    EXPECT_FALSE(S.isShown());
    EXPECT_EQ(boxScore(S), before);
}

TEST_F(CloseKeysTest, AccessKeysShowNoAmpersandAndPressTheButton) {
    auto& A = game.frmAbout();
    platform.call([&] { A.show(); });
    QApplication::processEvents();
    auto* button = qobject_cast<QPushButton*>(view->widgetOf(A.cmdSysInfo));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(A.cmdSysInfo.caption(), "&System Info...");  // the model keeps the game's text
    // Qt draws "&S" as an underlined S; a doubled "&&" would show an ampersand.
    EXPECT_EQ(button->text(), "&System Info...");
    EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));

    int sysInfoClicks = 0;
    A.cmdSysInfo.Click = [&] { ++sysInfoClicks; };
    QWidget* window = view->windowOf(A);
    window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(window, 0, Qt::Key_S, Qt::AltModifier, "s"));
    // The button animates its press before it clicks.
    for (int i = 0; i < 50 && sysInfoClicks == 0; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(sysInfoClicks, 1);
}

TEST_F(CloseKeysTest, EscapeClosesTheAboutBoxThroughOk) {
    auto& A = game.frmAbout();
    int okClicks = 0;
    auto ok = A.cmdOK.Click;
    A.cmdOK.Click = [&] {
        ++okClicks;
        ok();
    };
    bool shown = false;
    QTimer::singleShot(100, [&] {
        QWidget* window = view->windowOf(A);
        shown = window->isVisible();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &escape);
    });
    platform.call([&] { game.Main().mnu_About.Click(); });  // returns when the box has closed
    EXPECT_TRUE(shown);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(A.isLoaded());
    EXPECT_FALSE(view->windowOf(A)->isVisible());
}

TEST_F(CloseKeysTest, AStandardMessageBoxCarriesExactlyTheTitleItIsGiven) {
    QString title, shownTitle;
    QTimer::singleShot(100, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            shownTitle = box->windowHandle()->title();
            box->accept();
        }
    });
    platform.messageBox("System Information Is Unavailable At This Time", mb::OkOnly, kAppTitle);
    EXPECT_EQ(title, "Quillembury Baseball");
    EXPECT_EQ(shownTitle, "Quillembury Baseball");
}

TEST_F(CloseKeysTest, AStandardMessageBoxWithoutATitleCarriesTheProgramsTitle) {
    QString title;
    // Waits for the box itself, however long it takes to show.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    watch.start(5);
    platform.messageBox("Fix this error in the master data file.", mb::OkOnly | mb::Critical, "");
    EXPECT_EQ(title, "Quillembury Baseball");
}
