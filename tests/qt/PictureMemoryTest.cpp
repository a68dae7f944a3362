// What reading and showing a picture costs, measured in a program of its
// own (picture_peak) on the real Qt platform and view: the largest 1-bit
// picture a layout holds is shown in what the picture itself takes, not in
// a copy of it at 32 bits a pixel; a picture whose header understates what
// Qt decodes it into, or that no layout holds, is refused by every reader
// before it is decoded; taking the largest picture a layout holds as the
// park's photograph, loading a layout made elsewhere of it and showing it
// at start-up each take no more than showing it and the layout file's
// bytes; and saving a layout, whatever the park shows, adds no more than
// the layout file's bytes to what the park holds.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <zlib.h>

#include "LayoutFile.h"
#include "ScratchFolder.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

struct PictureMemory : ::testing::Test {
    fs::path folder = scratchFolder() / ("qlb-picture-memory-" + std::to_string(std::random_device{}()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path put(const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    // A layout file of the shipped park's markers holding the picture.
    fs::path layoutOf(const char* name, const std::string& picture) {
        LayoutFile made = readLayoutFile(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk").value();
        made.picture = picture;
        return put(name, layoutFileBytes(made));
    }
    // A program folder whose start-up picture is the picture.
    fs::path programWith(const std::string& picture) {
        fs::create_directories(folder / "program" / "ballparks");
        std::ofstream(folder / "program" / "ballparks" / "DEFAULT.jpg", std::ios::binary) << picture;
        return folder / "program";
    }

    // How much the program's peak memory grew, in MB, as the reader read
    // the file and the park was painted; the messages it showed.
    struct Measured {
        double grewMb = 0;
        std::string messages;
    };
    Measured measure(const std::string& reader, const fs::path& file) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", QString::fromStdString(folder.string()));
        program.setProcessEnvironment(env);
        program.start(QLB_PICTURE_PEAK, {QString::fromStdString(reader), QString::fromStdString(file.string())});
        EXPECT_TRUE(program.waitForFinished(120000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QStringList peaks = out.section('\n', 0, 0).split(' ');
        if (peaks.size() != 2) {
            ADD_FAILURE() << "no peaks: " << out.toStdString();
            return {};
        }
        return {(peaks[1].toDouble() - peaks[0].toDouble()) / 1024, out.section('\n', 1).toStdString()};
    }
};

// A GIF whose screen is `width` x `height` pixels, its one frame a pixel.
std::string gifScreen(std::uint16_t width, std::uint16_t height) {
    std::string bytes = "GIF89a";
    for (int v : {width, height}) bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    bytes += std::string("\x80\0\0" "\0\0\0\xff\xff\xff" ",\0\0\0\0\1\0\1\0\0" "\x02\x02\x44\x01\0;", 25);
    return bytes;
}

// A PNG of 1 bit a pixel, every pixel there (some 50 KB at 20000 x 20000).
std::string monoPng(int width, int height) {
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A PNG chunk: its length, type, data and their CRC.
std::string pngChunk(const std::string& type, const std::string& data) {
    const auto bigEndian = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF),
                           static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
    };
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

// A PNG of `width` x `height` pixels that are all 0, of `bits` a sample and
// the colour type given (0 grey, 2 RGB, 3 palette), with `chunks` (its
// palette, its transparency) before its data, interlaced or not: small on
// disk, however large, and made without its pixels in memory.
std::string zeroPng(int width, int height, int bits, int colourType, const std::string& chunks = {},
                    bool interlaced = false) {
    const int samples = colourType == 2 ? 3 : 1;
    const auto rowBytes = [&](std::int64_t pixels) { return 1 + (pixels * samples * bits + 7) / 8; };
    std::int64_t raw = 0;  // each row of each pass behind its filter byte
    if (!interlaced) raw = height * rowBytes(width);
    for (const auto [x, y, dx, dy] : {std::array{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}) {
        const std::int64_t across = (width - x + dx - 1) / dx, down = (height - y + dy - 1) / dy;
        if (interlaced && across > 0 && down > 0) raw += down * rowBytes(across);
    }
    z_stream zip{};
    deflateInit(&zip, Z_DEFAULT_COMPRESSION);
    std::string zeros(1 << 20, '\0'), data, out(1 << 16, '\0');
    for (std::int64_t left = raw, flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const auto now = std::min<std::int64_t>(left, std::int64_t(zeros.size()));
        zip.next_in = reinterpret_cast<Bytef*>(zeros.data());
        zip.avail_in = static_cast<uInt>(now);
        left -= now;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zip.next_out = reinterpret_cast<Bytef*>(out.data());
            zip.avail_out = static_cast<uInt>(out.size());
            deflate(&zip, static_cast<int>(flush));
            data.append(out, 0, out.size() - zip.avail_out);
        } while (zip.avail_out == 0);
    }
    deflateEnd(&zip);
    std::string header;
    for (const std::uint32_t v : {std::uint32_t(width), std::uint32_t(height)})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(v >> shift & 0xFF);
    header += {static_cast<char>(bits), static_cast<char>(colourType), 0, 0, static_cast<char>(interlaced)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

// The headers of a BMP of `width` x `height` pixels at `bits` a pixel, a
// palette of `colours` behind them, and its pixels; stored top down when
// `height` is below zero.
std::string bmpFile(int width, int height, int bits, int colours, int compression, const std::string& pixels) {
    std::string bytes = "BM";
    const auto put = [&](std::int64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const std::int64_t at = 54 + 4 * std::int64_t(colours);
    put(at + std::int64_t(pixels.size()), 4);
    put(0, 4);
    put(at, 4);
    for (const std::int64_t v : {40, width, height}) put(v, 4);
    put(1, 2);
    put(bits, 2);
    put(compression, 4);
    put(std::int64_t(pixels.size()), 4);
    for (const std::int64_t v : {2835, 2835, colours, 0}) put(v, 4);
    return bytes + std::string(4 * std::size_t(colours), '\x40') + pixels;
}

// A BMP of 256 colours, every pixel colour 0, its rows run-length coded: a
// run of 255 pixels, or of what is left of the row, in two bytes, and two
// bytes to end the row.
std::string paletteBmp(int width, int height) {
    std::string row;
    for (int left = width; left > 0; left -= 255) row += {static_cast<char>(std::min(left, 255)), '\0'};
    row += std::string("\0\0", 2);
    std::string pixels;
    for (int y = 0; y < height; ++y) pixels += row;
    return bmpFile(width, height, 8, 256, 1, pixels + std::string("\0\1", 2));
}

}  // namespace

// The largest 1-bit picture a layout holds, 16384 x 16384 pixels (32 MB),
// read from its layout and shown stretched over the park: the view keeps it
// at 1 bit a pixel and scales it in bands, where a copy at 32 bits a pixel
// would take 1 GB.
TEST_F(PictureMemory, TheLargest1BitPictureALayoutHoldsIsShownInWhatItTakes) {
    QImage picture(16384, 16384, QImage::Format_Mono);
    picture.setColorTable({qRgb(40, 160, 60), qRgb(255, 255, 255)});
    picture.fill(0);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    picture = QImage();
    const fs::path layout = layoutOf("mono.bpk", bmp.toStdString());
    bmp.clear();

    const Measured measured = measure("layout", layout);
    EXPECT_EQ(measured.messages, "");
    EXPECT_LT(measured.grewMb, 32 + 16);
}

// Pictures whose headers understate what Qt decodes them into, or that no
// layout holds: a GIF of 9500 x 9500 pixels whose one frame is a pixel (Qt
// paints it on its whole screen, 340 MB), a 1-bit PNG of 20000 x 20000
// (1.6 GB at 32 bits a pixel), and pictures of 16384 x 16384 pixels of a
// palette of 256 colours, some 268 MB at 8 bits a pixel where the fewest
// bits a palette has would make it half that: a PNG whose PLTE chunk gives
// the colours, a grey PNG with a transparent level (Qt gives it a palette
// of its 256 levels), and a BMP whose rows are run-length coded. Each
// reader refuses them before decoding.
TEST_F(PictureMemory, APictureNoLayoutHoldsIsNotDecodedByAnyReader) {
    const std::string palette = pngChunk("PLTE", std::string(3 * 256, '\x50'));
    for (const auto& [name, bytes] :
         {std::pair{"screen.gif", gifScreen(9500, 9500)}, std::pair{"mono.png", monoPng(20000, 20000)},
          std::pair{"palette.png", zeroPng(16384, 16384, 8, 3, palette)},
          std::pair{"grey.png", zeroPng(16384, 16384, 8, 0, pngChunk("tRNS", std::string("\0\x10", 2)))},
          std::pair{"palette.bmp", paletteBmp(16384, 16384)}}) {
        SCOPED_TRACE(name);
        const fs::path picture = put(name, bytes);
        const fs::path layout = layoutOf("picture.bpk", bytes);
        const fs::path program = programWith(bytes);
        for (const auto& [reader, file] :
             {std::pair{"photo", picture}, {"layout", layout}, {"startup", program}, {"view", picture}}) {
            SCOPED_TRACE(reader);
            const Measured measured = measure(reader, file);
            EXPECT_LT(measured.grewMb, 16);
            if (reader == std::string("photo") || reader == std::string("layout")) {
                EXPECT_NE(measured.messages.find("7, File too large"), std::string::npos) << measured.messages;
            }
        }
    }
}

// The largest pictures a layout holds, 9400 x 9400 pixels of 24 bits, of
// the kinds that cost Qt's writer and reader copies of the picture: their
// BMP is written without any. Taken as the photo, loaded from a layout made
// elsewhere, or shown at start-up, each is converted to the BMP the park
// shows, as a photo taken is; a layout saved from there takes that BMP's
// bytes.
struct PictureKind {
    const char* name;
    std::string (*bytes)();
};

void PrintTo(const PictureKind& kind, std::ostream* out) { *out << kind.name; }

struct PictureMemoryOfKind : PictureMemory, ::testing::WithParamInterface<PictureKind> {};

TEST_P(PictureMemoryOfKind, ThePhotoItsLayoutAndItsSaveTakeNoMoreThanTheViewAndTheLayoutFile) {
    fs::path picture, layout, program;
    {
        const std::string bytes = GetParam().bytes();
        picture = put(GetParam().name, bytes);
        layout = layoutOf("picture.bpk", bytes);
        program = programWith(bytes);
    }
    const fs::path saved = layout.string() + ".saved";
    // The file's megabytes, and a few more: the programs measured differ in
    // what they do besides reading the picture (a dialog answered, a
    // message shown), by a few pages.
    const auto mb = [](const fs::path& file) { return static_cast<double>(fs::file_size(file)) / (1 << 20) + 4; };

    const double view = measure("view", picture).grewMb;
    const Measured save = measure("save", layout);
    EXPECT_EQ(save.messages, "Layout has been saved\n");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_LE(save.grewMb, mb(saved));
    // Each holds the picture decoded and the BMP the save wrote.
    for (const auto& [reader, file] : {std::pair{"layout", layout}, {"photo", picture}, {"startup", program}}) {
        SCOPED_TRACE(reader);
        const Measured measured = measure(reader, file);
        EXPECT_EQ(measured.messages, "");
        EXPECT_LE(measured.grewMb, view + mb(saved));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Largest, PictureMemoryOfKind,
    ::testing::Values(PictureKind{"rgb16.png", [] { return zeroPng(9400, 9400, 16, 2); }},
                      PictureKind{"interlaced.png", [] { return zeroPng(9400, 9400, 8, 2, {}, true); }},
                      PictureKind{"screen.gif", [] { return gifScreen(9400, 9400); }},
                      PictureKind{"topdown.bmp",
                                  [] { return bmpFile(9400, -9400, 24, 0, 0, std::string(9400 * 9400 * 3, '\x40')); }}),
    [](const auto& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

// How the park came to show a picture: taken as the photo, loaded from a
// layout made elsewhere that holds it, or shown at start-up as
// ballparks/DEFAULT.jpg.
enum class Road { Photo, LayoutMadeElsewhere, StartUp };

struct PictureShown {
    PictureKind kind;
    Road road = Road::Photo;
};

void PrintTo(const PictureShown& shown, std::ostream* out) { *out << shown.kind.name; }

// The largest pictures of each kind a layout holds, shown in the park by
// each road: the park shows the BMP the layout writer made of it, and so
// it does once the layout saved of it is loaded. Saving a layout from
// there holds that BMP once more, as the layout file's bytes, and decodes
// nothing; the layout saved again is the layout loaded, byte for byte.
struct PictureMemoryOfSave : PictureMemory, ::testing::WithParamInterface<PictureShown> {};

bool sameFiles(const fs::path& a, const fs::path& b) {
    if (fs::file_size(a) != fs::file_size(b)) return false;
    std::ifstream in[] = {std::ifstream(a, std::ios::binary), std::ifstream(b, std::ios::binary)};
    std::string chunks[2];
    for (std::string& chunk : chunks) chunk.resize(1 << 20);
    while (in[0] && in[1]) {
        for (int i : {0, 1}) chunks[i].resize(std::size_t(in[i].read(chunks[i].data(), 1 << 20).gcount()));
        if (chunks[0] != chunks[1]) return false;
        for (std::string& chunk : chunks) chunk.resize(1 << 20);
    }
    return true;
}

TEST_P(PictureMemoryOfSave, AddsNoMoreThanTheLayoutFileToThePark) {
    // What the road reads, the picture in it, and the measure of a save
    // from the park it shows.
    fs::path read, picture;
    const char* save = "photosave";
    {
        const std::string bytes = GetParam().kind.bytes();
        switch (GetParam().road) {
        case Road::Photo: read = picture = put(GetParam().kind.name, bytes); break;
        case Road::LayoutMadeElsewhere:
            read = picture = layoutOf(GetParam().kind.name, bytes);
            save = "save";
            break;
        case Road::StartUp:
            read = programWith(bytes);
            picture = read / "ballparks" / "DEFAULT.jpg";
            save = "startupsave";
            break;
        }
    }
    const fs::path layout = picture.string() + ".saved", again = layout.string() + ".saved";
    const auto mb = [](const fs::path& file) { return static_cast<double>(fs::file_size(file)) / (1 << 20) + 4; };

    const Measured first = measure(save, read);
    EXPECT_EQ(first.messages, "Layout has been saved\n");
    ASSERT_TRUE(fs::exists(layout));
    EXPECT_LE(first.grewMb, mb(layout));
    fs::remove(picture);

    const Measured fromLayout = measure("save", layout);
    EXPECT_EQ(fromLayout.messages, "Layout has been saved\n");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_LE(fromLayout.grewMb, mb(again));
    EXPECT_TRUE(sameFiles(layout, again));
}

// A camera's JPEG of one colour.
std::string jpeg(int width, int height) {
    QImage photo(width, height, QImage::Format_RGB888);
    photo.fill(QColor(40, 160, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Largest, PictureMemoryOfSave,
    ::testing::Values(
        PictureShown{{"rgb.png", [] { return zeroPng(9400, 9400, 8, 2); }}},
        PictureShown{
            {"palette.png", [] { return zeroPng(16000, 16000, 8, 3, pngChunk("PLTE", std::string(3 * 256, '\x50'))); }}},
        PictureShown{{"grey.png", [] { return zeroPng(16000, 16000, 8, 0); }}},
        PictureShown{{"mono.png", [] { return zeroPng(16384, 16384, 1, 0); }}},
        PictureShown{{"camera.jpg", [] { return jpeg(10000, 8900); }}},
        PictureShown{{"photo.bmp", [] { return bmpFile(9400, 9400, 24, 0, 0, std::string(9400 * 9400 * 3, '\x40')); }}},
        PictureShown{{"elsewhere.bpk", [] { return zeroPng(9400, 9400, 8, 2); }}, Road::LayoutMadeElsewhere},
        PictureShown{{"startup.jpg", [] { return jpeg(10000, 8900); }}, Road::StartUp}),
    [](const auto& info) {
        std::string name = info.param.kind.name;
        return name.substr(0, name.find('.'));
    });
