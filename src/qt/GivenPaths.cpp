#include "qt/GivenPaths.h"

#include <fcntl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <system_error>

namespace qlb::qt {
namespace fs = std::filesystem;
namespace {

// The environment variables that hold a path (or a list of them, parted by
// ':') which this program, Qt or a library Qt loads reads.
struct PathVariable {
    const char* name;
    bool list;
};
constexpr PathVariable kPathVariables[] = {
    // The temporary folder, where the game keeps its run folder: the C++
    // library looks at all four in this order, Qt at TMPDIR.
    {"TMPDIR", false},
    {"TMP", false},
    {"TEMP", false},
    {"TEMPDIR", false},
    {"QT_PLUGIN_PATH", true},
    {"QT_QPA_PLATFORM_PLUGIN_PATH", false},
    {"QT_QPA_FONTDIR", false},
    {"QT_LOGGING_CONF", false},
    // The base folders of which Qt takes a relative one as given: its
    // logging rules and its file dialogs' settings are read from the
    // configuration folders and written to the first, and it makes the
    // runtime folder where none is; fontconfig keeps its cache in the cache
    // folder. Qt drops a relative entry of XDG_DATA_DIRS, as the base
    // folders' rules say, so that one is left.
    {"XDG_CONFIG_HOME", false},
    {"XDG_CONFIG_DIRS", true},
    {"XDG_DATA_HOME", false},
    {"XDG_CACHE_HOME", false},
    {"XDG_RUNTIME_DIR", false},
    // The X server's key, read as Qt connects to the display.
    {"XAUTHORITY", false},
};

// Qt's options whose value, the next argument, names a file or folder
// (-icon is -qwindowicon where the X server is the platform), and the one
// that also takes it after '='. Qt reads "--name" as "-name".
constexpr std::string_view kPathOptions[] = {"-platformpluginpath", "-qwindowicon", "-icon", "-stylesheet"};
constexpr std::string_view kJoinedPathOption = "-stylesheet=";

std::string listFromStartFolder(const fs::path& start, const std::string& list) {
    std::string made;
    for (std::size_t at = 0;;) {
        const std::size_t colon = list.find(':', at);
        made += fromStartFolder(start, list.substr(at, colon - at));
        if (colon == std::string::npos) return made;
        made += ':';
        at = colon + 1;
    }
}

}  // namespace

fs::path startFolder() {
    std::error_code ec;
    fs::path folder = fs::current_path(ec);
    if (!ec) return folder;
    const int held = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    return held < 0 ? fs::path() : fs::path("/proc/self/fd/" + std::to_string(held));
}

std::string fromStartFolder(const fs::path& start, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return (start / path).string();
}

void makeGivenPathsAbsolute(const fs::path& start) {
    for (const PathVariable& v : kPathVariables) {
        const char* given = std::getenv(v.name);
        if (!given) continue;
        const std::string made = v.list ? listFromStartFolder(start, given) : fromStartFolder(start, given);
        if (made != given) ::setenv(v.name, made.c_str(), 1);
    }
}

CommandLine::CommandLine(int argc, char** argv, const fs::path& start) : arguments_(argv, argv + argc), argc_(argc) {
    for (std::size_t i = 1; i < arguments_.size(); ++i) {
        std::string_view option = arguments_[i];
        if (option.starts_with("--")) option.remove_prefix(1);
        if (option.starts_with(kJoinedPathOption)) {
            const std::size_t value = arguments_[i].size() - (option.size() - kJoinedPathOption.size());
            arguments_[i] = arguments_[i].substr(0, value) + fromStartFolder(start, arguments_[i].substr(value));
            continue;
        }
        const bool takesPath = std::ranges::find(kPathOptions, option) != std::end(kPathOptions);
        if (takesPath && i + 1 < arguments_.size() && !arguments_[i + 1].starts_with('-')) {
            ++i;
            arguments_[i] = fromStartFolder(start, arguments_[i]);
        }
    }
    for (std::string& a : arguments_) pointers_.push_back(a.data());
    pointers_.push_back(nullptr);
}

}  // namespace qlb::qt
