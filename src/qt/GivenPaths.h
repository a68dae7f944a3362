#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qlb::qt {

// A path the user gives the program (in the environment, on the command
// line) names a place in the folder he started it from, whatever folder
// the program works in later. Each of these is done before the working
// folder changes (workInExecutableFolder), and never undone.

// The folder the program was started from, by its bytes. One removed
// meanwhile has no name: it is held open for the program's life and named
// through that (/proc/self/fd/N), so what lay in it stays out of reach
// rather than being looked for elsewhere. Empty when not even that works.
std::filesystem::path startFolder();

// `path` as given, or `start` and `path` where it is relative. An empty
// path names no place and stays empty.
std::string fromStartFolder(const std::filesystem::path& start, const std::string& path);

// Makes absolute against `start` each relative path in the environment
// variables that name a file or folder this program, Qt or a library Qt
// loads reads (the temporary folder, Qt's plugin, font and logging paths,
// the base folders Qt takes a relative one of as given, the X server's
// key), each entry of a list alike.
void makeGivenPathsAbsolute(const std::filesystem::path& start);

// The command line as Qt is to read it: the file or folder given to one of
// Qt's options that take one (-stylesheet, -platformpluginpath,
// -qwindowicon, ...), made absolute against `start`. A value that begins
// with '-' is left as it is: Qt may read it as an option of its own.
class CommandLine {
public:
    CommandLine(int argc, char** argv, const std::filesystem::path& start);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Qt keeps both and may take its own options out of them.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int argc_;
};

}  // namespace qlb::qt
