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
    const int width = picture.width(), height = picture.height();
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
    const std::uint32_t pixelsAt = 14 + 40 + 4 * static_cast<std::uint32_t>(colours.size());
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);

    std::string out;
    out.reserve(pixelsAt + pixelBytes);
    out += "BM";
    putLittleEndian(out, pixelsAt + pixelBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, pixelsAt, 4);
    for (const std::uint32_t field : {40u, std::uint32_t(width), std::uint32_t(height)}) putLittleEndian(out, field, 4);
    putLittleEndian(out, 1, 2);  // one plane
    putLittleEndian(out, static_cast<std::uint32_t>(bits), 2);
    putLittleEndian(out, 0, 4);  // not compressed
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, static_cast<std::uint32_t>(picture.dotsPerMeterX()), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(picture.dotsPerMeterY()), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(colours.size()), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(colours.size()), 4);
    for (const QRgb c : colours) {
        out += {static_cast<char>(qBlue(c)), static_cast<char>(qGreen(c)), static_cast<char>(qRed(c)), '\0'};
    }

    // The rows from the bottom up, each padded to four bytes.
    std::string row(rowBytes, '\0');
    for (int y = height - 1; y >= 0; --y) {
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
            std::copy_n(from, rowBytes, row.begin());  // as the picture keeps it: its rows are padded alike
        }
        out += row;
    }
    return out;
}

}  // namespace qlb::qt
