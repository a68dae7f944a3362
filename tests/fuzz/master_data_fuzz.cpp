#include <cstddef>
#include <cstdint>
#include <string_view>

#include "teams/Teams.h"

// Any bytes must read as at most 49 player lines of twenty fields, without
// a crash or an exception.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto lines = qlb::ReadMasterData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (lines.size() > 49) __builtin_trap();
    return 0;
}
