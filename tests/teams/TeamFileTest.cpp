// Team files as editors save them: with byte-order marks, in UTF-16, far
// longer or far larger than a team.
#include <fstream>

#include "TeamsFixture.h"
#include "forms/Grid.h"
#include "forms/TextFile.h"

namespace qlb {
namespace {

using TeamFile = TeamsTest;

// UTF-8 text (ASCII and two-byte sequences) as UTF-16 with its mark.
std::string utf16WithMark(const std::string& utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        char16_t u = c;
        if (c >= 0xC0) u = static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

std::vector<std::string> cells(const Grid& grid) {
    std::vector<std::string> v;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) v.push_back(grid.textMatrix(r, c));
    return v;
}

TEST_F(TeamFile, AUtf8ByteOrderMarkIsNoPartOfTheFirstName) {
    Items lines = nine("s");
    lines[0] = line("Jos\xC3\xA9 Ortiz", "C");
    const auto plain = file("plain.csv", lines);
    std::ofstream(dir / "mark.csv", std::ios::binary) << "\xEF\xBB\xBF" << readBytes(plain);
    loadVisitor(dir / "mark.csv");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), "Jos\xC3\xA9 Ortiz");
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Reds");
}

TEST_F(TeamFile, Utf16WithItsMarkLoadsLikeItsUtf8Twin) {
    Items lines = nine("s");
    lines[0] = line("Jos\xC3\xA9 Ortiz", "C");
    lines.push_back("");
    lines.push_back(line("Zo\xC3\xAB", "LF"));  // line 11: a bench item
    const auto plain = file("plain.csv", lines);
    loadVisitor(plain);
    const auto grid = cells(P.MSFlexGrid1);
    const auto bench = P.lb_Team1Roster.items();
    ASSERT_EQ(bench, Items{"Zo\xC3\xAB_LF"});

    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
        std::ofstream(dir / "wide.csv", std::ios::binary) << utf16WithMark(readBytes(plain), bigEndian);
        loadHome(dir / "wide.csv");
        EXPECT_EQ(cells(P.MSFlexGrid2), grid);
        EXPECT_EQ(P.lb_Team2Roster.items(), bench);
    }
}

// A file far larger than any team is refused unread, with its name and
// size, and the team loaded before stays.
TEST_F(TeamFile, AnOversizeFileIsRefusedAndTheTeamStays) {
    loadVisitor(sample("Quillembury.csv"));
    const auto grid = cells(P.MSFlexGrid1);
    const auto bench = P.lb_Team1Roster.items();
    const auto big = file("big.csv", nine("s"));
    std::filesystem::resize_file(big, 200'000'000);
    loadVisitor(big);
    EXPECT_EQ(cells(P.MSFlexGrid1), grid);
    EXPECT_EQ(P.lb_Team1Roster.items(), bench);
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Quillembury");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    const std::string& text = t.platform.messages[0].text;
    EXPECT_EQ(text.rfind("[ErrQLB003F-005]", 0), 0u) << text;
    EXPECT_NE(text.find("7, File too large: \"" + big.string() + "\" is 200000000 bytes"), std::string::npos) << text;
}

// Only the lines a team uses are read: a Windows-1252 byte far behind the
// 49th line does not turn the team's UTF-8 names into Windows-1252.
TEST_F(TeamFile, NothingBehindTheFortyNinthLineIsRead) {
    Items lines(49, line("Jos\xC3\xA9", "C"));
    for (int i = 0; i < 10'000; ++i) lines.push_back(line("Ren\xE9", "C"));
    const auto lines49 = ReadMasterDataFile(file("long.csv", lines));
    ASSERT_EQ(lines49.size(), 49u);
    EXPECT_EQ(lines49[0][0], "Jos\xC3\xA9");
    EXPECT_EQ(lines49[48][0], "Jos\xC3\xA9");
}

}  // namespace
}  // namespace qlb
