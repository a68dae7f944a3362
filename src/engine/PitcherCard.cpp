#include "core/Game.h"
#include "engine/CardSide.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "forms/ErrorBox.h"

namespace qlb {
namespace {

// The pitching layout keeps no doubles or triples: the hits that are not
// home runs split in a fixed proportion, and the rates are rounded to
// hundredths, so every hit range is a multiple of 10.
constexpr double kTripleShare = 0.22, kDoubleShare = 0.33, kSingleShare = 0.45;

void ratesAndRanges(Main& M, const CardSide& s) {
    put(s.P_hit, num(M.Text2(3)));
    put(s.P_HR, divide(num(M.Text2(15)), num(M.Text2(12))));
    const double notHomers = 1 - num(s.P_HR);
    put(s.P_3B, notHomers * kTripleShare);
    put(s.P_2B, notHomers * kDoubleShare);
    put(s.P_S, notHomers * kSingleShare);
    for (TextBox* t : {&s.P_hit, &s.P_2B, &s.P_3B, &s.P_HR, &s.P_S}) rewrite(*t, ".00");
    put(s.range2B, num(s.P_2B) * 1000);
    put(s.range3B, num(s.P_3B) * 1000);
    put(s.rangeHR, num(s.P_HR) * 1000);
    put(s.rangeS, num(s.P_S) * 1000);

    const double PA = num(M.Text2(10));
    put(s.SO, divide(num(M.Text2(18)), PA));
    put(s.BB, divide(num(M.Text2(17)), PA));
    rewrite(s.BB, ".000000");
    rewrite(s.SO, ".000000");
    put(s.SO_range, num(s.SO) * 1000);
    put(s.BB_range, num(s.BB) * 1000);

    put(s.Out, 1 - (num(s.SO) + num(s.P_hit) + num(s.BB)));
    rewrite(s.Out, ".000000");
    put(s.Out_range, num(s.Out) * 1000);
}

}  // namespace

void Pitcher_Stats(Game& g) {
    guarded(g, "[ErrQLB001F-041]", [&] {
        auto& M = g.Main();
        const CardSide s = pitcherSide(M);
        zeroGuard(M.Text2, kPitcherFigures);
        ratesAndRanges(M, s);
        hitRollAndFatigue(g, s);
        if (!hitDecision(g, s)) return;
        hitPreparation(g, s);
        if (!squeezeOrBunt(g, s)) return;
        hitType(g, s);
    });
}

}  // namespace qlb
