// Any file offered as a saved game must load or end in the load's error
// box: no crash, no escaped exception, no hang on a huge count.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "FuzzPlatform.h"
#include "core/Game.h"
#include "core/Main.h"
#include "forms/Rng.h"
#include "savegame/Savegame.h"
#include "wiring/Wiring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qlb;
    static fuzz::FuzzPlatform platform;
    static SeededRng rng(1);
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qlb-fuzz-" + std::to_string(::getpid()) + ".qlb");
    platform.folder = fuzz::assetsFolder();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto game = std::make_unique<Game>(platform, rng);
    wireGame(*game);
    game->Main().load();
    LoadSettings(*game, file.string());
    return 0;
}
