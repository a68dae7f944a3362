#include <array>

#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

using Titles = std::array<const char*, 20>;  // columns 1..20

constexpr Titles kBatterTitles{"Batter", "Team", "POS", "G",  "AB", "R",  "H",   "2B",  "3B",  "HR",
                               "RBI",    "TB",   "BB",  "SO", "SB", "CS", "OBP", "SLG", "AVG", "FPCT"};
constexpr Titles kPitcherTitles{"Pitcher", "Team", "POS", "AVG", "ERA", "G",  "GS",  "CG", "SHO", "SAV",
                                "PA",      "IP",   "H",   "R",   "ER",  "HR", "HBP", "BB", "SO",  "FPCT"};

void writeTitles(Grid& grid, const Titles& titles) {
    for (int c = 1; c <= 20; ++c) grid.setTextMatrix(0, c, titles[c - 1]);
}

// The title row names its set by its first cell: exactly "Batter" means the
// batting titles; anything else (an empty row after a load too) does not.
void toggle(Grid& grid) {
    writeTitles(grid, grid.textMatrix(0, 1) == "Batter" ? kPitcherTitles : kBatterTitles);
}

}  // namespace

void Set_Headers(Game& g) {
    guarded(g, "[ErrQLB001F-001]", [&] { toggle(g.PlayerDataForm().MSFlexGrid1); });
}

void Set_Headers2(Game& g) {
    guarded(g, "[ErrQLB001F-002]", [&] { toggle(g.PlayerDataForm().MSFlexGrid2); });
}

void Batter_Headers(Game& g) {
    guarded(g, "[ErrQLB001F-024]", [&] {
        writeTitles(g.PlayerDataForm().MSFlexGrid1, kBatterTitles);
        writeTitles(g.PlayerDataForm().MSFlexGrid2, kBatterTitles);
    });
}

void Pitcher_Headers(Game& g) {
    guarded(g, "[ErrQLB001F-023]", [&] {
        writeTitles(g.PlayerDataForm().MSFlexGrid1, kPitcherTitles);
        writeTitles(g.PlayerDataForm().MSFlexGrid2, kPitcherTitles);
    });
}

}  // namespace qlb
