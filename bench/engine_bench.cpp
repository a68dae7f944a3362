// One plate appearance resolved on each card, headless and without
// animation: the card procedure runs to its end and the ball it puts in play
// is never flown (virtual time does not advance).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "forms/Platform.h"
#include "forms/Rng.h"
#include "wiring/Wiring.h"

using namespace qlb;

namespace {

// Answers every request at once: no dialogs, no files.
class HeadlessPlatform : public Platform {
public:
    int messageBox(const std::string&, int, const std::string&) override { return mb::Ok; }
    void runModal(Form& form) override { form.hide(); }
    std::optional<std::filesystem::path> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::filesystem::path> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour) override { return {}; }
    bool choosePrinter() override { return false; }
    void printPictures(const std::vector<PrintedPicture>&) override {}
    bool saveGridPicture(const Grid&, const std::filesystem::path&) override { return false; }
    ScreenInfo screen() override { return {}; }
    bool ctrlF12Held() override { return false; }
    bool setHandCursor() override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool startProgram(const std::filesystem::path&) override { return false; }
    std::optional<std::string> settingsValue(const std::string&, const std::string&) override { return {}; }
    std::filesystem::path programFolder() override { return std::filesystem::current_path(); }
    std::chrono::system_clock::time_point now() override { return {}; }
};

struct Setup {
    HeadlessPlatform platform;
    SeededRng rng{20261214};
    Game game{platform, rng};

    Setup() {
        wireGame(game);
        game.Main().load();
        auto& M = game.Main();
        const char* batter[20] = {"Casey Tollard", "Quillembury", "CF",  "140",  "500", "80",  "150",
                                  "30",            "5",           "20",  "70",   "250", "50",  "100",
                                  "12",            "4",           ".360", ".480", ".300", ".985"};
        const char* pitcher[20] = {"Orrin Blake", "Brindlemoor", "P",   ".262", "3.41", "32",  "32",
                                   "2",           "1",           "0",   "800",  "201",  "180", "80",
                                   "76",          "12",          "5",   "60",   "150",  ".950"};
        for (int i = 0; i < 20; ++i) {
            M.Text1(i).setText(batter[i]);
            M.Text2(i).setText(pitcher[i]);
        }
        M.lbl_Batter.setCaption("Casey Tollard");
        M.tb_AtBat.setText("1");
        M.tb_HomeFatigueCounter.setText("2");
        M.tb_HomePitcherFatigue.setText(".9");
    }

    // The part of "Next Up..." that a plate appearance starts from.
    void nextPlateAppearance() {
        auto& M = game.Main();
        for (TextBox* f : {&M.tb_HitNRun, &M.tb_OUTS, &M.tb_GoFo, &M.tb_PopoutStatus}) f->setText("0");
        M.lbl_Result.setCaption("");
        M.lbl_PureResult.setCaption("");
        M.lb_ResultsTicker.setText("");
        M.tb_ResultsTracker.setText("");
        M.lb_PitcherOwnedRunner.clear();
        M.lb_BaseRunner.clear();
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
        for (Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) b->setBackColor(colours::DarkGrey);
        for (int i = 0; i < 6; ++i) M.tb_Text1(i).setBackColor(colours::White);
        for (int i = 0; i < 4; ++i) M.tb_Text2(i).setBackColor(colours::White);
    }
};

void plateAppearance(benchmark::State& state, void (*card)(Game&)) {
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        s.nextPlateAppearance();
        state.ResumeTiming();
        card(s.game);
    }
}

void BM_BatterCardPlateAppearance(benchmark::State& state) { plateAppearance(state, Batter_Stats); }
void BM_PitcherCardPlateAppearance(benchmark::State& state) { plateAppearance(state, Pitcher_Stats); }

}  // namespace

BENCHMARK(BM_BatterCardPlateAppearance);
BENCHMARK(BM_PitcherCardPlateAppearance);
BENCHMARK_MAIN();
