#pragma once
// A ballpark layout file as a test reads and writes it, without the
// program's reader: the picture part, then sixty marker lines ending with
// CR LF, then the picture part's length in four bytes, little-endian.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qlb {

struct LayoutFile {
    std::string picture;
    std::vector<std::string> markerLines;  // the sixty values as written
};

// The file read whole; none when it is not a layout of sixty lines.
std::optional<LayoutFile> readLayoutFile(const std::filesystem::path& file);
std::string layoutFileBytes(const LayoutFile& layout);

// What each marker line sets, in the file's order: the marker's place in a
// WholeState ("Main.lbl_TopWall(0)@place") and whether the line is its Top
// (else its Left).
struct LayoutLine {
    std::string placeKey;
    bool top;
};
const std::vector<LayoutLine>& layoutLines();

}  // namespace qlb
