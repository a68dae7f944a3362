#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"

namespace qlb {

// One whole game with the sample teams played to "GAME OVER" (see
// SampleGame). What a baseball fan would check along the way is collected
// in `faults` (empty: a sound game).
struct WholeGame {
    explicit WholeGame(std::uint64_t seed);
    // Plays the game; false when it did not reach "GAME OVER".
    bool play();

    SampleGame game;
    TestGame& t;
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
    bool setUp();
    bool runPlay();
    void checkBases(const char* when);
    void checkFinal();
    void fault(const std::string& what);
};

}  // namespace qlb
