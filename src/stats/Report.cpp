// The box score taken out of the program: the HTML report of the two team
// grids and the line score, and the printout of the three grids' pictures.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/StatsForm.h"
#include "forms/AtomicFile.h"
#include "forms/ErrorBox.h"
#include "forms/Platform.h"
#include "stats/Stats.h"

namespace qlb {
namespace {

// The file is written as UTF-8, and each head says so: without it a
// browser may read the names as another character set.
constexpr const char* kTableStart =
    "<html><head><meta charset=\"utf-8\"></head><body><table border=1 cellspacing=0 bordercolor=#C0C0C0 width=";
constexpr const char* kTableEnd = "</table></body><html>";
constexpr const char* kSeparator = "<td>&nbsp;</td>";
constexpr int kSaveFlags = 0x2002;  // ask before replacing a file; ask before creating one
constexpr int kInformationSystemModal = mb::Information | mb::SystemModal;

// Names come from the team files: every text from the grids is written as
// text, never as markup.
std::string html(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The current date and time in the general form (month/day/year, then the
// time with AM or PM), made fit for a title: ":" and "/" dropped, blanks
// turned into "_".
std::string TimeStamp(std::chrono::system_clock::time_point now) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char general[64];
    std::snprintf(general, sizeof general, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    std::string stamp;
    for (const char* p = general; *p; ++p) {
        if (*p == ':' || *p == '/') continue;
        stamp += *p == ' ' ? '_' : *p;
    }
    return stamp;
}

// The report's lines, gathered whole before the file is written.
class ReportWriter {
public:
    void line(const std::string& text) { text_ += text + "\r\n"; }
    const std::string& text() const { return text_; }
    void teamTable(const Grid& grid, const char* colour) {
        line(std::string(kTableStart) + "800>");
        for (int r = 0; r < grid.rows(); ++r) {
            line("<tr>");
            for (int c = 0; c < grid.cols(); ++c)
                line(std::string("<td><font color=") + colour + ">" + html(grid.textMatrix(r, c)) + "</td>");
            line("</tr>");
        }
        line(kTableEnd);
        line(kSeparator);
    }
    // Only the columns the visitors have a cell for: the innings not played
    // yet stay out, their titles too.
    void lineScore(const Grid& grid) {
        line(std::string(kTableStart) + "400>");
        for (int r = 0; r <= 2; ++r) {
            line("<tr>");
            for (int c = 0; c < grid.cols(); ++c)
                if (!grid.textMatrix(1, c).empty())
                    line("<td><font color=#000000>" + html(grid.textMatrix(r, c)) + "</td>");
            line("</tr>");
        }
        line(kTableEnd);
    }

private:
    std::string text_;
};

// The report's own error box: the Program Error text without a code.
void showReportError(Game& g, int number, const std::string& description) {
    g.platform().messageBox("The following error has occurred: " + std::to_string(number) + ", " + description +
                                "\n\nPlease send any numeric error codes to " + kSupportAddress,
                            mb::Critical, "Program Error");
}

void saveReport(Game& g) {
    auto& S = g.StatsForm();
    if (S.grd_VisStats.rows() < 2) return;
    S.tb_TimeStamp.setText(TimeStamp(g.platform().now()));
    FileDialogRequest request;
    request.fileName = "";
    request.initialDir = g.platform().programFolder() / "gamedata";
    request.filter = "Html Files (*.html)|*.html";
    request.defaultExt = "html";
    request.flags = kSaveFlags;
    auto file = g.platform().saveFile(request);
    if (!file || file->empty()) return;  // cancelled: nothing written, nothing said
    ReportWriter report;
    report.line(html(S.lbl_VisTeam.caption()) + "_at_" + html(S.lbl_HomeTeam.caption()) + "_" +
                html(S.tb_TimeStamp.text()));
    report.teamTable(S.grd_VisStats, "#FF0000");
    report.teamTable(S.grd_HomeStats, "#0000FF");
    report.lineScore(S.grd_BoxScore);
    // Into its place in one step, an earlier report replaced only by a
    // complete one: the success box then tells of a file that is all there.
    writeFileAtomically(*file, report.text());
    g.platform().messageBox("FileSave complete.", kInformationSystemModal, "FileSave Complete");
}

}  // namespace

void StatsForm_Command1_Click(Game& g) {
    try {
        saveReport(g);
    } catch (const RuntimeError& e) {
        showReportError(g, e.number, e.description);
    } catch (const std::exception& e) {
        showReportError(g, 5, e.what());
    }
}

void StatsForm_cmd_Print_Click(Game& g) {
    bool anyBatter = false;
    guarded(g, "[ErrQLB005F-003]", [&] { anyBatter = g.StatsForm().grd_VisStats.rows() >= 2; });
    if (!anyBatter) return;
    // From the printer dialog on, a step that fails is skipped silently and
    // the next one runs; a cancelled or failing dialog ends it all.
    auto& S = g.StatsForm();
    auto& platform = g.platform();
    try {
        if (!platform.choosePrinter()) return;
    } catch (const std::exception&) {
        return;
    }
    try {
        S.hide();
    } catch (const std::exception&) {
    }
    const struct {
        Grid& grid;
        float top;
    } placed[] = {{S.grd_VisStats, 500}, {S.grd_HomeStats, 5000}, {S.grd_BoxScore, 9500}};
    std::vector<PrintedPicture> pictures;
    for (const auto& p : placed) {
        try {
            if (auto png = platform.gridPicture(p.grid)) pictures.push_back({std::move(*png), 500, p.top});
        } catch (const std::exception&) {
        }
    }
    try {
        platform.printPictures(pictures);
    } catch (const std::exception&) {
    }
}

void wireReport(Game& g) {
    auto& S = g.StatsForm();
    S.Command1.Click = [&g] { StatsForm_Command1_Click(g); };
    S.cmd_Print.Click = [&g] { StatsForm_cmd_Print_Click(g); };
}

}  // namespace qlb
