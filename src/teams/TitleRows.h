#pragma once

namespace qlb {

class Game;

// Title rows of the visitor grid (MSFlexGrid1) and the home grid (MSFlexGrid2).
void Set_Headers(Game& g);
void Set_Headers2(Game& g);

}  // namespace qlb
