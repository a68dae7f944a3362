// Team files with values beyond what a number holds (HeldTeamFiles.h).
// One with a statistic no number can hold ("1E400") is refused at its load
// by one box naming the file, the line and the field, the game left as it
// was: he loads another and plays on. One with values too small for a
// number ("1e-999") loads and plays as if they were 0; any box it raises
// fails the game as every "Program Error" box does (RandomUser.cpp), and
// the figures here tell how much of such play a run held.
#include <algorithm>
#include <map>

#include "RandomUser.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

// The value too small for a number that the grid's team file holds, or
// nullptr.
const std::string* tooSmallOf(const Grid& grid) {
    static const std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> byTeam;
        for (const HeldTeamFile& held : heldTeamFiles())
            if (!held.tooSmall.empty()) byTeam[held.team] = held.tooSmall;
        return byTeam;
    }();
    if (grid.rows() < 2) return nullptr;
    const auto found = values.find(grid.textMatrix(1, 2));
    return found == values.end() ? nullptr : &found->second;
}

// Whether the grid's row 1..49 holds such a value among its statistics.
bool holdsTooSmall(const Grid& grid, int row) {
    const std::string* value = tooSmallOf(grid);
    if (!value || row < 1 || row > std::min(49, grid.rows() - 1)) return false;
    for (int c = 4; c <= 20 && c < grid.cols(); ++c)
        if (grid.textMatrix(row, c) == *value) return true;
    return false;
}

// Whether any line of the name holds one: the steal and hit-and-run rates
// read a runner's last line, the bunt and the squeeze others.
bool nameHoldsTooSmall(const Grid& grid, const std::string& name) {
    for (int r = 1; r <= std::min(49, grid.rows() - 1); ++r)
        if (grid.textMatrix(r, 1) == name && holdsTooSmall(grid, r)) return true;
    return false;
}

}  // namespace

// Taken as the file dialog answers, before the load reads the file.
void RandomUser::expectRefusal(const HeldTeamFile& held) {
    if (refusal) fail("team file not refused", refusal->held->team + ".csv (" + refusal->held->what + ")");
    refusal = Refusal{&held, wholeState(g)};
}

// The load's error box, shown once the file was read and refused: it names
// the file, the line, the field and the value, and nothing of the game has
// changed, the teams loaded before kept.
bool RandomUser::refusalShown(const FakePlatform::Shown& box) {
    if (!refusal || refusal->shown) return false;
    refusal->shown = true;
    const HeldTeamFile& held = *refusal->held;
    const bool fromALoad = box.text.rfind("[ErrQLB003F-005] ", 0) == 0 || box.text.rfind("[ErrQLB003F-001] ", 0) == 0;
    if (!fromALoad || !refusesAsHeld(held, box.text))
        fail("team file refused without naming its line and field", held.what + ": " + box.text);
    const std::string changed = differences(refusal->before, wholeState(g));
    if (!changed.empty()) fail("team file refused, the game not as it was", held.team + ".csv:" + firstLines(changed));
    ++refusals;
    note("  " + held.team + ".csv refused: " + held.what);
    return true;
}

// After each step: a file picked for refusal was refused.
void RandomUser::checkRefused() {
    if (!refusal) return;
    const bool shown = refusal->shown;
    const HeldTeamFile& held = *refusal->held;
    refusal.reset();
    if (!shown) fail("team file not refused", held.team + ".csv (" + held.what + ")");
}

bool RandomUser::tooSmallInPlay() {
    auto& P = g.PlayerDataForm();
    return tooSmallOf(P.MSFlexGrid1) || tooSmallOf(P.MSFlexGrid2);
}

// At a "SWING" that started a pitch: the batter's card is his line
// tb_batter names, the pitcher's the line his record names.
void RandomUser::tooSmallAtSwing() {
    auto& P = g.PlayerDataForm();
    const std::string& side = M.tb_AtBat.text();
    if (!P.isLoaded() || (side != "1" && side != "2") || !tooSmallInPlay()) return;
    playedTooSmall = true;
    const Grid& batting = side == "1" ? P.MSFlexGrid1 : P.MSFlexGrid2;
    const Grid& fielding = side == "1" ? P.MSFlexGrid2 : P.MSFlexGrid1;
    const TextBox& record = side == "1" ? P.tb_pitcher2 : P.tb_pitcher1;
    if (holdsTooSmall(batting, static_cast<int>(Val(M.tb_batter.text())))) {
        ++battedTooSmall;
        note("  " + M.Text1(0).text() + " bats from a line with a value too small for a number");
    }
    if (holdsTooSmall(fielding, static_cast<int>(Val(record.text())))) {
        ++pitchedTooSmall;
        note("  " + M.Text2(0).text() + " pitches from a line with a value too small for a number");
    }
    for (int i = 1; i <= 3 && i < M.lb_BaseRunner.listCount(); ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        if (runner.empty() || runner == "." || !nameHoldsTooSmall(batting, runner)) continue;
        ++ranTooSmall;
        note("  " + runner + " on base, a line of his with a value too small for a number");
    }
}

}  // namespace qlb
