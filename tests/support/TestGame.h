#pragma once
#include <memory>

#include "FakePlatform.h"
#include "core/Game.h"
#include "forms/Rng.h"

namespace qlb {

// A whole game headless: scripted platform, a scripted or seeded random
// source, virtual time, every handler wired. `start()` loads the main
// window as the program does at start-up.
struct TestGame {
    explicit TestGame(std::unique_ptr<Rng> rng = std::make_unique<ScriptedRng>());
    FakePlatform platform;
    std::unique_ptr<Rng> rng;
    std::unique_ptr<Game> game;

    Game& g() { return *game; }
    ScriptedRng& scripted() { return dynamic_cast<ScriptedRng&>(*rng); }
    Scheduler& clock() { return game->scheduler(); }
    // Loads the main window (start-up); true when it ran to its end.
    void start();
};

}  // namespace qlb
