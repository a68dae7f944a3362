#include "qt/PictureReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "forms/TextFile.h"

namespace qlb::qt {
namespace {

// The file open for reading by its path's bytes, or null when it cannot be
// opened or is no regular file.
std::unique_ptr<QFile> openByBytes(const std::filesystem::path& file) {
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

// Bytes of a picture of `width` x `height` pixels at `bits` a pixel, each
// row padded to four bytes, as both QImage and BMP keep their rows.
std::uintmax_t paddedBytes(const QSize& size, std::uintmax_t bits) {
    const auto row = (static_cast<std::uintmax_t>(size.width()) * bits + 31) / 32 * 4;
    return row * static_cast<std::uintmax_t>(size.height());
}

// The bits a pixel Qt's BMP writer stores of a decoded format: one bit for
// two colours, a palette of 4 bits up to 16 colours and of 8 beyond them
// (grayscale becomes a palette of 256), and 24 bits for every other format,
// 64-bit and 16-bit ones included. A palette's colour count is not in the
// header: 4 bits, the fewest. A format nobody says: 1 bit, the fewest.
std::uintmax_t bmpBits(QImage::Format decoded) {
    switch (decoded) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8: return 4;
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8: return 8;
    default: return 24;
    }
}

}  // namespace

PictureReader::PictureReader(const std::filesystem::path& file) : file_(openByBytes(file)) {
    if (file_) reader_.setDevice(file_.get());
    reader_.setDecideFormatFromContent(true);
}

std::optional<PictureHeader> pictureHeader(QImageReader& reader) {
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    QImage::Format decoded = reader.imageFormat();
    // Qt's GIF reader does not say; it decodes every GIF to 32 bits a pixel.
    if (decoded == QImage::Format_Invalid && reader.format() == "gif") decoded = QImage::Format_RGB32;
    return PictureHeader{size, decoded};
}

std::uintmax_t fewestBmpBytes(const PictureHeader& header) {
    return 54 + paddedBytes(header.size, bmpBits(header.decoded));  // behind the file and picture headers
}

QImage readPicture(QImageReader& reader) {
    const int usual = QImageReader::allocationLimit();
    if (const auto header = pictureHeader(reader); header && fewestBmpBytes(*header) <= kMaxFileBytes) {
        // Qt counts every picture at 32 bits a pixel at least, whatever it
        // decodes to: a 1-bit picture as 32 times its size.
        const int depth = header->decoded == QImage::Format_Invalid
                              ? 32
                              : QImage::toPixelFormat(header->decoded).bitsPerPixel();
        const std::uintmax_t counted = paddedBytes(header->size, static_cast<std::uintmax_t>(std::max(depth, 32)));
        const auto megabytes = static_cast<int>((counted + (1u << 20) - 1) >> 20);
        QImageReader::setAllocationLimit(std::max(usual, megabytes));
    }
    QImage image = reader.read();
    QImageReader::setAllocationLimit(usual);
    return image;
}

}  // namespace qlb::qt
