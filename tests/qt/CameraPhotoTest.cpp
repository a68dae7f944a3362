// Photographs as cameras and scanners write them, on the real picture
// reader: "Load ballpark photo" takes a picture of any format Qt reads when
// its picture fits a layout file, the park shows it, and a layout of it is
// written and read back; one whose picture no layout holds is refused with
// its size before it is decoded, and so is a layout holding such a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "LayoutFile.h"
#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "forms/RunFolder.h"
#include "forms/TextFile.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// The real platform, its file dialogs answered by the test, its program
// folder the test's when it names one.
struct DialogsAnswered : viewtest::RecordingPlatform {
    std::deque<fs::path> openAnswers, saveAnswers;
    fs::path programAt;
    fs::path programFolder() override { return programAt.empty() ? RecordingPlatform::programFolder() : programAt; }
    std::optional<fs::path> openFile(const FileDialogRequest&) override { return next(openAnswers); }
    std::optional<fs::path> saveFile(const FileDialogRequest&) override { return next(saveAnswers); }
    static std::optional<fs::path> next(std::deque<fs::path>& answers) {
        if (answers.empty()) return std::nullopt;
        fs::path answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct CameraPhoto : viewtest::ViewFixture<DialogsAnswered> {
    // The pictures taken out of photographs and layouts go to the scratch
    // folder too.
    TmpdirAs scratch;
    fs::path folder = scratchFolder() / ("qlb-camera-photo-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        fs::create_directories(folder);
        viewtest::ViewFixture<DialogsAnswered>::SetUp();
    }
    void TearDown() override {
        viewtest::ViewFixture<DialogsAnswered>::TearDown();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void choose(const char* option, const fs::path& file) {
        platform.openAnswers.push_back(file);
        platform.call([&] {
            game.Main().cmb_SelectOption.setText(option);
            game.Main().cmd_GO.Click();
        });
        QApplication::processEvents();
    }
    void saveLayout(const fs::path& file) {
        platform.saveAnswers.push_back(file);
        platform.call([&] { game.Main().mnu_SaveLayout.Click(); });
    }
    // The park saved as `layout`, another picture shown, and the layout
    // loaded: the park shows the picture saved, at its size.
    void savedAndReadBack(const fs::path& layout, QSize size, QColor colour);
    // The pixel size of the picture the park shows, as its file holds it.
    QSize shownSize() { return QImageReader(QString::fromStdString(game.Main().Image1.picture())).size(); }
    // The colour the view paints in the middle of the park.
    QColor paintedColour() {
        QWidget* image = widget(game.Main().Image1);
        return image->grab().toImage().pixelColor(image->width() / 2, image->height() / 2);
    }
};

// A camera's JPEG of one colour, written by its path's bytes, which Qt's
// writer, naming files by text, cannot reach when they are not UTF-8.
void jpegAt(const fs::path& file, int width, int height, QColor colour) {
    QImage photo(width, height, QImage::Format_RGB888);
    photo.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPG", 90));
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

fs::path jpeg(const fs::path& folder, const char* name, int width, int height, QColor colour) {
    jpegAt(folder / name, width, height, colour);
    return folder / name;
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

void CameraPhoto::savedAndReadBack(const fs::path& layout, QSize size, QColor colour) {
    saveLayout(layout);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Layout has been saved"});
    platform.messages.clear();
    choose("Load ballpark photo", jpeg(folder, "small.jpg", 64, 48, Qt::white));
    choose("Load ballpark layout", layout);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
    EXPECT_EQ(shownSize(), size);
    EXPECT_TRUE(near(paintedColour(), colour)) << paintedColour().name().toStdString();
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// A picture of one colour in `format`; a 1-bit one has that colour and
// white.
QImage filled(int width, int height, QImage::Format format, QColor colour) {
    QImage image(width, height, format);
    if (format == QImage::Format_Mono) {
        image.setColorTable({colour.rgb(), qRgb(255, 255, 255)});
        image.fill(0);
    } else {
        image.fill(colour);
    }
    return image;
}

// The file Qt's writer makes of `image` in `format`; a PNG compressed
// fast, as one colour compresses well anyway.
std::string written(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, std::string_view(format) == "PNG" ? 90 : -1)) << format;
    return bytes.toStdString();
}

// A GIF, which Qt reads but does not write: one frame of `width` x
// `height` whose first `coded` pixels have the colour. Its codes are three
// bits wide, a clear code before every two pixels keeping them so.
std::string gif(int width, int height, QColor colour, std::int64_t coded) {
    std::string bytes = "GIF89a";
    const auto twoBytes = [&](int v) { bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; };
    twoBytes(width);
    twoBytes(height);
    bytes += {'\x81', '\0', '\0'};  // a table of four colours follows
    for (QColor c : {colour, QColor(Qt::white), QColor(Qt::black), QColor(Qt::black)})
        bytes += {static_cast<char>(c.red()), static_cast<char>(c.green()), static_cast<char>(c.blue())};
    bytes += ',';
    for (int v : {0, 0, width, height}) twoBytes(v);
    bytes += {'\0', '\x02'};  // no table of its own; codes 0 to 3 colours, 4 clear, 5 end
    std::string data;
    std::uint32_t pending = 0;
    int held = 0;
    const auto code = [&](std::uint32_t c) {
        pending |= c << held;
        for (held += 3; held >= 8; held -= 8, pending >>= 8) data += static_cast<char>(pending & 0xFF);
    };
    for (std::int64_t i = 0; i < coded; ++i) {
        if (i % 2 == 0) code(4);
        code(0);
    }
    code(5);
    if (held > 0) data += static_cast<char>(pending & 0xFF);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        bytes += static_cast<char>(block.size()) + block;
    }
    return bytes + '\0' + ';';
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320u : 0);
    }
    return ~crc;
}

// A picture file whose header gives `width` x `height` pixels, though its
// pixels are a small picture's: a picture too large for a layout is refused
// from its header, and no test need make hundreds of megabytes of one.
std::string sizedAs(std::string bytes, std::uint32_t width, std::uint32_t height) {
    const auto write = [&](std::size_t at, std::uint32_t v, int n, bool bigEndian) {
        for (int i = 0; i < n; ++i)
            bytes[at + std::size_t(i)] = static_cast<char>(v >> (8 * (bigEndian ? n - 1 - i : i)));
    };
    if (bytes.starts_with("\x89PNG")) {
        write(16, width, 4, true);
        write(20, height, 4, true);
        write(29, crc32(std::string_view(bytes).substr(12, 17)), 4, true);
    } else if (bytes.starts_with("BM")) {
        write(18, width, 4, false);
        write(22, height, 4, false);
    } else {  // a JPEG: the frame's size follows the marker that starts it
        for (std::size_t at = 2; at + 9 < bytes.size();) {
            const auto marker = static_cast<unsigned char>(bytes[at + 1]);
            if (marker >= 0xC0 && marker <= 0xC2) {
                write(at + 5, height, 2, true);
                write(at + 7, width, 2, true);
                break;
            }
            at += 2 + (static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
        }
    }
    return bytes;
}

// A picture as a camera, a scanner or a drawing program writes it.
struct Picture {
    const char* name;
    int width, height;
    QImage::Format format;
    const char* writer;  // none: a GIF
};

// Leaves `byte` in the memory the program takes next: blocks of many
// sizes, small and large, are taken, filled and given back, a small one
// kept behind each (until the test ends) so that a large one given back
// stays with the program. Done twice: a large block given back the first
// time makes the next of its size come from the program's own memory.
std::vector<std::unique_ptr<char[]>> keptApart;

void soilMemory(char byte) {
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t size = 16; size <= std::size_t(4 << 20); size *= 2) {
            for (std::size_t i = 0; i < 8; ++i) {
                blocks.emplace_back(new char[size + 24 * i]);
                std::fill_n(blocks.back().get(), size + 24 * i, byte);
                keptApart.emplace_back(new char[16]);
            }
        }
    }
}

