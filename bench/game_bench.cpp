// A whole game from "New Game" to "GAME OVER", headless, every animation
// and poller tick run in virtual time, the stretch prompt answered at random.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "forms/Platform.h"
#include "forms/Rng.h"
#include "lineup/Lineup.h"
#include "wiring/Wiring.h"

using namespace qlb;

namespace {

// The sample teams lie beside the executable (the build copies the assets).
std::filesystem::path programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// Answers every window as a user would, at once: the load dialog loads the
// two sample teams, a stretch prompt gets YES or NO, a box is closed.
class HeadlessPlatform : public Platform {
public:
    Game* game = nullptr;
    std::mt19937 answers{7};
    std::deque<std::filesystem::path> files;

    int messageBox(const std::string&, int, const std::string&) override { return mb::Ok; }
    void runModal(Form& form) override {
        Game& g = *game;
        if (&form == static_cast<Form*>(&g.LoadTeamsForm())) {
            g.LoadTeamsForm().lbl_LoadVisitor.Click();
            g.LoadTeamsForm().lbl_LoadHome.Click();
            g.LoadTeamsForm().lbl_SetLineups.Click();
        } else if (auto* prompt = dynamic_cast<StretchPrompt*>(&form)) {
            (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
        } else if (&form == static_cast<Form*>(&g.CustMsgBox())) {
            g.CustMsgBox().Label2.Click();
        } else if (&form == static_cast<Form*>(&g.CustMsgBoxERR())) {
            g.CustMsgBoxERR().Label2.Click();
        } else {
            form.hide();
        }
    }
    std::optional<std::filesystem::path> openFile(const FileDialogRequest&) override {
        if (files.empty()) return {};
        auto f = files.front();
        files.pop_front();
        return f;
    }
    std::optional<std::filesystem::path> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour) override { return {}; }
    bool choosePrinter() override { return false; }
    void printPictures(const std::vector<std::filesystem::path>&) override {}
    ScreenInfo screen() override { return {21600, 13500, 15, 15}; }
    bool ctrlF12Held() override { return false; }
    bool setHandCursor() override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool startProgram(const std::filesystem::path&) override { return false; }
    std::optional<std::string> settingsValue(const std::string&, const std::string&) override { return {}; }
    std::filesystem::path programFolder() override { return ::programFolder(); }
    std::chrono::system_clock::time_point now() override { return {}; }
};

// Plays one game; returns its plate appearances (0: it did not end).
int playGame(std::uint64_t seed) {
    HeadlessPlatform platform;
    SeededRng rng(seed);
    Game g(platform, rng);
    platform.game = &g;
    wireGame(g);
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    M.load();
    platform.files = {programFolder() / "teams" / "Brindlemoor.csv", programFolder() / "teams" / "Quillembury.csv"};
    M.mnu_LoadTeams.Click();
    P.Option2.setValue(true);
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        const std::string starter = pitchers->list(0);
        pressListEntry(*pitchers, 0);
        P.lbl_P.DragDrop(starter, 0, 0);
    }
    P.Label5.Click();
    int plays = 0;
    while (!M.lbl_GameOver.visible() && plays < 1000) {
        M.lbl_Command3.Click();
        M.lbl_Command1.Click();
        ++plays;
        const bool done = g.scheduler().runUntil(
            [&] {
                return M.lbl_GameOver.visible() ||
                       (M.pbx_Controls.enabled() && M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                        !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() &&
                        !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled());
            },
            120'000);
        if (!done) return 0;
    }
    return M.lbl_GameOver.visible() ? plays : 0;
}

void BM_WholeGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    long plays = 0;
    for (auto _ : state) {
        const int n = playGame(seed++);
        if (n == 0) {
            state.SkipWithError("a game did not reach GAME OVER");
            break;
        }
        plays += n;
    }
    state.counters["plays/game"] = benchmark::Counter(double(plays), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
