#pragma once
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/Timer.h"

namespace qlb {

// The player data window: owner of the team data store (the two team grids)
// and the lineup and pitching editor.
class PlayerDataForm : public Form {
public:
    explicit PlayerDataForm(Runtime& rt);
    Grid MSFlexGrid1;  // visitors: 50 rows x 21 columns
    Grid MSFlexGrid2;  // home

    // --- Team lists ----------------------------------------------------------
    // Lineups (batting order), benches and pitcher lists, built from the grids.
    ListBox lb_Team1Players{*this, "lb_Team1Players"}, lb_Team2Players{*this, "lb_Team2Players"};
    ListBox lb_Team1Roster{*this, "lb_Team1Roster"}, lb_Team2Roster{*this, "lb_Team2Roster"};
    ListBox lb_VisPitchers{*this, "lb_VisPitchers"}, lb_HomePitchers{*this, "lb_HomePitchers"};
    // Current pitchers: names without extension, empty until set.
    Label lbl_VisPitcher{*this, "lbl_VisPitcher"}, lbl_HomePitcher{*this, "lbl_HomePitcher"};
    // Team captions over the lists; the team at bat carries a leading "*".
    Label lbl_VisitorTeam2{*this, "lbl_VisitorTeam2"}, lbl_HomeTeam2{*this, "lbl_HomeTeam2"};
    // "Toggle Header" over each grid: batter or pitcher titles.
    Label lbl_Toggle1{*this, "lbl_Toggle1"}, lbl_Toggle2{*this, "lbl_Toggle2"};
    // Hidden: team names as read from the grids, and "1" once the starting
    // pitchers are set (the list loaders then leave the lists alone).
    Label lbl_TeamName1{*this, "lbl_TeamName1"}, lbl_TeamName2{*this, "lbl_TeamName2"};
    TextBox tb_Initialize{*this, "tb_Initialize"};
    TextBox tb_ListSelected{*this, "tb_ListSelected"};  // scratch of the fielding-team reader

    // --- Lineup and pitching editor ----------------------------------------
    // Position labels of the diamond and the mound: drop targets.
    Label lbl_C{*this, "lbl_C"}, lbl_1B{*this, "lbl_1B"}, lbl_2B{*this, "lbl_2B"}, lbl_3B{*this, "lbl_3B"};
    Label lbl_SS{*this, "lbl_SS"}, lbl_LF{*this, "lbl_LF"}, lbl_CF{*this, "lbl_CF"}, lbl_RF{*this, "lbl_RF"};
    Label lbl_DH{*this, "lbl_DH"}, lbl_P{*this, "lbl_P"};
    Label lbl_VisPitcherCaption{*this, "lbl_VisPitcherCaption"}, lbl_HomePitcherCaption{*this, "lbl_HomePitcherCaption"};
    Label lbl_VisPitchersTitle{*this, "lbl_VisPitchersTitle"}, lbl_HomePitchersTitle{*this, "lbl_HomePitchersTitle"};
    // "Will pitchers be batting?"
    Frame Frame2{*this, "Frame2"};
    Label Label13{*this, "Label13"};
    OptionButton Option1{*this, "Option1"}, Option2{*this, "Option2"};
    Label lbl_SetupTitle{*this, "lbl_SetupTitle"}, lbl_SetupStep1{*this, "lbl_SetupStep1"};
    Label lbl_SetupStep2{*this, "lbl_SetupStep2"}, lbl_SetupStep3{*this, "lbl_SetupStep3"};
    // Batting-order moves.
    CommandButton cmdMoveUp{*this, "cmdMoveUp"}, cmdMoveDown{*this, "cmdMoveDown"};
    CommandButton cmdMoveUp2{*this, "cmdMoveUp2"}, cmdMoveDown2{*this, "cmdMoveDown2"};
    Label Label5{*this, "Label5"};    // close box "X"
    Label Label16{*this, "Label16"};  // "ABORT GAME"
    Label lbl_SetPitcher{*this, "lbl_SetPitcher"};  // "SET Pitcher(s)": never shown
    CommandButton Command3{*this, "Command3"};       // the lineup extension check: never shown
    Timer Timer1{*this, "Timer1", 100, true};        // the bench tidier
    // Hidden working fields.
    TextBox tb_Player_LB_Selected{*this, "tb_Player_LB_Selected"};
    TextBox tb_Pitcher_LB_Selected{*this, "tb_Pitcher_LB_Selected"};
    TextBox tb_SwapGuy{*this, "tb_SwapGuy"}, tb_SwapExt{*this, "tb_SwapExt"};
    TextBox tb_dropped{*this, "tb_dropped"}, tb_ExtDropped{*this, "tb_ExtDropped"};
    TextBox tb_ChangeRunner{*this, "tb_ChangeRunner"};
    TextBox tb_Team1PlayersValidate{*this, "tb_Team1PlayersValidate"};
    TextBox tb_Team2PlayersValidate{*this, "tb_Team2PlayersValidate"};
    TextBox tb_SaveGameInitiated{*this, "tb_SaveGameInitiated"};
    TextBox tb_pitcher1{*this, "tb_pitcher1"}, tb_pitcher2{*this, "tb_pitcher2"};
    TextBox tb_VisPreviousPitcher{*this, "tb_VisPreviousPitcher"};
    TextBox tb_HomePreviousPitcher{*this, "tb_HomePreviousPitcher"};

    // A press on a lineup or bench list starts a drag of the pressed entry's
    // text and waits for it: the view runs the drag (and the drop's handler
    // on the target) inside this call. Without a view the drag ends at once,
    // without a drop. The pitcher lists start their drags by themselves: the
    // view drags their selected entry when the mouse moves with a button held.
    std::function<void(ListBox& source, const std::string& text)> StartDrag;

    // --- Game flow ----------------------------------------------------------
    // The window as a whole takes no input while a plate appearance is under
    // way and after the game is over; a fresh window is enabled.
    bool windowEnabled = true;

    // --- Saved games and ballpark layouts ------------------------------------
    // Item counts a saved game gives its list blocks.
    TextBox tb_Roster1ListCount{*this, "tb_Roster1ListCount"}, tb_Roster2ListCount{*this, "tb_Roster2ListCount"};
    TextBox tb_VisPitchersCount{*this, "tb_VisPitchersCount"}, tb_HomePitchersCount{*this, "tb_HomePitchersCount"};
    // The team names a loaded game re-reads its master data files by.
    Label lbl_VisitingTeam{*this, "lbl_VisitingTeam"}, lbl_HomeTeam{*this, "lbl_HomeTeam"};
    // The ballpark in use (a picture's or a layout file's name, in the
    // letters it reads as) and the buffer of a layout file's marker block.
    Label lbl_BallparkPathPart2{*this, "lbl_BallparkPathPart2"};
    TextBox tb_FieldMarkers{*this, "tb_FieldMarkers"};

private:
    std::any ownState() const override { return windowEnabled; }
    void setOwnState(const std::any& own) override { windowEnabled = std::any_cast<bool>(own); }
    void designTeamLists();
    void designSavedGames();
    void designEditor();
};

}  // namespace qlb
