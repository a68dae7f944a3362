// The view's stretched picture, scaled in bands of rows: what Qt's smooth
// scaling of the whole picture gives, to a level or two of each colour, for
// pictures higher and lower than the control, of 1 bit, 24 bits and with
// alpha; and no seam where two bands meet.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "qt/PictureScaling.h"

using namespace qlb::qt;

namespace {

// A picture of noise over stripes, which shows any row or column misplaced.
QImage noisy(int width, int height, QImage::Format format) {
    QImage picture(width, height, QImage::Format_ARGB32);
    std::mt19937 draw(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int stripe = (x / 7 + y / 5) % 2 ? 200 : 40;
            picture.setPixel(x, y, qRgba(stripe, int(draw() % 256), (x * 255) / width, 128 + int(draw() % 128)));
        }
    return picture.convertToFormat(format);
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

}  // namespace

TEST(PictureScaling, ScaledInBandsIsWhatQtScalesTheWholePictureTo) {
    const struct {
        QSize picture;
        QImage::Format format;
        QSize to;
    } cases[] = {
        {{1800, 1500}, QImage::Format_Mono, {257, 123}},  // bands of 582 rows, averaged down
        {{3000, 2000}, QImage::Format_RGB888, {640, 480}},
        {{3000, 700}, QImage::Format_ARGB32, {500, 699}},  // a row less
        {{2500, 90}, QImage::Format_RGB32, {400, 300}},    // stretched up, shrunk across
        {{90, 2500}, QImage::Format_RGB32, {300, 400}},
        {{64, 48}, QImage::Format_ARGB32, {640, 480}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()));
        const QImage picture = noisy(c.picture.width(), c.picture.height(), c.format);
        const QImage banded = scaledInBands(picture, c.to);
        const QImage whole = picture.convertToFormat(banded.format())
                                 .scaled(c.to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_EQ(banded.size(), c.to);
        EXPECT_LE(largestDifference(banded, whole), 2);
    }
}
