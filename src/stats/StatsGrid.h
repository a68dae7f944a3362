#pragma once
#include <string>

#include "forms/Grid.h"

namespace qlb {

// Columns of the team statistics grids.
namespace statcol {
constexpr int Batter = 1, K = 2, BB = 3, Single = 4, Double = 5, Triple = 6, HR = 7, SB = 8, RBI = 9, AB = 10;
constexpr int Pitcher = 11, PK = 12, PBB = 13, PH = 14, PHR = 15, PR = 16, IP = 17;
}  // namespace statcol

// Columns of the line score: innings 1-20, then the totals.
namespace linecol {
constexpr int LastInning = 20, R = 21, H = 22, E = 23;
constexpr float InningWidth = 350;
}  // namespace linecol

// The first row whose key cell holds the name (title row included), or -1.
int rowNamed(const Grid& grid, int keyColumn, const std::string& name);
// Appends a row holding only the name in its key cell; returns it.
int appendStatsRow(Grid& grid, int keyColumn, const std::string& name);
// By name, else a new row: for the postings that never take an empty row.
int findOrAppendStatsRow(Grid& grid, int keyColumn, const std::string& name);

}  // namespace qlb
