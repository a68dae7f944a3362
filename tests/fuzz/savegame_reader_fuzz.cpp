// Any file offered as a saved game must load or end in the load's error
// box: no crash, no escaped exception, no hang on a huge count. One program
// takes every input, as one run of the game takes load after load. The
// whole load runs, up to what it derives from the game it holds (the last
// ball flown again, the card marks), and it must end in a moment: a load
// that holds the program as long as a watchdog's limit fails the run.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "FuzzPlatform.h"
#include "savegame/Savegame.h"

namespace {

// A real load takes milliseconds, some tens under the address checker on a
// small machine; one still running after this long never returns.
constexpr auto kLongestLoad = std::chrono::seconds(10);

// Milliseconds of a steady clock when the load under way began; 0 while
// none is. Plain data, so the watchdog may read it until the process ends.
std::atomic<std::int64_t> loadStarted{0};

std::int64_t now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

// Aborts the program when one load runs past kLongestLoad: the fuzzer
// keeps the input that did it, and a replay names it last. Started once,
// with the program.
bool startWatchdog() {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::int64_t since = loadStarted.load();
            if (since != 0 && now() - since > std::chrono::milliseconds(kLongestLoad).count()) {
                std::fprintf(stderr, "a load ran for more than %lld seconds\n",
                             static_cast<long long>(kLongestLoad.count()));
                std::abort();
            }
        }
    }).detach();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qlb::fuzz::FuzzProgram program;
    [[maybe_unused]] static const bool watching = startWatchdog();
    const auto file = program.input(data, size, "input.qlb").string();
    loadStarted = now();
    qlb::LoadSettings(*program.game, file);
    loadStarted = 0;
    return 0;
}
