/*
 * Lays out the statistics window on a fixed 11190 by 10365 face. The visiting and home team names
 * sit over their grids, and the line-score grid is below them. Beside these are the report time
 * stamp, the save and print buttons and a close box. Four bookkeeping labels are kept out of
 * sight.
 */
#include "core/StatsForm.h"

namespace qlb {

StatsForm::StatsForm(Runtime& rt)
    : Dialog(rt, "StatsForm", 11190, 10365),
      lbl_VisTeam(*this, "lbl_VisTeam"), lbl_HomeTeam(*this, "lbl_HomeTeam"),
      lbl_VisTeamPitch(*this, "lbl_VisTeamPitch"), lbl_HomeTeamPitch(*this, "lbl_HomeTeamPitch"),
      grd_VisStats(*this, "grd_VisStats", 1, 18), grd_HomeStats(*this, "grd_HomeStats", 1, 18),
      grd_BoxScore(*this, "grd_BoxScore", 3, 24),
      lbl_grd_VisStats_count(*this, "lbl_grd_VisStats_count"), lbl_grd_HomeStats_count(*this, "lbl_grd_HomeStats_count"),
      tb_TimeStamp(*this, "tb_TimeStamp"), Command1(*this, "Command1"), cmd_Print(*this, "cmd_Print"),
      Label1(*this, "Label1") {
    setCaption("Batting/Pitching statistics");
    const Font teamFont{"Arial", 9.75f, true};
    // Each team label sits 360 above its grid: visitor at 600 over 960, home at 4200 over 4560.
    lbl_VisTeam.setGeometry(480, 600, 2055, 255);
    lbl_VisTeam.setForeColor(colours::Yellow);
    lbl_HomeTeam.setGeometry(480, 4200, 2055, 255);
    lbl_HomeTeam.setForeColor(colours::Cyan);
    for (Label* l : {&lbl_VisTeam, &lbl_HomeTeam}) {
        l->setBackColor(colours::DarkGrey);
        l->setFont(teamFont);
    }
    // The hidden labels are stacked at the top-left corner. Only the two row counts get a starting
    // "0" below; the pitch labels get no caption here.
    for (Label* l : {&lbl_VisTeamPitch, &lbl_HomeTeamPitch, &lbl_grd_VisStats_count, &lbl_grd_HomeStats_count}) {
        l->setGeometry(0, 0, 1200, 255);
        l->setVisible(false);
    }
    lbl_grd_VisStats_count.setCaption("0");
    lbl_grd_HomeStats_count.setCaption("0");
    grd_VisStats.setGeometry(240, 960, 10335, 3015);
    grd_HomeStats.setGeometry(240, 4560, 10335, 3015);
    grd_BoxScore.setGeometry(240, 8040, 10335, 1335);
    // Each grid keeps its first row and first column fixed, as headers that stay in place while
    // the rest scrolls.
    for (Grid* grid : {&grd_VisStats, &grd_HomeStats, &grd_BoxScore}) {
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }
    tb_TimeStamp.setGeometry(5880, 600, 4395, 285);
    Command1.setGeometry(9360, 9720, 1575, 375);
    Command1.setCaption("SAVE HTML Rpt");
    cmd_Print.setGeometry(8040, 9720, 1215, 375);
    cmd_Print.setCaption("PRINT");
    // The explicit position is set after this call, so it is the one that stands if the helper
    // also places the box.
    designCloseBox(Label1, 11190);
    Label1.setGeometry(10560, 240, 375, 255);
}

}  // namespace qlb
