#pragma once
#include "core/Main.h"

namespace qlb {

// A base is occupied while its label is pure green.
inline bool occupied(const Label& base) { return base.backColor() == colours::Green; }
inline void setOccupied(Label& base, bool on) { base.setBackColor(on ? colours::Green : colours::DarkGrey); }

// The runner labels show the runner list: first, second, third base are
// entries 3, 2 and 1.
inline void mirrorRunnerLabels(Main& M) {
    M.lbl_1Brunner.setCaption(M.lb_BaseRunner.list(3));
    M.lbl_2Brunner.setCaption(M.lb_BaseRunner.list(2));
    M.lbl_3Brunner.setCaption(M.lb_BaseRunner.list(1));
}

// The batter who reached base is charged to the pitcher on the mound.
inline void chargeRunnerToPitcher(Main& M) {
    M.lb_PitcherOwnedRunner.addItem(M.Text1(0).text() + " --- " + M.Text2(0).text());
}

// Results ticker lines are separated by CR LF.
inline void appendTickerLine(Main& M, const std::string& line) {
    M.lb_ResultsTicker.setText(M.lb_ResultsTicker.text() + "\r\n" + line);
}

}  // namespace qlb
