#include "qt/PictureReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "field/Field.h"
#include "qt/BmpWriting.h"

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

// `count` bytes from `at` of the picture a device holds from its start,
// the device left where its reader left it.
QByteArray bytesAt(QIODevice* device, qint64 at, qint64 count) {
    if (!device || !device->isOpen() || device->isSequential()) return {};
    const qint64 was = device->pos();
    QByteArray bytes;
    if (device->seek(at)) bytes = device->read(std::min(count, device->size() - at));
    device->seek(was);
    return bytes;
}

std::uint32_t littleEndianAt(const QByteArray& bytes, int at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The logical screen of a GIF, on which Qt paints its frames: the picture
// it decodes is the screen, whatever size its first frame has, but for a
// side the screen gives as 0, where the frame's side is taken.
QSize gifScreen(QIODevice* device) {
    const QByteArray head = bytesAt(device, 0, 10);
    if (head.size() < 10) return {};
    return {static_cast<int>(littleEndianAt(head, 6, 2)), static_cast<int>(littleEndianAt(head, 8, 2))};
}

// The first picture of an icon file (Qt reads icons and cursors by their
// content, whatever their name), when it is a PNG: Qt's icon reader decodes
// the PNG whole, whatever size the icon's directory gives it (a byte each
// side, 0 for 256 or more). Null for any other file.
QByteArray iconPng(QIODevice* device) {
    const QByteArray head = bytesAt(device, 0, 22);
    if (head.size() < 22 || littleEndianAt(head, 0, 2) != 0 || littleEndianAt(head, 2, 2) < 1 ||
        littleEndianAt(head, 2, 2) > 2 || littleEndianAt(head, 4, 2) < 1)
        return {};
    const qint64 offset = littleEndianAt(head, 18, 4);
    if (bytesAt(device, offset, 8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) return {};
    return bytesAt(device, offset, littleEndianAt(head, 14, 4));
}

// Bytes of a picture of `width` x `height` pixels at `bits` a pixel, each
// row padded to four bytes, as both QImage and BMP keep their rows.
std::uintmax_t paddedBytes(const QSize& size, std::uintmax_t bits) {
    const auto row = (static_cast<std::uintmax_t>(size.width()) * bits + 31) / 32 * 4;
    return row * static_cast<std::uintmax_t>(size.height());
}

std::uint32_t bigEndianAt(const QByteArray& bytes, int at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The colours of a PNG's palette as Qt's reader decodes them: its PLTE
// chunk's, at most as many as its bits a pixel tell, or the grey levels
// of a grey picture. The PLTE chunk comes before any pixel data.
std::optional<int> pngColours(QIODevice* device) {
    const QByteArray head = bytesAt(device, 0, 26);
    if (head.size() < 26) return std::nullopt;
    const int bits = static_cast<unsigned char>(head[24]);
    if (bits > 8) return std::nullopt;
    if (bits == 1) return 2;              // decoded with two colours, whatever its palette
    if (head[25] == 0) return 1 << bits;  // grey
    for (qint64 at = 8;;) {
        const QByteArray chunk = bytesAt(device, at, 8);
        if (chunk.size() < 8 || chunk.mid(4) == "IDAT") return std::nullopt;
        const std::uint32_t length = bigEndianAt(chunk, 0);
        if (chunk.mid(4) == "PLTE") return static_cast<int>(std::min<std::uint32_t>(length / 3, 1u << bits));
        at += 12 + qint64(length);
    }
}

// The colours of a BMP's palette: the count its header gives, or as many
// as its bits a pixel tell.
std::optional<int> bmpColours(QIODevice* device) {
    const QByteArray head = bytesAt(device, 0, 50);
    if (head.size() < 26) return std::nullopt;
    const bool core = littleEndianAt(head, 14, 4) == 12;  // the oldest header, which gives no count
    const std::uint32_t bits = littleEndianAt(head, core ? 24 : 28, 2);
    if (bits > 8) return std::nullopt;
    const std::uint32_t given = core || head.size() < 50 ? 0 : littleEndianAt(head, 46, 4);
    return static_cast<int>(given != 0 ? std::min<std::uint32_t>(given, INT_MAX) : 1u << bits);
}

// The colours of an XPM's palette, the third number of its first string.
std::optional<int> xpmColours(QIODevice* device) {
    const QByteArray text = bytesAt(device, 0, 1 << 16);
    const qsizetype open = text.indexOf('"', text.indexOf('{'));
    const qsizetype close = text.indexOf('"', open + 1);
    if (open < 0 || close < 0) return std::nullopt;
    const QList<QByteArray> values = text.mid(open + 1, close - open - 1).simplified().split(' ');
    bool read = false;
    const int colours = values.size() >= 3 ? values[2].toInt(&read) : 0;
    return read ? std::optional<int>(colours) : std::nullopt;
}

// The colours of the palette a picture's header gives, for the formats
// whose readers decode a palette.
std::optional<int> headerColours(QImageReader& reader) {
    const QByteArray format = reader.format();
    if (format == "png") return pngColours(reader.device());
    if (format == "bmp") return bmpColours(reader.device());
    if (format == "xpm") return xpmColours(reader.device());
    return std::nullopt;
}

// The colours of the palette Qt's BMP writer stores a picture decoded into
// `decoded` with, of the palette it is decoded with. That count sets the
// bits a pixel it is stored at, so it is never guessed low: a palette
// whose count is not known is counted as the largest, of 256.
int storedColours(QImage::Format decoded, std::optional<int> palette) {
    switch (decoded) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return palette.value_or(2);
    case QImage::Format_Indexed8: return palette.value_or(256);
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8: return 256;  // stored as a palette of 256 levels
    default: return 0;
    }
}

// The bits a pixel Qt's BMP writer stores of a decoded format: one bit for
// two colours, a palette of 4 bits up to 16 colours and of 8 beyond them,
// and 24 bits for every other format, 64-bit and 16-bit ones included.
std::uintmax_t bmpBits(const PictureHeader& header) {
    switch (header.decoded) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8: return header.colours <= 16 ? 4 : 8;
    default: return 24;
    }
}

// Whether a layout holds the picture: its BMP fits a layout file, and Qt's
// BMP reader reads it back.
bool aLayoutHolds(const PictureHeader& header) {
    return bmpFileBytes(header) <= kLayoutPictureBytes &&
           bmpReaderReads(header.size.width(), header.size.height());
}

// Megabytes of `bytes`, as Qt's allocation limit counts them.
int megabytes(std::uintmax_t bytes) { return static_cast<int>((bytes + (1u << 20) - 1) >> 20); }

// What Qt counts a picture to take as its reader allocates it: its rows at
// its format's bits a pixel, but never fewer than 32 (a 1-bit picture is
// counted as 32 times its size).
int countedMegabytes(const PictureHeader& header) {
    const int depth = QImage::toPixelFormat(header.decoded).bitsPerPixel();
    return megabytes(paddedBytes(header.size, static_cast<std::uintmax_t>(std::max(depth, 32))));
}

// Qt's BMP reader decodes a picture of two colours whose first colour is
// the darker with its palette swapped and every bit, the rows' filling
// among them, inverted. Its pixels look the same, but a BMP written of it
// would be another file: it is turned back to the file's order.
void asTheBmpStoresIt(QImageReader& reader, QImage& image) {
    if (image.format() != QImage::Format_Mono || image.colorCount() != 2) return;
    const QByteArray header = bytesAt(reader.device(), 14, 4);
    if (header.size() < 4) return;
    const std::uint32_t headerBytes = littleEndianAt(header, 0, 4);
    const int entry = headerBytes == 12 ? 3 : 4;  // the oldest header's palette has no fourth byte
    const QByteArray palette = bytesAt(reader.device(), 14 + qint64(headerBytes), 2 * entry);
    if (palette.size() < 2 * entry) return;
    const auto colour = [&](int i) {
        const auto byte = [&](int k) { return static_cast<unsigned char>(palette[i * entry + k]); };
        return qRgb(byte(2), byte(1), byte(0));
    };
    if (colour(0) == colour(1) || image.color(0) != colour(1) || image.color(1) != colour(0)) return;
    image.invertPixels();
    image.setColorTable({colour(0), colour(1)});
}

}  // namespace

