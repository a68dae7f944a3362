// Saving a game in progress and loading it into a fresh run of the program,
// through the menu handlers a user triggers, headless.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Form.h"
#include "forms/Platform.h"
#include "forms/Rng.h"
#include "lineup/Lineup.h"
#include "wiring/Wiring.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// File dialogs answer from a queue, boxes OK, modal windows close at once,
// pictures are told apart by their first bytes.
class BenchPlatform : public Platform {
public:
    std::deque<fs::path> files;
    int messageBox(const std::string&, int, const std::string&) override { return mb::Ok; }
    void runModal(Form& form) override { form.hide(); }
    std::optional<fs::path> openFile(const FileDialogRequest&) override { return take(); }
    std::optional<fs::path> saveFile(const FileDialogRequest&) override { return take(); }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    bool choosePrinter() override { return false; }
    void printPictures(const std::vector<PrintedPicture>&) override {}
    bool saveGridPicture(const Grid&, const fs::path&) override { return false; }
    bool isPicture(const fs::path& file) override {
        std::ifstream in(file, std::ios::binary);
        char head[2] = {};
        in.read(head, 2);
        return in.gcount() == 2 && head[0] == 'B' && head[1] == 'M';
    }
    ScreenInfo screen() override { return {}; }
    bool ctrlF12Held() override { return false; }
    bool setHandCursor() override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool startProgram(const fs::path&) override { return false; }
    std::optional<std::string> settingsValue(const std::string&, const std::string&) override { return std::nullopt; }
    // The build copies the assets beside the benchmark programs.
    fs::path programFolder() override { return fs::canonical("/proc/self/exe").parent_path(); }
    std::chrono::system_clock::time_point now() override { return {}; }

private:
    std::optional<fs::path> take() {
        if (files.empty()) return std::nullopt;
        fs::path f = files.front();
        files.pop_front();
        return f;
    }
};

struct Program {
    BenchPlatform platform;
    SeededRng rng{42};
    Game game{platform, rng};
    Program() {
        wireGame(game);
        game.Main().load();
    }
};

// Both sample teams set up and `plays` plate appearances played.
void playSome(Program& p, int plays) {
    Game& g = p.game;
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    const fs::path teams = p.platform.programFolder() / "teams";
    p.platform.files = {teams / "Brindlemoor.csv", teams / "Quillembury.csv"};
    auto& L = g.LoadTeamsForm();
    L.lbl_LoadVisitor.Click();
    L.lbl_LoadHome.Click();
    L.lbl_SetLineups.Click();
    P.Option2.setValue(true);
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        const std::string starter = pitchers->list(0);
        pressListEntry(*pitchers, 0);
        P.lbl_P.DragDrop(starter, 0, 0);
    }
    P.Label5.Click();
    for (int i = 0; i < plays && !M.lbl_GameOver.visible(); ++i) {
        M.lbl_Command3.Click();
        M.lbl_Command1.Click();
        g.scheduler().runUntil(
            [&] {
                return M.lbl_GameOver.visible() || (M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                                                    !M.Timer2.enabled() && !M.Timer4.enabled() &&
                                                    !M.Timer6.enabled() && !M.Timer7.enabled());
            },
            120'000);
    }
}

fs::path benchFile() { return fs::temp_directory_path() / ("qlb-bench-" + std::to_string(::getpid()) + ".qlb"); }

void BM_SaveGame(benchmark::State& state) {
    Program p;
    playSome(p, 40);
    const fs::path file = benchFile();
    for (auto _ : state) {
        p.game.Main().lbl_SaveGame.setCaption("0");
        p.platform.files.push_back(file);
        p.game.Main().mnu_SaveGame.Click();
    }
    if (!fs::exists(file)) state.SkipWithError("nothing was saved");
    state.counters["bytes"] = static_cast<double>(fs::exists(file) ? fs::file_size(file) : 0);
    fs::remove(file);
}

void BM_LoadGame(benchmark::State& state) {
    const fs::path file = benchFile();
    {
        Program p;
        playSome(p, 40);
        p.platform.files.push_back(file);
        p.game.Main().mnu_SaveGame.Click();
    }
    for (auto _ : state) {
        Program fresh;
        fresh.platform.files.push_back(file);
        fresh.game.Main().mnu_LoadGame.Click();
        benchmark::DoNotOptimize(fresh.game.Main().tb_INN.text());
    }
    fs::remove(file);
}

}  // namespace

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
