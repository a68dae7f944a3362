// Saving a game in progress and loading it into a fresh run of the program,
// through the menu handlers a user triggers, headless.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "SampleGame.h"
#include "core/Main.h"
#include "forms/RichTextBox.h"
#include "savegame/Savegame.h"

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

// A program folder for loading: the sample teams, and a layout of the
// shipped one's markers behind a small picture, so that the time measured is
// the saved game's and not the copying of a large photograph.
fs::path smallParkFolder() {
    const fs::path folder = fs::temp_directory_path() / ("qlb-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "ballparks");
    fs::copy(QLB_ASSETS_DIR "/teams", folder / "teams", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk", std::ios::binary);
    const std::string park{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::uint32_t p = 0;
    for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(park[park.size() - 4 + i]);
    const std::string picture = "BM" + std::string(62, '\0');
    const std::uint32_t length = static_cast<std::uint32_t>(picture.size());
    std::string small = picture + park.substr(p, park.size() - 4 - p);
    for (int i = 0; i < 4; ++i) small += static_cast<char>((length >> (8 * i)) & 0xFF);
    std::ofstream(folder / "ballparks" / "DEFAULT.bpk", std::ios::binary) << small;
    return folder;
}

// "Load Game" of a game whose ticker holds 1,000 to 40,000 lines, into a
// game that is set up; the time per line must not grow with the lines.
void BM_LoadLongTicker(benchmark::State& state) {
    const fs::path file = benchFile();
    {
        SampleGame game(42);
        playSome(game, 40);
        // The ticker as a long game leaves it: one line per play.
        std::string ticker;
        for (long long i = 0; i < state.range(0); ++i)
            ticker += "* " + std::to_string(i) + " Single to left field.......Quillembury batter #7\r\n";
        game.M.lb_ResultsTicker.setText(ticker);
        game.t.platform.saveAnswers.push_back(file);
        game.M.mnu_SaveGame.Click();
    }
    TestGame fresh;
    fresh.platform.folder = smallParkFolder();
    fresh.start();
    for (auto _ : state) LoadSettings(fresh.g(), file.string());
    if (!fresh.platform.messages.empty())
        state.SkipWithError(fresh.platform.messages[0].text.c_str());
    else if (fresh.g().Main().lb_ResultsTicker.lineCount() < state.range(0))
        state.SkipWithError("the ticker did not load");
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    fs::remove_all(fresh.platform.folder);
    fs::remove(file);
}

}  // namespace

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLongTicker)->Arg(1'000)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
