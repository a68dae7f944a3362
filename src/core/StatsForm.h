#pragma once
#include "core/Dialog.h"
#include "forms/Grid.h"

namespace qlb {

// The statistics window: the box score (one grid per team, batters in
// columns 1-10 and pitchers in columns 11-17 of shared rows) and the line
// score (innings 1-20, R, H, E).
class StatsForm : public Dialog {
public:
    explicit StatsForm(Runtime& rt);
    Label lbl_VisTeam, lbl_HomeTeam;          // team names over the grids
    Label lbl_VisTeamPitch, lbl_HomeTeamPitch;  // second copies, written by the team loaders
    Grid grd_VisStats, grd_HomeStats, grd_BoxScore;
    Label lbl_grd_VisStats_count, lbl_grd_HomeStats_count;  // row counts for the saved game
    TextBox tb_TimeStamp;  // time stamp of the last report
    CommandButton Command1;  // "SAVE HTML Rpt"
    CommandButton cmd_Print;  // "PRINT"
    Label Label1;  // close box
};

}  // namespace qlb
