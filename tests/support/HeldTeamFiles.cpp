#include "HeldTeamFiles.h"

#include <fstream>
#include <iterator>

#include "SampleGame.h"

namespace qlb {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> split(const std::string& text, const std::string& at) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(at, from);
        parts.push_back(text.substr(from, end - from));
        if (end == std::string::npos) return parts;
        from = end + at.size();
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? between : "") + parts[i];
    return out;
}

// Line `line` (1-based) with its fields `from` to `to` (1-based) emptied.
void blankFields(Lines& lines, int line, int from, int to) {
    std::vector<std::string> fields = split(lines.at(line - 1), ",");
    for (int i = from; i <= to && i <= static_cast<int>(fields.size()); ++i) fields[i - 1].clear();
    lines.at(line - 1) = joined(fields, ",");
}

// Line `line` (1-based) cut after its third field, its position.
void stopAfterPosition(Lines& lines, int line) {
    std::vector<std::string> fields = split(lines.at(line - 1), ",");
    fields.resize(3);
    lines.at(line - 1) = joined(fields, ",");
}

}  // namespace

const std::vector<HeldTeamFile>& heldTeamFiles() {
    static const std::vector<HeldTeamFile> files = {
        {"a coach's line 33", "Brindlemoor Coach", false,
         [](Lines& l) { l.push_back("Hazel Whitlock,Brindlemoor"); }},
        {"a reserve on line 33 without a fielding percentage", "Brindlemoor Reserve", false,
         [](Lines& l) { l.push_back("Rufus Oakhampton,Brindlemoor,C,12,30,2,7,1,0,0,3,8,2,9,0,0,.281,.267,.233,"); }},
        {"the lead-off batter's OBP and SLG blank", "Brindlemoor Blank Rates", false,
         [](Lines& l) { blankFields(l, 1, 17, 18); }},
        {"the starter's ERA blank", "Brindlemoor Blank ERA", false, [](Lines& l) { blankFields(l, 24, 5, 5); }},
        {"the catcher and the designated hitter without a fielding percentage", "Brindlemoor No FPCT", false,
         [](Lines& l) {
             blankFields(l, 8, 20, 20);
             blankFields(l, 6, 20, 20);
         }},
        {"a bench line that stops after its position", "Brindlemoor Short Bench", false,
         [](Lines& l) { stopAfterPosition(l, 10); }},
        {"a line 10 to 32 without an extension", "Brindlemoor No Extension", false,
         [](Lines& l) { blankFields(l, 11, 3, 3); }},
        {"a totals row without a position", "Brindlemoor Totals", false,
         [](Lines& l) {
             l.insert(l.begin() + 14, "Totals,Brindlemoor,,162,5571,802,1460,281,36,186,747,2371,541,1190,88,46,.330,"
                                      ".426,.262,.982");
         }},
        {"a blank line among the bench lines", "Brindlemoor Blank Line", false,
         [](Lines& l) { l.insert(l.begin() + 11, ""); }},
        {"the lead-off batter's line stops after its position", "Brindlemoor Short Lead-off", true,
         [](Lines& l) { stopAfterPosition(l, 1); }},
        {"the starter's line stops after its position", "Brindlemoor Short Starter", true,
         [](Lines& l) { stopAfterPosition(l, 24); }},
    };
    return files;
}

std::string heldTeamFileBytes(const HeldTeamFile& held) {
    std::ifstream in(sampleTeamFile("Brindlemoor.csv"), std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Lines lines = split(sample, "\r\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    held.change(lines);
    for (std::string& line : lines) {
        std::vector<std::string> fields = split(line, ",");
        if (fields.size() > 1 && fields[1] == "Brindlemoor") fields[1] = held.team;
        line = joined(fields, ",");
    }
    return joined(lines, "\r\n") + "\r\n";
}

std::filesystem::path heldTeamFilePath(const std::filesystem::path& teams, const HeldTeamFile& held) {
    return teams / (std::string(held.team) + ".csv");
}

void writeHeldTeamFiles(const std::filesystem::path& teams) {
    for (const HeldTeamFile& held : heldTeamFiles()) {
        std::ofstream out(heldTeamFilePath(teams, held), std::ios::binary | std::ios::trunc);
        out << heldTeamFileBytes(held);
    }
}

}  // namespace qlb
