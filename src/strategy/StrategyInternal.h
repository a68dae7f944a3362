#pragma once
#include <string>

#include "core/Main.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"

namespace qlb {

class Game;
class Grid;

namespace strategy {

// A base is occupied while its marker is pure green, empty in dark grey.
inline bool occupied(const Label& base) { return base.backColor() == colours::Green; }
inline void paint(Label& base, bool on) { base.setBackColor(on ? colours::Green : colours::DarkGrey); }

// The base state read from the three markers.
struct Bases {
    bool first, second, third;
    bool firstOnly() const { return first && !second && !third; }
    bool secondOnly() const { return second && !first && !third; }
};
inline Bases bases(const Main& M) { return {occupied(M.lbl_1B), occupied(M.lbl_2B), occupied(M.lbl_3B)}; }
// Paints first, second and third.
inline void paintBases(Main& M, bool first, bool second, bool third) {
    paint(M.lbl_1B, first);
    paint(M.lbl_2B, second);
    paint(M.lbl_3B, third);
}

// The runner labels show entries 3, 2 and 1 of the runner list.
inline void recopyRunnerLabels(Main& M) {
    M.lbl_1Brunner.setCaption(M.lb_BaseRunner.list(3));
    M.lbl_2Brunner.setCaption(M.lb_BaseRunner.list(2));
    M.lbl_3Brunner.setCaption(M.lb_BaseRunner.list(1));
}
// Everybody one base on: entry 0 goes, `onFirst` comes in at first.
inline void advanceRunnerList(Main& M, const std::string& onFirst = ".") {
    M.lb_BaseRunner.removeItem(0);
    M.lb_BaseRunner.addItem(onFirst);
}
inline void clearRunnerList(Main& M) {
    M.lb_BaseRunner.clear();
    for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
}
// The first runner from third base on: the lone runner of a steal or a
// hit-and-run. Empty when nobody is on base.
inline std::string firstRunner(const Main& M) {
    for (int i = 1; i < M.lb_BaseRunner.listCount(); ++i) {
        const std::string& entry = M.lb_BaseRunner.list(i);
        if (entry != "." && !entry.empty()) return entry;
    }
    return {};
}

inline double value(const Label& l) { return Val(l.caption()); }
inline double value(const TextBox& t) { return Val(t.text()); }
inline void addOut(Main& M) { M.tb_OUTS.setText(numberText(value(M.tb_OUTS) + 1)); }
inline void addRun(Label& score) { score.setCaption(numberText(value(score) + 1)); }

// Ticker lines are separated by CR LF.
inline const std::string kLineBreak = "\r\n";
inline void appendTickerLine(Main& M, const std::string& line) {
    M.lb_ResultsTicker.setText(M.lb_ResultsTicker.text() + kLineBreak + line);
}

inline double divide(double a, double b) {
    if (b == 0) throw errors::divisionByZero();
    return a / b;
}

// A runner's steal rate from his season record: SB / (SB + CS), 0.5 with no
// steals, 0.75 for a runner never caught.
double stealRate(double sb, double cs);

// Every draw re-seeds from the clock, then takes 1..n.
int draw(Game& g, int n);

// Shows a play outcome and keeps the dialogs centred after it.
void tellOutcome(Game& g, const std::string& text);

// "GO for it" in a play's dialog once its batter's turn is gone (the
// dialog left open across "SWING"): the play can no longer be chosen, so
// the dialog goes out of the way, loaded, and its button no longer shows it
// chosen, unless the play it commits (`ownMode`) was committed before.
void goTooLate(Game& g, Form& dialog, CommandButton& button, double ownMode);

}  // namespace strategy

// Each dialog's event slots, assigned by wireStrategy.
void wireSteal(Game& g);
void wireIntentionalWalk(Game& g);
void wireHitNRunDialog(Game& g);
void wireBuntDialogs(Game& g);

// Procedures of the strategy folder that call each other across its files.
void StealForm_Form_Load(Game& g);
void Calc_StolenBase_Data(Game& g);
void IntentBB(Game& g);
void pbx_Reset(Game& g);
void Calc_HitNRun(Game& g);
void HitNRun_value(Game& g);
void Running_Efficiency(Game& g);
void HitNRun_StealSecond(Game& g);
void HitNRun_StealThird(Game& g);
void BaseMove_HitNRun_Groundout(Game& g);

}  // namespace qlb
