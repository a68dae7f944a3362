// The statistics window: the empty box score it lays out when it loads,
// its close box, and showing it from the option selector.
#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "stats/Stats.h"
#include "stats/StatsGrid.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
namespace {

// Titles for columns 2 to 10 and 12 to 17, in the order of statcol.
constexpr const char* kBatterTitles[] = {"K", "BB", "1B", "2B", "3B", "HR", "SB", "RBI", "AB"};
constexpr const char* kPitcherTitles[] = {"K", "BB", "H", "HR", "R", "IP"};
constexpr int kCentred = 3;  // the grid's column alignment code: centre, top

// Column 0 of the title row is left for the team name, which ShowStatistics writes each time the
// window is shown.
void layOutTeamGrid(Grid& grid, const char* side) {
    grid.setTextMatrix(0, statcol::Batter, std::string(side) + "_Player");
    for (int i = 0; i < 9; ++i) grid.setTextMatrix(0, statcol::K + i, kBatterTitles[i]);
    grid.setColWidth(0, 950);
    grid.setColWidth(statcol::Batter, 2000);
    for (int c = statcol::K; c <= statcol::AB; ++c) grid.setColWidth(c, 350);
    grid.setTextMatrix(0, statcol::Pitcher, std::string(side) + "_Pitcher");
    for (int i = 0; i < 6; ++i) grid.setTextMatrix(0, statcol::PK + i, kPitcherTitles[i]);
    grid.setColWidth(statcol::Pitcher, 2000);
    for (int c = statcol::PK; c <= statcol::PR; ++c) grid.setColWidth(c, 350);
    // IP is wider than the counting columns because it holds fractional innings.
    grid.setColWidth(statcol::IP, 500);
}

}  // namespace

void StatsForm_Form_Load(Game& g) {
    guarded(g, "[ErrQLB005F-004]", [&] {
        auto& S = g.StatsForm();
        Center_Forms(g, S, g.Main());
        layOutTeamGrid(S.grd_VisStats, "VIS");
        layOutTeamGrid(S.grd_HomeStats, "HOME");
        Grid& line = S.grd_BoxScore;
        // Rows 1 and 2 of the line score take the team names, matching kVisitors and kHome in the
        // line-score code.
        line.setTextMatrix(1, 0, S.lbl_VisTeam.caption());
        line.setTextMatrix(2, 0, S.lbl_HomeTeam.caption());
        for (int k = 1; k <= linecol::LastInning; ++k) line.setTextMatrix(0, k, std::to_string(k));
        line.setTextMatrix(0, linecol::R, "R");
        line.setTextMatrix(0, linecol::H, "H");
        line.setTextMatrix(0, linecol::E, "E");
        line.setColWidth(0, 1500);
        // Extra innings stay hidden until they are played.
        for (int k = 1; k <= linecol::LastInning; ++k) line.setColWidth(k, k <= 9 ? linecol::InningWidth : 0);
        for (int c = linecol::R; c <= linecol::E; ++c) {
            line.setColWidth(c, 400);
            // R, H and E start at "0", so the first change of a scoreboard label counts from 0.
            line.setTextMatrix(1, c, "0");
            line.setTextMatrix(2, c, "0");
        }
        for (int c = linecol::R; c <= linecol::E; ++c) line.setColAlignment(c, kCentred);
    });
}

void StatsForm_Label1_Click(Game& g) {
    guarded(g, "[ErrQLB006F-006]", [&] {
        // The GO button is enabled again before the window is hidden.
        g.Main().cmd_GO.setEnabled(true);
        g.StatsForm().hide();
    });
}

void ShowStatistics(Game& g) {
    auto& S = g.StatsForm();
    // The selector works as a toggle: choosing Statistics while the window is shown hides it.
    if (S.isShown()) {
        S.hide();
        return;
    }
    S.showModal();
    // The team names in column 0 of the title rows are rewritten on every showing, not only at
    // load.
    S.grd_VisStats.setTextMatrix(0, 0, S.lbl_VisTeam.caption());
    S.grd_HomeStats.setTextMatrix(0, 0, S.lbl_HomeTeam.caption());
}

void wireStats(Game& g) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    S.Form_Load = [&g] { StatsForm_Form_Load(g); };
    S.Label1.Click = [&g] { StatsForm_Label1_Click(g); };
    wireLabelButton(g, S.Label1, {colours::White, false, false, false, "[ErrQLB005F-007]"});
    // Moving over the window itself, away from Label1, clears the close box's highlight.
    S.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB005F-005]", [&] { g.StatsForm().Label1.setBackColor(colours::ButtonFace); });
    };
    // Each change of a scoreboard label posts exactly one run, hit or error to the line score, so
    // each label change must stand for a single event.
    M.lbl_VisitorScore.Change = [&g] { lbl_VisitorScore_Change(g); };
    M.lbl_HomeScore.Change = [&g] { lbl_HomeScore_Change(g); };
    M.lbl_VisHit.Change = [&g] { lbl_VisHit_Change(g); };
    M.lbl_HomeHit.Change = [&g] { lbl_HomeHit_Change(g); };
    M.lbl_VisitorErrors.Change = [&g] { lbl_VisitorErrors_Change(g); };
    M.lbl_HomeErrors.Change = [&g] { lbl_HomeErrors_Change(g); };
    // Every change of the half-inning code zero-fills the half that has just ended.
    M.tb_INN_status.Change = [&g] { tb_INN_status_Change(g); };
}

}  // namespace qlb
