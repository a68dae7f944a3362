// A program of its own that reads a picture through one of the game's
// readers on the real Qt platform and view, paints the park, and says how
// much memory that took: the peak of its resident memory before and after,
// in kB, then the messages the game showed, one a line. A process's peak
// cannot be lowered again, so each measure takes a program of its own; and
// a program started by a larger one inherits the larger one's peak through
// exec, so the measure is made in a process forked from this one at once,
// whose peak is its own.
//   picture_peak photo|layout|view FILE
//   picture_peak startup FOLDER   (a program folder: FOLDER/ballparks/DEFAULT.jpg)
//   picture_peak save LAYOUT      (the layout loaded and shown, then saved
//                                  beside it as LAYOUT.saved: measured from
//                                  the park showing it, the load's peak
//                                  forgotten)
//   picture_peak photosave FILE   (the same for a photo taken, its layout
//                                  saved as FILE.saved)
//   picture_peak startupsave FOLDER (the same for the start-up picture, its
//                                  layout saved as
//                                  FOLDER/ballparks/DEFAULT.jpg.saved)
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Main.h"
#include "field/Field.h"
#include "forms/Rng.h"
#include "qt/GameView.h"
#include "qt/QtPlatform.h"
#include "wiring/Wiring.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// The peak of the process's resident memory, in kB: its high-water mark,
// which resetPeak lowers to what it holds now.
long peakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool resetPeak() { return bool(std::ofstream("/proc/self/clear_refs") << "5" << std::flush); }

// The real platform, its file dialog answered with the file, its program
// folder the one named, its messages written out instead of waiting.
struct Answering : qt::QtPlatform {
    fs::path file, programAt;
    std::string messages;
    std::optional<fs::path> openFile(const FileDialogRequest&) override { return file; }
    std::optional<fs::path> saveFile(const FileDialogRequest&) override { return file.string() + ".saved"; }
    fs::path programFolder() override { return programAt.empty() ? QtPlatform::programFolder() : programAt; }
    int messageBox(const std::string& text, int, const std::string&) override {
        messages += text + "\n";
        return mb::Ok;
    }
    ScreenInfo screen() override { return {1600 * 15, 1000 * 15, 15, 15}; }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    if (const pid_t measuring = fork(); measuring != 0) {
        int status = 0;
        if (measuring < 0 || waitpid(measuring, &status, 0) != measuring) return 2;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
    }
    const std::string_view reader = argv[1];
    QApplication app(argc, argv);
    Answering platform;
    SeededRng rng(7);
    Game game(platform, rng);
    wireGame(game);
    qt::GameView view(game, platform);
    platform.call([&] {
        game.Main().load();
        game.Main().show();
    });
    QWidget* park = view.widgetOf(game.Main().Image1);
    park->grab();
    const auto choose = [&](const char* option) {
        platform.file = argv[2];
        platform.call([&] {
            game.Main().cmb_SelectOption.setText(option);
            game.Main().cmd_GO.Click();
        });
    };
    const bool saving = reader == "save" || reader == "photosave" || reader == "startupsave";
    if (reader == "startupsave") {
        platform.programAt = argv[2];
        platform.file = platform.programAt / "ballparks" / "DEFAULT.jpg";
        platform.call([&] { ShowStartUpPark(game); });
    } else if (saving) {
        choose(reader == "save" ? "Load ballpark layout" : "Load ballpark photo");
    }
    if (saving) {
        QApplication::processEvents();
        park->grab();
        if (!platform.messages.empty() || !resetPeak()) return 4;
    }
    const long before = peakKb();

    if (saving)
        platform.call([&] { game.Main().mnu_SaveLayout.Click(); });
    else if (reader == "photo")
        choose("Load ballpark photo");
    else if (reader == "layout")
        choose("Load ballpark layout");
    else if (reader == "view")
        platform.call([&] { game.Main().Image1.setPicture(argv[2]); });
    else if (reader == "startup") {
        platform.programAt = argv[2];
        platform.call([&] { ShowStartUpPark(game); });
    } else
        return 2;
    QApplication::processEvents();
    park->grab();
    std::printf("%ld %ld\n%s", before, peakKb(), platform.messages.c_str());
    return 0;
}
