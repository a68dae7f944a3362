// What a finished play posts for the batter and the pitcher: the result
// word, the at-bat, the runs batted in and the runs charged.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"
#include "stats/StatsGrid.h"

namespace qlb {
namespace {

struct ResultWord {
    const char* word;
    int batterColumn;
    bool hit;
};
constexpr ResultWord kResults[] = {
    {"K", statcol::K, false},           {"BB", statcol::BB, false},
    {"Single", statcol::Single, true},  {"Double", statcol::Double, true},
    {"Triple", statcol::Triple, true},  {"HOME RUN!", statcol::HR, true},
};

const ResultWord* resultWord(const std::string& word) {
    for (const ResultWord& r : kResults)
        if (word == r.word) return &r;
    return nullptr;
}

// A hits label counts one more hit; its change feeds the line score.
void addHit(Label& hits) { hits.setCaption(numberText(strictNumber(hits.caption()) + 1)); }

// One at-bat for the batter on the card in his side's grid, unless the
// plate appearance was a walk. A sacrifice's at-bat is taken back at once.
void postAtBat(Game& g, int side, Grid& grid) {
    auto& M = g.Main();
    if (Val(M.tb_IntBB.text()) == 1) return;
    if (strictNumber(M.tb_AtBat.text()) != side) return;
    IncrementStatsCell(grid, FindStatsRow(grid, statcol::Batter, M.Text1(0).text()), statcol::AB);
    SacBunt_RemoveAtBat(g);
}

}  // namespace

void AddBatterStat(Game& g) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    const double side = strictNumber(M.tb_AtBat.text());
    auto post = [&](Grid& grid, bool visitors) {
        const ResultWord* r = resultWord(M.lbl_PureResult.caption());
        if (!r) return;
        if (visitors && r->hit) addHit(M.lbl_VisHit);
        IncrementStatsCell(grid, FindStatsRow(grid, statcol::Batter, M.Text1(0).text()), r->batterColumn);
    };
    if (side == 1) post(S.grd_VisStats, true);
    if (side == 2) post(S.grd_HomeStats, false);
}

void AddPitcherStat(Game& g) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    const double side = strictNumber(M.tb_AtBat.text());
    if (side != 1 && side != 2) return;
    const ResultWord* r = resultWord(M.lbl_PureResult.caption());
    if (!r) return;
    // The home team bats: the visitors' pitcher is charged, and the home
    // team's hits reach the scoreboard here.
    Grid& grid = side == 2 ? S.grd_VisStats : S.grd_HomeStats;
    if (side == 2 && r->hit) addHit(M.lbl_HomeHit);
    const int row = FindStatsRow(grid, statcol::Pitcher, M.Text2(0).text());
    const std::string word = r->word;
    if (word == "K") IncrementStatsCell(grid, row, statcol::PK);
    else if (word == "BB") IncrementStatsCell(grid, row, statcol::PBB);
    else IncrementStatsCell(grid, row, statcol::PH);
    if (word == "HOME RUN!") IncrementStatsCell(grid, row, statcol::PHR);
}

void VisitorAtBat(Game& g) {
    guarded(g, "[ErrQLB001F-158]", [&] { postAtBat(g, 1, g.StatsForm().grd_VisStats); });
}

void HomeAtBat(Game& g) {
    guarded(g, "[ErrQLB001F-159]", [&] { postAtBat(g, 2, g.StatsForm().grd_HomeStats); });
}

// A sacrifice is never an at-bat of the batter who bunted. The flag stays
// raised until his at-bat has been charged and can be taken back: a call
// made before the charge finds nothing to take back and leaves the flag
// for the at-bat posting, which takes it back at once.
void SacBunt_RemoveAtBat(Game& g) {
    guarded(g, "[ErrQLB001F-210]", [&] {
        auto& M = g.Main();
        auto& S = g.StatsForm();
        if (Val(M.tb_SacBuntSuccess.text()) != 1) return;
        const double side = strictNumber(M.tb_AtBat.text());
        if (side != 1 && side != 2) return;
        Grid& grid = side == 1 ? S.grd_VisStats : S.grd_HomeStats;
        const int row = rowNamed(grid, statcol::Batter, M.Text1(0).text());
        if (row < 0) return;
        const double atBats = Val(grid.textMatrix(row, statcol::AB));
        if (atBats < 1) return;
        grid.setTextMatrix(row, statcol::AB, atBats > 1 ? numberText(atBats - 1) : std::string());
        M.tb_SacBuntSuccess.setText("0");
    });
}

void RBI(Game& g) {
    guarded(g, "[ErrQLB001F-137]", [&] {
        auto& M = g.Main();
        auto& S = g.StatsForm();
        const double side = Val(M.tb_AtBat.text());
        if (side != 1 && side != 2) return;
        Grid& grid = side == 1 ? S.grd_VisStats : S.grd_HomeStats;
        IncrementStatsCell(grid, findOrAppendStatsRow(grid, statcol::Batter, M.Text1(0).text()), statcol::RBI);
        RunScores(g);
    });
}

void RunScores(Game& g) {
    guarded(g, "[ErrQLB001F-157]", [&] {
        auto& M = g.Main();
        auto& S = g.StatsForm();
        const double side = Val(M.tb_AtBat.text());
        if (side != 1 && side != 2) return;
        Grid& grid = side == 1 ? S.grd_HomeStats : S.grd_VisStats;
        IncrementStatsCell(grid, findOrAppendStatsRow(grid, statcol::Pitcher, M.Text2(0).text()), statcol::PR);
    });
}

void CalcIP_Final(Game& g) {
    guarded(g, "[ErrQLB001F-141]", [&] {
        auto& M = g.Main();
        auto& S = g.StatsForm();
        const double inning = Val(M.tb_INN.text());
        M.tb_IP_Home_Final.setText(numberText(inning - strictNumber(M.lb_IP_Home.list(0))));
        M.tb_IP_Visitor_Final.setText(numberText(inning - strictNumber(M.lb_IP_Visitor.list(0))));
        // Ended after a top half: the visitors' pitcher did not pitch the last inning.
        if (M.tb_INN_status.text() == "X")
            M.tb_IP_Visitor_Final.setText(numberText(inning - strictNumber(M.lb_IP_Visitor.list(0)) - 1));
        // A walk-off ends the bottom half before its third out: the visitors'
        // pitcher has pitched up to the innings clock, not the whole inning.
        if (M.tb_INN_status.text() == "B" && Val(M.tb_OUTS.text()) < 3)
            M.tb_IP_Visitor_Final.setText(
                numberText(strictNumber(M.tb_Innings.text()) - strictNumber(M.lb_IP_Visitor.list(0))));
        auto& P = g.PlayerDataForm();
        auto writeFinal = [](Grid& grid, const std::string& pitcher, const TextBox& final) {
            for (int r = 0; r < grid.rows(); ++r)
                if (grid.textMatrix(r, statcol::Pitcher) == pitcher)
                    grid.setTextMatrix(r, statcol::IP, numberText(Val(final.text())));
        };
        writeFinal(S.grd_HomeStats, P.lbl_HomePitcher.caption(), M.tb_IP_Home_Final);
        writeFinal(S.grd_VisStats, P.lbl_VisPitcher.caption(), M.tb_IP_Visitor_Final);
        if (M.lbl_GameOver.visible()) {
            P.windowEnabled = false;
            M.Command1.setEnabled(false);
            M.lb_NowBatting.setEnabled(false);
        }
    });
}

}  // namespace qlb