// The colour index of pixel (x, y) in a BMP of 1 or 8 bits a pixel, and
// whether every bit that fills its rows to four bytes is zero.
struct BmpRead {
    std::string bytes;
    std::uint32_t at(std::size_t i, int n) const {
        std::uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[i + std::size_t(k)]);
        return v;
    }
    int width() const { return int(at(18, 4)); }
    int height() const { return int(at(22, 4)); }
    int bits() const { return int(at(28, 2)); }
    std::size_t rowBytes() const { return (std::size_t(width()) * bits() + 31) / 32 * 4; }
    const char* row(int y) const { return &bytes[at(10, 4) + rowBytes() * std::size_t(height() - 1 - y)]; }
    QRgb colour(int i) const { return qRgb(int(at(54 + 4 * i + 2, 1)), int(at(54 + 4 * i + 1, 1)), int(at(54 + 4 * i, 1))); }
    int index(int x, int y) const {
        const auto byte = static_cast<unsigned char>(row(y)[std::size_t(x) * bits() / 8]);
        return bits() == 8 ? byte : byte >> (7 - x % 8) & 1;
    }
    bool filledWithZeros() const {
        for (int y = 0; y < height(); ++y)
            for (std::size_t bit = std::size_t(width()) * bits(); bit < rowBytes() * 8; ++bit)
                if (row(y)[bit / 8] >> (7 - bit % 8) & 1) return false;
        return true;
    }
};

