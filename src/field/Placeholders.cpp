#include "field/Field.h"

namespace qlb {

// Ballpark pictures and layout files: not written yet.
void NewPark(Game&) {}
void ExistingLayout(Game&) {}
void SavedGameLayout(Game&) {}
void mnu_SaveLayout_Click(Game&) {}

}  // namespace qlb
