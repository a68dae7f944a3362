#pragma once
// The ballpark of a loaded game, which the whole comparison of a loaded
// game (LoadedGame.h) leaves to these: the load takes it from the ballpark
// layout the saved game names, not from the saved game, and from nowhere
// when that names no layout.
#include <string>

#include "LayoutFile.h"
#include "WholeState.h"

namespace qlb {

// A game saved in a layout of the ballparks folder, its name naming it:
// the loaded game holds that name as the saving program held it, the
// layout's picture byte for byte (each program shows it from a file of its
// own) and the layout's sixty marker values, whatever the saving program's
// markers did since the layout was laid out (a batter label "Next Up..."
// placed, a marker dragged): the load lays the field out afresh. The
// markers' sizes and the markers no layout holds are the saving program's.
// One line per difference, "" when none.
std::string parkLaidOutDifferences(const WholeState& saving, const WholeState& loaded, const LayoutFile& layout);

// A game saved in a park that is no layout of the ballparks folder (a
// photograph): the loaded game holds its markers as the saving program held
// them, and keeps the park it showed before the load, its picture and its
// name.
std::string parkKeptDifferences(const WholeState& saving, const WholeState& loaded, const std::string& nameBefore,
                                const std::string& pictureBefore);

}  // namespace qlb
