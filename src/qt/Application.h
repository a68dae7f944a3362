#pragma once

namespace qlb::qt {

// What is set for the whole application before its QApplication is made:
// the program's, and the one the tests make to show the game's windows.
void prepareApplication();

}  // namespace qlb::qt
