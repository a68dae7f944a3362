#include "wiring/Wiring.h"

#include "engine/Engine.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "lineup/Lineup.h"
#include "running/Running.h"
#include "savegame/Savegame.h"
#include "stats/Stats.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"
#include "ui/About.h"
#include "ui/Menus.h"
#include "ui/Wire.h"

namespace qlb {

void wireGame(Game& g) {
    wireShell(g);
    wireMenus(g);
    wireTeams(g);
    wireLineup(g);
    wireEngine(g);
    wireField(g);
    wireErrorsAndStretches(g);
    wireFlow(g);
    wireStats(g);
    wireStrategy(g);
    wireSavegame(g);
    wireReport(g);
    wireAbout(g);
}

}  // namespace qlb
