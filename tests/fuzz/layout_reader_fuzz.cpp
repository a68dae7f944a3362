// Any file offered as a ballpark layout must be read or end in the error
// box of the layout dialog: no crash, no escaped exception.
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
#include "field/Field.h"
#include "forms/Rng.h"
#include "wiring/Wiring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qlb;
    static fuzz::FuzzPlatform platform;
    static SeededRng rng(1);
    static std::unique_ptr<Game> game;
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qlb-fuzz-" + std::to_string(::getpid()) + ".bpk");
    if (!game) {
        platform.folder = fuzz::assetsFolder();
        game = std::make_unique<Game>(platform, rng);
        wireGame(*game);
        game->Main().load();
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform.nextFile = file;
    ExistingLayout(*game);
    return 0;
}
