#pragma once
#include <filesystem>

namespace qlb::qt {

// Starts the program file `program`, named by its bytes, with no arguments,
// in this program's working folder and environment. It is detached: it
// goes on after this program ends and is never waited for. True once it
// runs; false when it cannot be started (missing, not executable).
bool startDetached(const std::filesystem::path& program);

}  // namespace qlb::qt
