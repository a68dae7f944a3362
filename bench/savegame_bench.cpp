// Saving a game in progress and loading it into a fresh run of the program,
// through the menu handlers a user triggers, headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "SampleGame.h"
#include "core/Main.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// Both sample teams set up and `plays` plate appearances played.
void playSome(SampleGame& game, int plays) {
    game.setUp();
    for (int i = 0; i < plays && !game.over(); ++i) game.playPlateAppearance();
}

fs::path benchFile() { return fs::temp_directory_path() / ("qlb-bench-" + std::to_string(::getpid()) + ".qlb"); }

void BM_SaveGame(benchmark::State& state) {
    SampleGame game(42);
    playSome(game, 40);
    const fs::path file = benchFile();
    for (auto _ : state) {
        game.M.lbl_SaveGame.setCaption("0");
        game.t.platform.saveAnswers.push_back(file);
        game.M.mnu_SaveGame.Click();
    }
    if (!fs::exists(file)) state.SkipWithError("nothing was saved");
    state.counters["bytes"] = static_cast<double>(fs::exists(file) ? fs::file_size(file) : 0);
    fs::remove(file);
}

void BM_LoadGame(benchmark::State& state) {
    const fs::path file = benchFile();
    {
        SampleGame game(42);
        playSome(game, 40);
        game.t.platform.saveAnswers.push_back(file);
        game.M.mnu_SaveGame.Click();
    }
    for (auto _ : state) {
        TestGame fresh;
        fresh.start();
        fresh.platform.openAnswers.push_back(file);
        fresh.g().Main().mnu_LoadGame.Click();
        benchmark::DoNotOptimize(fresh.g().Main().tb_INN.text());
    }
    fs::remove(file);
}

}  // namespace

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
