// Team files with odd counts (HeldTeamFiles.h): how often the random user's
// games met them where the rates read them. Any error box a rate raises
// fails the game as every "Program Error" box does (RandomUser.cpp); these
// figures tell how much of such play the run held.
#include <algorithm>
#include <set>

#include "HeldTeamFiles.h"
#include "RandomUser.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

bool oddTeam(const Grid& grid) {
    static const std::set<std::string> teams = [] {
        std::set<std::string> names;
        for (const HeldTeamFile& held : heldTeamFiles())
            if (held.oddCounts) names.insert(held.team);
        return names;
    }();
    return grid.rows() > 1 && teams.count(grid.textMatrix(1, 2)) > 0;
}

// The first or the last row 1..`last` carrying the name; 0 for none.
int firstRow(const Grid& grid, const std::string& name, int last = 49) {
    for (int r = 1; r <= std::min(last, grid.rows() - 1); ++r)
        if (grid.textMatrix(r, 1) == name) return r;
    return 0;
}
int lastRow(const Grid& grid, const std::string& name, int last = 49) {
    for (int r = std::min(last, grid.rows() - 1); r >= 1; --r)
        if (grid.textMatrix(r, 1) == name) return r;
    return 0;
}

// A line of an odd file that no list takes as a batter's: where its odd
// counts reach a rate only through the rates' reading of every line.
bool oddLine(const Grid& grid, int row) {
    if (row <= 0 || !oddTeam(grid)) return false;
    const std::string& position = grid.textMatrix(row, 3);
    return row >= 33 || position.empty() || position == "P";
}

bool withoutPiLines(const Grid& grid) {
    if (grid.rows() < 2 || grid.textMatrix(1, 2).empty()) return false;
    for (int r = 1; r <= std::min(49, grid.rows() - 1); ++r)
        if (grid.textMatrix(r, 3) == "Pi") return false;
    return true;
}

}  // namespace

bool RandomUser::pitchersBatFromPLines() {
    auto& P = g.PlayerDataForm();
    return withoutPiLines(P.MSFlexGrid1) || withoutPiLines(P.MSFlexGrid2);
}

void RandomUser::watchOddCounts() {
    auto& P = g.PlayerDataForm();
    if (!P.isLoaded() || !M.isLoaded()) return;
    if (P.Option1.value()) pitchersBatted = true;
    if (M.Timer4.enabled() && (oddTeam(P.MSFlexGrid1) || oddTeam(P.MSFlexGrid2))) playedOddCounts = true;
    // Pitchers on base whose card came from their "P" line: the batter's
    // card is the first line of his name.
    std::set<std::string> now;
    const std::string& side = M.tb_AtBat.text();
    if (side == "1" || side == "2") {
        const Grid& grid = side == "1" ? P.MSFlexGrid1 : P.MSFlexGrid2;
        for (int i = 1; i <= 3 && i < M.lb_BaseRunner.listCount(); ++i) {
            const std::string& runner = M.lb_BaseRunner.list(i);
            if (runner.empty() || runner == ".") continue;
            const int r = firstRow(grid, runner);
            if (r > 0 && grid.textMatrix(r, 3) == "P") now.insert(runner);
        }
    }
    for (const std::string& runner : now)
        if (!pitchersOnBase.count(runner)) {
            ++pitchersOnBaseFromPLines;
            note("  " + runner + ", carded from his \"P\" line, on base");
        }
    pitchersOnBase = std::move(now);
}

// The line each dialog's rate was read from, as the dialog reads it: the
// steal and the hit-and-run the runner's last line 1..49 in his team's
// grid, the bunt the batter's card, the squeeze the runner's last line
// 1..32, the home grid's before the visitors'.
void RandomUser::rateDialogShown(const Form& form) {
    auto& P = g.PlayerDataForm();
    const std::string& side = M.tb_AtBat.text();
    if (side != "1" && side != "2") return;
    const Grid& batting = side == "1" ? P.MSFlexGrid1 : P.MSFlexGrid2;
    const char* dialog = nullptr;
    bool odd = false;
    if (&form == static_cast<const Form*>(&g.StealForm())) {
        dialog = "steal";
        odd = oddLine(batting, lastRow(batting, g.StealForm().lbl_ManStealing.caption()));
    } else if (&form == static_cast<const Form*>(&g.HitNRun())) {
        dialog = "hit-and-run";
        odd = oddLine(batting, lastRow(batting, g.HitNRun().lbl_ManRunning.caption()));
    } else if (&form == static_cast<const Form*>(&g.Bunt())) {
        dialog = "bunt";
        odd = oddLine(batting, static_cast<int>(Val(M.tb_batter.text())));
    } else if (&form == static_cast<const Form*>(&g.SqueezeBunt())) {
        dialog = "squeeze";
        const std::string& runner = M.lbl_3Brunner.caption();
        const Grid* grid = &P.MSFlexGrid2;
        int r = lastRow(*grid, runner, 32);
        if (r == 0) r = lastRow(*(grid = &P.MSFlexGrid1), runner, 32);
        odd = oddLine(*grid, r);
    }
    if (!odd) return;
    ++ratedFromOddLines[dialog];
    note(std::string("  the ") + dialog + " rated from an odd line");
}

// Which teams are in play, for a failure's report.
std::string RandomUser::teams() {
    auto& P = g.PlayerDataForm();
    if (!P.isLoaded()) return {};
    auto team = [](const Grid& grid) { return grid.rows() > 1 ? grid.textMatrix(1, 2) : std::string(); };
    return "  teams: visitors '" + team(P.MSFlexGrid1) + "', home '" + team(P.MSFlexGrid2) + "'" +
           (P.Option1.value() ? ", pitchers batting" : "") + "\n";
}

}  // namespace qlb
