/*
 * Tells how far game set-up has gone by checking the player window in order: both lineups name a
 * player, the pitchers-bat question is answered, both current pitchers are set, both lineups are
 * complete; the first check that fails decides the stage.
 */
#include "lineup/SetUp.h"

#include <set>
#include <string>

#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "lineup/Entries.h"

namespace qlb {
namespace {

bool namesAPlayer(const ListBox& lineup) {
    for (const std::string& entry : lineup.items())
        if (!namePart(entry).empty()) return true;
    return false;
}

// Complete means exactly nine entries, each with a name and no name twice; ten entries or one
// repeated name fails.
bool complete(const ListBox& lineup) {
    if (lineup.listCount() != 9) return false;
    std::set<std::string> names;
    for (const std::string& entry : lineup.items())
        if (namePart(entry).empty() || !names.insert(namePart(entry)).second) return false;
    return true;
}

}  // namespace

SetUpStage setUpStage(const Game& g) {
    const auto& P = g.PlayerDataForm();
    // An unloaded window holds its design state: no teams. Asking must not
    // load it (its load builds lists).
    if (!P.isLoaded()) return SetUpStage::NoTeams;
    if (!namesAPlayer(P.lb_Team1Players) || !namesAPlayer(P.lb_Team2Players)) return SetUpStage::NoTeams;
    if (!P.Option1.value() && !P.Option2.value()) return SetUpStage::TeamsLoaded;
    if (P.lbl_VisPitcher.caption().empty() || P.lbl_HomePitcher.caption().empty())
        return SetUpStage::PitchersBatAnswered;
    if (!complete(P.lb_Team1Players) || !complete(P.lb_Team2Players)) return SetUpStage::PitchersSet;
    return SetUpStage::LineupsComplete;
}

}  // namespace qlb
