#include "qt/BmpWriting.h"

#include <algorithm>
#include <cstdint>

namespace qlb::qt {
namespace {

// The rows of a band converted at once: some 4 MB of the picture.
constexpr qint64 kBandBytes = 4 << 20;

// The format Qt's BMP writer stores a picture of `format` in.
QImage::Format storedFormat(const QImage& picture) {
    switch (picture.format()) {
    case QImage::Format_Mono:
    case QImage::Format_Indexed8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: return picture.format();
    case QImage::Format_MonoLSB: return QImage::Format_Mono;
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8: return QImage::Format_Indexed8;
    default: return picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
}

// The picture's rows in the format it is stored in, each converted with
// the band of rows above it when the picture is of another format.
class StoredRows {
public:
    StoredRows(const QImage& picture, QImage::Format stored) : picture_(picture), stored_(stored) {
        const qint64 rowBytes = std::max<qint64>(picture.bytesPerLine(), 1);
        bandRows_ = static_cast<int>(std::clamp<qint64>(kBandBytes / rowBytes, 1, picture.height()));
    }

    const uchar* row(int y) {
        if (picture_.format() == stored_) return picture_.constScanLine(y);
        if (band_.isNull() || y < top_ || y >= top_ + band_.height()) convertBandEndingAt(y + 1);
        return band_.constScanLine(y - top_);
    }
    // The colours of a palette it is stored with: a conversion's are the
    // same for every band.
    QList<QRgb> colours() {
        if (picture_.format() == stored_) return picture_.colorTable();
        convertBandEndingAt(picture_.height());
        return band_.colorTable();
    }

private:
    void convertBandEndingAt(int end) {
        top_ = std::max(0, end - bandRows_);
        QImage rows(picture_.constScanLine(top_), picture_.width(), end - top_, picture_.bytesPerLine(),
                    picture_.format());
        rows.setColorTable(picture_.colorTable());
        band_ = rows.convertToFormat(stored_);
    }

    const QImage& picture_;
    QImage::Format stored_;
    int bandRows_ = 1;
    int top_ = 0;
    QImage band_;
};

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t littleEndianAt(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
}

// What a BMP's headers say of its picture, as Qt's writer writes them.
struct BmpLayout {
    std::int32_t width = 0, height = 0;
    int bits = 0;
    std::int32_t dotsPerMeterX = 0, dotsPerMeterY = 0;
    std::uint32_t colours = 0;

    std::uint64_t rowBytes() const { return (std::uint64_t(width) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4; }
    std::uint32_t pixelsAt() const { return 14 + 40 + 4 * colours; }
    std::uint64_t pixelBytes() const { return rowBytes() * std::uint64_t(height); }

    // The file's and the picture's headers, the palette not included.
    std::string headers() const {
        std::string out = "BM";
        putLittleEndian(out, static_cast<std::uint32_t>(pixelsAt() + pixelBytes()), 4);
        putLittleEndian(out, 0, 4);
        putLittleEndian(out, pixelsAt(), 4);
        for (const std::uint32_t field : {40u, std::uint32_t(width), std::uint32_t(height)})
            putLittleEndian(out, field, 4);
        putLittleEndian(out, 1, 2);  // one plane
        putLittleEndian(out, static_cast<std::uint32_t>(bits), 2);
        putLittleEndian(out, 0, 4);  // not compressed
        putLittleEndian(out, static_cast<std::uint32_t>(pixelBytes()), 4);
        putLittleEndian(out, static_cast<std::uint32_t>(dotsPerMeterX), 4);
        putLittleEndian(out, static_cast<std::uint32_t>(dotsPerMeterY), 4);
        putLittleEndian(out, colours, 4);
        putLittleEndian(out, colours, 4);
        return out;
    }

    // Clears what fills a row past its last pixel: the bits of its last
    // byte that no pixel takes, and the bytes up to the next four.
    void clearFilling(char* row) const {
        const std::uint64_t bitsUsed = std::uint64_t(width) * static_cast<std::uint64_t>(bits);
        const std::size_t used = static_cast<std::size_t>((bitsUsed + 7) / 8);
        if (bitsUsed % 8 != 0) row[used - 1] = static_cast<char>(row[used - 1] & (0xFF << (8 - bitsUsed % 8)));
        std::fill(row + used, row + static_cast<std::size_t>(rowBytes()), '\0');
    }
};

}  // namespace

std::string bmpFileOf(QImage picture) {
    if (picture.isNull()) return {};
    const QImage::Format stored = storedFormat(picture);
    // A copy at fewer bits a pixel made in place takes nothing beside it.
    if (picture.depth() > QImage::toPixelFormat(stored).bitsPerPixel()) picture.convertTo(stored);
    StoredRows rows(picture, stored);
    const QList<QRgb> colours = stored == QImage::Format_Indexed8 || stored == QImage::Format_Mono
                                    ? rows.colours()
                                    : QList<QRgb>();
    // A palette of sixteen colours or fewer is stored at 4 bits a pixel,
    // and 32-bit pixels at 24 bits, their alpha dropped.
    const int bits = stored == QImage::Format_Mono       ? 1
                     : stored != QImage::Format_Indexed8 ? 24
                     : colours.size() <= 16              ? 4
                                                         : 8;
    const BmpLayout bmp{picture.width(), picture.height(), bits, picture.dotsPerMeterX(), picture.dotsPerMeterY(),
                        static_cast<std::uint32_t>(colours.size())};
    std::string out;
    out.reserve(static_cast<std::size_t>(bmp.pixelsAt() + bmp.pixelBytes()));
    out += bmp.headers();
    for (const QRgb c : colours) {
        out += {static_cast<char>(qBlue(c)), static_cast<char>(qGreen(c)), static_cast<char>(qRed(c)), '\0'};
    }

    // The rows from the bottom up, each filled to four bytes with zeros.
    const int width = bmp.width;
    std::string row(static_cast<std::size_t>(bmp.rowBytes()), '\0');
    for (int y = bmp.height - 1; y >= 0; --y) {
        const uchar* from = rows.row(y);
        if (bits == 24) {
            const auto* pixel = reinterpret_cast<const QRgb*>(from);
            for (int x = 0; x < width; ++x) {
                row[3 * x] = static_cast<char>(qBlue(pixel[x]));
                row[3 * x + 1] = static_cast<char>(qGreen(pixel[x]));
                row[3 * x + 2] = static_cast<char>(qRed(pixel[x]));
            }
        } else if (bits == 4) {
            for (int x = 0; x < width; x += 2)
                row[x / 2] = static_cast<char>(from[x] << 4 | (x + 1 < width ? from[x + 1] & 0x0F : 0));
        } else {
            // As the picture keeps its rows, but for what fills them: memory
            // the picture never wrote.
            std::copy_n(from, (width * bits + 7) / 8, row.begin());
            bmp.clearFilling(row.data());
        }
        out += row;
    }
    return out;
}

namespace {

// What the headers of a BMP file of the kind bmpFileOf writes say of it;
// none for a file of another kind.
std::optional<BmpLayout> layoutOfItsKind(const std::string& headers) {
    if (headers.size() < 54 || headers.compare(0, 2, "BM") != 0 || littleEndianAt(headers, 14, 4) != 40)
        return std::nullopt;
    const auto signedAt = [&](std::size_t at) { return static_cast<std::int32_t>(littleEndianAt(headers, at, 4)); };
    const std::uint32_t used = littleEndianAt(headers, 46, 4);
    BmpLayout bmp{signedAt(18), signedAt(22), static_cast<int>(littleEndianAt(headers, 28, 2)), signedAt(38),
                  signedAt(42), 0};
    // Qt's reader decodes the palette its header counts, or as many colours
    // as its bits a pixel tell; bmpFileOf stores two colours at 1 bit, up to
    // 16 at 4 and more at 8. A resolution of 0 is none, which Qt's reader
    // gives one of its own.
    const bool palette = bmp.bits == 1 || bmp.bits == 4 || bmp.bits == 8;
    bmp.colours = !palette ? used : used != 0 ? used : 1u << bmp.bits;
    const bool storedAlike = bmp.bits == 24  ? bmp.colours == 0
                             : bmp.bits == 1 ? bmp.colours == 2
                             : bmp.bits == 4 ? bmp.colours <= 16
                             : bmp.bits == 8 ? bmp.colours > 16 && bmp.colours <= 256
                                             : false;
    if (!storedAlike || bmp.width < 1 || bmp.height < 1 || littleEndianAt(headers, 26, 2) != 1 ||
        littleEndianAt(headers, 30, 4) != 0 || bmp.dotsPerMeterX == 0 || bmp.dotsPerMeterY == 0 ||
        littleEndianAt(headers, 10, 4) != bmp.pixelsAt() || bmp.pixelsAt() + bmp.pixelBytes() > UINT32_MAX)
        return std::nullopt;
    return bmp;
}

}  // namespace

std::optional<std::uint64_t> bmpFileBytesOfItsKind(const std::string& headers) {
    const std::optional<BmpLayout> bmp = layoutOfItsKind(headers);
    if (!bmp) return std::nullopt;
    return bmp->pixelsAt() + bmp->pixelBytes();
}

std::optional<std::string> bmpFileRefilled(std::string file) {
    const std::optional<BmpLayout> bmp = layoutOfItsKind(file);
    if (!bmp) return std::nullopt;
    const std::uint64_t size = bmp->pixelsAt() + bmp->pixelBytes();
    if (file.size() < size) return std::nullopt;
    file.resize(static_cast<std::size_t>(size));
    file.replace(0, 54, bmp->headers());
    for (std::uint32_t i = 0; i < bmp->colours; ++i) file[54 + 4 * i + 3] = '\0';
    for (std::uint64_t at = bmp->pixelsAt(); at < size; at += bmp->rowBytes()) bmp->clearFilling(&file[at]);
    return file;
}

}  // namespace qlb::qt
