#include "running/ErrorsBases.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/NumberText.h"
#include "running/Bases.h"

namespace qlb::fielding {
namespace {

// The one-base error by base state (index: first 1 + second 2 + third 4):
// the bases that turn green and the runner-list entry that leaves, so that
// only forced runners move. No base empties on this move, so none is
// painted grey.
struct OneBaseRow {
    bool first, second, third;
    int removed;
    bool run;
};
constexpr OneBaseRow kOneBase[8] = {
    {true, false, false, 0, false},  // empty
    {true, true, false, 0, false},   // first
    {true, true, false, 3, false},   // second: holds
    {true, true, true, 0, false},    // first and second
    {true, false, true, 3, false},   // third: holds
    {true, true, true, 2, false},    // first and third: third holds
    {true, true, true, 3, false},    // second and third: both hold
    {true, true, true, 0, true},     // loaded: the runner on third scores
};

void addOne(Label& count) { count.setCaption(numberText(Val(count.caption()) + 1)); }

}  // namespace

void chargeError(Game& g) {
    auto& M = g.Main();
    if (M.tb_AtBat.text() != "1") addOne(M.lbl_VisitorErrors);
    if (M.tb_AtBat.text() != "2") addOne(M.lbl_HomeErrors);
}

bool oneBaseMove(Game& g) {
    auto& M = g.Main();
    const BaseState b = readBases(g);
    const OneBaseRow& row = kOneBase[(b.first ? 1 : 0) + (b.second ? 2 : 0) + (b.third ? 4 : 0)];
    if (row.first) M.lbl_1B.setBackColor(colours::Green);
    if (row.second) M.lbl_2B.setBackColor(colours::Green);
    if (row.third) M.lbl_3B.setBackColor(colours::Green);
    M.lb_BaseRunner.removeItem(row.removed);
    M.lb_BaseRunner.addItem(M.Text1(0).text());
    showRunners(g);
    return row.run;
}

}  // namespace qlb::fielding
