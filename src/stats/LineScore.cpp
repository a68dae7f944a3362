// The line score: every change of a scoreboard label counts one run, hit
// or error; every change of the half-inning code writes "0" for a half
// that ended without a run.
#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"
#include "stats/StatsGrid.h"

namespace qlb {
namespace {

// Rows of the line score grid: row 0 holds the titles written at load, row 1 the visitors and row
// 2 the home team.
constexpr int kVisitors = 1, kHome = 2;

// The same count as IncrementStatsCell: reads the cell as a number, adds one and writes it back as
// text.
void addOne(Grid& line, int row, int column) {
    line.setTextMatrix(row, column, numberText(Val(line.textMatrix(row, column)) + 1));
}

// The inning as a whole number, 0 when it is none.
int wholeInning(const Main& M) {
    const double k = Val(M.tb_INN.text());
    // Anything that is not a whole inning from 1 up gives 0, so callers can test for a column
    // below 1; a tb_INN of "3.5" or "0" names no column. The upper bound also keeps the cast to
    // int in range.
    if (k < 1 || k > 1e6 || k != std::floor(k)) return 0;
    return static_cast<int>(k);
}

}  // namespace

void lbl_VisitorScore_Change(Game& g) {
    guarded(g, "[ErrQLB001F-144]", [&] {
        auto& M = g.Main();
        Grid& line = g.StatsForm().grd_BoxScore;
        addOne(line, kVisitors, linecol::R);
        // The R total is counted on every run, but only a run in a top half goes into an inning
        // column.
        if (M.tb_INN_status.text() != "T") return;
        // From the 20th inning on the visitors' runs share the last column.
        const double k = Val(M.tb_INN.text());
        // tb_INN 7 gives column 7; tb_INN 25 keeps column 20, so runs after the 20th inning pile
        // into it.
        int column = linecol::LastInning;
        if (k < linecol::LastInning) {
            column = wholeInning(M);
            if (column < 1) return;
        }
        // Columns 10 to 20 load with width 0, so a run in an extra inning opens its column.
        if (column >= 10) line.setColWidth(column, linecol::InningWidth);
        if (line.textMatrix(kVisitors, column).empty()) line.setTextMatrix(kVisitors, column, "0");
        addOne(line, kVisitors, column);
    });
}

void lbl_HomeScore_Change(Game& g) {
    guarded(g, "[ErrQLB001F-122]", [&] {
        auto& M = g.Main();
        Grid& line = g.StatsForm().grd_BoxScore;
        addOne(line, kHome, linecol::R);
        if (M.tb_INN_status.text() != "B") return;
        const int k = wholeInning(M);
        // Home runs are counted only in a bottom half.
        if (k < 1 || k > linecol::LastInning) return;  // after the 20th: R only
        if (line.textMatrix(kHome, k).empty()) line.setTextMatrix(kHome, k, "0");
        addOne(line, kHome, k);
    });
}

void lbl_VisHit_Change(Game& g) {
    guarded(g, "[ErrQLB001F-142]", [&] { addOne(g.StatsForm().grd_BoxScore, kVisitors, linecol::H); });
}

void lbl_HomeHit_Change(Game& g) {
    guarded(g, "[ErrQLB001F-121]", [&] { addOne(g.StatsForm().grd_BoxScore, kHome, linecol::H); });
}

void lbl_VisitorErrors_Change(Game& g) {
    guarded(g, "[ErrQLB001F-143]", [&] { addOne(g.StatsForm().grd_BoxScore, kVisitors, linecol::E); });
}

void lbl_HomeErrors_Change(Game& g) {
    guarded(g, "[ErrQLB001F-120]", [&] { addOne(g.StatsForm().grd_BoxScore, kHome, linecol::E); });
}

void tb_INN_status_Change(Game& g) {
    guarded(g, "[ErrQLB001F-175]", [&] {
        auto& M = g.Main();
        const std::string code = M.tb_INN_status.text();
        // The status code has just changed: "B" means the top half of inning k ended, and "T"
        // means the bottom half of inning k-1 ended.
        const int k = wholeInning(M);
        if (code == "B" && k >= 1 && k <= linecol::LastInning) {
            Grid& line = g.StatsForm().grd_BoxScore;
            // An extra inning's column is opened as soon as its top half ends, even when the
            // visitors did not score.
            if (k >= 10) line.setColWidth(k, linecol::InningWidth);
            if (line.textMatrix(kVisitors, k).empty()) line.setTextMatrix(kVisitors, k, "0");
        } else if (code == "T" && k >= 2 && k <= linecol::LastInning + 1) {
            Grid& line = g.StatsForm().grd_BoxScore;
            if (line.textMatrix(kHome, k - 1).empty()) line.setTextMatrix(kHome, k - 1, "0");
        }
    });
}

void ShowPlayedInnings(Game& g) {
    // Columns 1 to 9 are always visible, so only 10 up to the current inning are widened; inning
    // 12 opens 10, 11 and 12, and anything past 20 is capped at 20.
    const int inning = std::min(wholeInning(g.Main()), linecol::LastInning);
    Grid& line = g.StatsForm().grd_BoxScore;
    for (int k = 10; k <= inning; ++k) line.setColWidth(k, linecol::InningWidth);
}

}  // namespace qlb
