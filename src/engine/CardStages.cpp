#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/HitNRun.h"
#include "engine/CardSide.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Runners.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "strategy/Strategy.h"

namespace qlb {

// A player's record is a sample: a count of 0 (no doubles, no home runs
// allowed, no strikeouts) reads 1, so the rates divide by no zero and what
// he has not done yet stays possible. Where that 1 would turn no record into
// a certainty it stays 0: an average of 0 would make every swing a hit, and
// without a plate appearance (the divisor then reads 1) a strikeout or walk
// count of 1 would make every swing a strikeout or a walk.
//
// On a short record the extra-base hits' 1s would take the whole of H: a
// batter with a hit or three, all singles, would never hit a single, a
// pitcher who allowed one hit or none would give up only home runs. Where
// the guarded extra-base hits reach the guarded H, they keep the record's
// own counts, and the hits split as the record says.
void zeroGuard(ControlArray<TextBox>& card, const GuardedFigures& f) {
    std::vector<std::string> extraBaseHits;
    for (int i = f.firstExtraBaseHits; i <= f.lastExtraBaseHits; ++i) extraBaseHits.push_back(card(i).text());
    const bool noPlateAppearance = num(card(f.plateAppearances)) == 0;
    if (noPlateAppearance) card(f.plateAppearances).setText("1");
    for (int i = f.first; i <= 19; ++i) {
        if (i == f.average) continue;
        if (noPlateAppearance && (i == f.walks || i == f.strikeouts)) continue;
        if (num(card(i)) == 0) card(i).setText("1");
    }
    double guarded = 0;
    for (int i = f.firstExtraBaseHits; i <= f.lastExtraBaseHits; ++i) guarded += num(card(i));
    if (guarded < num(card(f.hits))) return;
    for (int i = f.firstExtraBaseHits; i <= f.lastExtraBaseHits; ++i)
        card(i).setText(extraBaseHits[static_cast<std::size_t>(i - f.firstExtraBaseHits)]);
}

void hitRollAndFatigue(Game& g, const CardSide& s) {
    auto& M = g.Main();
    g.rng().reseedFromClock();
    const int roll = g.rng().draw(999);
    put(s.hitRoll, roll);
    // The pitcher who tires is the fielding side's.
    TextBox* counter = nullptr;
    TextBox* factor = nullptr;
    if (num(M.tb_AtBat) == 1) {
        counter = &M.tb_HomeFatigueCounter;
        factor = &M.tb_HomePitcherFatigue;
    } else if (num(M.tb_AtBat) == 2) {
        counter = &M.tb_VisFatigueCounter;
        factor = &M.tb_VisPitcherFatigue;
    }
    // A pitcher fresh on the mound (counter 1) is not tired yet; a penalty
    // that would take the roll below 0 is dropped, not capped.
    if (counter && num(*counter) != 1) {
        put(s.hitRoll, roll - (1 - num(*factor)) * 100);
        if (num(s.hitRoll) < 0) put(s.hitRoll, roll);
    }
    put(M.tb_TestGenNum, roll);
    put(s.hitUpper, num(s.P_hit) * 1000);
}

bool hitDecision(Game& g, const CardSide& s) {
    auto& M = g.Main();
    const double mode = num(M.tb_HitNRun);
    if (mode == 1) {
        // A called hit-and-run: the dialog's threshold replaces the card's.
        if (num(g.HitNRun().lbl_SuccessPctRaw) < num(s.hitRoll)) {
            s.hitStatus.setBackColor(colours::Yellow);
            put(s.BB_SO_SUM, num(s.SO_range) + num(s.BB_range));
            Negative_HitNRun_Result(g);
            if (s.pitcherCard) M.lbl_PitcherStats.setBackColor(colours::CardMarkBlue);
            return false;
        }
    } else if (mode == 0) {
        // A card without a hit gives none, not even to a roll the tired
        // pitcher's penalty brings down to 0.
        if (num(s.hitUpper) < num(s.hitRoll) || num(s.hitUpper) <= 0) {
            s.hitStatus.setBackColor(colours::Yellow);
            put(s.BB_SO_SUM, num(s.SO_range) + num(s.BB_range));
            if (s.pitcherCard)
                SO_BB_OUT_PITCHER(g);
            else
                SO_BB_OUT_BATTER(g);
            return false;
        }
    }
    // A bunt or a squeeze takes no hit decision: the preparation runs for it.
    return true;
}

void hitPreparation(Game& g, const CardSide& s) {
    auto& M = g.Main();
    g.rng().reseedFromClock();
    put(s.hitTypeRoll, g.rng().draw(999));
    s.hitStatus.setBackColor(colours::Green);
    M.tb_ItsaHit.setText("1");
    if (num(M.tb_HitNRun) == 1) appendTickerLine(M, "---------- HIT-N-RUN SUCCESS! ----------");
    // Doubles take the lowest part of the range, then triples, home runs,
    // and singles the top.
    put(s.sum0, num(s.range2B));
    put(s.sum1, num(s.range2B) + num(s.range3B));
    put(s.sum2, num(s.sum1) + num(s.rangeHR));
    put(s.sum3, num(s.sum2) + num(s.rangeS));
}

namespace {

// Runner-list moves: 'r' removes entry 0 (the runner who left the bases),
// 'b' appends the batter, '.' appends an empty base. The list reads
// [left, third, second, first].
constexpr std::string_view kOneBaseBatterFirst = "rb";       // single, variant 1
constexpr std::string_view kTwoBasesBatterFirst = "r.rb";    // single, variant 2
constexpr std::string_view kTwoBasesBatterSecond = "rrb.";   // double, variant 1
constexpr std::string_view kThreeBasesBatterSecond = "rrr.b.";  // double, variant 2
constexpr std::string_view kBatterThird = "rrrb..";          // triple

void moveRunners(Main& M, std::string_view steps) {
    for (char step : steps) {
        if (step == 'r')
            M.lb_BaseRunner.removeItem(0);
        else
            M.lb_BaseRunner.addItem(step == 'b' ? M.Text1(0).text() : ".");
    }
    mirrorRunnerLabels(M);
    // The runners' names stay off the field until the play has ended.
    for (Label* l : {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}) l->setVisible(false);
}

// 1 or 2, each half the time; a hit-and-run always sends the runners two
// (single) or three (double) bases: variant 999, which acts as 2.
int advanceVariant(Game& g) {
    g.rng().reseedFromClock();
    int v = g.rng().draw(2);
    if (num(g.Main().tb_HitNRun) == 1) v = 999;
    return v;
}

void resultWord(Game& g, const char* word, void (*call)(Game&), bool rawHit) {
    auto& M = g.Main();
    M.lbl_Result.setCaption(word);
    if (rawHit) M.tb_RawHit.setText(word);
    call(g);
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
}

void single(Game& g, const CardSide& s) {
    auto& M = g.Main();
    g.rng().reseedFromClock();
    const bool onTheGround = g.rng().draw(2) == 1;
    s.hitCells[0]->setBackColor(colours::Green);
    resultWord(g, "Single", Comment_Single, true);
    if (onTheGround) {
        single_GroundLocation(g);
    } else {
        Hit_Loc(g);
        if (s.pitcherCard) s.P_S.setBackColor(colours::Green);
    }
    if (advanceVariant(g) == 1) {
        s.hitCells[0]->setBackColor(colours::Green);
        moveRunners(M, kOneBaseBatterFirst);
    } else {
        s.hitCells[0]->setBackColor(colours::Blue);
        moveRunners(M, kTwoBasesBatterFirst);
    }
    chargeRunnerToPitcher(M);
    if (!onTheGround) Coordinates_Single(g);
    M.sta.setText("");
}

void double_(Game& g, const CardSide& s) {
    auto& M = g.Main();
    resultWord(g, "Double", Comment_Double, true);
    Hit_Loc(g);
    if (s.pitcherCard) s.P_2B.setBackColor(colours::Green);
    if (advanceVariant(g) == 1) {
        s.hitCells[1]->setBackColor(colours::Green);
        moveRunners(M, kTwoBasesBatterSecond);
    } else {
        s.hitCells[1]->setBackColor(colours::Yellow);
        moveRunners(M, kThreeBasesBatterSecond);
    }
    chargeRunnerToPitcher(M);
    Coordinates_Double(g);
    M.sta.setText("");
}

void triple(Game& g, const CardSide& s) {
    auto& M = g.Main();
    s.hitCells[2]->setBackColor(colours::Green);
    resultWord(g, "Triple", Comment_Triple, true);
    Hit_Loc(g);
    moveRunners(M, kBatterThird);
    chargeRunnerToPitcher(M);
    Coordinates_Triple(g);
    M.sta.setText("");
}

void homeRun(Game& g, const CardSide& s) {
    auto& M = g.Main();
    s.hitCells[3]->setBackColor(colours::Green);
    resultWord(g, "HOME RUN!", Comment_Homer, false);
    Hit_Loc(g);
    // Everybody scores: the bases are cleared at once (the runs are counted
    // when the ball lands).
    M.lb_BaseRunner.clear();
    for (Label* l : {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}) l->setCaption(".");
    for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
    chargeRunnerToPitcher(M);
    Coordinates_Homer(g);
    M.sta.setText("");
}

}  // namespace

void hitType(Game& g, const CardSide& s) {
    // The first test that holds decides; a bound equal to the roll counts on
    // both sides, so a tie goes to the earlier test.
    const double r = num(s.hitTypeRoll);
    if (num(s.sum2) <= r && r <= num(s.sum3))
        single(g, s);
    else if (r <= num(s.range2B))
        double_(g, s);
    else if (num(s.range2B) <= r && r <= num(s.sum1))
        triple(g, s);
    else if (num(s.sum1) <= r && r <= num(s.sum2))
        homeRun(g, s);
    else
        // Rounded shares may leave the top of the range uncovered (a pitcher
        // card ending at 990): such a roll belongs to the top band, a single,
        // rather than leaving the plate appearance without a result.
        single(g, s);
}

}  // namespace qlb
