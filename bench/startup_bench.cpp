// Start-up as the program does it, on the real view (Qt widgets on the
// offscreen platform): the main window's load, its showing, and the first
// paint of the park, which decodes the picture the park shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/Rng.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"
#if __has_include("forms/RunFolder.h")
#include "forms/RunFolder.h"
#define QLB_CLEARS_ENDED_RUNS 1
#endif

using namespace qlb;

namespace {

void startQt() {
    static int argc = 1;
    static char name[] = "bench_startup_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// The real platform on a screen as wide as the game asks for; a box at
// start-up would be a fault here.
struct BenchPlatform : qt::QtPlatform {
    int boxes = 0;
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
    int messageBox(const std::string&, int, const std::string&) override {
        ++boxes;
        return mb::Ok;
    }
};

// The program's objects as main() makes them, before the main window loads.
struct Program {
    BenchPlatform platform;
    SeededRng rng{11};
    Game game{platform, rng};
    std::unique_ptr<qt::GameView> view;

    Program() {
        wireGame(game);
        view = std::make_unique<qt::GameView>(game, platform);
        view->start();
    }
    ~Program() { view.reset(); }
};

void BM_StartUp(benchmark::State& state) {
    startQt();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
#ifdef QLB_CLEARS_ENDED_RUNS
        removeFoldersOfEndedRuns();
#endif
        program->platform.call([&] {
            program->game.Main().load();
            program->game.Main().show();
        });
        QApplication::processEvents();
        QWidget* park = program->view->widgetOf(program->game.Main().Image1);
        park->repaint();
        state.PauseTiming();
        if (program->game.Main().Image1.picture().empty() || !park->isVisible() || program->platform.boxes)
            state.SkipWithError("the park is not shown");
        program.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
