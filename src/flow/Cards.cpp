// The batter and pitcher cards from the team data store, the turn of the
// batting order, and the fatigue of the pitcher about to pitch.
#include <algorithm>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

constexpr int kLastSearchedRow = 49;

// Rows 1..49 of a team grid, as far as the grid has them.
int lastRow(const Grid& grid) { return std::min(kLastSearchedRow, grid.rows() - 1); }

// The batter's row by the lineup entry less its extension: "_LF" and the
// other two-letter extensions, else the one-letter "_C".
void findBatter(Game& g, const Grid& grid, const std::string& entry) {
    if (entry.size() < 3) throw errors::invalidCall();
    const std::string lessThree = entry.substr(0, entry.size() - 3);
    const std::string lessTwo = entry.substr(0, entry.size() - 2);
    for (int r = 1; r <= lastRow(grid); ++r) {
        const std::string& name = grid.textMatrix(r, 1);
        if (name == lessThree || name == lessTwo) {
            g.Main().tb_batter.setText(grid.textMatrix(r, 0));
            return;
        }
    }
}

// The pitcher's row: his pitching line "P" before his own batting line
// "Pi" of the same name, wherever the file puts them; otherwise the last
// row carrying the name.
void findPitcher(const Grid& grid, const std::string& pitcher, TextBox& record) {
    int best = -1;
    for (int r = 1; r <= lastRow(grid); ++r) {
        if (grid.textMatrix(r, 1) != pitcher) continue;
        if (best < 0 || grid.textMatrix(r, 3) == "P" || grid.textMatrix(best, 3) != "P") best = r;
    }
    if (best >= 0) record.setText(numberText(Val(grid.textMatrix(best, 0))));
}

bool onBase(const Main& M, const std::string& name) {
    for (int i = 1; i <= 3; ++i)
        if (M.lb_BaseRunner.list(i) == name) return true;
    return false;
}

void fillCard(ControlArray<TextBox>& card, const Grid& grid, const TextBox& record) {
    const int row = roundToInt(Val(record.text()));
    for (int i = 0; i < 20; ++i) card(i).setText(grid.textMatrix(row, i + 1));
}

}  // namespace

void FillCards(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    const double side = Val(M.tb_AtBat.text());
    if (side != 1 && side != 2) return;
    const bool visitorsBat = side == 1;
    ListBox& lineup = visitorsBat ? P.lb_Team1Players : P.lb_Team2Players;
    const Grid& batters = visitorsBat ? P.MSFlexGrid1 : P.MSFlexGrid2;
    const Grid& pitchers = visitorsBat ? P.MSFlexGrid2 : P.MSFlexGrid1;
    const Label& pitcher = visitorsBat ? P.lbl_HomePitcher : P.lbl_VisPitcher;
    TextBox& record = visitorsBat ? P.tb_pitcher2 : P.tb_pitcher1;

    // A runner on base never bats: the order passes over him. Only batters
    // passed over by the recovery key bring it round to a runner.
    int turns = 0;
    for (int entry = lineup.listIndex();; entry = turns) {
        findBatter(g, batters, lineup.list(entry));
        fillCard(M.Text1, batters, M.tb_batter);
        ++turns;
        if (turns >= lineup.listCount() || !onBase(M, M.Text1(0).text())) break;
    }
    findPitcher(pitchers, pitcher.caption(), record);
    fillCard(M.Text2, pitchers, record);
    // The order turns only once both cards are filled: a card that fails
    // leaves the batter his turn for the click after the lineup is mended.
    for (int i = 0; i < turns; ++i) {
        lineup.addItem(lineup.list(0));
        lineup.removeItem(0);
    }
}

void FatigueStep(Game& g) {
    auto& M = g.Main();
    const double side = Val(M.tb_AtBat.text());
    if (side != 1 && side != 2) return;
    const double c = Val((side == 1 ? M.tb_HomeFatigueCounter : M.tb_VisFatigueCounter).text());
    TextBox& factor = side == 1 ? M.tb_HomePitcherFatigue : M.tb_VisPitcherFatigue;
    // Every step goes through the field's text, so the engine reads the
    // rounded factor.
    factor.setText(numberText(c - 1));
    factor.setText(numberText(Val(factor.text()) / (2.33 - (10 - (c - 0.1)) / 10) / 10));
    factor.setText(numberText(1 - Val(factor.text())));
    factor.setText(Format(Val(factor.text()), ".000"));
    M.lbl_PitcherFatigue.setCaption(Format(Val(factor.text()), ".000"));
}

void tb_INN_Change(Game& g) {
    guarded(g, "[ErrQLB001F-206]", [&] {
        auto& M = g.Main();
        M.tb_HomeFatigueCounter.setText(numberText(Val(M.tb_HomeFatigueCounter.text()) + 1));
        M.tb_VisFatigueCounter.setText(numberText(Val(M.tb_VisFatigueCounter.text()) + 1));
    });
}

}  // namespace qlb
