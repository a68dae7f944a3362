#pragma once
#include <string>

namespace qlb {

class Game;
class ListBox;

// The lineup and pitching editor: the player data window's lists, position
// labels, mound, pitchers-bat question and close box.

// --- Lists: presses, clicks, tidying ----------------------------------------
// A press on a list entry as the toolkit delivers it: the entry becomes the
// selected one (without its click), the list's MouseDown runs (a lineup or
// bench list drags from there), then its Click when the selection changed.
void pressListEntry(ListBox& list, int index);
void lb_VisPitchers_MouseDown(Game& g);
void lb_HomePitchers_MouseDown(Game& g);
void lb_VisPitchers_Click(Game& g);
void lb_HomePitchers_Click(Game& g);
void lb_Team1Players_Click(Game& g);
void lb_Team1Roster_Click(Game& g);
void lb_Team2Players_Click(Game& g);
void lb_Team2Roster_Click(Game& g);
void lb_Team1Roster_MouseDown(Game& g);
void lb_Team1Players_MouseDown(Game& g);
void lb_Team2Players_MouseDown(Game& g);
void lb_Team2Roster_MouseDown(Game& g);
void cmdMoveUp_Click(Game& g);
void cmdMoveDown_Click(Game& g);
void cmdMoveUp2_Click(Game& g);
void cmdMoveDown2_Click(Game& g);
void PlayerDataForm_Timer1_Timer(Game& g);  // the bench tidier
// Drops every later repeat of an entry (letter case ignored), keeping order.
void RemoveDuplicates(ListBox& list);
// Hands changed lineups back: the fielding team's defence, the batting order.
void DoUpdate(Game& g);

// --- Pitchers-bat question ---------------------------------------------------
void Option1_Click(Game& g);
void Option2_Click(Game& g);
void RemoveAllPitcherBattingNames(Game& g);
// Nothing starts these two: the current pitchers' batting entries ("_Pi")
// from the benches into the lineups, and the fielding side's lineup batting
// entry renamed to its current pitcher (whose own entry then leaves the
// bench through RemoveOldPitcherFromRoster).
void Insert_InitialPitcherBatting(Game& g);
void RemoveOldPitcherBatting(Game& g);
void RemoveOldPitcherFromRoster(Game& g);

// --- Position drops ----------------------------------------------------------
void lbl_C_OLEDragDrop(Game& g, const std::string& data);
void lbl_1B_OLEDragDrop(Game& g, const std::string& data);
void lbl_2B_OLEDragDrop(Game& g, const std::string& data);
void lbl_3B_OLEDragDrop(Game& g, const std::string& data);
void lbl_SS_OLEDragDrop(Game& g, const std::string& data);
void lbl_LF_OLEDragDrop(Game& g, const std::string& data);
void lbl_CF_OLEDragDrop(Game& g, const std::string& data);
void lbl_RF_OLEDragDrop(Game& g, const std::string& data);
void lbl_DH_OLEDragDrop(Game& g, const std::string& data);

// --- Mound, pitching change, current-pitcher labels -------------------------
void lbl_P_OLEDragDrop(Game& g, const std::string& data);
// The commit of a mound drop ("SET Pitcher(s)") and its bookkeeping;
// `changedSide` names the team whose current pitcher the drop replaced
// (1 visitors, 2 home, 0 none): only a real change books innings.
void lbl_SetPitcher_Click(Game& g, int changedSide);
void Do_PlayerDataForm_Stuff(Game& g, int changedSide);
void lbl_HomePitcher_Click(Game& g);
void lbl_VisPitcher_MouseDown(Game& g);
// Nothing starts these: the current pitcher's record number from his grid.
void Find_VisPitcherRecord(Game& g);
void Find_HomePitcherRecord(Game& g);

// --- Closing and lineup checks ----------------------------------------------
void Label5_Click(Game& g);
void DetectVisitorDupes(Game& g);
void DetectHomeDupes(Game& g);  // nothing starts it
// Whether a lineup entry ends in a batting position's extension.
bool ValidPosition(const std::string& entry);
// The lineup extension check behind the window's never-visible Command3.
void PlayerDataForm_Command3_Click(Game& g);

// --- "ABORT GAME" and the window's pointer reset ----------------------------
void Label16_Click(Game& g);
void PlayerDataForm_Form_MouseMove(Game& g);

// Assigns the editor's event slots.
void wireLineup(Game& g);

}  // namespace qlb
