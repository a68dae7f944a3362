#include "teams/TitleRows.h"

#include "core/Game.h"
#include "core/PlayerDataForm.h"

namespace qlb {

// The title texts come with the team loading; until then writing the title
// row's first cell loads the player data window as the start-up expects.
void Set_Headers(Game& g) { g.PlayerDataForm().MSFlexGrid1.setTextMatrix(0, 0, ""); }
void Set_Headers2(Game& g) { g.PlayerDataForm().MSFlexGrid2.setTextMatrix(0, 0, ""); }

}  // namespace qlb
