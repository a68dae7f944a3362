#pragma once

namespace qlb {

class Game;

// Connects every window's events to the behaviour of each part of the game.
void wireGame(Game& g);

}  // namespace qlb
