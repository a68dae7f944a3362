/*
 * Shared strategy helpers: a steal rate with fallbacks, a random draw reseeded from the clock, an
 * outcome message, and hiding a dialog while keeping its button lit only if its mode is committed.
 */
#include "core/Game.h"
#include "strategy/StrategyInternal.h"
#include "ui/Dialogs.h"

namespace qlb::strategy {

// No steals gives 0.5; a rate of exactly 1, such as 4 stolen and 0 caught, becomes 0.75.
double stealRate(double sb, double cs) {
    if (sb <= 0) return 0.5;
    const double rate = divide(sb, sb + cs);
    return rate == 1 ? 0.75 : rate;
}

int draw(Game& g, int n) {
    g.rng().reseedFromClock();
    return g.rng().draw(n);
}

void tellOutcome(Game& g, const std::string& text) {
    ShowCustMsgBox(g, text);
    Center_Forms(g, g.Main(), g.Main());
}

void goTooLate(Game& g, Form& dialog, CommandButton& button, double ownMode) {
    dialog.hide();
    if (value(g.Main().tb_HitNRun) != ownMode) button.setBackColor(colours::ButtonFace);
}

}  // namespace qlb::strategy