std::string pictureBytes(const Picture& p, QColor colour) {
    return p.writer ? written(filled(p.width, p.height, p.format, colour), p.writer)
                    : gif(p.width, p.height, colour, std::int64_t(p.width) * p.height);
}

}  // namespace

TEST_F(CameraPhoto, IsTakenWhenItsLayoutFitsAndRefusedWithItsSizeWhenNot) {
    const QColor green(40, 160, 60);
    for (const auto& [name, width, height] : {std::tuple{"p35.jpg", 7000, 5000}, std::tuple{"p45.jpg", 8000, 5625}}) {
        SCOPED_TRACE(name);
        const fs::path photo = jpeg(folder, name, width, height, green);
        choose("Load ballpark photo", photo);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), name);
        EXPECT_EQ(shownSize(), QSize(width, height));
        EXPECT_TRUE(near(paintedColour(), green)) << paintedColour().name().toStdString();

        const fs::path layout = folder / (std::string(name) + ".bpk");
        savedAndReadBack(layout, QSize(width, height), green);
        fs::remove(photo);
        fs::remove(layout);
    }

    const std::string shown = game.Main().Image1.picture();
    choose("Load ballpark photo", jpeg(folder, "p108.jpg", 12000, 9000, Qt::red));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("[ErrQLB001F-017] The following error has occurred: 7, File too large: the "
                                        "picture \"p108.jpg\" is 12000 x 9000 pixels, 324000054 bytes in a ballpark "
                                        "layout, which holds at most"),
              std::string::npos)
        << platform.messages[0];
    EXPECT_EQ(game.Main().Image1.picture(), shown);
}

// A photograph whose file or folders are named in Windows-1252 bytes, in
// UTF-8, or both on one path, is read by Qt's reader all the same: taken,
// painted, named by its letters, saved as a layout into such a folder and
// read back. So is the start-up picture of a program folder so named.
TEST_F(CameraPhoto, ANameInAnyLettersIsTakenSavedAndReadBack) {
    const QColor blue(30, 60, 200);
    const struct {
        fs::path photo;
        std::string caption;
    } cases[] = {
        {folder / "Caf\xE9.jpg", "Caf\xC3\xA9.jpg"},
        {folder / "Dossier \xE9" / "photo.jpg", "photo.jpg"},
        {folder / "\xC3\x89quipe" / "Caf\xE9.jpg", "Caf\xC3\xA9.jpg"},
        {folder / "Dossier \xE9" / "Caf\xC3\xA9.jpg", "Caf\xC3\xA9.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(pathInLetters(c.photo));
        fs::create_directories(c.photo.parent_path());
        jpegAt(c.photo, 320, 240, blue);
        choose("Load ballpark photo", c.photo);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), c.caption);
        EXPECT_TRUE(near(paintedColour(), blue)) << paintedColour().name().toStdString();

        const fs::path layout = c.photo.parent_path() / "Pr\xE9.bpk";
        platform.saveAnswers.push_back(layout);
        platform.call([&] { game.Main().mnu_SaveLayout.Click(); });
        EXPECT_EQ(platform.messages, std::vector<std::string>{"Layout has been saved"});
        EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), pathInLetters(layout));
        platform.messages.clear();
        choose("Load ballpark photo", jpeg(folder, "small.jpg", 64, 48, Qt::white));
        choose("Load ballpark layout", layout);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_TRUE(near(paintedColour(), blue)) << paintedColour().name().toStdString();
        fs::remove(layout);
    }

    // A refusal names the file by its letters.
    std::ofstream(folder / "Dossier \xE9" / "Caf\xE9.jpg") << "not a picture";
    choose("Load ballpark photo", folder / "Dossier \xE9" / "Caf\xE9.jpg");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("481, Invalid picture (Caf\xC3\xA9.jpg, a picture was expected)"),
              std::string::npos)
        << platform.messages[0];
    platform.messages.clear();

    // The start-up picture of a program folder named in Windows-1252.
    platform.programAt = folder / "Jeux d'\xE9t\xE9";
    fs::create_directories(platform.programAt / "ballparks");
    jpegAt(platform.programAt / "ballparks" / "DEFAULT.jpg", 320, 240, blue);
    platform.call([&] { ShowStartUpPark(game); });
    EXPECT_TRUE(near(paintedColour(), blue)) << paintedColour().name().toStdString();
}

