#include "qt/PictureScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlb::qt {
namespace {

// The rows of a band converted at once: some 4 MB of 32-bit pixels.
constexpr qint64 kBandBytes = 4 << 20;

// Destination rows, each the average of the rows it covers of a picture
// `from` rows high, added one by one from the top; a row on the border of
// two destination rows counts in each for the part of it there. Measured
// in units of 1/to of a source row, source row s covers [s * to, (s + 1) *
// to) and destination row d covers [d * from, (d + 1) * from): both add up
// to from * to, so each destination row is done exactly.
class RowAverage {
public:
    RowAverage(QImage& into, qint64 from) : into_(into), from_(from), sums_(std::size_t(into.width()) * 4) {}

    void add(const QRgb* row) {
        const qint64 to = into_.height();
        for (qint64 at = next_ * to, end = at + to; at < end;) {
            const qint64 upTo = std::min(end, (done_ + 1) * from_);
            const auto weight = static_cast<std::uint64_t>(upTo - at);
            for (int x = 0; x < into_.width(); ++x) {
                std::uint64_t* sum = &sums_[std::size_t(x) * 4];
                sum[0] += weight * qAlpha(row[x]);
                sum[1] += weight * qRed(row[x]);
                sum[2] += weight * qGreen(row[x]);
                sum[3] += weight * qBlue(row[x]);
            }
            at = upTo;
            if (upTo == (done_ + 1) * from_) finishRow();
        }
        ++next_;
    }

private:
    void finishRow() {
        auto* out = reinterpret_cast<QRgb*>(into_.scanLine(static_cast<int>(done_)));
        const auto whole = static_cast<std::uint64_t>(from_);
        const auto average = [&](std::uint64_t sum) { return static_cast<int>((sum + whole / 2) / whole); };
        for (int x = 0; x < into_.width(); ++x) {
            const std::uint64_t* sum = &sums_[std::size_t(x) * 4];
            out[x] = qRgba(average(sum[1]), average(sum[2]), average(sum[3]), average(sum[0]));
        }
        std::fill(sums_.begin(), sums_.end(), 0);
        ++done_;
    }

    QImage& into_;
    qint64 from_;
    qint64 next_ = 0;  // the next source row
    qint64 done_ = 0;  // the destination rows finished
    std::vector<std::uint64_t> sums_;
};

}  // namespace

QImage scaledInBands(const QImage& picture, QSize size) {
    if (picture.isNull() || size.isEmpty()) return {};
    // Averaged with its alpha premultiplied, as Qt's smooth scaling does.
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const int width = picture.width(), height = picture.height();
    const int bandRows = static_cast<int>(std::clamp<qint64>(kBandBytes / (qint64(width) * 4), 1, height));
    // A picture no higher than the control is put together across, at most
    // the control's size, and stretched down by Qt; a higher one is
    // averaged down row by row.
    const bool higher = height > size.height();
    QImage across(size.width(), higher ? size.height() : height, format);
    if (across.isNull()) return {};
    RowAverage average(across, height);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const QImage band = picture.copy(0, top, width, rows)
                                .convertToFormat(format)
                                .scaled(size.width(), rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < rows; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(band.constScanLine(y));
            if (higher)
                average.add(row);
            else
                std::copy_n(row, size.width(), reinterpret_cast<QRgb*>(across.scanLine(top + y)));
        }
    }
    if (higher) return across;
    return across.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qlb::qt
