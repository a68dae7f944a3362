#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "teams/Teams.h"
#include "teams/TeamsInternal.h"

namespace qlb {
namespace {

// An entry without its last n characters; an entry too short for that is
// an invalid call, as the look-up has always reported it.
std::string withoutLast(const std::string& entry, size_t n) {
    if (entry.size() < n) throw errors::invalidCall();
    return entry.substr(0, entry.size() - n);
}

void fielderLookUp(Game& g, const char* code, Label& fielder) {
    guarded(g, code, [&] {
        g.Main().tb_FindSelection.setText(fielder.caption());
        PositionPlayerData(g);
    });
}

}  // namespace

// The batting order: shows the pressed batter's line in his team's grid.
// The name is the entry without a three-character ending ("_1B", "_Pi"),
// else without a two-character one ("_C"); rows 1 to 32 are searched.
void lb_NowBatting_MouseDown(Game& g) {
    guarded(g, "[ErrQLB001F-025]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        const int selected = M.lb_NowBatting.listIndex();
        const std::string entry = selected < 0 ? std::string() : M.lb_NowBatting.list(selected);
        if (entry.empty()) return;
        if (M.lbl_Command1.enabled()) return;  // a batter waits for the pitch
        // Nor while a play could disable the window under the user.
        if (!PlayerDataMayShow(g)) return;
        M.cmd_GO.setEnabled(false);
        Batter_Headers(g);
        const double atBat = Val(M.tb_AtBat.text());
        if (atBat != 1 && atBat != 2) return;
        Grid& grid = atBat == 1 ? P.MSFlexGrid1 : P.MSFlexGrid2;
        M.tb_ListSelection.setText(entry);
        for (ListBox* l : {&P.lb_Team1Roster, &P.lb_Team1Players, &P.lb_Team2Roster, &P.lb_Team2Players})
            l->setListIndex(-1);
        const int lastRow = std::min(32, grid.rows() - 1);
        for (int r = 1; r <= lastRow; ++r) {
            const std::string& name = grid.textMatrix(r, 1);
            if (withoutLast(entry, 3) == name || withoutLast(entry, 2) == name) {
                M.tb_FindSelection.setText(name);
                showPlayerLine(g, grid, r, true);
                return;
            }
        }
    });
}

// The way into a pitching change: both current pitchers are recorded as the
// ones being replaced, and the grids end with the pitcher titles.
void lbl_Pitch_DblClick(Game& g) {
    guarded(g, "[ErrQLB001F-126]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        P.tb_VisPreviousPitcher.setText(P.lbl_VisPitcher.caption());
        P.tb_HomePreviousPitcher.setText(P.lbl_HomePitcher.caption());
        M.tb_FindSelection.setText("");
        M.tb_FindSelection.setText(M.lbl_Pitch.caption());
        PositionPlayerData(g);
        Pitcher_Headers(g);
    });
}

void lbl_Catch_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-029]", g.Main().lbl_Catch); }
void lbl_1st_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-026]", g.Main().lbl_1st); }
void lbl_2nd_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-027]", g.Main().lbl_2nd); }
void lbl_3rd_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-028]", g.Main().lbl_3rd); }
void lbl_SS_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-130]", g.Main().lbl_SS); }
void lbl_LF_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-123]", g.Main().lbl_LF); }
void lbl_CF_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-030]", g.Main().lbl_CF); }
void lbl_RF_DblClick(Game& g) { fielderLookUp(g, "[ErrQLB001F-128]", g.Main().lbl_RF); }

}  // namespace qlb