// Qt decodes these to 8 bytes a pixel (16 bits a channel), to 1 byte (a
// grayscale JPEG) or to 1 bit, and writes their BMP in 24, 8 and 1 bits:
// each is taken up to what a layout holds of it, whatever Qt's count of it.
TEST_F(CameraPhoto, APictureOfAnyFormatIsTakenWhenItsLayoutFits) {
    const QColor green(40, 160, 60), grey(90, 90, 90);
    const std::pair<Picture, QColor> pictures[] = {
        {{"rgb16.png", 8200, 8200, QImage::Format_RGBX64, "PNG"}, green},
        {{"gray.jpg", 12000, 12000, QImage::Format_Grayscale8, "JPG"}, grey},
        {{"mono.bmp", 12000, 12000, QImage::Format_Mono, "BMP"}, green},
        {{"mono.png", 12000, 12000, QImage::Format_Mono, "PNG"}, green},
        {{"photo.gif", 2000, 1500, QImage::Format_Indexed8, nullptr}, green}};
    for (const auto& [p, colour] : pictures) {
        SCOPED_TRACE(p.name);
        const fs::path photo = put(folder / p.name, pictureBytes(p, colour));
        choose("Load ballpark photo", photo);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), p.name);
        EXPECT_EQ(shownSize(), QSize(p.width, p.height));
        EXPECT_TRUE(near(paintedColour(), colour)) << paintedColour().name().toStdString();
        fs::remove(photo);

        const fs::path layout = folder / (std::string(p.name) + ".bpk");
        savedAndReadBack(layout, QSize(p.width, p.height), colour);
        fs::remove(layout);
        platform.messages.clear();
    }
}

// Each is one a layout cannot hold, refused with the size of the BMP Qt
// writes of it (a 16-bit grayscale and a GIF in 24 bits, a grayscale with
// its palette of 256 levels, a 1-bit picture with its two colours) before
// it is decoded: its pixels are not even there. A 1-bit picture's BMP fits up to
// some 2,100 megapixels, but Qt reads no BMP of more than 16384 x 16384
// pixels, so no layout of more is ever written; no 1-bit BMP that Qt reads
// is too large.
TEST_F(CameraPhoto, APictureNoLayoutHoldsIsRefusedFromItsHeaderWithItsSize) {
    const std::string shown = game.Main().Image1.picture();
    const std::string park = game.PlayerDataForm().lbl_BallparkPathPart2.caption();
    const std::pair<Picture, const char*> pictures[] = {
        {{"rgb16.png", 9500, 9500, QImage::Format_RGBX64, "PNG"}, "270750054 bytes in a ballpark layout"},
        {{"gray16.png", 9500, 9500, QImage::Format_Grayscale16, "PNG"}, "270750054 bytes in a ballpark layout"},
        {{"gray.jpg", 16400, 16400, QImage::Format_Grayscale8, "JPG"}, "268961078 bytes in a ballpark layout"},
        {{"mono.png", 46400, 46400, QImage::Format_Mono, "PNG"}, "269120062 bytes in a ballpark layout"},
        {{"mono.png", 16400, 16400, QImage::Format_Mono, "PNG"}, "more than the picture loader reads"},
        {{"photo.gif", 16000, 16000, QImage::Format_Indexed8, nullptr}, "768000054 bytes in a ballpark layout"}};
    for (const auto& [p, refusal] : pictures) {
        SCOPED_TRACE(p.name);
        const std::string bytes = p.writer ? sizedAs(written(filled(64, 48, p.format, Qt::red), p.writer),
                                                     std::uint32_t(p.width), std::uint32_t(p.height))
                                           : gif(p.width, p.height, Qt::red, 96);
        const fs::path photo = put(folder / p.name, bytes);
        choose("Load ballpark photo", photo);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("[ErrQLB001F-017] The following error has occurred: 7, File too large: "
                                            "the picture \"" + std::string(p.name) + "\" is " +
                                            std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels, " +
                                            refusal),
                  std::string::npos)
            << platform.messages[0];
        EXPECT_EQ(game.Main().Image1.picture(), shown);
        EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), park);
        fs::remove(photo);
        platform.messages.clear();
    }
}

