// What reading and showing a picture costs, measured in a program of its
// own (picture_peak) on the real Qt platform and view: the largest 1-bit
// picture a layout holds is shown in what the picture itself takes, not in
// a copy of it at 32 bits a pixel; a picture whose header understates what
// Qt decodes it into, or that no layout holds, is refused by every reader
// before it is decoded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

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
    Measured measure(const char* reader, const fs::path& file) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", QString::fromStdString(folder.string()));
        program.setProcessEnvironment(env);
        program.start(QLB_PICTURE_PEAK, {reader, QString::fromStdString(file.string())});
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
// paints it on its whole screen, 340 MB), and a 1-bit PNG of 20000 x 20000
// (1.6 GB at 32 bits a pixel). Each reader refuses them before decoding.
TEST_F(PictureMemory, APictureNoLayoutHoldsIsNotDecodedByAnyReader) {
    for (const auto& [name, bytes] : {std::pair{"screen.gif", gifScreen(9500, 9500)},
                                      std::pair{"mono.png", monoPng(20000, 20000)}}) {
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
