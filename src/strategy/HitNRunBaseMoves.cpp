// The lone runner of a hit-and-run once the ball in play is decided: a
// dropped pop-up, the marked fate of a runner on second after a pop-up, and
// the ground ball of a failed hit-and-run.
#include "core/Game.h"
#include "forms/ErrorBox.h"
#include "running/Running.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyInternal.h"

namespace qlb {
using namespace strategy;

namespace {

std::string hungUp(const std::string& runner) {
    return "The hit and run was on..." + runner + " gets hung up between 2nd and 3rd...he's OUT. ";
}

}  // namespace

void ERR_During_HitNRun(Game& g) {
    guarded(g, "[ErrQLB001F-199]", [&] {
        auto& M = g.Main();
        M.lbl_TestFire.setBackColor(colours::Red);
        const bool dropped = M.tb_HitNRun.backColor() == colours::Red;
        // The runner takes one base and the batter reaches first. The second
        // test reads the bases the first may have just painted.
        if (dropped && bases(M).secondOnly()) {
            paintBases(M, true, false, true);
            advanceRunnerList(M, M.Text1(0).text());
            recopyRunnerLabels(M);
        }
        if (dropped && bases(M).firstOnly()) {
            paintBases(M, true, true, false);
            advanceRunnerList(M, M.Text1(0).text());
            recopyRunnerLabels(M);
        }
    });
}

void BaseMove_HitNRun(Game& g) {
    guarded(g, "[ErrQLB001F-200]", [&] {
        auto& M = g.Main();
        // Doubled off second: his out was counted before the flight.
        if (M.tb_HitNRun.backColor() == colours::Yellow && bases(M).secondOnly()) {
            paintBases(M, false, false, false);
            clearRunnerList(M);
            recopyRunnerLabels(M);
        }
        // Safely back on second.
        if (M.tb_HitNRun.backColor() == colours::Blue && bases(M).secondOnly()) {
            paintBases(M, false, true, false);
            recopyRunnerLabels(M);
        }
    });
}

void BaseMove_HitNRun_Groundout(Game& g) {
    guarded(g, "[ErrQLB001F-201]", [&] {
        auto& M = g.Main();
        M.Command4.setBackColor(colours::Blue);
        const int d = draw(g, 3);
        // The caller has counted the batter's out: beyond two the ground ball
        // ended the half-inning, and the runner moves go untold.
        const bool told = value(M.tb_OUTS) <= 2;
        // A booted ground ball waits for the error to put the batter on first.
        const bool booted = M.tmr_ERR_groundout.enabled();
        const std::string batter = M.lbl_Batter.caption();
        auto say = [&](const std::string& text) {
            M.lbl_Result_2.setCaption("");
            M.lbl_Result_2.setCaption(text + kLineBreak);
        };
        const Bases b = bases(M);
        if (b.firstOnly()) {
            paint(M.lbl_2B, true);
            paint(M.lbl_1B, false);
            if (told) {
                say("The hit and run was on..." + batter + " moves " + M.lbl_1Brunner.caption() + " down to 2nd base.");
                appendTickerLine(M, "---------- HIT-N-RUN SUCCESS! ----------");
            }
            advanceRunnerList(M);
            recopyRunnerLabels(M);
        } else if (b.secondOnly()) {
            const std::string runner = M.lbl_2Brunner.caption();
            if (d == 1) {
                paint(M.lbl_2B, false);
                paint(M.lbl_3B, true);
                if (told) {
                    say("The hit and run was on..." + batter + " moves " + runner + " from 2nd to 3rd.. ");
                    appendTickerLine(M, "---------- HIT-N-RUN SUCCESS! ----------");
                }
                advanceRunnerList(M);
            } else if (d == 2) {
                paintBases(M, false, true, false);
                if (told)
                    say(batter + " can't come through on the hit and run; " + runner +
                        " slams on the brakes and barely makes it back to 2nd. ");
            } else if (!booted) {
                paintBases(M, true, false, false);
                if (told) say(hungUp(runner));
                M.lb_BaseRunner.removeItem(2);
                M.lb_BaseRunner.addItem(M.Text1(0).text());
            } else {
                // Booted: the error's own move puts the batter on first, so
                // placing him here too would put him on two bases. The error
                // took back the play's only out, which here is the runner's:
                // it is counted again.
                paintBases(M, false, false, false);
                if (told) say(hungUp(runner));
                M.lb_BaseRunner.removeItem(2);
                M.lb_BaseRunner.addItem(".");
                addOut(M);
                // The error is settled now, so that its move is made in this
                // half-inning even when the runner's out ends it.
                tmr_ERR_groundout_Timer(g);
            }
            recopyRunnerLabels(M);
        }
    });
}

}  // namespace qlb