PictureReader::PictureReader(const std::filesystem::path& file) : file_(openByBytes(file)) {
    if (file_) reader_.setDevice(file_.get());
    reader_.setDecideFormatFromContent(true);
}

std::optional<PictureHeader> pictureHeader(QImageReader& reader) {
    if (QByteArray png = iconPng(reader.device()); !png.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader icon(&buffer, "png");
        return pictureHeader(icon);
    }
    QSize size = reader.size();
    if (reader.format() == "bmp") size.setHeight(std::abs(size.height()));  // below zero when stored top down
    if (!size.isValid()) return std::nullopt;
    if (reader.format() == "gif") size = size.expandedTo(gifScreen(reader.device()));
    // The readers that do not say, GIF's and XPM's of more than 256
    // colours, decode into 32 bits a pixel.
    QImage::Format decoded = reader.imageFormat();
    if (decoded == QImage::Format_Invalid) decoded = QImage::Format_RGB32;
    return PictureHeader{size, decoded, storedColours(decoded, headerColours(reader))};
}

std::uintmax_t bmpFileBytes(const PictureHeader& header) {
    // The file and picture headers, and four bytes a colour of the palette.
    return 54 + 4 * static_cast<std::uintmax_t>(header.colours) + paddedBytes(header.size, bmpBits(header));
}

