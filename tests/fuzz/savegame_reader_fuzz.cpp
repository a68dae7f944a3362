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

// Aborts the program when one load runs past kLongestLoad: the fuzzer
// keeps the input that did it, and a replay names it last.
class LoadWatchdog {
public:
    LoadWatchdog() {
        std::thread([this] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto since = started_.load();
                if (since != 0 && now() - since > std::chrono::milliseconds(kLongestLoad).count()) {
                    std::fprintf(stderr, "a load ran for more than %lld seconds\n",
                                 static_cast<long long>(kLongestLoad.count()));
                    std::abort();
                }
            }
        }).detach();
    }
    void begin() { started_ = now(); }
    void end() { started_ = 0; }

private:
    // Milliseconds of a steady clock, never 0, which stands for no load.
    static std::int64_t now() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
    }
    std::atomic<std::int64_t> started_{0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qlb::fuzz::FuzzProgram program;
    static LoadWatchdog watchdog;
    const auto file = program.input(data, size, "input.qlb").string();
    watchdog.begin();
    qlb::LoadSettings(*program.game, file);
    watchdog.end();
    return 0;
}
