/*
 * Finds the executable's folder from the /proc/self/exe link and makes it the working folder,
 * falling back to the root folder when that fails.
 */
#include "qt/ProgramFolder.h"

#include <system_error>

namespace qlb::qt {

std::optional<std::filesystem::path> executableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A relative path, a failed read, or a parent that is not a directory gives none.
    if (!ec && exe.is_absolute() && std::filesystem::is_directory(exe.parent_path(), ec)) return exe.parent_path();
    return std::nullopt;
}

void workInExecutableFolder() {
    std::error_code ec;
    if (const auto folder = executableFolder()) {
        std::filesystem::current_path(*folder, ec);
        if (!ec) return;
    }
    std::filesystem::current_path("/", ec);
}

}  // namespace qlb::qt
