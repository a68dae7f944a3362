/*
 * Turns a ground-out play into one line of commentary. Each handler below passes its play to
 * narrateGroundout, which takes that play's entry from groundoutLines() and draws a line number up
 * to the entry's draw count. It then appends the line for that number from the set chosen by the
 * fielder in tb_G_out. The work runs inside guarded under the play's own error code.
 */
#include "running/GroundoutNarration.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Bases.h"

namespace qlb {

using namespace running;

void running::narrateGroundout(Game& g, GroundoutPlay play) {
    // The enum value is used directly as the index, so GroundoutPlay's order must stay the same as
    // the table's.
    const GroundoutLines& lines = groundoutLines()[static_cast<std::size_t>(play)];
    guarded(g, lines.errorCode, [&] {
        g.rng().reseedFromClock();
        // k is read as one-based: a draw of 1 takes index 0 on the line that appends. With draws
        // 4, indices 4 and 5 of each set are never read.
        const int k = g.rng().draw(lines.draws);
        const double fielder = Val(g.Main().tb_G_out.text());
        const std::array<std::string_view, 6>* set = nullptr;
        // Any number above 2 takes the general set, including 2.5 or 7. Numbers below 1 and values
        // such as 1.5 match no set.
        if (fielder > 2) set = &lines.general;
        else if (fielder == 1) set = &lines.pitcher;
        else if (fielder == 2) set = &lines.catcher;
        if (!set) return;  // no fielder the lines speak of: nothing to tell
        appendNarration(g, (*set)[static_cast<std::size_t>(k - 1)]);
    });
}

// Each wrapper passes only its own play, so a wrapper's name and its enum value must name the same
// play.
void FirstOccupied_Safe1st(Game& g) { narrateGroundout(g, GroundoutPlay::FirstOccupied_Safe1st); }
void FirstOccupied_AdvanceTo2nd(Game& g) { narrateGroundout(g, GroundoutPlay::FirstOccupied_AdvanceTo2nd); }
void FirstOccupied_DoublePlay(Game& g) { narrateGroundout(g, GroundoutPlay::FirstOccupied_DoublePlay); }
void SecondOccupied_AdvanceTo3rd(Game& g) { narrateGroundout(g, GroundoutPlay::SecondOccupied_AdvanceTo3rd); }
void SecondOccupied_Hold2nd(Game& g) { narrateGroundout(g, GroundoutPlay::SecondOccupied_Hold2nd); }
void SecondOccupied_Rundown(Game& g) { narrateGroundout(g, GroundoutPlay::SecondOccupied_Rundown); }
void FirstSecondOccupied_DoublePlay(Game& g) { narrateGroundout(g, GroundoutPlay::FirstSecondOccupied_DoublePlay); }
void FirstSecondOccupied_Advance2nd3rd(Game& g) {
    narrateGroundout(g, GroundoutPlay::FirstSecondOccupied_Advance2nd3rd);
}
void FirstSecondOccupied_Force3rd(Game& g) { narrateGroundout(g, GroundoutPlay::FirstSecondOccupied_Force3rd); }
void ThirdOccupied_RunScores(Game& g) { narrateGroundout(g, GroundoutPlay::ThirdOccupied_RunScores); }
void ThirdOccupied_3rdHolds(Game& g) { narrateGroundout(g, GroundoutPlay::ThirdOccupied_3rdHolds); }
void FirstThirdOccupied_DP_RunScores(Game& g) { narrateGroundout(g, GroundoutPlay::FirstThirdOccupied_DP_RunScores); }
void FirstThirdOccupied_2ndSafe_3rdHold(Game& g) {
    narrateGroundout(g, GroundoutPlay::FirstThirdOccupied_2ndSafe_3rdHold);
}
void FirstThirdOccupied_Force2nd_DP_ALL(Game& g) {
    narrateGroundout(g, GroundoutPlay::FirstThirdOccupied_Force2nd_DP_ALL);
}
void SecondThirdOccupied_RunScores(Game& g) { narrateGroundout(g, GroundoutPlay::SecondThirdOccupied_RunScores); }
void SecondThirdOccupied_Hold(Game& g) { narrateGroundout(g, GroundoutPlay::SecondThirdOccupied_Hold); }
void SecondThirdOccupied_OutHome_Safe3rd(Game& g) {
    narrateGroundout(g, GroundoutPlay::SecondThirdOccupied_OutHome_Safe3rd);
}
void BasesLoaded_RunScores_Advance(Game& g) { narrateGroundout(g, GroundoutPlay::BasesLoaded_RunScores_Advance); }

}  // namespace qlb
