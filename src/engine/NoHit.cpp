#include <cmath>

#include "core/Game.h"
#include "engine/CardSide.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Runners.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "stats/Stats.h"

namespace qlb {
namespace {

// Forced advance on a walk, by the base state before it (first, second,
// third): the bases painted green, the runner-list entry that makes room for
// the batter, and whether the runner from third is forced home.
struct WalkRow {
    bool before[3];
    bool painted[3];
    int entryRemoved;
    bool run;
};
constexpr WalkRow kWalkRows[] = {
    {{false, false, false}, {true, false, false}, 0, false},
    {{true, false, false}, {true, true, false}, 0, false},
    {{false, true, false}, {true, true, false}, 3, false},
    {{false, false, true}, {true, false, true}, 3, false},
    {{true, true, false}, {true, true, true}, 0, false},
    {{true, false, true}, {true, true, true}, 2, false},
    {{false, true, true}, {true, true, true}, 3, false},
    {{true, true, true}, {true, true, true}, 0, true},
};

void forcedAdvance(Game& g) {
    auto& M = g.Main();
    Label* bases[3] = {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B};
    const bool now[3] = {occupied(*bases[0]), occupied(*bases[1]), occupied(*bases[2])};
    for (const WalkRow& row : kWalkRows) {
        if (row.before[0] != now[0] || row.before[1] != now[1] || row.before[2] != now[2]) continue;
        for (int i = 0; i < 3; ++i)
            if (row.painted[i]) setOccupied(*bases[i], true);
        M.lb_BaseRunner.removeItem(row.entryRemoved);
        M.lb_BaseRunner.addItem(M.Text1(0).text());
        mirrorRunnerLabels(M);
        if (!row.run) return;
        // Bases loaded: the run is forced home and batted in.
        if (num(M.tb_AtBat) == 1) {
            put(M.lbl_VisitorScore, num(M.lbl_VisitorScore) + 1);
            RBI(g);
        } else if (num(M.tb_AtBat) == 2) {
            put(M.lbl_HomeScore, num(M.lbl_HomeScore) + 1);
            RBI(g);
        }
        EndOfGame(g);
        return;
    }
}

void postResult(Main& M, const char* word) {
    M.lbl_Result.setCaption(word);
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
    M.lbl_Result.setCaption(std::string(word) + "......." + M.lbl_Batter.caption());
    M.lbl_Result.setVisible(true);
}

void strikeout(Game& g, const CardSide& s) {
    auto& M = g.Main();
    s.strikeoutCell.setBackColor(colours::Red);
    put(M.tb_OUTS, num(M.tb_OUTS) + 1);
    s.hitStatus.setBackColor(kMarkResting);
    postResult(M, "K");
    ResultsTicker(g);
    EndOfGame(g);
}

void walk(Game& g, const CardSide& s) {
    auto& M = g.Main();
    M.tb_IntBB.setText("1");  // before the hub, so no at-bat is charged
    s.walkCell.setBackColor(colours::Yellow);
    s.hitStatus.setBackColor(kMarkResting);
    postResult(M, "BB");
    // The ticker and the box score see the bases as they were before the walk.
    ResultsTicker(g);
    chargeRunnerToPitcher(M);
    if (s.walkCell.backColor() == colours::Yellow) forcedAdvance(g);
}

// Strikeout, walk or out in play by one draw over the card's no-hit range.
void noHitDraw(Game& g, const CardSide& s) {
    put(s.Out_SUM, 1 - num(s.P_hit) + num(s.BB_SO_SUM) + num(s.Out_range));
    g.rng().reseedFromClock();
    const double bound = num(s.Out_SUM);
    put(s.noHitDraw, std::floor(bound * g.rng().uniform()) + 1);
    // A fractional bound lets the top draw pass it; it is held just inside.
    if (num(s.noHitDraw) > num(s.Out_SUM)) put(s.noHitDraw, num(s.Out_SUM) - 1);
    const double r = num(s.noHitDraw);
    if (r <= num(s.SO_range)) {
        strikeout(g, s);
    } else if (r <= num(s.BB_SO_SUM)) {
        walk(g, s);
    } else {
        s.outMark.setBackColor(colours::Red);
        GoFo_RandNum(g);
    }
}

}  // namespace

// No draw reads 0: a draw within the bound is a whole number from 1 up (one
// of 0 or below comes only of a bound below 0, which it passes), and one
// past the bound is held at the bound less 1, which is 0 only for a bound
// of 1, which no draw passes.
bool drewAnOutInPlay(const CardSide& s) {
    const double drawn = num(s.noHitDraw);
    return drawn != 0 && num(s.BB_SO_SUM) < drawn && drawn <= num(s.Out_SUM);
}

void SO_BB_OUT_BATTER(Game& g) {
    // This procedure's error message carries no error code; it is counted as
    // every error box of a play is.
    guarded(g, "", [&] { noHitDraw(g, batterSide(g.Main())); });
}

void SO_BB_OUT_PITCHER(Game& g) {
    guarded(g, "[ErrQLB001F-092]", [&] { noHitDraw(g, pitcherSide(g.Main())); });
}

}  // namespace qlb
