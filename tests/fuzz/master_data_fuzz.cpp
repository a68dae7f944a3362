#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "forms/TextFile.h"
#include "teams/Teams.h"

// Any bytes must read as at most 49 player lines of twenty fields, without
// a crash or an exception. Reading a file only up to its 49th line gives
// the same players as reading it whole, whenever the whole is UTF-8 (a
// Windows-1252 byte behind the 49th line is never seen by the former).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = qlb::ReadMasterData(bytes);
    if (lines.size() > 49) __builtin_trap();
    std::istringstream in{std::string(bytes)};
    auto used = qlb::readLeadingLines(in, 49, size);
    if (!used || used->size() > size) __builtin_trap();
    if (qlb::isValidUtf8(bytes) && qlb::ReadMasterData(*used) != lines) __builtin_trap();
    return 0;
}
