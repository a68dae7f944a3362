#pragma once
#include <string>

namespace qlb {

class Game;
class Grid;

// Statistics and box score: per-player tallies in the statistics window's
// team grids, runs batted in, at-bats, innings pitched and the line score
// kept from the scoreboard labels.

// --- Box-score rows ------------------------------------------------------------
// The row of a player in one part of a team grid (key column 1 batters, 11
// pitchers): by name, else the first empty key cell, else a new last row;
// the name is written into a taken or appended row.
int FindStatsRow(Grid& grid, int keyColumn, const std::string& name);
// Adds one to a counting cell (empty counts 0).
void IncrementStatsCell(Grid& grid, int row, int column);

// --- Box-score postings --------------------------------------------------------
// Counts the result word in lbl_PureResult for the batter / the pitcher.
void AddBatterStat(Game& g);
void AddPitcherStat(Game& g);
// One at-bat for the batter of the visitors / the home team unless the
// walk flag tb_IntBB reads 1.
void VisitorAtBat(Game& g);
void HomeAtBat(Game& g);
// One run batted in for the batter, then RunScores: one run charged to the
// pitcher.
void RBI(Game& g);
void RunScores(Game& g);
// Takes a sacrifice's at-bat back while tb_SacBuntSuccess is "1".
void SacBunt_RemoveAtBat(Game& g);
// The final innings pitched of both pitchers on the mound at game over.
void CalcIP_Final(Game& g);
// A pitching change (called by the player data window's mound drop): the
// innings of the pitcher who leaves `team` (1 visitors, 2 home) into his
// row; a row for each current pitcher who has none.
void IP(Game& g, int team);
void Add_Vis_Pitcher(Game& g);
void Add_Home_Pitcher(Game& g);

// --- Line score, kept from the scoreboard labels' changes -----------------------
void lbl_VisitorScore_Change(Game& g);
void lbl_HomeScore_Change(Game& g);
void lbl_VisHit_Change(Game& g);
void lbl_HomeHit_Change(Game& g);
void lbl_VisitorErrors_Change(Game& g);
void lbl_HomeErrors_Change(Game& g);
// Zero fill of the half-inning just ended.
void tb_INN_status_Change(Game& g);
// Every extra inning up to the current one shown, as the half-inning
// changes opened them: for a line score put back whole, as by a load.
void ShowPlayedInnings(Game& g);

// --- The statistics window -----------------------------------------------------
void StatsForm_Form_Load(Game& g);
void StatsForm_Label1_Click(Game& g);  // close box
// The "Statistics" choice of the option selector: shows the window.
void ShowStatistics(Game& g);

// Assigns the line-score reactions of the scoreboard labels and the
// statistics window's slots.
void wireStats(Game& g);

// --- Report and printout of the box score -------------------------------------
// "SAVE HTML Rpt": the two team grids and the line score as an HTML file.
void StatsForm_Command1_Click(Game& g);
// "PRINT": pictures of the three grids on one page.
void StatsForm_cmd_Print_Click(Game& g);
// Assigns the two buttons.
void wireReport(Game& g);

}  // namespace qlb
