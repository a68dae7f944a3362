/*
 * Rolls a ground ball up the field each tick, moving and shrinking it by a fixed step until its
 * top passes an arrival line. Timer2 drives ground balls to infielders, pitcher or catcher by the
 * code in tb_G_out; arriving there stops the timer and tallies outs. Timer6 drives ground singles
 * to an outfielder, and arriving ends the motion. A single's outfielder code is drawn 1..3 by
 * single_GroundLocation before Timer6 is enabled. RolledBall replays the same shrinking for a
 * given number of ticks, and RollInterval gives the tick interval a fielder code uses.
 */
#include "core/OptionsForm.h"
#include "field/Field.h"
#include "field/FieldInternal.h"
#include "flow/Flow.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {
using namespace field;

// Each tick the rolling ball shrinks by this much, never below its floor.
constexpr double kRollShrink = 0.775;
// A size that falls under 50 snaps to this value rather than continuing to shrink.
constexpr float kRolledFloor = 49;

// For example, 50.5 becomes 49.725, which is under 50, so it becomes 49; 60 becomes 59.225 and
// stays.
float rolledOnce(float size) {
    size = float(double(size) - kRollShrink);
    return size < 50 ? kRolledFloor : size;
}

void rollShrink(Shape& ball) {
    ball.setWidth(rolledOnce(ball.width()));
    ball.setHeight(rolledOnce(ball.height()));
}

void roll(Shape& ball, float topStep, float leftStep) {
    ball.setVisible(true);
    ball.setTop(ball.top() + topStep);
    ball.setLeft(ball.left() + leftStep);
}

// A ground ball to a fielder: its step, tick interval and arrival line.
struct GroundRow {
    float leftStep;
    int interval;
    // The ball has arrived once its top is less than this value, meaning it sits higher on the
    // form.
    float (*arrival)(const Main&);
};
// Row i serves ground-ball code i + 1, so codes run 1 to 6.
const GroundRow kGroundRows[6] = {
    {0, 15, [](const Main& M) { return M.lbl_Pitch.top() + M.lbl_Pitch.height(); }},
    {0, 15, [](const Main& M) { return M.lbl_Catch.top() - 500; }},
    {115, 25, [](const Main& M) { return M.lbl_1st.top() + M.lbl_1B.height(); }},
    {50, 25, [](const Main& M) { return M.lbl_2nd.top() + M.lbl_2B.height(); }},
    {-115, 25, [](const Main& M) { return M.lbl_3rd.top() + M.lbl_3B.height(); }},
    {-30, 25, [](const Main& M) { return M.lbl_SS.top() + M.lbl_SS.height(); }},
};

// A ground single to an outfielder.
struct SingleRow {
    float leftStep;
    const Label Main::*fielder;
    const char* outfield;
};
// Row i serves the drawn code i + 1; its outfield name is added to the result caption and written
// as the hit location.
const SingleRow kSingleRows[3] = {{95, &Main::lbl_RF, "RF"}, {0, &Main::lbl_CF, "CF"}, {-90, &Main::lbl_LF, "LF"}};

}  // namespace

BallSize RolledBall(BallSize atStart, int ticks) {
    // A ball shrunk to its floor rolls on unchanged: however far a roll went,
    // its size is known within a few hundred ticks.
    for (int i = 0; i < ticks && !(atStart.width == kRolledFloor && atStart.height == kRolledFloor); ++i)
        atStart = {rolledOnce(atStart.width), rolledOnce(atStart.height)};
    return atStart;
}

// Fielder codes outside 1 to 6 give 0.
int RollInterval(double fielder) {
    for (int i = 0; i < 6; ++i)
        if (fielder == i + 1) return kGroundRows[i].interval;
    return 0;
}

void Timer2_Timer(Game& g) {
    auto& M = g.Main();
    timerTick(g, M.Timer2, "[ErrQLB001F-179]", [&] {
        M.lbl_ObSize.setCaption(numberTextSingle(M.Ob.width()));
        double code = Val(M.tb_G_out.text());
        for (int i = 0; i < 6; ++i) {
            if (code != i + 1) continue;
            const GroundRow& row = kGroundRows[i];
            roll(M.Ob, -kRollStep, row.leftStep);
            M.Timer2.setInterval(row.interval);
            rollShrink(M.Ob);
            // Only the row matching the code runs, so at most one arrival test fires per tick.
            if (M.Ob.top() < row.arrival(M)) {
                M.Timer2.setEnabled(false);
                M.lbl_Result.setVisible(true);
                Tally_Out(g);
            }
        }
        // The ball stays on show after stopping only when Check3 is 1.
        if (!M.Timer2.enabled() && g.OptionsForm().Check3.value() != 1) M.Ob.setVisible(false);
    });
}

void Tally_Out(Game& g) {
    guarded(g, "[ErrQLB001F-180]", [&] {
        auto& M = g.Main();
        if (batterCardOutInPlay(g)) addToField(M.tb_OUTS, 1);
        if (pitcherCardOutInPlay(g)) addToField(M.tb_OUTS, 1);
        ResultsTicker(g);
    });
}

void single_GroundLocation(Game& g) {
    guarded(g, "[ErrQLB001F-183]", [&] {
        g.Main().tb_single_GroundLoc.setText(numberText(g.rng().draw(3)));
        g.Main().Timer6.setEnabled(true);
    });
}

void Timer6_Timer(Game& g) {
    auto& M = g.Main();
    timerTick(g, M.Timer6, "[ErrQLB001F-184]", [&] {
        double code = Val(M.tb_single_GroundLoc.text());
        for (int i = 0; i < 3; ++i) {
            if (code != i + 1) continue;
            const SingleRow& row = kSingleRows[i];
            roll(M.Ob, -kRollStep, row.leftStep);
            M.Timer6.setInterval(25);
            rollShrink(M.Ob);
            if (M.Ob.top() < (M.*row.fielder).top() + 500) M.Timer6.setEnabled(false);
        }
        // While rolling, the tick ends here, so the result is labelled only once, in the tick that
        // stops the timer.
        if (M.Timer6.enabled()) return;
        if (g.OptionsForm().Check3.value() != 1) M.Ob.setVisible(false);
        for (int i = 0; i < 3; ++i) {
            if (code != i + 1) continue;
            M.lbl_Result.setCaption(M.lbl_Result.caption() + "-" + kSingleRows[i].outfield);
            M.lbl_Hit_Loc.setCaption(kSingleRows[i].outfield);
        }
        MotionEnd(g);
        // With the code reset to 0, no row matches on any later tick until a new single is drawn.
        M.tb_single_GroundLoc.setText("0");
    });
}

}  // namespace qlb
