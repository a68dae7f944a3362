// "Load Game" through the real view (Qt widgets on the offscreen platform):
// saved games with long tickers, and one play after such a load. The same
// loads headless show which part of the time is the view's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "SampleGame.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "forms/Rng.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

void startQt() {
    static int argc = 1;
    static char name[] = "bench_view_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// The real platform, with the dialogs answered: the saved game is the file
// opened, a message box is closed, a window shown modally (a stretch offer,
// a message) is answered as a user would at once, so virtual time can run.
struct BenchPlatform : qt::QtPlatform {
    fs::path file;
    Game* game = nullptr;
    std::optional<fs::path> openFile(const FileDialogRequest&) override { return file; }
    int messageBox(const std::string&, int, const std::string&) override { return mb::Ok; }
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
    void runModal(Form& form) override {
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&form)) prompt->lbl_No.Click();
        else if (&form == static_cast<Form*>(&game->CustMsgBox())) game->CustMsgBox().Label2.Click();
        else if (&form == static_cast<Form*>(&game->CustMsgBoxERR())) game->CustMsgBoxERR().Label2.Click();
        else form.hide();
    }
};

// The program as it starts, on the real view; its timers run on virtual time.
struct ViewedGame {
    BenchPlatform platform;
    SeededRng rng{11};
    Game game{platform, rng};
    std::unique_ptr<qt::GameView> view;

    explicit ViewedGame(const fs::path& file) {
        platform.file = file;
        platform.game = &game;
        wireGame(game);
        view = std::make_unique<qt::GameView>(game, platform);
        platform.call([&] {
            game.Main().load();
            game.Main().show();
        });
        QApplication::processEvents();
    }
    ~ViewedGame() { view.reset(); }

    void loadGame() {
        platform.call([&] { game.Main().mnu_LoadGame.Click(); });
        QApplication::processEvents();
    }
};

// A game of 40 plate appearances saved, its ticker made `lines` lines long
// (the played lines repeated), so the file is what a long game leaves.
fs::path savedGame(int lines) {
    const fs::path file = fs::temp_directory_path() / ("qlb-view-bench-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(lines) + ".qlb");
    if (fs::exists(file)) return file;
    SampleGame game(42);
    game.setUp();
    for (int i = 0; i < 40 && !game.over(); ++i) game.playPlateAppearance();
    game.t.platform.saveAnswers.push_back(file);
    game.M.mnu_SaveGame.Click();

    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> fileLines;
    for (std::string line; std::getline(in, line);) fileLines.push_back(line);
    in.close();
    // The ticker's lines end the file; the count of them stands 105 lines
    // before them (the first line of the last section of values).
    const std::size_t count = std::stoul(game.M.lbl_ResultsTicker_linecount.caption());
    const std::size_t tickerAt = fileLines.size() - count;
    const std::size_t countAt = tickerAt - 105;
    if (std::stoul(fileLines[countAt]) != count) throw std::runtime_error("saved game not laid out as expected");
    std::vector<std::string> ticker(fileLines.begin() + long(tickerAt), fileLines.end());
    std::vector<std::string> plays;
    for (const auto& l : ticker)
        if (l.rfind("* ", 0) == 0) plays.push_back(l);
    fileLines.resize(tickerAt);
    fileLines[countAt] = std::to_string(lines) + "\r";
    for (int i = 0; i < lines; ++i) fileLines.push_back(plays[std::size_t(i) % plays.size()]);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& l : fileLines) out << l << "\n";
    return file;
}

void BM_LoadGameView(benchmark::State& state) {
    startQt();
    const fs::path file = savedGame(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto viewed = std::make_unique<ViewedGame>(file);
        state.ResumeTiming();
        viewed->loadGame();
        state.PauseTiming();
        if (viewed->game.Main().lb_ResultsTicker.lineCount() < state.range(0)) state.SkipWithError("not loaded");
        viewed.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadGameHeadless(benchmark::State& state) {
    const fs::path file = savedGame(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<TestGame>();
        fresh->start();
        fresh->platform.openAnswers.push_back(file);
        state.ResumeTiming();
        fresh->g().Main().mnu_LoadGame.Click();
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One plate appearance, "Next Up..." to the end of the play, after a long
// ticker was loaded: the play's ticker line and recolouring reach the view.
void BM_PlayAfterLoad(benchmark::State& state) {
    startQt();
    const fs::path file = savedGame(int(state.range(0)));
    ViewedGame viewed(file);
    viewed.loadGame();
    Main& M = viewed.game.Main();
    auto playIsOver = [&] {
        return M.lbl_GameOver.visible() || (M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                                            !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() &&
                                            !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled());
    };
    for (auto _ : state) {
        if (M.lbl_GameOver.visible()) {
            state.SkipWithError("game over");
            break;
        }
        viewed.platform.call([&] {
            M.lbl_Command3.Click();
            if (M.lbl_Command1.enabled()) M.lbl_Command1.Click();
            viewed.game.scheduler().runUntil(playIsOver, 120'000);
        });
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_LoadGameView)->Arg(150)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameHeadless)->Arg(150)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayAfterLoad)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
