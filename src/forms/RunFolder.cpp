#include "forms/RunFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPrefix = "qlb-run-";

// The file that marks a run folder as this program's. It names the folder
// by its real path, so a folder of the user's does not hold it by chance,
// and a copy of a run folder, or one renamed, names another folder than
// itself: only the folder the program made is taken for one.
constexpr const char* kMark = "qlb-run-mark";

std::string markOf(const fs::path& realFolder) {
    return "Quillembury Baseball's run folder " + realFolder.string() + "\n";
}

// A folder opened to hold its lock: the lock is on the folder itself, so
// nothing done to the files in it undoes it. -1 for a link or no folder.
int openFolder(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool lockNow(int folder) { return ::flock(folder, LOCK_EX | LOCK_NB) == 0; }

// Whether `path` still names the folder held open: it was not removed, nor
// renamed and something else put in its place.
bool stillNames(const fs::path& path, int folder) {
    struct stat named{}, held{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(folder, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

bool writeMark(int folder, const fs::path& path) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    if (ec) return false;
    const std::string mark = markOf(real);
    const int file = ::openat(folder, kMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool whole = ::write(file, mark.data(), mark.size()) == static_cast<ssize_t>(mark.size());
    return ::close(file) == 0 && whole;
}

// Whether the folder holds the mark naming `realFolder`. The mark is only
// read: a named pipe or a link in its place is no mark.
bool holdsMark(int folder, const fs::path& realFolder) {
    const std::string mark = markOf(realFolder);
    const int file = ::openat(folder, kMark, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    struct stat st{};
    std::string read(mark.size(), '\0');
    const bool same = ::fstat(file, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(mark.size()) &&
                      ::read(file, read.data(), read.size()) == static_cast<ssize_t>(read.size()) && read == mark;
    ::close(file);
    return same;
}

// The system's temporary folder: the first of the variables the C++
// library looks at, in its order, that names one, else /tmp. An empty one
// names none and is passed over, as the C library and Qt pass over an empty
// TMPDIR (the C++ library would take it for a folder that is not there).
fs::path temporaryFolder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* set = std::getenv(name); set && *set) return set;
    return "/tmp";
}

RuntimeError cannotUse(const fs::path& temporary) {
    return RuntimeError(75, "Path/File access error: " + pathInLetters(temporary));
}

// The folders this run made, one in each temporary folder it was given,
// their locks held until the program ends and removes them.
class RunFolders {
public:
    RunFolders() = default;
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;
    ~RunFolders() {
        for (const Made& m : made_) {
            std::error_code ignored;
            if (stillNames(m.folder, m.lock)) fs::remove_all(m.folder, ignored);
            ::close(m.lock);
        }
    }

    fs::path in(const fs::path& temporary) {
        for (auto m = made_.begin(); m != made_.end(); ++m) {
            if (m->temporary != temporary) continue;
            if (stillNames(m->folder, m->lock)) return m->folder;
            ::close(m->lock);
            made_.erase(m);
            break;
        }
        // The folder is locked before it is marked: a run clearing ended
        // runs' folders never finds the mark in a folder whose maker may
        // still take its lock.
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string folder = (temporary / (std::string(kPrefix) + "XXXXXX")).string();
            if (!::mkdtemp(folder.data())) break;
            const int lock = openFolder(folder);
            if (lock < 0) {
                ::rmdir(folder.c_str());
                break;
            }
            if (!lockNow(lock)) {
                // A run clearing ended runs' folders looks into this one
                // just now: it finds no mark and leaves it. It is still
                // empty and goes; another is made.
                const bool lookedInto = errno == EWOULDBLOCK;
                ::close(lock);
                ::rmdir(folder.c_str());
                if (lookedInto) continue;
                break;
            }
            if (writeMark(lock, folder)) {
                made_.push_back({temporary, folder, lock});
                return folder;
            }
            ::unlinkat(lock, kMark, 0);
            ::close(lock);
            ::rmdir(folder.c_str());
            break;
        }
        throw cannotUse(temporary);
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
    const fs::path temporary = temporaryFolder();
    std::error_code ec;
    if (!fs::is_directory(temporary, ec)) throw cannotUse(temporary);
    return folders.in(temporary);
}

void removeFoldersOfEndedRuns() {
    const fs::path temporary = temporaryFolder();
    std::error_code ec;
    const fs::path real = fs::canonical(temporary, ec);
    if (ec) return;
    for (fs::directory_iterator at(temporary, ec), end; !ec && at != end; at.increment(ec)) {
        const fs::path folder = at->path();
        if (!folder.filename().string().starts_with(kPrefix)) continue;
        const int lock = openFolder(folder);
        if (lock < 0) continue;
        // Only a folder of this user's own (not another user's, in a
        // temporary folder they share), unlocked (a running program holds
        // its folder's lock, and this very program holds its own against
        // itself: a lock belongs to the opened folder), that holds the mark
        // naming it, and still in its place.
        struct stat st{};
        std::error_code ignored;
        if (::fstat(lock, &st) == 0 && st.st_uid == ::geteuid() && lockNow(lock) &&
            holdsMark(lock, real / folder.filename()) && stillNames(folder, lock))
            fs::remove_all(folder, ignored);
        ::close(lock);
    }
}

}  // namespace qlb
