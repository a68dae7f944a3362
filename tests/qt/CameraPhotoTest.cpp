// Photographs as cameras take them, on the real picture reader: "Load
// ballpark photo" takes a JPEG of tens of megapixels when its picture fits
// a layout file, the park shows it, and a layout of it is written and read
// back; one whose picture no layout holds is refused with its size before
// it is decoded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "forms/TextFile.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// The real platform, its file dialogs answered by the test.
struct DialogsAnswered : viewtest::RecordingPlatform {
    std::deque<fs::path> openAnswers, saveAnswers;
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
    // The pixel size of the picture the park shows, as its file holds it.
    QSize shownSize() { return QImageReader(QString::fromStdString(game.Main().Image1.picture())).size(); }
    // The colour the view paints in the middle of the park.
    QColor paintedColour() {
        QWidget* image = widget(game.Main().Image1);
        return image->grab().toImage().pixelColor(image->width() / 2, image->height() / 2);
    }
};

// A camera's JPEG of one colour.
fs::path jpeg(const fs::path& folder, const char* name, int width, int height, QColor colour) {
    QImage photo(width, height, QImage::Format_RGB888);
    photo.fill(colour);
    const fs::path file = folder / name;
    EXPECT_TRUE(photo.save(QString::fromStdString(file.string()), "JPG", 90));
    return file;
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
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
        saveLayout(layout);
        EXPECT_EQ(platform.messages, std::vector<std::string>{"Layout has been saved"});
        platform.messages.clear();
        choose("Load ballpark photo", jpeg(folder, "small.jpg", 640, 480, Qt::white));
        choose("Load ballpark layout", layout);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_EQ(shownSize(), QSize(width, height));
        EXPECT_TRUE(near(paintedColour(), green)) << paintedColour().name().toStdString();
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

namespace {

// The real platform with a program folder of the test's.
struct InAFolder : DialogsAnswered {
    fs::path folder;
    fs::path programFolder() override { return folder.empty() ? DialogsAnswered::programFolder() : folder; }
};

// A JPEG of one colour written by its path's bytes, which Qt's writer,
// naming files by text, cannot reach when they are not UTF-8.
void jpegAt(const fs::path& file, int width, int height, QColor colour) {
    QImage photo(width, height, QImage::Format_RGB888);
    photo.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPG", 90));
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

struct PhotoNamedInAnyLetters : viewtest::ViewFixture<InAFolder> {
    TmpdirAs scratch;
    fs::path root = scratchFolder() / ("qlb-photo-letters-" + std::to_string(std::random_device{}()));
    void TearDown() override {
        viewtest::ViewFixture<InAFolder>::TearDown();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void choose(const char* option, const fs::path& file) {
        platform.openAnswers.push_back(file);
        platform.call([&] {
            game.Main().cmb_SelectOption.setText(option);
            game.Main().cmd_GO.Click();
        });
        QApplication::processEvents();
    }
    QColor paintedColour() {
        QWidget* image = widget(game.Main().Image1);
        image->repaint();
        return image->grab().toImage().pixelColor(image->width() / 2, image->height() / 2);
    }
};

}  // namespace

// A photograph whose file or folders are named in Windows-1252 bytes, in
// UTF-8, or both on one path, is read by Qt's reader all the same: taken,
// painted, named by its letters, saved as a layout into such a folder and
// read back. So is the start-up picture of a program folder so named.
TEST_F(PhotoNamedInAnyLetters, IsTakenSavedAndReadBack) {
    const QColor blue(30, 60, 200);
    const struct {
        fs::path photo;
        std::string caption;
    } cases[] = {
        {root / "Caf\xE9.jpg", "Caf\xC3\xA9.jpg"},
        {root / "Dossier \xE9" / "photo.jpg", "photo.jpg"},
        {root / "\xC3\x89quipe" / "Caf\xE9.jpg", "Caf\xC3\xA9.jpg"},
        {root / "Dossier \xE9" / "Caf\xC3\xA9.jpg", "Caf\xC3\xA9.jpg"},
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
        choose("Load ballpark photo", jpeg(root, "small.jpg", 64, 48, Qt::white));
        choose("Load ballpark layout", layout);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.at(0);
        EXPECT_TRUE(near(paintedColour(), blue)) << paintedColour().name().toStdString();
        fs::remove(layout);
    }

    // A refusal names the file by its letters.
    std::ofstream(root / "Dossier \xE9" / "Caf\xE9.jpg") << "not a picture";
    choose("Load ballpark photo", root / "Dossier \xE9" / "Caf\xE9.jpg");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("481, Invalid picture (Caf\xC3\xA9.jpg, a picture was expected)"),
              std::string::npos)
        << platform.messages[0];
    platform.messages.clear();

    // The start-up picture of a program folder named in Windows-1252.
    platform.folder = root / "Jeux d'\xE9t\xE9";
    fs::create_directories(platform.folder / "ballparks");
    jpegAt(platform.folder / "ballparks" / "DEFAULT.jpg", 320, 240, blue);
    platform.call([&] { ShowStartUpPark(game); });
    EXPECT_TRUE(near(paintedColour(), blue)) << paintedColour().name().toStdString();
}
