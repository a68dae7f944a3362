/*
 * Settles the runners after a caught fly ball, but only when tb_GoFo reads 1 or 2 and some base is
 * occupied. A single draw p in 1..100 is made. The base state picks a branch, and the band p falls
 * in decides whether the runners hold, advance, score or are put out. Each branch uses the shared
 * helpers: paintBase for the markers, shiftRunners or setRunners and showRunners for the runner
 * list, addOut and scoreRun for the count, and the FO_ routines or say for the commentary.
 */
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Bases.h"
#include "running/FlyoutNarration.h"
#include "running/Running.h"

namespace qlb {

using namespace running;

namespace {
// A fly ball whose marker ends higher on the picture than this is deep.
constexpr float kDeepFlyTop = 7700;
}  // namespace

// The runners' fate after a caught fly ball, by base state and one draw of
// 1..100 in bands. The catch is already in the outs; a double play adds one
// more, so the count can read 4 before the side changes.
void Base_Move_Flyout(Game& g) {
    guarded(g, "[ErrQLB001F-073]", [&] {
        Main& m = g.Main();
        const double kind = Val(m.tb_GoFo.text());
        if (kind != 1 && kind != 2) return;
        const BaseState b = readBases(g);
        if (b.empty()) return;
        g.rng().reseedFromClock();
        int p = g.rng().draw(100);
        const bool thirdOnly = !b.first && !b.second && b.third;
        // On a deep fly with third occupied, the draw is overridden. With only third taken, p
        // becomes 100, the tag-and-score band. Otherwise p becomes 1, the lowest band: with first
        // and third both runners go, with second and third the run scores and second takes third,
        // and with the bases loaded the run scores and the others move up.
        if (b.third && m.Ob.top() < kDeepFlyTop) p = thirdOnly ? 100 : 1;

        // This is read once, before any addOut below, so every test sees a count that already
        // includes the catch; a test such as outs > 2 means the catch ended the half-inning.
        const double outs = Val(m.tb_OUTS.text());
        const bool hitAndRun = Val(m.tb_HitNRun.text()) == 1;
        // The snapshot is taken before any shift, so the setRunners calls below rebuild the list
        // from the runners' places at the start of the play.
        const std::array<std::string, 4> before = runners(g);
        auto say = [&](std::string_view text) { appendNarration(g, text); };

        if (b.first && !b.second && !b.third) {
            if (hitAndRun) return;
            // The bands are 1..94 hold, 95..97 the runner takes second, and 98..100 a double play.
            if (p <= 94) {
                if (outs <= 2) say("Runner holds");
            } else if (p <= 97) {
                if (outs > 2) return;
                paintBase(m.lbl_2B, true);
                paintBase(m.lbl_1B, false);
                FO_FirstOccupied_Advance(g);
                shiftRunners(g);
                showRunners(g);
            } else {
                // The double play needs the catch to be the first out; with two or more outs this
                // band changes nothing and says nothing.
                if (outs > 1) return;
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, false);
                FO_FirstOccupied_DP(g);
                addOut(g);
                setRunners(g, {".", ".", ".", "."});
                showRunners(g);
            }
        } else if (!b.first && b.second && !b.third) {
            // Nothing happens on a hit-and-run, or unless the catch is the first out.
            if (hitAndRun || outs > 1) return;
            if (p <= 94) {
                say("Runner holds at 2nd.");
            } else {
                FO_SecondOccupied_Advance(g);
                paintBase(m.lbl_2B, false);
                paintBase(m.lbl_3B, true);
                shiftRunners(g);
                showRunners(g);
            }
        } else if (thirdOnly) {
            if (p >= 95) {  // tags and scores, unless the catch ended the half-inning
                paintBase(m.lbl_3B, false);
                shiftRunners(g);
                showRunners(g);
                // With outs at 3, the base is still painted empty and the list shifted, but no run
                // counts.
                if (outs == 1 || outs == 2) {
                    scoreRun(g);
                    if (!hitAndRun) FO_ThirdOccupied_RunScores(g);
                }
            } else {
                showRunners(g);
                if (!hitAndRun && outs == 1) say("Runner on 3rd holds.");
                if (!hitAndRun && outs == 2) say("Runner stays at 3rd.");
            }
        } else if (b.first && !b.second && b.third) {
            if (p <= 90) {  // both go: one of them is out
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, false);
                paintBase(m.lbl_3B, false);
                // addOut runs whatever the outs. The run scores only when the catch was the first
                // out; with two out, the runner from third is the one put out, at home.
                if (outs == 1) {
                    scoreRun(g);
                    FO_FirstThirdOccupied_DP_OutAt2nd(g);
                }
                if (outs == 2) FO_FirstThirdOccupied_DP_OutAtHome(g);
                addOut(g);
                setRunners(g, {before[1], before[2], ".", "."});
                showRunners(g);
            } else {  // third holds, the runner from first reaches second
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, true);
                paintBase(m.lbl_3B, true);
                setRunners(g, {before[0], before[1], before[3], "."});
                showRunners(g);
                if (outs == 1)
                    say("Runner at 3rd stays put; Runner heads for 2nd, he's OUT!...WAIT, the ball's loose...he's "
                        "SAFE!");
                if (outs == 2) say("Runner at 3rd holds; Runner heads for 2nd...he's in there!");
            }
        } else if (b.first && b.second && !b.third) {
            if (p <= 5) {  // second takes third, first is out at second
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, false);
                paintBase(m.lbl_3B, true);
                if (outs <= 2) FO_FirstSecondOccupied_DP_OutAt2nd(g);
                addOut(g);
                setRunners(g, {before[1], before[2], ".", "."});
                showRunners(g);
            } else if (p <= 95) {
                if (outs <= 2) say("Runners HOLD");
                showRunners(g);
            } else {
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, true);
                paintBase(m.lbl_3B, true);
                shiftRunners(g);
                showRunners(g);
                if (outs == 1) say("Runners move UP!");
                if (outs == 2) say("Runners advance!");
            }
        } else if (!b.first && b.second && b.third) {
            // The bands are 1..5 the run scores and 6..100 both hold; the holding band repaints no
            // marker and leaves the list as it is.
            if (p <= 5) {  // third scores, second takes third
                paintBase(m.lbl_2B, false);
                paintBase(m.lbl_3B, true);
                if (outs == 1 || outs == 2) FO_SecondThirdOccupied_RunScores(g);
                shiftRunners(g);
                showRunners(g);
                if (outs == 1 || outs == 2) scoreRun(g);
            } else {
                if (outs == 1 || outs == 2) say("Runners HOLD.");
            }
        } else {  // bases loaded
            // The bands are 1..10 the run scores, 11..29 the lead runner is out at home, and
            // 30..100 all hold.
            if (p <= 10) {  // third scores, the others move up
                paintBase(m.lbl_1B, false);
                paintBase(m.lbl_2B, true);
                paintBase(m.lbl_3B, true);
                shiftRunners(g);
                showRunners(g);
                if (outs == 1 || outs == 2) {
                    scoreRun(g);
                    FO_BasesLoaded_RunScores_Advance(g);
                }
            } else if (p <= 29) {  // third is out at the plate, the others move up
                paintBase(m.lbl_2B, true);
                paintBase(m.lbl_3B, true);
                paintBase(m.lbl_1B, false);
                shiftRunners(g);
                showRunners(g);
                if (outs == 1 || outs == 2) FO_BasesLoaded_OutAtHome(g);
                addOut(g);
            } else {
                if (outs <= 2) say("Runner's HOLD");
            }
        }
    });
}

}  // namespace qlb
