// Any file offered as a ballpark layout must be read or end in the error
// box of the layout dialog: no crash, no escaped exception.
#include <cstddef>
#include <cstdint>

#include "FuzzPlatform.h"
#include "field/Field.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qlb::fuzz::FuzzProgram program;
    program.platform.nextFile = program.input(data, size, "input.bpk");
    qlb::ExistingLayout(*program.game);
    return 0;
}
