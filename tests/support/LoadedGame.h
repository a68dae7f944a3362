#pragma once
#include "WholeState.h"

namespace qlb {

// A program's whole state as a game loaded from a saved game file gives it
// back: without what the file does not hold and nobody meets later, so that
// a loaded game compares whole with the program that saved it.
WholeState asSavedGameGivesIt(const WholeState& whole);

}  // namespace qlb
