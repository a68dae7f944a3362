#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "TestGame.h"

namespace qlb {

// One whole game played headless through the handlers a user triggers:
// "New Game", the load dialog, the player data window, then "Next Up..."
// and "SWING" until "GAME OVER", every animation tick in virtual time. The
// stretch prompt is answered YES or NO at random. What a baseball fan would
// check along the way is collected in `faults` (empty: a sound game).
struct WholeGame {
    explicit WholeGame(std::uint64_t seed);
    // Plays the game; false when it did not reach "GAME OVER".
    bool play();

    TestGame t;
    std::mt19937 answers;  // the user's YES/NO, apart from the game's draws
    std::vector<std::string> faults;
    int plays = 0;
    int halves = 0;
    int stretchOffers = 0;
    // What the ticker tells of the game's errors and stretches.
    struct Tally {
        int groundErrors = 0, droppedFlies = 0, droppedPopups = 0;
        int stretchesSafe = 0, stretchesOut = 0, stretchThirdOuts = 0;
    };
    Tally tally() const;

private:
    void setUp();
    void keepAnsweringModals();
    bool runPlay();
    void checkBases(const char* when);
    void checkFinal();
    void fault(const std::string& what);
};

}  // namespace qlb
