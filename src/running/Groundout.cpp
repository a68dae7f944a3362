#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Bases.h"
#include "running/GroundoutNarration.h"
#include "running/Running.h"
#include "stats/Stats.h"

namespace qlb {

using namespace running;

// The runners' fate on a cleanly fielded ground-ball out, by base state and
// one draw of 1..3. The batter's own out (or the lead runner's, where the
// batter reaches first) is counted when the rolling ball reaches the
// fielder; only the extra out of a double play is added here. Conditions
// on outs are on the outs at the start of the play.
void Base_Move_Groundout(Game& g) {
    bool scored = false;
    guarded(g, "[ErrQLB001F-062]", [&] {
        g.rng().reseedFromClock();
        const int d = g.rng().draw(3);
        Main& m = g.Main();
        const BaseState bases = readBases(g);
        if (bases.empty()) {
            paintBase(m.lbl_1B, false);
            return;
        }
        const double outs = Val(m.tb_OUTS.text());
        const std::string batter = m.Text1(0).text();
        ListBox& list = m.lb_BaseRunner;
        auto run = [&] {
            scoreRun(g);
            scored = true;
        };
        // A base marker left alone is not written at all.
        auto paint = [&](int first, int second, int third) {
            if (first >= 0) paintBase(m.lbl_1B, first);
            if (second >= 0) paintBase(m.lbl_2B, second);
            if (third >= 0) paintBase(m.lbl_3B, third);
        };
        constexpr int kept = -1;

        if (bases.first && !bases.second && !bases.third) {
            switch (d) {
            case 1:  // out at first, the runner moves up to second
                paint(0, 1, kept);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) FirstOccupied_AdvanceTo2nd(g);
                break;
            case 2:  // double play
                paint(0, 0, kept);
                setRunners(g, {".", ".", ".", "."});
                addOut(g);
                if (outs <= 1) FirstOccupied_DoublePlay(g);
                break;
            default:  // forced at second, the batter safe at first
                paint(1, 0, 0);
                list.removeItem(0);
                list.addItem(".");
                list.removeItem(2);
                list.addItem(batter);
                if (outs <= 1) FirstOccupied_Safe1st(g);
                break;
            }
        } else if (!bases.first && bases.second && !bases.third) {
            switch (d) {
            case 1:  // out at first, the runner moves up to third
                paint(kept, 0, 1);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) SecondOccupied_AdvanceTo3rd(g);
                break;
            case 2:  // out at first, the runner holds
                paint(0, 1, 0);
                if (outs <= 1) SecondOccupied_Hold2nd(g);
                break;
            default:  // the runner is caught off second, the batter safe at first
                paint(1, 0, 0);
                list.removeItem(2);
                list.addItem(batter);
                SecondOccupied_Rundown(g);
                break;
            }
        } else if (!bases.first && !bases.second && bases.third) {
            if (d == 1) {  // out at first, the runner scores
                paint(kept, kept, 0);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) {
                    ThirdOccupied_RunScores(g);
                    run();
                }
            } else {  // out at first, the runner holds
                paint(kept, kept, 1);
                if (outs <= 1) ThirdOccupied_3rdHolds(g);
            }
        } else if (bases.first && !bases.second && bases.third) {
            switch (d) {
            case 1:  // double play while the runner from third scores
                paint(0, 0, 0);
                list.removeItem(0);
                list.addItem(".");
                list.removeItem(2);
                list.addItem(".");
                addOut(g);
                if (outs == 0) {
                    FirstThirdOccupied_DP_RunScores(g);
                    run();
                }
                if (outs == 1) appendNarration(g, "DOUBLE PLAY!");
                break;
            case 2:  // out at first, the runner from first takes second, third holds
                paint(0, 1, 1);
                list.removeItem(2);
                list.addItem(".");
                if (outs <= 1) FirstThirdOccupied_2ndSafe_3rdHold(g);
                break;
            default:  // forced at second, the runner from third put out too; batter safe
                paint(1, 0, 0);
                list.removeItem(0);
                list.addItem(".");
                list.removeItem(2);
                list.addItem(batter);
                if (outs <= 1) {
                    addOut(g);
                    FirstThirdOccupied_Force2nd_DP_ALL(g);
                }
                if (outs == 2) appendNarration(g, "force OUT at 2nd");
                break;
            }
        } else if (bases.first && bases.second && !bases.third) {
            switch (d) {
            case 1:  // double play, the runner from second takes third
                paint(0, 0, 1);
                list.removeItem(0);
                list.removeItem(2);
                list.addItem(".");
                list.addItem(".");
                addOut(g);
                if (outs == 0) FirstSecondOccupied_DoublePlay(g);
                if (outs == 1) appendNarration(g, "DOUBLE PLAY!");
                break;
            case 2:  // out at first, both runners move up
                paint(0, 1, 1);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) FirstSecondOccupied_Advance2nd3rd(g);
                break;
            default:  // lead runner forced at third, the batter safe at first
                paint(1, 1, 0);
                list.removeItem(2);
                list.addItem(batter);
                if (outs <= 1) FirstSecondOccupied_Force3rd(g);
                break;
            }
        } else if (!bases.first && bases.second && bases.third) {
            switch (d) {
            case 1:  // out at first, the runner from third scores, second takes third
                paint(0, 0, 1);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) {
                    SecondThirdOccupied_RunScores(g);
                    run();
                }
                break;
            case 2:  // out at first, both runners hold
                paint(kept, 1, 1);
                if (outs <= 1) SecondThirdOccupied_Hold(g);
                break;
            default:
                // Only the runner from third is out (at the plate): the runner
                // from second takes third and the batter reaches first. That
                // single out is the one counted when the ball arrives, so none
                // is added here and the play is no double play.
                paint(1, 0, 1);
                list.removeItem(0);
                list.addItem(".");
                list.removeItem(2);
                list.addItem(batter);
                if (outs == 0) SecondThirdOccupied_OutHome_Safe3rd(g);
                break;
            }
        } else {  // bases loaded
            switch (d) {
            case 1:  // out at first, the runner from third scores, the others move up
                paint(0, 1, 1);
                list.removeItem(0);
                list.addItem(".");
                if (outs <= 1) {
                    BasesLoaded_RunScores_Advance(g);
                    run();
                }
                break;
            case 2:  // double play; with nobody out the run scores
                paint(0, 0, 1);
                list.removeItem(0);
                list.removeItem(2);
                list.addItem(".");
                list.addItem(".");
                addOut(g);
                if (outs == 0) {  // the text goes in between the score and its run batted in
                    const bool counted = raiseScore(g);
                    appendNarration(g, "DOUBLE PLAY! Run scores!");
                    if (counted) RBI(g);
                    scored = true;
                }
                if (outs == 1) appendNarration(g, "DOUBLE PLAY!");
                break;
            default:  // forced at home, everyone moves up
                paint(1, 1, 1);
                list.removeItem(0);
                list.addItem(batter);
                if (outs <= 1) {
                    Label& result = m.lbl_Result;  // this text carries its own single blank
                    result.setCaption(result.caption() + " force OUT at home!; all runners move up");
                }
                if (outs == 2) appendNarration(g, "The play is to the plate....force OUT at home");
                break;
            }
        }
        showRunners(g);
    });
    // A run may have given the home side the lead in the last inning.
    if (scored) EndOfGame(g);
}

}  // namespace qlb
