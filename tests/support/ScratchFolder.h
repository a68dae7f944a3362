#pragma once
// Header only: the fuzz targets, which link no test support, use it too.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace qlb {

// The folder tests write their scratch files into: the one TMPDIR names
// when it is set (the user keeps scratch files there, or the machine has
// little shared memory), else the system's shared-memory folder where there
// is one, as files in memory do not wait for a disk, else the system's
// temporary folder.
inline std::filesystem::path scratchFolder() {
    if (const char* set = std::getenv("TMPDIR"); set && *set) return set;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// While one lives, TMPDIR names `folder` (the scratch folder unless told
// otherwise), so that what the game itself puts into the temporary folder
// goes there too. Afterwards TMPDIR is as it was: the tests of a program
// share its environment.
class TmpdirAs {
public:
    explicit TmpdirAs(const std::filesystem::path& folder = scratchFolder()) {
        if (const char* set = std::getenv("TMPDIR")) before_ = set;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TmpdirAs() { before_ ? ::setenv("TMPDIR", before_->c_str(), 1) : ::unsetenv("TMPDIR"); }
    TmpdirAs(const TmpdirAs&) = delete;
    TmpdirAs& operator=(const TmpdirAs&) = delete;

private:
    std::optional<std::string> before_;
};

}  // namespace qlb
