#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace qlb {

// Bytes as text: kept when they are valid UTF-8, otherwise read as
// Windows-1252 and converted to UTF-8.
std::string decodeText(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

// Whole files. Reading a missing file throws RuntimeError 53 "File not
// found"; a file that cannot be written throws 75 "Path/File access error".
std::string readBytes(const std::filesystem::path& file);
std::string readTextFile(const std::filesystem::path& file);
void writeTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace qlb
