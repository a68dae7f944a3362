#include "running/HitAdvance.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Running.h"
#include "stats/Stats.h"

namespace qlb {
namespace running {

const std::array<HitKind, 6> kHitKinds{{
    {0, colours::Green, 1, 1},   // single, runners one base
    {0, colours::Blue, 2, 1},    // single, runners two bases
    {1, colours::Green, 2, 2},   // double, runners two bases
    {1, colours::Yellow, 3, 2},  // double, runners three bases
    {2, colours::Green, 3, 3},   // triple
    {3, colours::Green, 4, 4},   // home run
}};

HitOutcome advanceOnHit(const BaseState& before, const HitKind& kind) {
    std::array<bool, 5> on{};  // index = base, 4 = home
    HitOutcome out;
    const std::array<bool, 4> was{false, before.first, before.second, before.third};
    for (int base = 1; base <= 3; ++base) {
        if (!was[base]) continue;
        const int to = base + kind.runnerAdvance;
        if (to >= 4) ++out.runs;
        else on[to] = true;
    }
    if (kind.batterBase >= 4) ++out.runs;
    else on[kind.batterBase] = true;
    out.after = {on[1], on[2], on[3]};
    return out;
}

}  // namespace running

using namespace running;

namespace {

// Each caption write is one run in the line score, so the score goes up one
// run at a time; the runs batted in follow all of them.
void scoreRuns(Game& g, Label& score, int runs) {
    for (int r = 0; r < runs; ++r) score.setCaption(numberText(Val(score.caption()) + 1));
    for (int r = 0; r < runs; ++r) RBI(g);
}

// One entry point per card: the card's own hit-type cells decide, the rest
// is the same.
void baseMoveOnHit(Game& g, ControlArray<TextBox>& cells, const char* errorCode) {
    guarded(g, errorCode, [&] {
        const HitKind* kind = nullptr;
        for (const HitKind& k : kHitKinds) {
            if (cells(k.cell).backColor() == k.colour) {
                kind = &k;
                break;
            }
        }
        if (!kind) return;
        Main& m = g.Main();
        const HitOutcome hit = advanceOnHit(readBases(g), *kind);
        paintBase(m.lbl_1B, hit.after.first);
        paintBase(m.lbl_2B, hit.after.second);
        paintBase(m.lbl_3B, hit.after.third);
        if (Val(m.tb_AtBat.text()) == 1) scoreRuns(g, m.lbl_VisitorScore, hit.runs);
        if (Val(m.tb_AtBat.text()) == 2) scoreRuns(g, m.lbl_HomeScore, hit.runs);
    });
}

}  // namespace

void Base_Move_Batter(Game& g) { baseMoveOnHit(g, g.Main().tb_Text1, "[ErrQLB001F-042]"); }

void Base_Move_Pitcher(Game& g) { baseMoveOnHit(g, g.Main().tb_Text2, "[ErrQLB001F-043]"); }

}  // namespace qlb
