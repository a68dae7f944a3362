// Quillembury Baseball: the game's windows on Qt.
#include <QApplication>
#include <chrono>
#include <filesystem>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/Form.h"
#include "forms/Rng.h"
#include "forms/RunFolder.h"
#include "qt/Application.h"
#include "qt/EndingSignals.h"
#include "qt/GameView.h"
#include "qt/GivenPaths.h"
#include "qt/ProgramFolder.h"
#include "qt/QtPlatform.h"
#include "ui/Startup.h"
#include "wiring/Wiring.h"

int main(int argc, char* argv[]) {
    // A relative path the user gave names a place in the folder he started
    // the program from; it is made absolute before the working folder
    // changes.
    const std::filesystem::path start = qlb::qt::startFolder();
    qlb::qt::makeGivenPathsAbsolute(start);
    qlb::qt::CommandLine commandLine(argc, argv, start);
    // Before Qt looks for anything: nothing of the folder the program was
    // started from is read unasked, Qt's plugins and qt.conf included.
    qlb::qt::workInExecutableFolder();
    qlb::qt::prepareApplication();
    QApplication app(commandLine.argc(), commandLine.argv());
    // Only the game ends the program (Exit, the main window's close box).
    QApplication::setQuitOnLastWindowClosed(false);

    qlb::qt::QtPlatform platform;
    // One generator, seeded once from the clock; the game never re-seeds it.
    qlb::SeededRng rng(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    qlb::Game game(platform, rng);
    qlb::wireGame(game);
    qlb::qt::GameView view(game, platform);
    // Asked by the system to end (logout, its terminal closed, Ctrl+C), the
    // program ends as Exit ends it; a run killed outright leaves its files,
    // which the next start clears.
    qlb::qt::EndingSignals ending([&] { platform.call([&] { qlb::mnu_Exit_Click(game); }); });
    qlb::removeFoldersOfEndedRuns();

    // The timers run from the start: a box the start-up shows waits with
    // them running.
    view.start();
    platform.call([&] {
        game.Main().load();
        game.Main().show();
    });
    if (platform.programEnded()) return 0;
    int rc = QApplication::exec();
    return platform.programEnded() ? 0 : rc;
}
