// A failed hit-and-run: the batter strikes out, flies out, pops up or
// grounds out, and a second draw decides what becomes of the runner.
#include "core/Game.h"
#include "core/StatsForm.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyInternal.h"

namespace qlb {
using namespace strategy;

namespace {

// The runner's base for a strikeout, as the runner labels show it.
enum class RunnerBase { None, First, Second };

// The names a narration splices in, read before the play changes anything.
struct Cast {
    std::string batter, pitcher, catcher, runnerOnFirst, runnerOnSecond;
};

// Adds one stolen base in column 8 of the batting side's stats grid, on the first row whose column
// 1 holds the runner's name. When tb_AtBat is neither "1" nor "2", nothing is credited.
void creditStolenBase(Game& g, const std::string& runner) {
    auto& S = g.StatsForm();
    const std::string& side = g.Main().tb_AtBat.text();
    Grid* grid = side == "1" ? &S.grd_VisStats : side == "2" ? &S.grd_HomeStats : nullptr;
    if (!grid) return;
    for (int r = 0; r < grid->rows(); ++r) {
        if (grid->textMatrix(r, 1) != runner) continue;
        grid->setTextMatrix(r, 8, numberText(Val(grid->textMatrix(r, 8)) + 1));
        return;
    }
    // A runner without a row gets a new last row, even where an empty row
    // stands higher up.
    grid->addItem("");
    const int last = grid->rows() - 1;
    grid->setTextMatrix(last, 1, runner);
    grid->setTextMatrix(last, 8, numberText(Val(grid->textMatrix(last, 8)) + 1));
}

// Tells strikeoutPosting whether to advance or clear the runner list after the strikeout.
enum class RunnerMove { Advance, Clear };

// Posts K and the batter's name and updates the ticker. It then moves or clears the runner list,
// recopies the runner labels and sets up the next batter, in that order.
void strikeoutPosting(Game& g, const Cast& c, RunnerMove move) {
    auto& M = g.Main();
    M.lbl_HitStatus.setBackColor(systemColour(12));
    M.lbl_Result.setCaption("K");
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
    M.lbl_Result.setCaption("K......." + c.batter);
    M.lbl_Result.setVisible(true);
    ResultsTicker(g);
    if (move == RunnerMove::Advance)
        advanceRunnerList(M);
    else
        clearRunnerList(M);
    recopyRunnerLabels(M);
    WhosAtBat(g);
}

// Returns false when the outs leave no case (three or more on the board).
bool strikeout(Game& g, const Cast& c, RunnerBase base) {
    auto& M = g.Main();
    // Pick 1 with 0 or 1 out is a strikeout plus a stolen base. Pick 2 with 0 or 1 out is a
    // strikeout double play. With 2 outs, either pick is the third out.
    const int pick = draw(g, 2);
    const double outs = value(M.tb_OUTS);
    const std::string endsInning = c.batter + " can't execute the hit and run...he strikes out to end the inning.  ";
    if (pick == 1 && outs <= 1) {
        addOut(M);
        M.lbl_Result_2.setCaption(c.pitcher + " gets the strikeout, but " + c.catcher +
                                  "'s throw is late; runner is SAFE with a stolen base.  ");
        // A runner base of None credits no steal and paints no marker, but the out and the posting
        // still happen.
        if (base == RunnerBase::First) {
            // The steal is credited before strikeoutPosting recopies the labels, so the runner's
            // name is still the one read from the runner label.
            HitNRun_StealSecond(g);
            paint(M.lbl_1B, false);
            paint(M.lbl_2B, true);
        } else if (base == RunnerBase::Second) {
            HitNRun_StealThird(g);
            paint(M.lbl_2B, false);
            paint(M.lbl_3B, true);
        }
        strikeoutPosting(g, c, RunnerMove::Advance);
    } else if (pick == 1 && outs == 2) {
        addOut(M);
        M.lbl_Result_2.setCaption(endsInning);
        strikeoutPosting(g, c, RunnerMove::Advance);
    } else if (pick == 2 && outs <= 1) {
        addOut(M);
        // With 1 out before the play, this makes 3, so the double play ends the half-inning.
        addOut(M);
        paint(M.lbl_1B, false);
        paint(M.lbl_2B, false);
        M.lbl_Result_2.setCaption("Double play! " + c.batter + " strikes out and " + c.catcher +
                                  " nails the runner on the move...he's OUT!  ");
        strikeoutPosting(g, c, RunnerMove::Clear);
    } else if (pick == 2 && outs == 2) {
        addOut(M);
        paint(M.lbl_2B, false);
        paint(M.lbl_1B, false);
        M.lbl_Result_2.setCaption(endsInning);
        strikeoutPosting(g, c, RunnerMove::Advance);
    } else {
        // More than two outs are already on the board; the caller then calls EndOfGame.
        return false;
    }
    return true;
}

// Marks the play as a fly ball in tb_GoFo and the result labels, then places it with Flyout_Loc
// and Coordinates_Flyout.
void launchFlyBall(Game& g) {
    auto& M = g.Main();
    M.tb_GoFo.setText("1");
    M.lbl_Result.setCaption("Flyball");
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
    Flyout_Loc(g);
    Coordinates_Flyout(g);
}

// h from 1 to 94 sends the runner back to first, 95 to 97 lets him tag and reach second, and 98 to
// 100 doubles him off. The tag and the double play need at most one out.
void flyBallRunnerOnFirst(Game& g, const Cast& c) {
    auto& M = g.Main();
    M.tb_HitNRun.setBackColor(colours::Green);
    launchFlyBall(g);
    const int h = draw(g, 100);
    const double outs = value(M.tb_OUTS);
    bool doubledOff = false;
    if (h <= 94) {
        if (outs <= 1) M.lbl_Result_2.setCaption("Hit and run fails. " + c.runnerOnFirst + " turns and retreats. ");
        // With at most two outs, the markers are reset to first only; with three they are left as
        // they are.
        if (outs <= 2) {
            paintBases(M, true, false, false);
            recopyRunnerLabels(M);
        }
    } else if (h <= 97) {
        if (outs <= 1) {
            M.lbl_Result_2.setCaption(c.batter + " flies out. " + c.runnerOnFirst +
                                      " tags...he's going...he's SAFE!  ");
            paint(M.lbl_1B, false);
            paint(M.lbl_2B, true);
            advanceRunnerList(M);
            recopyRunnerLabels(M);
        }
    } else {
        // Returning here skips the label hiding below, so both runner labels stay shown.
        if (outs == 2) return;  // nothing happens on the bases, nothing is hidden
        if (outs <= 1) {
            M.lbl_Result_2.setCaption("Double play! " + c.batter + " flies out and " + c.runnerOnFirst +
                                      " is too far off base...he stumbles; he can't get back in time...he's OUT!  ");
            addOut(M);
            paint(M.lbl_1B, false);
            paint(M.lbl_2B, false);
            clearRunnerList(M);
            recopyRunnerLabels(M);
            doubledOff = true;
        }
    }
    // The runner labels are hidden only while Timer1 is enabled.
    if (!M.Timer1.enabled()) return;
    M.lbl_1Brunner.setVisible(false);
    if (!doubledOff) M.lbl_2Brunner.setVisible(false);
}

// Only h of 95 or more, 6 values in 100, sends the runner to third, whatever the outs; the
// narration is set only with at most one out.
void flyBallRunnerOnSecond(Game& g, const Cast& c) {
    auto& M = g.Main();
    launchFlyBall(g);
    const int h = draw(g, 100);
    const bool atMostOneOut = value(M.tb_OUTS) <= 1;
    if (h >= 95) {
        if (atMostOneOut)
            M.lbl_Result_2.setCaption(c.batter +
                                      " flies out. The runner tags...he's going try and make it...he's SAFE!  ");
        paint(M.lbl_2B, false);
        paint(M.lbl_3B, true);
        advanceRunnerList(M);
        recopyRunnerLabels(M);
    } else {
        if (atMostOneOut)
            M.lbl_Result_2.setCaption(c.batter + " flies out. " + c.runnerOnSecond + " has to retreat back to 2nd. ");
        paint(M.lbl_2B, true);
        paint(M.lbl_3B, false);
        paint(M.lbl_1B, false);
        recopyRunnerLabels(M);
        M.tb_HitNRun.setBackColor(colours::Magenta);
    }
    if (!M.Timer1.enabled()) return;
    M.lbl_2Brunner.setVisible(false);
    M.lbl_3Brunner.setVisible(false);
}

// p from 1 to 85 has the runner get back, and 86 to 100 has him doubled off where the outs allow.
// The colour left on tb_HitNRun is read by BaseMove_HitNRun: Blue with a runner only on second
// keeps him there, and Yellow clears the bases.
void popUp(Game& g, const Cast& c, bool runnerOnSecond) {
    auto& M = g.Main();
    M.tb_GoFo.setText("6");
    M.tb_PopoutStatus.setText("1");
    M.lbl_PureResult.setCaption("Popfly");
    Coordinates_Popout(g);
    const int p = draw(g, 100);
    const double outs = value(M.tb_OUTS);
    const std::string tail = "Popup-" + M.lbl_Hit_Loc.caption() + "....." + M.Text1(0).text();
    const std::string twoOutLine = c.batter + " pops out on the Hit-And-Run. " + tail;
    auto say = [&](const std::string& line) { M.lbl_Result_2.setCaption(line); };
    if (!runnerOnSecond) {
        if (p <= 85 && outs <= 1) {
            say(c.batter + " pops out on the Hit-And-Run. " + c.runnerOnFirst + " safely retreats. " + tail);
            M.lbl_1Brunner.setVisible(false);
        } else if (p <= 85 && outs == 2) {
            paint(M.lbl_2B, false);
            paint(M.lbl_1B, true);
            say(twoOutLine);
            M.lbl_1Brunner.setVisible(false);
        } else if (p >= 86 && outs <= 1) {
            // Doubled off first: his out and the empty bases follow the catch.
            say("Double play! " + c.batter + " pops out and " + c.runnerOnFirst +
                " can't get back in time...he's OUT! " + tail);
            M.tb_HitNRun.setBackColor(colours::Blue);
        } else if (p >= 86 && outs == 2) {
            say(twoOutLine);
        }
        return;
    }
    if (p <= 85 && outs <= 1) {
        M.tb_HitNRun.setBackColor(colours::Blue);
        say(c.batter + " pops out on the Hit-And-Run. Runner safely retreats. " + tail);
    } else if (p <= 85 && outs == 2) {
        say(twoOutLine);
    } else if (p >= 86 && outs == 0) {
        M.tb_HitNRun.setBackColor(colours::Yellow);
        // The runner's out is added now, so BaseMove_HitNRun, seeing Yellow, only clears the bases
        // and counts nothing.
        addOut(M);
        say(c.batter + " pops out and " + c.runnerOnSecond +
            " stumbles....he isn't going to make it back...he's OUT! Double play! " + tail);
    } else if (p >= 86 && outs == 1) {
        M.tb_HitNRun.setBackColor(colours::Cyan);
        // With one out before the play this makes three; BaseMove_HitNRun acts on neither Cyan nor
        // Black.
        addOut(M);
        say("Double play! " + c.batter + " pops out and " + c.runnerOnSecond + " can't get back in time...he's OUT! " +
            tail);
    } else if (p >= 86 && outs == 2) {
        say(twoOutLine);
        M.tb_HitNRun.setBackColor(colours::Black);
    }
}

// With at most two outs, the batter's out is added before BaseMove_HitNRun_Groundout, whose
// narration test counts this out. Past two outs, EndOfGame is called instead.
void groundBall(Game& g) {
    auto& M = g.Main();
    M.tb_GoFo.setText("4");
    M.lbl_Result.setCaption("Groundball");
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
    Groundout_Location(g);
    if (value(M.tb_OUTS) <= 2) {
        addOut(M);
        BaseMove_HitNRun_Groundout(g);
    } else {
        EndOfGame(g);
    }
}

}  // namespace

// f from 1 to 24 is a strikeout. Other values need exactly one runner, alone on first or on
// second: 25 to 49 is a fly ball, 50 to 74 a pop-up and 75 to 99 a ground ball. Any other base
// state, or a strikeout with more than two outs, falls to EndOfGame.
void Negative_HitNRun_Result(Game& g) {
    // Its message carries no error code. Shown through the error-box guard,
    // it is counted as every error box of a play is, so the play it cuts
    // short still ends.
    guarded(g, "", [&] {
        auto& M = g.Main();
        M.Command4.setBackColor(colours::ButtonFace);
        const Cast c{M.lbl_Batter.caption(), M.lbl_Pitch.caption(), M.lbl_Catch.caption(),
                     M.lbl_1Brunner.caption(), M.lbl_2Brunner.caption()};
        // For the strikeout the runner's base is read from the runner labels;
        // second wins when both show a name.
        const RunnerBase base = c.runnerOnSecond != "." ? RunnerBase::Second
                                : c.runnerOnFirst != "."  ? RunnerBase::First
                                                          : RunnerBase::None;
        const int f = draw(g, 99);
        // The base state is read once, before any branch repaints the markers.
        const Bases b = bases(M);
        bool played = false;
        if (f <= 24) {
            played = strikeout(g, c, base);
        } else if (b.firstOnly() || b.secondOnly()) {
            played = true;
            if (f <= 49)
                b.firstOnly() ? flyBallRunnerOnFirst(g, c) : flyBallRunnerOnSecond(g, c);
            else if (f <= 74)
                popUp(g, c, b.secondOnly());
            else
                groundBall(g);
        }
        if (!played) EndOfGame(g);
    });
}

// Credits the runner shown on first with a stolen base.
void HitNRun_StealSecond(Game& g) {
    guarded(g, "[ErrQLB001F-197]", [&] { creditStolenBase(g, g.Main().lbl_1Brunner.caption()); });
}

// Credits the runner shown on second with a stolen base.
void HitNRun_StealThird(Game& g) {
    guarded(g, "[ErrQLB001F-198]", [&] { creditStolenBase(g, g.Main().lbl_2Brunner.caption()); });
}

}  // namespace qlb
