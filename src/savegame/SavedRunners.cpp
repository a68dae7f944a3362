// The runners of a saved game against the bases it shows taken.
#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "savegame/GameFile.h"
#include "savegame/SavedGameInternal.h"

namespace qlb {

// The runner list holds the runner who just left the bases, then third,
// second and first; a base marker is green while its base is taken. Every
// play moves both together, and a runner reaches a base only as himself:
// "Next Up..." passes over a batter who is on base, and a newcomer must not
// share a name with a player in the order. So a base is green exactly where
// the list names a runner, and no name stands on two bases unless the team
// at bat has two players of that name. A green base without a runner is
// played as taken by nobody, a runner on a grey base is run past.
void CheckRunners(Game& g, const GameFile& f, const TeamFiles& teams) {
    auto& M = g.Main();
    const std::vector<GameFile::Read>& runners = f.itemsOf(M.lb_BaseRunner);
    if (runners.size() != 4) return;
    const struct {
        const Label& marker;
        const GameFile::Read& runner;
        const char* base;
    } bases[] = {{M.lbl_1B, runners[3], "first"}, {M.lbl_2B, runners[2], "second"}, {M.lbl_3B, runners[1], "third"}};
    const RuntimeError invalid(380, "Invalid property value");
    for (const auto& b : bases) {
        const bool taken = colourFromText(f.value(b.marker)) == colours::Green;
        const std::string markerLine = std::to_string(f.lineOf(b.marker));
        if (taken && b.runner.value == ".")
            throw f.errorAt(invalid, b.runner.line,
                            std::string("a runner on ") + b.base + " base, which line " + markerLine + " shows taken,");
        if (!taken && b.runner.value != ".")
            throw f.errorAt(invalid, b.runner.line,
                            std::string("\".\" (nobody) on ") + b.base + " base, which line " + markerLine +
                                " shows empty,");
    }
    const std::vector<PlayerLine>& atBat = Val(f.value(M.tb_AtBat)) == 1 ? teams.visitors : teams.home;
    for (std::size_t i = 1; i < runners.size(); ++i)
        for (std::size_t j = 1; j < i; ++j) {
            const std::string& name = runners[i].value;
            if (name == "." || name != runners[j].value) continue;
            const auto players =
                std::count_if(atBat.begin(), atBat.end(), [&](const PlayerLine& line) { return line[0] == name; });
            if (players < 2)
                throw f.errorAt(invalid, runners[i].line,
                                "a runner other than the one on line " + std::to_string(runners[j].line) +
                                    " (a runner stands on one base at a time)");
        }
}

}  // namespace qlb
