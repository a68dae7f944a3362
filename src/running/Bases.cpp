/*
 * Reads and writes the main window's base labels, runner list, scores, outs and play text for base
 * running. The base state exists only as label colours and list entries, so every reader and
 * writer must follow the same rules: green means occupied, and the list holds four runners.
 * Numbers kept as text are parsed with Val and written back with numberText.
 */
#include "running/Bases.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"

namespace qlb {

bool occupied(const Label& base) { return base.backColor() == colours::Green; }

BaseState readBases(Game& g) {
    Main& m = g.Main();
    return {occupied(m.lbl_1B), occupied(m.lbl_2B), occupied(m.lbl_3B)};
}

void paintBase(Label& base, bool occupied) { base.setBackColor(occupied ? colours::Green : colours::DarkGrey); }

std::array<std::string, 4> runners(Game& g) {
    ListBox& list = g.Main().lb_BaseRunner;
    return {list.list(0), list.list(1), list.list(2), list.list(3)};
}

void setRunners(Game& g, const std::array<std::string, 4>& names) {
    ListBox& list = g.Main().lb_BaseRunner;
    list.clear();
    for (const std::string& name : names) list.addItem(name);
}

void shiftRunners(Game& g) {
    ListBox& list = g.Main().lb_BaseRunner;
    // Removing entry 0 and appending "." moves each runner down one entry: the runner on first
    // (entry 3) becomes entry 2, second base, and first base is left empty.
    list.removeItem(0);
    list.addItem(".");
}

void showRunners(Game& g) {
    Main& m = g.Main();
    m.lbl_1Brunner.setCaption(m.lb_BaseRunner.list(3));
    m.lbl_2Brunner.setCaption(m.lb_BaseRunner.list(2));
    m.lbl_3Brunner.setCaption(m.lb_BaseRunner.list(1));
}

bool raiseScore(Game& g) {
    Main& m = g.Main();
    const double side = Val(m.tb_AtBat.text());
    // For example, a reading of 1 picks the visitors' label; a side value of 3 writes nothing.
    Label* score = side == 1 ? &m.lbl_VisitorScore : side == 2 ? &m.lbl_HomeScore : nullptr;
    if (!score) return false;
    score->setCaption(numberText(Val(score->caption()) + 1));
    return true;
}

void scoreRun(Game& g) {
    // A run is batted in only when a score label actually went up.
    if (raiseScore(g)) RBI(g);
}

void addOut(Game& g) {
    TextBox& outs = g.Main().tb_OUTS;
    outs.setText(numberText(Val(outs.text()) + 1));
}

void appendNarration(Game& g, std::string_view text) {
    Label& result = g.Main().lbl_Result;
    result.setCaption(result.caption() + std::string(kNarrationSeparator) + std::string(text));
}

}  // namespace qlb
