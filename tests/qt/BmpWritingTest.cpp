// The layout writer's BMP is the one Qt's writer makes, byte for byte, for
// a picture of every format a reader decodes into, but for the bits that
// fill its rows, which are zero: a layout saved holds the picture as it
// always did, however its file is put together. A BMP of the kind it
// writes is written again from its own bytes as it would be decoded and
// written.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "qt/BmpWriting.h"
#include "qt/PictureReading.h"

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

namespace {

// A BMP as a drawing program writes it: its headers as given, its palette
// of `colours`, and its pixels, each row's filling (the bits past its last
// pixel up to four bytes) holding `filling`.
struct MadeBmp {
    int width = 13, height = 5, bits = 8;
    std::vector<QRgb> colours = {};
    bool counted = true;  // else the header's count is 0: as many colours as the bits a pixel tell
    std::int32_t resolution = 2835;
    char reserved = 0;  // in the file's reserved bytes and the palette's fourth ones

    std::string bytes(char filling) const {
        const std::size_t rowBytes = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
        const int rows = std::abs(height);
        std::string pixels;
        for (int y = 0; y < rows; ++y) {
            std::string row(rowBytes, filling);
            const std::size_t used = (std::size_t(width) * std::size_t(bits) + 7) / 8;
            std::fill_n(row.begin(), used, '\0');
            for (int x = 0; x < width; ++x) {
                const std::size_t colours = this->colours.empty() ? 256 : this->colours.size();
                const auto value = static_cast<std::uint32_t>(std::size_t(x * 5 + y * 3 + 1) % colours);
                const std::size_t bit = std::size_t(x) * std::size_t(bits);
                if (bits >= 8) {
                    for (int k = 0; k < bits / 8; ++k)
                        row[bit / 8 + std::size_t(k)] = static_cast<char>(value + 40 * std::uint32_t(k));
                } else {
                    row[bit / 8] = static_cast<char>(row[bit / 8] | value << (8 - std::size_t(bits) - bit % 8));
                }
            }
            if (const std::size_t spare = std::size_t(width) * std::size_t(bits) % 8; spare != 0)
                row[used - 1] = static_cast<char>(row[used - 1] | (filling & (0xFF >> spare)));
            pixels += row;
        }
        std::string out = "BM";
        const auto put = [&](std::int64_t v, int count) {
            for (int i = 0; i < count; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        const std::int64_t at = 54 + 4 * std::int64_t(colours.size());
        put(at + std::int64_t(pixels.size()), 4);
        out += std::string(4, reserved);
        put(at, 4);
        for (const std::int64_t v : {std::int64_t(40), std::int64_t(width), std::int64_t(height)}) put(v, 4);
        put(1, 2);  // one plane
        put(bits, 2);
        put(0, 4);
        put(std::int64_t(pixels.size()), 4);
        put(resolution, 4);
        put(resolution, 4);
        put(counted ? std::int64_t(colours.size()) : 0, 4);
        put(counted ? std::int64_t(colours.size()) : 0, 4);
        for (const QRgb c : colours) out += {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), reserved};
        return out + pixels;
    }
    // The file the layout writer makes of it.
    std::string asWritten() const {
        MadeBmp written = *this;
        written.counted = true;
        written.reserved = 0;
        return written.bytes('\0');
    }
};

std::vector<QRgb> palette(int count) {
    std::vector<QRgb> colours = {};
    for (int i = 0; i < count; ++i) colours.push_back(qRgb(200 - 3 * i, 7 * i % 256, 90));
    return colours;
}

// Whether every bit past the last pixel of each row of a BMP the writer
// made is zero.
bool filledWithZeros(const std::string& bmp) {
    const auto at = [&](std::size_t i, int n) {
        std::uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bmp[i + std::size_t(k)]);
        return std::size_t(v);
    };
    const std::size_t width = at(18, 4), height = at(22, 4), bits = at(28, 2);
    const std::size_t rowBytes = (width * bits + 31) / 32 * 4;
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t bit = width * bits; bit < rowBytes * 8; ++bit)
            if (bmp[at(10, 4) + y * rowBytes + bit / 8] >> (7 - bit % 8) & 1) return false;
    return true;
}

QImage decoded(const std::string& bmp) {
    QByteArray bytes = QByteArray::fromStdString(bmp);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return qt::readPicture(reader);
}

std::optional<std::string> kept(const std::string& bmp) {
    QByteArray bytes = QByteArray::fromStdString(bmp);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return qt::bmpFileKept(reader);
}

}  // namespace

// Each BMP, its rows filled with other bytes, decoded and written: the
// file written fills every row with zeros. A BMP of the kind the writer
// makes is that file made from its own bytes (its palette in its order, a
// darker first colour too); any other is decoded.
TEST(BmpWriting, FillsEveryRowWithZerosAndKeepsAFileOfItsKind) {
    const QRgb dark = qRgb(20, 40, 30), light = qRgb(230, 240, 220);
    const struct {
        const char* name;
        MadeBmp bmp;
        bool kept;
    } cases[] = {
        {"1 bit, the lighter first", {.bits = 1, .colours = {light, dark}}, true},
        {"1 bit, the darker first", {.bits = 1, .colours = {dark, light}}, true},
        {"1 bit, the darker first, 3 x 3", {.width = 3, .height = 3, .bits = 1, .colours = {dark, light}}, true},
        {"4 bits, 3 colours", {.width = 7, .bits = 4, .colours = palette(3)}, true},
        {"4 bits, 16 colours not counted", {.width = 7, .bits = 4, .colours = palette(16), .counted = false}, true},
        {"8 bits, 17 colours", {.colours = palette(17)}, true},
        {"8 bits, 256 colours not counted", {.colours = palette(256), .counted = false}, true},
        {"8 bits, reserved bytes set", {.colours = palette(20), .reserved = 'r'}, true},
        {"24 bits", {.bits = 24}, true},
        {"24 bits, reserved bytes set", {.bits = 24, .reserved = 'r'}, true},
        {"24 bits, a resolution below 0", {.bits = 24, .resolution = -100}, true},
        {"24 bits, no resolution", {.bits = 24, .resolution = 0}, false},
        {"8 bits, 16 colours, written at 4", {.colours = palette(16)}, false},
        {"24 bits, top down", {.height = -5, .bits = 24}, false},
        {"32 bits", {.bits = 32}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char filling : {'\0', '\xA5', '\xFF'}) {
            SCOPED_TRACE(int(static_cast<unsigned char>(filling)));
            const std::string file = c.bmp.bytes(filling);
            const std::string written = qt::bmpFileOf(decoded(file));
            ASSERT_FALSE(written.empty());
            EXPECT_TRUE(filledWithZeros(written));
            if (c.kept) {
                EXPECT_TRUE(written == c.bmp.asWritten());
            }
            const std::optional<std::string> fromItsBytes = kept(file);
            EXPECT_EQ(fromItsBytes.has_value(), c.kept);
            if (fromItsBytes) {
                EXPECT_TRUE(*fromItsBytes == written);
            }
        }
    }
}
