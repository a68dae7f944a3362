#include "forms/RunFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "forms/RuntimeError.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPrefix = "qlb-run-";

// The lock of a run folder, taken without waiting: its lock file is opened,
// or made when it is not there yet, and locked. -1 when another program
// holds the lock. Whoever takes a folder's lock first owns it: a run that
// loses its new folder's lock to another run clearing ended runs' folders
// makes another folder, and a run that finds a folder with no lock file
// yet (its maker ended, or has not got that far) takes it to clear it.
int takeLock(const fs::path& folder) {
    const int fd = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

void removeLocked(const fs::path& folder, int lock) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    ::close(lock);
}

// The folders this run made, one in each temporary folder it was given,
// their locks held until the program ends and removes them.
class RunFolders {
public:
    RunFolders() = default;
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;
    ~RunFolders() {
        for (const Made& m : made_) removeLocked(m.folder, m.lock);
    }

    fs::path in(const fs::path& temporary) {
        // One removed meanwhile with its temporary folder is made again.
        for (auto m = made_.begin(); m != made_.end(); ++m) {
            if (m->temporary != temporary) continue;
            std::error_code ec;
            if (fs::is_directory(m->folder, ec)) return m->folder;
            ::close(m->lock);
            made_.erase(m);
            break;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string folder = (temporary / (std::string(kPrefix) + "XXXXXX")).string();
            if (!::mkdtemp(folder.data())) break;
            if (const int lock = takeLock(folder); lock >= 0) {
                made_.push_back({temporary, folder, lock});
                return folder;
            }
            // Taken by a run clearing ended runs' folders, which removes it.
        }
        throw RuntimeError(75, "Path/File access error: " + temporary.string());
    }

private:
    struct Made {
        fs::path temporary, folder;
        int lock;
    };
    std::vector<Made> made_;
};

}  // namespace

fs::path runFolder() {
    static RunFolders folders;
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec) throw RuntimeError(75, "Path/File access error");
    return folders.in(temporary);
}

void removeFoldersOfEndedRuns() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec) return;
    for (fs::directory_iterator at(temporary, ec), end; !ec && at != end; at.increment(ec)) {
        const fs::path folder = at->path();
        if (!folder.filename().string().starts_with(kPrefix)) continue;
        // Only a folder of this user's own: never a link, nor another
        // user's folder in a temporary folder they share.
        struct stat st{};
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // A lock is held by its open file, so this run's own folders are
        // held against this very program too.
        if (const int lock = takeLock(folder); lock >= 0) removeLocked(folder, lock);
    }
}

}  // namespace qlb
