#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "forms/NumberText.h"
#include "forms/TextFile.h"
#include "teams/Teams.h"

// Any bytes must read as at most 49 player lines of twenty fields, without
// a crash or an exception, and the check of those lines either passes or
// says what is wrong (BadMasterData), nothing else. What it passes a game
// can be set up with: a team name that names a file, nine batters with
// names and positions on lines 1 to 9, no name twice among them (letter
// case aside), a pitcher, and no player without a name, or with "_" in it,
// in the pitcher list, on the bench or in the batting order; on every line
// every statistic (fields 4 to 20) reads as a number that holds as shown
// (its 15-digit form reads back), and the 15th and 16th
// fields (SB and CS, or a pitcher's ER and HR, which the steal rates read
// by name) as counts of 0 or more. Reading a
// file only up to its 49th line gives
// the same players as reading it whole, whenever the whole is UTF-8 or
// UTF-16 with its mark. (A Windows-1252 byte behind the 49th line makes a
// whole read decode every line as Windows-1252; reading 49 lines never sees
// it, so there the two differ.)
namespace {
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = qlb::ReadMasterData(bytes);
    if (lines.size() > 49) __builtin_trap();
    bool passed = true;
    try {
        qlb::CheckMasterData(lines, "input.csv");
    } catch (const qlb::BadMasterData&) {
        passed = false;
    }
    if (passed) {
        if (lines.size() < 9 || !qlb::NamesATeamFile(lines[0][1])) __builtin_trap();
        bool pitcher = false;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string &name = lines[n][0], &position = lines[n][2];
            if (n < 9 && (name.empty() || position.empty() || position == "P")) __builtin_trap();
            const bool listed = n < 9 || position == "P" || (n < 32 && !position.empty());
            if (listed && (name.empty() || name.find('_') != std::string::npos)) __builtin_trap();
            for (std::size_t m = 0; n < 9 && m < n; ++m)
                if (lower(lines[m][0]) == lower(name)) __builtin_trap();
            pitcher = pitcher || position == "P";
            for (std::size_t field = 3; field < 20; ++field) {
                try {
                    if ((field == 14 || field == 15) && qlb::Val(lines[n][field]) < 0) __builtin_trap();
                    if (!qlb::HoldsAsShown(qlb::Val(lines[n][field]))) __builtin_trap();
                } catch (const qlb::RuntimeError&) {
                    __builtin_trap();
                }
            }
        }
        if (!pitcher) __builtin_trap();
    }
    std::istringstream in{std::string(bytes)};
    auto used = qlb::readLeadingLines(in, 49, size);
    if (!used || used->size() > size) __builtin_trap();
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if ((utf16 || qlb::isValidUtf8(bytes)) && qlb::ReadMasterData(*used) != lines) __builtin_trap();
    return 0;
}
