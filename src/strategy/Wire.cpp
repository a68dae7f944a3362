/*
 * Connects the main window's five strategy buttons to their click procedures, then has each
 * dialog's wiring procedure assign that dialog's event slots.
 */
#include "core/Game.h"
#include "core/Main.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyInternal.h"

namespace qlb {

void wireStrategy(Game& g) {
    auto& M = g.Main();
    M.cmd_IntBB.Click = [&g] { cmd_IntBB_Click(g); };
    M.Command1.Click = [&g] { Command1_Click(g); };
    M.Command4.Click = [&g] { Command4_Click(g); };
    M.Command5.Click = [&g] { Command5_Click(g); };
    M.Command6.Click = [&g] { Command6_Click(g); };
    wireSteal(g);
    wireIntentionalWalk(g);
    wireHitNRunDialog(g);
    wireBuntDialogs(g);
}

}  // namespace qlb