// A layout made elsewhere may hold a picture that no layout of this program
// holds. It is refused with its size, as a photograph of it is: the park
// keeps what it showed, and the picture taken out of the file is gone.
TEST_F(CameraPhoto, ALayoutWhosePictureNoLayoutHoldsIsRefusedWithItsSize) {
    choose("Load ballpark photo", jpeg(folder, "small.jpg", 64, 48, Qt::white));
    const std::string shown = game.Main().Image1.picture();
    LayoutFile made = readLayoutFile(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk").value();
    const fs::path photo = jpeg(folder, "large.jpg", 10000, 9000, Qt::green);
    made.picture = bytesOf(photo);
    fs::remove(photo);
    const fs::path large = put(folder / "large.bpk", layoutFileBytes(made));
    const auto picturesTakenOut = [] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(runFolder()))
            if (entry.path().filename().string().starts_with("qlb-ballpark-")) files.push_back(entry.path());
        return files;
    };
    const std::vector<fs::path> before = picturesTakenOut();

    choose("Load ballpark layout", large);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("[ErrQLB001F-214] The following error has occurred: 7, File too large: the "
                                        "picture \"large.bpk\" is 10000 x 9000 pixels, 270000054 bytes in a ballpark "
                                        "layout, which holds at most 268434432 bytes of picture"),
              std::string::npos)
        << platform.messages[0];
    EXPECT_EQ(game.Main().Image1.picture(), shown);
    EXPECT_EQ(game.PlayerDataForm().lbl_BallparkPathPart2.caption(), "small.jpg");
    EXPECT_EQ(picturesTakenOut(), before);
}

// Pictures whose Qt reader says less than it decodes into: a GIF whose one
// frame is a pixel, which Qt paints on the GIF's whole screen; icons whose
// directory says 256 x 256 (0, as for 256 or more), holding a PNG that is
// decoded whole; an XPM of more colours than a palette holds, whose reader
// does not say what it decodes into (32 bits a pixel). With them, a PNG no
// layout holds. Each is refused from its header with its size by every
// reader: the photograph's and the layout's say so, the start-up picture
// and the view show nothing of it. None is decoded: their pixels are not
// even there.
TEST_F(CameraPhoto, APictureNoLayoutHoldsIsRefusedFromItsHeaderByEveryReaderWhateverItsReaderSays) {
    const auto icon = [](const std::string& png) {
        std::string bytes("\0\0\1\0\1\0" "\0\0\0\0\1\0\x20\0", 14);  // an icon of one picture, 0 x 0, 32 bits
        for (std::uint32_t v : {std::uint32_t(png.size()), 22u})
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i) & 0xFF);
        return bytes + png;
    };
    std::string onePixelGif = gif(1, 1, Qt::red, 1);
    onePixelGif.replace(6, 4, std::string("\x1c\x25\x1c\x25", 4));  // a screen of 9500 x 9500
    std::string manyColours = "/* XPM */\nstatic char *p[] = {\n\"10000 10000 300 2\",\n";
    for (int i = 0; i < 300; ++i)
        manyColours += "\"" + std::string{char('a' + i / 26), char('a' + i % 26)} + " c #" +
                       QString::number(0x100000 + i, 16).toStdString() + "\",\n";
    manyColours += "\"aaab\"};\n";
    const auto png = [](QImage::Format format, std::uint32_t side) {
        return sizedAs(written(filled(64, 48, format, Qt::red), "PNG"), side, side);
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;
    } pictures[] = {
        {"screen.gif", onePixelGif, "9500 x 9500 pixels, 270750054 bytes in a ballpark layout"},
        {"mono.ico", icon(png(QImage::Format_Mono, 20000)), "20000 x 20000 pixels, more than the picture loader reads"},
        {"rgb16.ico", icon(png(QImage::Format_RGBX64, 9500)), "9500 x 9500 pixels, 270750054 bytes in a ballpark layout"},
        {"colours.xpm", manyColours, "10000 x 10000 pixels, 300000054 bytes in a ballpark layout"},
        {"mono.png", png(QImage::Format_Mono, 20000), "20000 x 20000 pixels, more than the picture loader reads"}};
    const std::string shown = game.Main().Image1.picture();
    LayoutFile made = readLayoutFile(QLB_ASSETS_DIR "/ballparks/DEFAULT.bpk").value();
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const fs::path picture = put(folder / p.name, p.bytes);
        made.picture = p.bytes;
        const fs::path layout = put(folder / (std::string(p.name) + ".bpk"), layoutFileBytes(made));
        for (const auto& [option, file] : {std::pair{"Load ballpark photo", picture}, {"Load ballpark layout", layout}}) {
            SCOPED_TRACE(option);
            choose(option, file);
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].find("7, File too large: the picture \"" + file.filename().string() +
                                                "\" is " + p.refusal),
                      std::string::npos)
                << platform.messages[0];
            EXPECT_EQ(game.Main().Image1.picture(), shown);
            platform.messages.clear();
        }

        platform.programAt = folder / (std::string("program-") + p.name);
        fs::create_directories(platform.programAt / "ballparks");
        put(platform.programAt / "ballparks" / "DEFAULT.jpg", p.bytes);
        platform.call([&] { ShowStartUpPark(game); });
        EXPECT_EQ(game.Main().Image1.picture(), shown);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);

        platform.call([&] { game.Main().Image1.setPicture(""); });
        const QImage nothing = widget(game.Main().Image1)->grab().toImage();
        platform.call([&] { game.Main().Image1.setPicture(picture.string()); });
        EXPECT_EQ(widget(game.Main().Image1)->grab().toImage(), nothing);
        platform.call([&] { game.Main().Image1.setPicture(shown); });
    }
}

