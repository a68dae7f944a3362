/*
 * Checks the statistics report. Command1 asks the platform for a file name and writes the three
 * grids to it as HTML with CR LF line ends, and cmd_Print paints the grids for the printer. The
 * platform is a fake that answers save dialogs from saveAnswers and records requests, message
 * boxes and painted pictures. ReportTest fixes the clock and the time zone, so the stamp and the
 * report's bytes are the same on every run. ReportOverAnother adds a folder holding an earlier
 * report for the save to replace.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "FileSizeLimit.h"
#include "StatsFixture.h"
#include "forms/TextFile.h"

using namespace qlb;

namespace {

// Splits the text at each CR LF. Text after the last CR LF is dropped and fails the check below,
// and empty text gives no lines.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// A box score after the top of the third: one visiting batter, no home row;
// the names come from team files and carry markup characters.
struct ReportTest : StatsTest {
    // A name of this process's own: the tests of this fixture run side by side.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qlb_report_test_" + std::to_string(getpid()) + ".html");

    void SetUp() override {
        StatsTest::SetUp();
        // Set before tzset, so the local time the stamp is made from does not depend on the
        // machine's zone.
        setenv("TZ", "UTC", 1);
        tzset();
        using namespace std::chrono;
        t.platform.clock = sys_days{year{2026} / 12 / 14} + hours{18} + minutes{5} + seconds{7};
        S.lbl_VisTeam.setCaption("Quill & Co");
        S.lbl_HomeTeam.setCaption("<Brindle>");
        // Columns 1 and 2 of the new row get the name and "1"; the quotes and the apostrophe
        // exercise the escaping.
        S.grd_VisStats.addItem("\tA \"Bo\" O'Neil\t1");
        auto& line = S.grd_BoxScore;
        line.setTextMatrix(1, 0, "Quill & Co");
        line.setTextMatrix(2, 0, "<Brindle>");
        // The visitors score 0, 2 and 0 in innings 1 to 3, and the home team 0 and 0 in innings 1
        // and 2, so the home third is unplayed.
        for (int k = 1; k <= 3; ++k) line.setTextMatrix(1, k, k == 2 ? "2" : "0");
        for (int k = 1; k <= 2; ++k) line.setTextMatrix(2, k, "0");
        // Removes any file left by an earlier run, so the existence checks see only this test's
        // writing.
        std::filesystem::remove(file);
    }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(ReportTest, WritesBothTeamTablesAndThePlayedColumnsOfTheLineScoreEscaped) {
    t.platform.saveAnswers.push_back(file);
    S.Command1.Click();

    ASSERT_EQ(t.platform.saveRequests.size(), 1u);
    const auto& r = t.platform.saveRequests[0];
    EXPECT_EQ(r.initialDir, t.platform.folder / "gamedata");
    EXPECT_EQ(r.filter, "Html Files (*.html)|*.html");
    EXPECT_EQ(r.defaultExt, "html");
    EXPECT_EQ(r.flags, 0x2002);
    EXPECT_EQ(r.fileName, "");
    // Made from the fixed clock, 18:05:07 UTC: month, day and year run together, then the hour on
    // a 12-hour clock with no leading zero, the minutes, the seconds and PM.
    EXPECT_EQ(S.tb_TimeStamp.text(), "12142026_60507_PM");

    // The count asserted: 1 title line; the visitors' table of 1 opening line, two rows of <tr>,
    // 18 cells and </tr>, and 2 closing lines, 43 in all; the home table with 23; the line score
    // with 1 + 3 × 9 + 1 = 29; 96 lines in total.
    auto lines = crlfLines(readBytes(file));
    // Title, visitors (2 rows), home (title row only), line score (3 rows of 7 cells).
    ASSERT_EQ(lines.size(), 1u + (1 + 2 * 20 + 2) + (1 + 20 + 2) + (1 + 3 * 9 + 1));
    EXPECT_EQ(lines[0], "Quill &amp; Co_at_&lt;Brindle&gt;_12142026_60507_PM");
    // Each head says the file is UTF-8, as it is written.
    const std::string table =
        "<html><head><meta charset=\"utf-8\"></head><body><table border=1 cellspacing=0 bordercolor=#C0C0C0 width=";
    EXPECT_EQ(lines[1], table + "800>");
    EXPECT_EQ(lines[2], "<tr>");
    EXPECT_EQ(lines[3], "<td><font color=#FF0000></td>");  // the corner, empty until the window is shown
    EXPECT_EQ(lines[4], "<td><font color=#FF0000>VIS_Player</td>");
    EXPECT_EQ(lines[21], "</tr>");
    EXPECT_EQ(lines[24], "<td><font color=#FF0000>A &quot;Bo&quot; O&#39;Neil</td>");
    EXPECT_EQ(lines[25], "<td><font color=#FF0000>1</td>");
    EXPECT_EQ(lines[41], "</tr>");
    EXPECT_EQ(lines[42], "</table></body><html>");
    // A spacer line follows each team table.
    EXPECT_EQ(lines[43], "<td>&nbsp;</td>");
    EXPECT_EQ(lines[44], table + "800>");
    EXPECT_EQ(lines[47], "<td><font color=#0000FF>HOME_Player</td>");
    EXPECT_EQ(lines[65], "</table></body><html>");
    EXPECT_EQ(lines[66], "<td>&nbsp;</td>");

    const std::vector<std::string> lineScore(lines.begin() + 67, lines.end());
    std::vector<std::string> expected{table + "400>"};
    // Only innings 1 to 3 are written: a column appears once its visitors' cell is filled.
    const std::vector<std::vector<std::string>> rows = {
        {"", "1", "2", "3", "R", "H", "E"},
        {"Quill &amp; Co", "0", "2", "0", "0", "0", "0"},
        {"&lt;Brindle&gt;", "0", "0", "", "0", "0", "0"},  // the home third not played yet
    };
    for (const auto& row : rows) {
        expected.push_back("<tr>");
        for (const auto& cell : row) expected.push_back("<td><font color=#000000>" + cell + "</td>");
        expected.push_back("</tr>");
    }
    expected.push_back("</table></body><html>");
    EXPECT_EQ(lineScore, expected);

    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "FileSave complete.");
    EXPECT_EQ(t.platform.messages[0].style, 4160);
    EXPECT_EQ(t.platform.messages[0].title, "FileSave Complete");
}

TEST_F(ReportTest, ExtraInningColumnIsWrittenOnceTheVisitorsCellIsFilled) {
    // Column 12 has width 0 but a filled visitors' cell, so it is written, while column 11, which
    // is empty, is not.
    S.grd_BoxScore.setTextMatrix(1, 12, "1");  // hidden column: width 0
    t.platform.saveAnswers.push_back(file);
    S.Command1.Click();
    auto text = readBytes(file);
    EXPECT_NE(text.find("<td><font color=#000000>12</td>"), std::string::npos);
    EXPECT_EQ(text.find("<td><font color=#000000>11</td>"), std::string::npos);
}

TEST_F(ReportTest, ReplacesAnExistingFileEntirely) {
    // The 100000 bytes are far longer than the report, so any tail left from the old file would
    // show up as 'x'.
    std::ofstream(file) << std::string(100000, 'x');
    t.platform.saveAnswers.push_back(file);
    S.Command1.Click();
    auto text = readBytes(file);
    EXPECT_EQ(text.find('x'), std::string::npos);
    // The 23 bytes are the 21 of the closing tags plus CR LF, so the file ends exactly where the
    // report does.
    EXPECT_EQ(text.rfind("</table></body><html>\r\n"), text.size() - 23);
}

TEST_F(ReportTest, CancelKeepsTheNewStampAndWritesNothing) {
    S.Command1.Click();  // no answer planned: cancelled
    // The stamp is made before the dialog, so even a cancelled save changes it.
    EXPECT_EQ(S.tb_TimeStamp.text(), "12142026_60507_PM");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(ReportTest, FileThatCannotBeCreatedShowsTheErrorWithoutACode) {
    // The path runs through a folder the test expects to be absent, so the file cannot be created
    // there.
    const auto nowhere = std::filesystem::temp_directory_path() / "qlb_no_such_dir" / "r.html";
    t.platform.saveAnswers.push_back(nowhere);
    S.Command1.Click();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Program Error");
    EXPECT_EQ(t.platform.messages[0].style, mb::Critical);
    // The text starts with the error and the path and carries no bracketed code, unlike the box a
    // saved game shows.
    EXPECT_EQ(t.platform.messages[0].text.rfind("The following error has occurred: 75, Path/File access error: " +
                                                    nowhere.string() +
                                                    "\n\n"
                                                    "Please send any numeric error codes to ",
                                                0),
              0u);
}

TEST_F(ReportTest, PrintPaintsTheThreeGridsInPlaceAndHidesTheWindow) {
    S.show();
    S.cmd_Print.Click();
    EXPECT_FALSE(S.isShown());
    EXPECT_EQ(t.platform.gridPictures, (std::vector<std::string>{"grd_VisStats", "grd_HomeStats", "grd_BoxScore"}));
    ASSERT_EQ(t.platform.printed.size(), 3u);
    // Each grid is painted 4500 below the one before it, all at a left edge of 500.
    const float tops[] = {500, 5000, 9500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.platform.printed[i].left, 500);
        EXPECT_EQ(t.platform.printed[i].top, tops[i]);
    }
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(ReportTest, PrintCancelledOrFailingSaysNothing) {
    S.show();
    t.platform.printerAnswer = false;
    S.cmd_Print.Click();
    // A refused printer dialog leaves the window shown and paints nothing.
    EXPECT_TRUE(S.isShown());
    EXPECT_TRUE(t.platform.gridPictures.empty());

    t.platform.printerAnswer = true;
    t.platform.gridPicturesWork = false;
    S.cmd_Print.Click();
    // When the pictures fail, the window is still hidden, but nothing is printed and no message is
    // shown.
    EXPECT_FALSE(S.isShown());
    EXPECT_TRUE(t.platform.printed.empty());
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(StatsTest, ReportAndPrintWaitForAVisitingRow) {
    S.show();
    t.platform.saveAnswers.push_back(std::filesystem::temp_directory_path() / "qlb_never.html");
    S.Command1.Click();
    S.cmd_Print.Click();
    // With only the title row in grd_VisStats, neither the save dialog nor the printer dialog is
    // asked for and the stamp stays empty, so the planned answer is never used.
    EXPECT_TRUE(t.platform.saveRequests.empty());
    EXPECT_EQ(S.tb_TimeStamp.text(), "");
    EXPECT_EQ(t.platform.printerDialogs, 0);
    EXPECT_TRUE(S.isShown());
}

namespace {

// A report saved into a folder of its own, over an earlier report.
struct ReportOverAnother : ReportTest {
    // Named by process id, like the report file, so fixtures running side by side do not share the
    // folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qlb-report-test-" + std::to_string(getpid()));
    std::filesystem::path target = folder / "box.html";

    void SetUp() override {
        ReportTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Written in binary so the later comparison sees exactly this text.
        std::ofstream(target, std::ios::binary) << "the earlier report";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        ReportTest::TearDown();
    }
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace

// "FileSave complete." comes when the whole report is in its place, never
// before: the file the user is told about is already complete.
TEST_F(ReportOverAnother, TheSuccessBoxComesWhenTheFileIsComplete) {
    // A first save to another file gives the complete report to compare against; the fixed clock
    // makes both saves write the same bytes.
    t.platform.saveAnswers.push_back(file);
    S.Command1.Click();
    const std::string report = readTextFile(file);

    std::string onDiskWhileShown;
    // Reads the target while the box is up, so a file still being written would differ from the
    // report.
    t.platform.whileShown = [&](const FakePlatform::Shown&) { onDiskWhileShown = readTextFile(target); };
    t.platform.saveAnswers.push_back(target);
    S.Command1.Click();
    EXPECT_EQ(onDiskWhileShown, report);
    // No second file is left beside the report once the save is done.
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"box.html"});
}

// The disk takes all of the report but its last 16 bytes: the error box,
// no success, and the earlier report as it was.
TEST_F(ReportOverAnother, AReportCutShortIsAnErrorAndKeepsTheEarlierOne) {
    t.platform.saveAnswers.push_back(file);
    S.Command1.Click();
    const std::size_t size = readTextFile(file).size();

    // A limit 16 bytes below the report's size makes the write fail near its end, after most of
    // the bytes have gone out.
    const std::string said = withFileSizeLimit(size - 16, [&] {
        t.platform.messages.clear();
        t.platform.saveAnswers.push_back(target);
        S.Command1.Click();
        std::string out;
        // Collects the title and text of every box, so the checks below see all of them.
        for (const auto& m : t.platform.messages) out += m.title + ": " + m.text + "\n";
        return out;
    });

    EXPECT_EQ(said.rfind("Program Error: The following error has occurred: 75, Path/File access error: " +
                             target.string() + "\n\n",
                         0),
              0u)
        << said;
    EXPECT_EQ(said.find("FileSave complete."), std::string::npos) << said;
    // The earlier report is still whole, and no partial file is left in the folder.
    EXPECT_EQ(readTextFile(target), "the earlier report");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"box.html"});
}
