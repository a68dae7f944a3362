/*
 * Reads and writes ballpark layout files for tests: readLayoutFile takes the picture's length from
 * the last four bytes, then as many CR LF lines as layoutLines lists, and layoutFileBytes joins
 * them back in that order.
 */
#include "LayoutFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace qlb {

std::optional<LayoutFile> readLayoutFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t p = 0;
    // Builds the length from the last byte down, so trailing bytes 10 27 00 00 give 0x2710, 10000.
    for (std::size_t i = 4; i > 0; --i) p = (p << 8) | static_cast<unsigned char>(bytes[bytes.size() - 4 + i - 1]);
    // A zero length or one reaching past the trailer means the bytes are no layout.
    if (p == 0 || p > bytes.size() - 4) return std::nullopt;
    LayoutFile layout{bytes.substr(0, p), {}};
    const std::string text = bytes.substr(p, bytes.size() - 4 - p);
    // Reads exactly 60 lines; any text after the sixtieth before the trailer is ignored.
    for (std::size_t at = 0, end; layout.markerLines.size() < layoutLines().size(); at = end + 2) {
        end = text.find("\r\n", at);
        if (end == std::string::npos) return std::nullopt;
        layout.markerLines.push_back(text.substr(at, end - at));
    }
    return layout;
}

std::string layoutFileBytes(const LayoutFile& layout) {
    std::string bytes = layout.picture;
    for (const std::string& line : layout.markerLines) bytes += line + "\r\n";
    const auto p = static_cast<std::uint32_t>(layout.picture.size());
    // Writes the length low byte first, as readLayoutFile reads it.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((p >> shift) & 0xFF);
    return bytes;
}

const std::vector<LayoutLine>& layoutLines() {
    static const std::vector<LayoutLine> lines = [] {
        std::vector<LayoutLine> out;
        const auto place = [](const std::string& name) { return "Main." + name + "@place"; };
        // The walls Top before Left, the other markers Left before Top.
        for (int i = 0; i <= 6; ++i)
            for (bool top : {true, false}) out.push_back({place("lbl_TopWall(" + std::to_string(i) + ")"), top});
        // Seven top walls and eight bottom walls, then fifteen markers, each twice: 60 lines.
        for (int i = 0; i <= 7; ++i)
            for (bool top : {true, false}) out.push_back({place("lbl_BottomWall(" + std::to_string(i) + ")"), top});
        for (const char* name : {"lbl_Pitch", "lbl_Catch", "lbl_1st", "lbl_2nd", "lbl_3rd", "lbl_SS", "lbl_LF", "lbl_CF",
                                 "lbl_RF", "lbl_1Brunner", "lbl_2Brunner", "lbl_3Brunner", "lbl_Batter", "lbl_Lpole",
                                 "lbl_Rpole"})
            for (bool top : {false, true}) out.push_back({place(name), top});
        return out;
    }();
    return lines;
}

}  // namespace qlb
