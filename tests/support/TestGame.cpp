/*
 * Builds the game over the fake platform and random source, gives the platform its scheduler, then
 * wires handlers.
 */
#include "TestGame.h"

#include "core/Main.h"
#include "wiring/Wiring.h"

namespace qlb {

TestGame::TestGame(std::unique_ptr<Rng> r) : rng(std::move(r)) {
    game = std::make_unique<Game>(platform, *rng);
    platform.setScheduler(&game->scheduler());
    wireGame(*game);
}

void TestGame::start() { game->Main().load(); }

}  // namespace qlb