// A photo of 1 or 8 bits a pixel, taken and saved as a layout twice, the
// program's memory holding other bytes each time: the layout's BMP holds
// the picture's colours in its order and its pixels, every bit that fills
// a row zero, and the two layouts are one file. A picture of two colours
// whose first is the darker keeps that order.
TEST_F(CameraPhoto, ItsLayoutHoldsThePictureAndNothingOfTheProgramsMemory) {
    const auto palette = [](int width, int height, QImage::Format format, QList<QRgb> colours) {
        QImage picture(width, height, format);
        picture.setColorTable(colours);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, uint((x * 7 + y * 3) % colours.size()));
        return picture;
    };
    QList<QRgb> many;
    for (int i = 0; i < 20; ++i) many << qRgb(10 * i, 255 - 10 * i, 40);
    const QRgb dark = qRgb(20, 40, 30), light = qRgb(230, 240, 220);
    const struct {
        const char* name;
        QImage picture;
    } cases[] = {
        {"1-bit", palette(13, 7, QImage::Format_Mono, {light, dark})},
        {"8-bit", palette(13, 7, QImage::Format_Indexed8, many)},
        {"8-bit, larger than a small block", palette(1001, 300, QImage::Format_Indexed8, many)},
        {"2 colours, the darker first", palette(3, 3, QImage::Format_Mono, {dark, light})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path photo = put(folder / "photo.png", written(c.picture, "PNG"));
        std::string saved[2];
        for (int i : {0, 1}) {
            soilMemory(i == 0 ? '\xA5' : '\x5A');
            choose("Load ballpark photo", photo);
            const fs::path layout = folder / ("saved" + std::to_string(i) + ".bpk");
            saveLayout(layout);
            EXPECT_EQ(platform.messages, std::vector<std::string>{"Layout has been saved"});
            platform.messages.clear();
            saved[i] = bytesOf(layout);
        }
        EXPECT_TRUE(saved[0] == saved[1]);
        const BmpRead bmp{readLayoutFile(folder / "saved0.bpk").value().picture};
        ASSERT_EQ(bmp.bits(), c.picture.depth());
        for (int i = 0; i < c.picture.colorCount(); ++i) EXPECT_EQ(bmp.colour(i), c.picture.color(i)) << i;
        for (int y = 0; y < c.picture.height(); ++y)
            for (int x = 0; x < c.picture.width(); ++x) ASSERT_EQ(bmp.index(x, y), c.picture.pixelIndex(x, y));
        EXPECT_TRUE(bmp.filledWithZeros());
    }
    keptApart.clear();
}
