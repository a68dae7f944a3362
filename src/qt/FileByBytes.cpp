/*
 * Opens a file by its path's bytes with POSIX calls and hands the descriptor to a QFile, which
 * closes it. PictureReader owns that QFile so its reader's device stays open.
 */
#include "qt/FileByBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qlb::qt {

std::unique_ptr<QFile> openByBytes(const std::filesystem::path& file) {
    // O_NONBLOCK keeps open from waiting on a named pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto opened = std::make_unique<QFile>();
    if (!opened->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return opened;
}

PictureReader::PictureReader(const std::filesystem::path& file) : file_(openByBytes(file)) {
    if (file_) reader_.setDevice(file_.get());
    reader_.setDecideFormatFromContent(true);
}

}  // namespace qlb::qt
