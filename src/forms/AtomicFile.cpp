#include "forms/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

RuntimeError cannotWrite(const fs::path& file) { return {75, "Path/File access error: " + pathInLetters(file)}; }

// A file that did not exist before, in `folder`, open for writing. Made
// with O_EXCL, so neither an existing file nor a link planted under the
// same name is ever opened; its name is random, so two programs writing
// into one folder never meet.
int createNewFile(const fs::path& folder, const std::string& prefix, const std::string& suffix, mode_t mode,
                  fs::path& made) {
    static std::mt19937_64 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder / (prefix + std::to_string(names()) + suffix);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a name stands for: a symbolic link is followed, link by link,
// to the file it points to (which need not exist yet), so that file is the
// one replaced and the link stays. A loop of links is a path that cannot
// be written.
fs::path linkTarget(const fs::path& file) {
    fs::path at = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) throw cannotWrite(file);
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    throw cannotWrite(file);
}

// A file that is there and may not be written: read-only by its mode (no
// write permission for anyone, which the system's administrator would
// otherwise override) or not writable by this user. Replacing it needs
// only the folder's permission, so it is refused here, as opening it for
// output is refused.
bool readOnly(const fs::path& file, const struct stat& st) {
    return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace

void writeFileAtomically(const fs::path& name, std::string_view bytes) { writeFileAtomically(name, {bytes}); }

void writeFileAtomically(const fs::path& name, std::initializer_list<std::string_view> parts) {
    const fs::path file = linkTarget(name);
    struct stat old{};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    // Only a file is replaced: a folder, a named pipe, a socket or a device
    // the user picked stays what it is, as every reader refuses it too.
    if (exists && !S_ISREG(old.st_mode)) throw notAFile(name, old.st_mode);
    if (exists && readOnly(file, old))
        throw RuntimeError(75, "Path/File access error: " + pathInLetters(name) + " is read-only");

    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::path temporary;
    const int fd = createNewFile(folder, ".qlb-", ".tmp", 0666, temporary);
    if (fd < 0) throw cannotWrite(name);

    // A file replaced keeps who may read it: a game kept private stays so.
    bool ok = !exists || ::fchmod(fd, old.st_mode & 07777) == 0;
    for (const std::string_view part : parts) ok = ok && writeAll(fd, part);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        throw cannotWrite(name);
    }
    // The new name on the disk as well. The file is complete and in its
    // place already, so a folder that cannot be flushed is no failure.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

fs::path writeNewFile(const fs::path& folder, const std::string& prefix, const std::string& suffix,
                      std::string_view bytes) {
    fs::path made;
    const int fd = createNewFile(folder, prefix, suffix, 0600, made);
    if (fd < 0) throw cannotWrite(folder / (prefix + suffix));
    bool ok = writeAll(fd, bytes);
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(made.c_str());
        throw cannotWrite(made);
    }
    return made;
}

}  // namespace qlb
