#include "core/PlayerDataForm.h"
#include "forms/Grid.h"
#include "forms/TextFile.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

constexpr int kGridLines = 49;  // rows 1..49 of a team grid
constexpr int kFields = 20;

PlayerLine splitLine(std::string_view line) {
    PlayerLine fields;
    int i = 0;
    for (size_t start = 0; i < kFields; ++i) {
        size_t comma = line.find(',', start);
        fields[i] = std::string(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

}  // namespace

std::vector<PlayerLine> ReadMasterData(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    std::string_view rest = text;
    std::vector<PlayerLine> lines;
    // Files made on Windows end lines with CR LF, older ones with CR alone,
    // files made on Linux with LF alone: each of the three ends one line.
    while (!rest.empty() && static_cast<int>(lines.size()) < kGridLines) {
        size_t end = rest.find_first_of("\r\n");
        lines.push_back(splitLine(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        size_t next = end + 1;
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
    }
    return lines;
}

std::vector<PlayerLine> ReadMasterDataFile(const std::filesystem::path& file) {
    return ReadMasterData(readLeadingLines(file, kGridLines, kMasterDataFileLimit));
}

void FillTeamGrid(Grid& grid, const std::vector<PlayerLine>& lines) {
    grid.clear();
    grid.setRows(kGridLines + 1);
    grid.setCols(kFields + 1);
    for (size_t n = 0; n < lines.size() && n < kGridLines; ++n)
        for (int i = 0; i < kFields; ++i)
            if (!lines[n][i].empty()) grid.setTextMatrix(static_cast<int>(n) + 1, i + 1, lines[n][i]);
    for (int n = 1; n <= kGridLines; ++n) grid.setTextMatrix(n, 0, std::to_string(n));
    for (int c = 3; c <= kFields; ++c) grid.setColWidth(c, 500);
}

}  // namespace qlb
