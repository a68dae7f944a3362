// Photographs as cameras take them, on the real picture reader: "Load
// ballpark photo" takes a JPEG of tens of megapixels when its picture fits
// a layout file, the park shows it, and a layout of it is written and read
// back; one whose picture no layout holds is refused with its size before
// it is decoded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "ScratchFolder.h"
#include "ViewSupport.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"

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
