// A whole game from "New Game" to "GAME OVER", headless, every animation
// and poller tick run in virtual time, the stretch prompt answered at random.
#include <benchmark/benchmark.h>

#include "SampleGame.h"

using namespace qlb;

namespace {

// Plays one game; returns its plate appearances (0: it did not end).
int playGame(std::uint64_t seed) {
    SampleGame game(seed);
    if (!game.setUp()) return 0;
    while (!game.over() && game.plateAppearances < 1000)
        if (!game.playPlateAppearance()) return 0;
    return game.over() ? game.plateAppearances : 0;
}

void BM_WholeGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    long plays = 0;
    for (auto _ : state) {
        const int n = playGame(seed++);
        if (n == 0) {
            state.SkipWithError("a game did not reach GAME OVER");
            break;
        }
        plays += n;
    }
    state.counters["plays/game"] = benchmark::Counter(double(plays), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
