/*
 * Tests ReadMasterData, which turns a team file's bytes into records of twenty string fields, and
 * FillTeamGrid, which writes those records into a grid the way a load leaves it. The reader cases
 * form a table, and each case gives the bytes, the expected record count and selected field
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Grid.h"
#include "TestGame.h"
#include "core/PlayerDataForm.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// Expected text of one field in one record.
struct FieldIs {
    int line;   // 1-based record number
    int field;  // 0..19
    std::string text;
};

struct ReaderCase {
    const char* name;
    std::string bytes;
    size_t lines;
    std::vector<FieldIs> fields;
};

// Builds n CR LF lines named Player1 to Playern, used to reach the record limit.
std::string repeatLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "Player" + std::to_string(i) + ",Team,C\r\n";
    return s;
}

// A complete line: name, team, position and seventeen statistics, twenty fields in all.
const std::string kFull = "Ann,Reds,SS,1,2,3,4,5,6,7,8,9,10,11,12,13,.3,.4,.285,.975";

TEST(MasterDataReader, ReadsTheFileFormat) {
    // CR, LF and CR LF each end a line, short lines are padded to twenty fields, longer ones are
    // cut, and at most 49 records are kept.
    const std::vector<ReaderCase> cases = {
        {"empty file", "", 0, {}},
        {"one full line without line end", kFull, 1, {{1, 0, "Ann"}, {1, 2, "SS"}, {1, 19, ".975"}}},
        {"CR LF lines", "A,T,C\r\nB,T,1B\r\n", 2, {{1, 0, "A"}, {2, 2, "1B"}}},
        {"CR alone ends a line", "A,T,C\rB,T,1B\r", 2, {{2, 0, "B"}}},
        {"LF alone ends a line", "A,T,C\nB,T,1B\n", 2, {{1, 2, "C"}, {2, 0, "B"}, {2, 2, "1B"}}},
        {"mixed line ends", "A\r\nB\rC\nD", 4, {{3, 0, "C"}, {4, 0, "D"}}},
        {"blank line is an empty record", "A\r\n\r\nC\r\n", 3, {{2, 0, ""}, {3, 0, "C"}}},
        {"CR CR is two lines", "A\r\rC", 3, {{2, 0, ""}, {3, 0, "C"}}},
        {"short line leaves fields empty", "A,T,P\r\n", 1, {{1, 2, "P"}, {1, 3, ""}, {1, 19, ""}}},
        {"long line keeps twenty fields", kFull + ",x,y,z,w,v", 1, {{1, 19, ".975"}}},
        {"sixty lines keep forty-nine", repeatLines(60), 49, {{49, 0, "Player49"}}},
        {"header line is record 1", "Batter,Team,POS,G\r\n" + kFull, 2, {{1, 1, "Team"}, {2, 0, "Ann"}}},
        {"quotes are ordinary characters", "\"Ann Lee\",T,C", 1, {{1, 0, "\"Ann Lee\""}}},
        {"comma in a name splits it", "Lee, Ann,T,C", 1, {{1, 0, "Lee"}, {1, 1, " Ann"}, {1, 2, "T"}, {1, 3, "C"}}},
        {"blanks are kept", " A ,T,C ", 1, {{1, 0, " A "}, {1, 2, "C "}}},
        {"empty fields", ",,,", 1, {{1, 0, ""}, {1, 3, ""}}},
        {"Windows-1252 name becomes UTF-8", "Jos\xe9,T,C", 1, {{1, 0, "Jos\xc3\xa9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = ReadMasterData(c.bytes);
        ASSERT_EQ(lines.size(), c.lines);
        // f.line is 1-based, so it is shifted by one to index the returned records.
        for (const auto& f : c.fields) EXPECT_EQ(lines[f.line - 1][f.field], f.text) << "line " << f.line;
    }
}

TEST(MasterDataReader, FillsATeamGridAsALoadLeavesIt) {
    TestGame t;
    t.start();
    Grid& grid = t.g().PlayerDataForm().MSFlexGrid1;
    grid.setRows(49);  // as the new-game reset leaves it
    grid.setTextMatrix(0, 1, "Batter");
    grid.setTextMatrix(30, 5, "stale");
    grid.setCellBackColor(3, 3, colours::Yellow);

    // The three records are a full line, an empty record and C,T,P, which land in rows 1 to 3.
    FillTeamGrid(grid, ReadMasterData(kFull + "\r\n\r\nC,T,P"));

    // 50 rows are the title row plus 49 record rows, and 21 columns are the row-number column plus
    // twenty fields.
    EXPECT_EQ(grid.rows(), 50);
    EXPECT_EQ(grid.cols(), 21);
    EXPECT_EQ(grid.textMatrix(0, 1), "");  // title row left empty
    EXPECT_EQ(grid.textMatrix(30, 5), "");
    // The fill resets cell colours as well as text.
    EXPECT_EQ(grid.cellBackColor(3, 3), 0);
    EXPECT_EQ(grid.textMatrix(1, 1), "Ann");
    EXPECT_EQ(grid.textMatrix(1, 20), ".975");
    EXPECT_EQ(grid.textMatrix(2, 1), "");
    EXPECT_EQ(grid.textMatrix(3, 3), "P");
    // Column 0 holds each row's number as text.
    for (int n : {1, 2, 49}) EXPECT_EQ(grid.textMatrix(n, 0), std::to_string(n));
    // Column 3, the position, and column 20, the last field, get width 500, while column 2 keeps
    // another width.
    EXPECT_EQ(grid.colWidth(3), 500);
    EXPECT_EQ(grid.colWidth(20), 500);
    EXPECT_NE(grid.colWidth(2), 500);
}

}  // namespace
}  // namespace qlb