bool bmpReaderReads(std::int64_t width, std::int64_t height) {
    // Asked with the headers of a BMP of that size alone.
    if (width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX) return false;
    QByteArray headers(54, '\0');
    const auto put = [&](int at, std::int64_t value) {
        for (int i = 0; i < 4; ++i) headers[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    headers[0] = 'B';
    headers[1] = 'M';
    put(10, 54);  // where the pixels begin
    put(14, 40);  // the size of the picture header
    put(18, width);
    put(22, height);
    headers[26] = 1;   // one plane
    headers[28] = 24;  // bits a pixel
    QBuffer buffer(&headers);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.size().isValid();
}

QImage readPicture(QImageReader& reader) {
    const auto header = pictureHeader(reader);
    if (header && !aLayoutHolds(*header)) return {};
    // Qt's reader decodes no picture it counts larger than its allocation
    // limit: set to what the header says, it refuses a picture whose
    // reader decodes more. A picture whose header gives no size is decoded
    // up to what the largest picture of 24 bits a pixel a layout holds
    // takes in Qt's 32, and kept only when a layout holds it.
    const int usual = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(header ? countedMegabytes(*header) : megabytes(kLayoutPictureBytes / 3 * 4));
    const bool bmp = reader.format() == "bmp";  // said no more once read
    QImage image = reader.read();
    QImageReader::setAllocationLimit(usual);
    if (bmp) asTheBmpStoresIt(reader, image);
    if (header || image.isNull()) return image;
    if (!aLayoutHolds({image.size(), image.format(), storedColours(image.format(), int(image.colorCount()))})) return {};
    return image;
}

std::optional<std::uint64_t> bmpFileOfTheWritersKind(QImageReader& reader) {
    QIODevice* device = reader.device();
    if (reader.format() != "bmp" || !device || !device->isOpen() || device->isSequential()) return std::nullopt;
    const auto header = pictureHeader(reader);
    if (!header || !aLayoutHolds(*header)) return std::nullopt;
    // Its headers tell a file of the kind written before anything else of
    // it is read: it is then as long as the BMP written of it.
    const std::optional<std::uint64_t> size = bmpFileBytesOfItsKind(bytesAt(device, 0, 54).toStdString());
    if (!size || *size != bmpFileBytes(*header) || std::uint64_t(device->size()) < *size) return std::nullopt;
    return size;
}

std::optional<std::string> bmpFileKept(QImageReader& reader) {
    const std::optional<std::uint64_t> size = bmpFileOfTheWritersKind(reader);
    if (!size) return std::nullopt;
    QIODevice* device = reader.device();
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    const qint64 was = device->pos();
    const bool read = device->seek(0) && device->read(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    device->seek(was);
    if (!read) return std::nullopt;
    return bmpFileRefilled(std::move(bytes));
}

}  // namespace qlb::qt
