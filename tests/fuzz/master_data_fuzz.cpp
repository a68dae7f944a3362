#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "forms/TextFile.h"
#include "teams/Teams.h"

// Any bytes must read as at most 49 player lines of twenty fields, without
// a crash or an exception, and the check of those lines either passes or
// says what is wrong (BadMasterData), nothing else. Reading a file only up to its 49th line gives
// the same players as reading it whole, whenever the whole is UTF-8 or
// UTF-16 with its mark. (A Windows-1252 byte behind the 49th line makes a
// whole read decode every line as Windows-1252; reading 49 lines never sees
// it, so there the two differ.)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = qlb::ReadMasterData(bytes);
    if (lines.size() > 49) __builtin_trap();
    try {
        qlb::CheckMasterData(lines, "input.csv");
    } catch (const qlb::BadMasterData&) {
    }
    std::istringstream in{std::string(bytes)};
    auto used = qlb::readLeadingLines(in, 49, size);
    if (!used || used->size() > size) __builtin_trap();
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if ((utf16 || qlb::isValidUtf8(bytes)) && qlb::ReadMasterData(*used) != lines) __builtin_trap();
    return 0;
}
