#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/Rng.h"
#include "qt/Convert.h"
#include "qt/QtPlatform.h"
#include "stats/Stats.h"
#include "wiring/Wiring.h"
#include "ScratchFolder.h"
#include "ViewSupport.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// The real pictures of the grids; the printer chosen without a dialog and
// the page taken instead of printed.
struct PrintingPlatform : viewtest::RecordingPlatform {
    std::vector<PrintedPicture> page;
    bool choosePrinter() override { return true; }
    void printPictures(const std::vector<PrintedPicture>& pictures) override { page = pictures; }
};

using viewtest::App;

struct PrintTest : ::testing::Test {
    App app;
    PrintingPlatform platform;
    SeededRng rng{7};
    Game game{platform, rng};
    // The temporary folder of this test alone, as the program sees it.
    fs::path temp = fs::temp_directory_path() / ("qlb-print-test-" + std::to_string(getpid()));
    std::optional<TmpdirAs> tmpdir;

    void SetUp() override {
        fs::remove_all(temp);
        fs::create_directories(temp);
        tmpdir.emplace(temp);
        wireGame(game);
        game.Main().load();
    }
    void TearDown() override {
        tmpdir.reset();
        fs::remove_all(temp);
    }
};

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Printing puts no picture under a name of its own in the shared temporary
// folder: another copy of the program cannot collide with it, and a link
// someone placed there beforehand leads nowhere.
TEST_F(PrintTest, PrintingLeavesTheTemporaryFolderAlone) {
    const fs::path victim = temp.parent_path() / ("qlb-print-victim-" + std::to_string(getpid()));
    std::ofstream(victim) << "not a picture";
    for (const char* grid : {"grd_VisStats", "grd_HomeStats", "grd_BoxScore"})
        fs::create_symlink(victim, temp / (std::string("qlb_") + grid + ".png"));
    const auto before = namesIn(temp);

    auto& S = game.StatsForm();
    S.grd_VisStats.addItem("\tAda Quill\t1");
    StatsForm_cmd_Print_Click(game);

    // The page still gets the three grids' real pictures, each as wide as
    // its grid's columns.
    ASSERT_EQ(platform.page.size(), 3u);
    const QImage visitors = QImage::fromData(QByteArray::fromStdString(platform.page[0].png), "PNG");
    int width = 0;
    for (int col = 0; col < S.grd_VisStats.cols(); ++col) width += qt::px(S.grd_VisStats.colWidth(col));
    EXPECT_EQ(visitors.width(), width + 1);
    EXPECT_EQ(visitors.height(), qt::px(240) * 2 + 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(contentOf(victim), "not a picture");
    EXPECT_EQ(namesIn(temp), before);
    fs::remove(victim);
}
