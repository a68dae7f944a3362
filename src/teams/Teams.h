#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forms/RuntimeError.h"

namespace qlb {

class Game;
class Grid;

// --- Master data files ---------------------------------------------------------
// One player line: the twenty fields of a master data file line (name, team,
// position extension, seventeen statistics); missing fields are empty.
using PlayerLine = std::array<std::string, 20>;
// A player line's name, team and position come first; its season's
// statistics, from the fourth field on, are read as numbers.
inline constexpr int kFirstStatistic = 3;

// Reads a master data file's bytes: one player line per text line (CR LF, CR
// alone or LF alone ends a line), split at every comma, no quoting, nothing
// trimmed; at most the first 49 lines are kept. Never fails.
std::vector<PlayerLine> ReadMasterData(std::string_view bytes);

// A real master data file holds 49 lines of twenty short fields, a few
// kilobytes; a file larger than this is no team and is refused unread.
inline constexpr std::uintmax_t kMasterDataFileLimit = 1u << 20;
// The most characters a field of a master data file holds: names and
// numbers are far shorter. The play-by-play and the box score name the
// players at every play, and a saved game must stay small enough to load.
inline constexpr std::size_t kLongestField = 100;

// A master data file the game cannot play with: its description names the
// file, the line and the field, and what is wrong there.
struct BadMasterData : RuntimeError {
    using RuntimeError::RuntimeError;
};
// Checks the lines of a master data file named `name` for what no game can
// be played with, and nothing else: a first line naming the team in its
// Team field as a file may be named (a saved game finds the file by it);
// lines 1 to 9, the batting order, all there, each a batter's with a name
// and a position, none a pitcher's ("P": the order would be short of nine
// for good), no name twice among them (letter case aside); a name on every
// "P" line and on every line 10 to 32 with a position (the pitcher list and
// the bench); no "_" in a name that enters a list (a list entry is the
// name, "_" and the position); no field longer than kLongestField; and at
// least one pitcher. Short lines, blank fields and
// blank lines are read as they are: empty cells, empty records. Throws
// BadMasterData naming the line.
void CheckMasterData(const std::vector<PlayerLine>& lines, const std::string& name);
// The longest team name in bytes (UTF-8, as the name is stored and used in
// a path): with ".csv" it makes the 255 bytes a file system allows a name.
inline constexpr std::size_t kLongestTeamName = 255 - 4;
// Whether a team's name can name its team file, the name and ".csv" in the
// teams folder: not empty, not "." or "..", without a folder (no "/", "\\"
// or ":"), without a NUL and at most kLongestTeamName bytes.
bool NamesATeamFile(const std::string& team);

// Reads a master data file as ReadMasterData reads its bytes, taking in only
// the lines a team uses: nothing after the 49th line is read; then checks
// them (CheckMasterData). A file readBytes refuses is refused alike, naming
// it; UTF-16 text without its byte-order mark throws BadMasterData.
std::vector<PlayerLine> ReadMasterDataFile(const std::filesystem::path& file);

// Puts a read team into a team grid as a load leaves it: every cell emptied,
// 50 rows by 21 columns, line n in row n, record numbers "1".."49" in
// column 0, columns 3 to 20 500 twips wide, the title row left empty.
void FillTeamGrid(Grid& grid, const std::vector<PlayerLine>& lines);

// --- Title rows ----------------------------------------------------------------
void Set_Headers(Game& g);   // toggles the visitor grid's title row
void Set_Headers2(Game& g);  // toggles the home grid's title row
void Batter_Headers(Game& g);
void Pitcher_Headers(Game& g);
// Nothing starts these: the title toggles again, and moves of a grid's
// current player line one row down or up with the selection following it.
void Refresh_Grid1_Headers(Game& g);
void Refresh_Grid2_Headers(Game& g);
void Grid1_MoveRowDown(Game& g);
void Grid2_MoveRowDown(Game& g);
void Move_Grid1_Row_Up(Game& g);
void Grid2_MoveRowUp(Game& g);

// --- Player data window: team lists ------------------------------------------
void PlayerDataForm_Form_Load(Game& g);
void Load_Home(Game& g);
void Load_Visitor(Game& g);
void lbl_Toggle1_Click(Game& g);
void lbl_Toggle2_Click(Game& g);
void MSFlexGrid1_Notify(Game& g);
void MSFlexGrid2_Notify(Game& g);

// --- Load dialog ------------------------------------------------------------------
void lbl_LoadVisitor_Click(Game& g);
void lbl_LoadHome_Click(Game& g);
void lbl_SetLineups_Click(Game& g);
void LoadTeamsForm_Label1_MouseDown(Game& g);
void LoadTeamsForm_Label1_Click(Game& g);
// Closing the dialog without the hand-over puts back the teams it found.
void LoadTeamsForm_Form_Unload(Game& g);

// --- Cards ------------------------------------------------------------------------
void Text1_Change(Game& g, int index);
void Text2_Change(Game& g, int index);

// --- The fielding team --------------------------------------------------------
void Home_Defense(Game& g);
void Visitor_Defense(Game& g);
void Clear_Defense(Game& g);

// --- Finding a player in the team grids (the name in Main.tb_FindSelection) ---
void Return_CurrentVisPitcher(Game& g);
void Return_CurrentHomePitcher(Game& g);
void PositionPlayerData(Game& g);
void Return_PitcherData(Game& g);
void Return_VisitorLineupData(Game& g);
void Return_VisitorRosterData(Game& g);
void Return_HomeLineupData(Game& g);
void Return_HomeRosterData(Game& g);

// --- Look-ups from the main window ------------------------------------------
void lb_NowBatting_MouseDown(Game& g);
void lbl_Pitch_DblClick(Game& g);
void lbl_Catch_DblClick(Game& g);
void lbl_1st_DblClick(Game& g);
void lbl_2nd_DblClick(Game& g);
void lbl_3rd_DblClick(Game& g);
void lbl_SS_DblClick(Game& g);
void lbl_LF_DblClick(Game& g);
void lbl_CF_DblClick(Game& g);
void lbl_RF_DblClick(Game& g);

// Assigns the event slots of this subsystem's controls.
void wireTeams(Game& g);

}  // namespace qlb
