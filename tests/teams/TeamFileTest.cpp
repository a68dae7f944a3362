// Team files as editors save them: with byte-order marks, in UTF-16, far
// longer or far larger than a team.
#include <algorithm>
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
    Items lines = team("s");
    lines[0] = line("Jos\xC3\xA9 Ortiz", "C");
    const auto plain = file("plain.csv", lines);
    std::ofstream(dir / "mark.csv", std::ios::binary) << "\xEF\xBB\xBF" << readBytes(plain);
    loadVisitor(dir / "mark.csv");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), "Jos\xC3\xA9 Ortiz");
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Reds");
}

TEST_F(TeamFile, Utf16WithItsMarkLoadsLikeItsUtf8Twin) {
    Items lines = team("s");
    lines[0] = line("Jos\xC3\xA9 Ortiz", "C");
    lines.push_back("");
    lines.push_back(line("Zo\xC3\xAB", "LF"));  // line 12: a bench item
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

// A file no game can be played with is refused when it is loaded, naming
// the file, the line and what is wrong there; the team loaded before
// stays. Taken, each of these closed the program at the first "Next Up..."
// (no team name), left the editor without pitchers to set (no pitcher),
// put a batter without a name or a position into the batting order, left
// the batting order short of nine for good (a pitcher among lines 1 to 9:
// the editor never closes), or put a player without a name on the bench or
// into the pitcher list (no saved game of it loads again).
TEST_F(TeamFile, AFileTheGameCannotPlayWithIsRefusedNamingTheLine) {
    loadVisitor(sample("Quillembury.csv"));
    const auto grid = cells(P.MSFlexGrid1);
    const auto bench = P.lb_Team1Roster.items();
    const auto with = [](std::size_t at, const std::string& text) {
        Items lines = team("s");
        lines.at(at) = text;
        return lines;
    };
    Items noPitcher = nine("s");
    Items eight = nine("s");
    eight.pop_back();
    Items namelessBench = team("s");
    namelessBench.push_back("");
    namelessBench.push_back(line("", "C"));
    Items namelessPitcher = team("s");
    namelessPitcher.push_back(line("", "P"));
    Items reliever = team("s");  // line 11
    reliever.push_back(line("Jethro_Lowe", "P"));
    Items benchUnderscore = team("s");
    benchUnderscore.push_back(line("Ada_Vance", "LF"));
    const std::string letter = "\xE9\x87\x8E";  // three bytes
    std::string longTeam;
    for (int i = 0; i < 84; ++i) longTeam += letter;
    Items sorted;  // the sample sorted by name: a pitcher's line comes second
    const std::string sampleText = readBytes(sample("Quillembury.csv"));
    for (std::size_t at = 0, end; (end = sampleText.find("\r\n", at)) != std::string::npos; at = end + 2)
        sorted.push_back(sampleText.substr(at, end - at));
    std::sort(sorted.begin(), sorted.end());
    std::string wide;
    for (const std::string& l : team("s")) {
        for (char c : l + "\r\n") wide += std::string{c, '\0'};
    }
    std::ofstream(dir / "wide.csv", std::ios::binary) << wide;
    std::filesystem::create_directories(dir / "folder.csv");
    // A steal record with SB + CS at 0 gives no rate: the dialogs divide by it.
    const auto steals = [](const std::string& name, const std::string& sb, const std::string& cs) {
        return name + ",Reds,LF,1,2,3,4,5,6,7,8,9,10,11," + sb + "," + cs + ",.300,.400,.285,.950";
    };
    Items benchSteals = team("s");
    benchSteals.push_back(steals("Ada Vance", "1", "-1"));  // line 11
    const std::string negative = "a count of 0 or more was expected: a runner's steal rate is SB / (SB + CS))";
    const struct {
        std::filesystem::path file;
        std::string where;
    } cases[] = {
        {file("empty.csv", {}), "(empty.csv, line 1: a player line was expected, whose second field names the team)"},
        {file("abc.csv", with(0, "abc")), "(abc.csv, line 1, field 2 (Team): the team's name was expected"},
        {file("blank1.csv", with(0, "")), "(blank1.csv, line 1: a player line was expected"},
        {file("noteam.csv", with(0, line("sC", "C", ".950", ""))), "(noteam.csv, line 1, field 2 (Team): "},
        {file("shopping.csv", {"Hello", "eggs", "bread"}), "(shopping.csv, line 1, field 2 (Team): "},
        {file("nopitcher.csv", noPitcher), "(nopitcher.csv: a pitcher was expected, a line with the position P"},
        {file("blank5.csv", with(4, "")), "(blank5.csv, line 5: a player line was expected: lines 1 to 9 make the batting order)"},
        {file("eight.csv", eight), "(eight.csv, line 9: a player line was expected: lines 1 to 9 make the batting order, but the file ends "
                                    "before it)"},
        {file("pitcher4.csv", with(3, line("sAce", "P"))),
         "(pitcher4.csv, line 4, field 3 (POS): a batter's position was expected: lines 1 to 9 make the batting order, "
         "and a pitcher's line (P) there leaves it short of nine)"},
        {file("sorted.csv", sorted), "(sorted.csv, line 2, field 3 (POS): a batter's position was expected"},
        {file("noname3.csv", with(2, line("", "2B"))),
         "(noname3.csv, line 3, field 1 (Batter): a name was expected: lines 1 to 9 make the batting order)"},
        {file("nopos6.csv", with(5, "sLF,Reds")),
         "(nopos6.csv, line 6, field 3 (POS): a position was expected: lines 1 to 9 make the batting order)"},
        {file("bench.csv", namelessBench),
         "(bench.csv, line 12, field 1 (Batter): a name was expected: lines 10 to 32 with a position make the bench)"},
        {file("pitcher.csv", namelessPitcher),
         "(pitcher.csv, line 11, field 1 (Pitcher): a name was expected: every line with the position P enters the "
         "pitcher list)"},
        {file("long.csv", with(2, line(std::string(101, 'x'), "2B"))),
         "(long.csv, line 3, field 1 (Batter): a value of at most 100 characters, not 101, was expected)"},
        {file("slash.csv", with(0, line("sC", "C", ".950", "Reds/Blues"))),
         "(slash.csv, line 1, field 2 (Team): the team's name was expected, which names its file"},
        {file("twice.csv", with(7, line("sC", "C"))),
         "(twice.csv, line 8, field 1 (Batter): a batter other than the one on line 1 was expected: lines 1 to 9 make "
         "the batting order, where a player stands once (names are compared regardless of letter case))"},
        {file("twopos.csv", with(4, line("s2B", "SS"))), "(twopos.csv, line 5, field 1 (Batter): a batter other than "
                                                           "the one on line 3 was expected"},
        {file("case.csv", with(8, line("Sc", "DH"))), "(case.csv, line 9, field 1 (Batter): a batter other than the "
                                                        "one on line 1 was expected"},
        {file("starter.csv", with(9, line("Vladimir_Stormcrest", "P"))),
         "(starter.csv, line 10, field 1 (Pitcher): a name without \"_\" was expected: the lineups, the bench and the "
         "pitcher list give a player as his name, \"_\" and his position)"},
        {file("reliever.csv", reliever),
         "(reliever.csv, line 11, field 1 (Pitcher): a name without \"_\" was expected"},
        {file("under2.csv", with(1, line("s_1B", "1B"))),
         "(under2.csv, line 2, field 1 (Batter): a name without \"_\""},
        {file("underbench.csv", benchUnderscore), "(underbench.csv, line 11, field 1 (Batter): a name without \"_\""},
        {file("bytes.csv", with(0, line("sC", "C", ".950", longTeam))),
         "(bytes.csv, line 1, field 2 (Team): the team's name was expected, which names its file: at most 251 bytes, "
         "not 252, so that with \".csv\" it fits the 255 bytes of a file's name (a character beyond plain ASCII, "
         "such as \xC3\xA9, takes 2 to 4))"},
        {file("sb.csv", with(5, steals("sLF", "-1", "1"))), "(sb.csv, line 6, field 15 (SB): " + negative},
        {file("cs.csv", with(5, steals("sLF", "1", "-1"))), "(cs.csv, line 6, field 16 (CS): " + negative},
        {file("benchcs.csv", benchSteals), "(benchcs.csv, line 11, field 16 (CS): " + negative},
        {dir / "wide.csv", "(wide.csv: UTF-16 text without a byte-order mark"},
        {dir / "folder.csv", "75, Path/File access error: \"" + (dir / "folder.csv").string() + "\" is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        t.platform.messages.clear();
        loadVisitor(c.file);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        const std::string& text = t.platform.messages[0].text;
        EXPECT_EQ(text.rfind("[ErrQLB003F-005] The following error has occurred: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.where), std::string::npos) << text;
        EXPECT_EQ(cells(P.MSFlexGrid1), grid);
        EXPECT_EQ(P.lb_Team1Roster.items(), bench);
        EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Quillembury");
    }
}

// A name holding "_" stays readable where it names nobody in a list (a
// line without a position, a coach's line), a name may stand both in the
// batting order and on the bench or in the pitcher list, two batters may
// share a position, a steal record may be 0 or large, and a team's name may
// fill a file name's 255 bytes.
TEST_F(TeamFile, WhatNoListTripsOverLoadsAsItStands) {
    std::string name;
    for (int i = 0; i < 83; ++i) name += "\xE9\x87\x8E";
    name += "ab";  // 251 bytes
    Items lines = team("s");
    lines[0] = line("sC", "C", ".950", name);
    lines[4] = line("sSS", "C");              // a second catcher
    lines[8] = line("sStarter", "Pi");        // the starter bats
    lines[1] = "s1B,Reds,1B,1,2,3,4,5,6,7,8,9,10,11,0,0,.300,.400,.285,.950";         // never ran
    lines[2] = "s2B,Reds,2B,1,2,3,4,5,6,7,8,9,10,11,900,99999,.300,.400,.285,.950";  // ran a lot
    lines.push_back(line("sC", "C"));         // line 11: the catcher on the bench too
    // line 12: no position, no list
    lines.push_back("Totals_All,Reds,,1,2,3,4,5,6,7,8,9,10,11,-0,abc,.300,.400,.285,.950");
    while (lines.size() < 32) lines.push_back("");
    lines.push_back("Hazel_Whitlock,Reds");  // line 33: a coach
    loadVisitor(file("fine.csv", lines));
    ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), name);
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(33, 1), "Hazel_Whitlock");
    EXPECT_EQ(P.lb_Team1Roster.items(), Items{"sC_C"});
}

// Every statistic, fields 4 to 20 of every line 1 to 49, is read as the
// leading number of its text: a value that no number can hold there, or
// whose 15-digit shown form none can (the largest numbers, either way), is
// refused, naming the file, the line and the field, and the team loaded
// before stays. The rates read a player's steal counts (SB and CS, the 15th
// and 16th fields) from every line that carries his name, whatever its
// place or layout: a pitcher batting from his own line is rated by its ER
// and HR. A count there that is negative (SB + CS can come to 0) is refused
// too. What reads as a number, or as 0 (words, blanks, a value only too
// close to 0 to hold), loads as written.
TEST_F(TeamFile, AStatisticNoNumberHoldsOrANegativeCountIsRefusedOnEveryLine) {
    loadVisitor(sample("Quillembury.csv"));
    const auto grid = cells(P.MSFlexGrid1);
    const auto bench = P.lb_Team1Roster.items();
    const auto withValue = [](const std::string& name, const std::string& pos, int field, const std::string& v) {
        Items fields = {name, "Reds", pos, "1", "2",  "3",  "4",  "5",  "6",   "7",
                        "8",  "9",    "10", "11", "14", "15", ".300", ".400", ".285", ".950"};
        fields.at(static_cast<std::size_t>(field - 1)) = v;
        std::string line;
        for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
        return line;
    };
    const struct {
        const char* kind;
        std::size_t line;  // 1-based
        const char* name;
        const char* pos;
    } kinds[] = {
        {"lineup", 6, "sLF", "LF"},         {"bench", 11, "sRookie", "CF"}, {"pitcher", 12, "sCloser", "P"},
        {"pitcher who bats", 13, "sStarter", "Pi"}, {"no position", 14, "sLF", ""},
        {"after the bench", 33, "sLF", "LF"}, {"last", 49, "sStarter", "P"},
    };
    const struct {
        const char* value;
        bool overflows;
        bool negative;
    } values[] = {{"-1", false, true},    {"-.5", false, true},   {"1E400", true, false}, {"1e999", true, false},
                  {"-1E400", true, false}, {"1E400abc", true, false}, {"1e-999", false, false},
                  {"-1e-999", false, false}, {"0", false, false}, {"-0", false, false},  {"", false, false},
                  {"abc", false, false},   {"1E300", false, false}, {"99999", false, false},
                  {"1.7976931348623157e308", true, false}, {"-1.7976931348623157e308", true, false},
                  {"1.7976931348623155e308", true, false}, {"1.797693134862315e308", false, false},
                  {"-1.797693134862315e308", false, true}, {"1E308", false, false}};
    for (const auto& k : kinds)
        for (int field = 4; field <= 20; ++field)
            for (const auto& v : values) {
                const bool steals = field == 15 || field == 16;
                const bool refused = v.overflows || (steals && v.negative);
                const std::string trace = std::string(k.kind) + ", field " + std::to_string(field) + ", \"" + v.value + "\"";
                SCOPED_TRACE(trace);
                Items lines = team("s");
                lines.resize(49);
                lines.at(k.line - 1) = withValue(k.name, k.pos, field, v.value);
                t.platform.messages.clear();
                loadVisitor(file("counts.csv", lines));
                if (!refused) {
                    ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
                    EXPECT_EQ(P.MSFlexGrid1.textMatrix(static_cast<int>(k.line), field), v.value);
                    loadVisitor(sample("Quillembury.csv"));
                    continue;
                }
                ASSERT_EQ(t.platform.messages.size(), 1u);
                const std::string& text = t.platform.messages[0].text;
                static const char* const batting[] = {"G",  "AB", "R",  "H",   "2B",  "3B",  "HR",  "RBI", "TB",
                                                      "BB", "SO", "SB", "CS",  "OBP", "SLG", "AVG", "FPCT"};
                static const char* const pitching[] = {"AVG", "ERA", "G",  "GS", "CG", "SHO", "SAV", "PA", "IP",
                                                       "H",   "R",   "ER", "HR", "HBP", "BB", "SO",  "FPCT"};
                const char* title = (std::string(k.pos) == "P" ? pitching : batting)[field - 4];
                const std::string where = "(counts.csv, line " + std::to_string(k.line) + ", field " +
                                          std::to_string(field) + " (" + title + "): a " +
                                          (steals ? "count " : "statistic that a number can hold as shown was expected, not \"" +
                                                                   std::string(v.value) + "\"");
                EXPECT_EQ(text.rfind("[ErrQLB003F-005] The following error has occurred: 321, Invalid file format ", 0), 0u)
                    << text;
                EXPECT_NE(text.find(where), std::string::npos) << text;
                EXPECT_EQ(cells(P.MSFlexGrid1), grid);
                EXPECT_EQ(P.lb_Team1Roster.items(), bench);
                EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Quillembury");
            }
}

// Only the lines a team uses are read: a Windows-1252 byte far behind the
// 49th line does not turn the team's UTF-8 names into Windows-1252.
TEST_F(TeamFile, NothingBehindTheFortyNinthLineIsRead) {
    Items lines;
    for (int n = 1; n <= 49; ++n) lines.push_back(line("Jos\xC3\xA9 " + std::to_string(n), n < 49 ? "C" : "P"));
    for (int i = 0; i < 10'000; ++i) lines.push_back(line("Ren\xE9", "C"));
    const auto lines49 = ReadMasterDataFile(file("long.csv", lines));
    ASSERT_EQ(lines49.size(), 49u);
    EXPECT_EQ(lines49[0][0], "Jos\xC3\xA9 1");
    EXPECT_EQ(lines49[48][0], "Jos\xC3\xA9 49");
}

}  // namespace
}  // namespace qlb
