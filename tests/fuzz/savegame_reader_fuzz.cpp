// Any file offered as a saved game must load or end in the load's error
// box: no crash, no escaped exception, no hang on a huge count. One program
// takes every input, as one run of the game takes load after load.
#include <cstddef>
#include <cstdint>

#include "FuzzPlatform.h"
#include "savegame/Savegame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qlb::fuzz::FuzzProgram program;
    qlb::LoadSettings(*program.game, program.input(data, size, "input.qlb").string());
    return 0;
}
