// The layout writer's BMP is the one Qt's writer makes, byte for byte, for
// a picture of every format a reader decodes into: a layout saved holds
// the picture as it always did, however its file is put together.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <random>
#include <string>

#include "qt/BmpWriting.h"

using namespace qlb;

namespace {

std::string qtBmp(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "BMP"));
    return bytes.toStdString();
}

// A picture of `format` whose pixels are all different, its palette of
// `colours` with some of them translucent.
QImage noise(QImage::Format format, int width, int height, int colours = 0) {
    std::mt19937 random(7);
    QImage rgb(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgb.setPixel(x, y, random() | (x % 3 == 0 ? 0xFF000000u : 0));
    if (colours == 0) return rgb.convertToFormat(format);
    QImage indexed(width, height, format);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table << (random() | (i % 2 ? 0xFF000000u : 0x40000000u));
    indexed.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) indexed.setPixel(x, y, static_cast<uint>(random() % colours));
    return indexed;
}

}  // namespace

TEST(BmpWriting, IsWhatQtsWriterMakesOfEveryFormat) {
    // Rows of palette pictures fill whole words: Qt's writer copies their
    // padding as the picture's memory holds it.
    const struct {
        const char* name;
        QImage picture;
    } cases[] = {
        {"1-bit", noise(QImage::Format_Mono, 64, 5, 2)},
        {"1-bit, low bit first", noise(QImage::Format_MonoLSB, 64, 5, 2)},
        {"3 colours, at 4 bits", noise(QImage::Format_Indexed8, 7, 5, 3)},
        {"16 colours", noise(QImage::Format_Indexed8, 8, 5, 16)},
        {"17 colours, at 8 bits", noise(QImage::Format_Indexed8, 8, 5, 17)},
        {"256 colours", noise(QImage::Format_Indexed8, 12, 5, 256)},
        {"grey", noise(QImage::Format_Grayscale8, 12, 5)},
        {"alpha", noise(QImage::Format_Alpha8, 12, 5)},
        {"32-bit", noise(QImage::Format_RGB32, 5, 3)},
        {"32-bit with alpha", noise(QImage::Format_ARGB32, 5, 3)},
        {"premultiplied", noise(QImage::Format_ARGB32_Premultiplied, 5, 3)},
        {"24-bit", noise(QImage::Format_RGB888, 5, 3)},
        {"16-bit colour", noise(QImage::Format_RGB16, 5, 3)},
        {"10-bit colour", noise(QImage::Format_A2BGR30_Premultiplied, 5, 3)},
        {"64-bit", noise(QImage::Format_RGBX64, 5, 3)},
        {"64-bit with alpha", noise(QImage::Format_RGBA64, 5, 3)},
        {"16-bit grey", noise(QImage::Format_Grayscale16, 5, 3)},
        // Taller than a band of the rows converted at once.
        {"16-bit grey, many bands", noise(QImage::Format_Grayscale16, 1500, 1600)},
        {"1-bit, low bit first, many bands", noise(QImage::Format_MonoLSB, 32 * 1024, 1100, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = c.picture;
        picture.setDotsPerMeterX(1234);
        picture.setDotsPerMeterY(4321);
        const std::string expected = qtBmp(picture);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(qt::bmpFileOf(picture) == expected);
    }
    EXPECT_EQ(qt::bmpFileOf(QImage()), "");
}
