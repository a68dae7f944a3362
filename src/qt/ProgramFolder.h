#pragma once
#include <filesystem>
#include <optional>

namespace qlb::qt {

// The folder of the running executable by its bytes (/proc/self/exe),
// whatever letters it is named in; none when the system does not tell it.
std::optional<std::filesystem::path> executableFolder();

// Makes the executable's folder the working folder, or the root folder when
// it cannot be told. Called before QApplication is made, and never undone.
//
// Qt takes the working folder for the program's own where it cannot decode
// the executable's path as UTF-8 (a folder named in Windows-1252 bytes):
// its application folder is then empty, which names the working folder.
// There it would read qt.conf, which may move every path of Qt's, and look
// for plugins of every kind, which it loads; a file dialog given no folder
// leads to the working folder too. The folder the program was started from
// is the user's, never the program's: none of these may lead there. The
// game names each of its own files by a full path, and a relative path the
// user gave is made absolute against the start folder before this is
// called (GivenPaths.h), so nothing else follows the working folder.
void workInExecutableFolder();

}  // namespace qlb::qt
