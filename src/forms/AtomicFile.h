#pragma once
#include <filesystem>
#include <string_view>

namespace qlb {

// Makes `bytes` the whole content of `file`, all or nothing: they are
// written into a new file of their own beside it, flushed to the disk, and
// that file then takes the place of `file` in one step. Whatever fails on
// the way (a full disk, a folder that cannot be written, the program ended
// midway) leaves an existing `file` as it was. A failure removes the new
// file and throws RuntimeError 75 "Path/File access error" naming `file`.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qlb
