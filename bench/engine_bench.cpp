// One plate appearance resolved on each card, headless and without
// animation: the card procedure runs to its end and the ball it puts in play
// is never flown (virtual time does not advance).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "TestGame.h"
#include "core/Main.h"
#include "engine/Engine.h"

using namespace qlb;

namespace {

// A started game whose two cards are filled in once; each benchmark iteration resets only the
// per-play fields, through nextPlateAppearance, before the card runs.
struct Setup {
    TestGame t{std::make_unique<SeededRng>(20261214)};
    // Declared after t, so member initialisation order binds this reference only once t exists.
    Game& game = t.g();

    Setup() {
        // Started before any field is written, so the writes below land on a running game.
        t.start();
        auto& M = game.Main();
        // Field i of each array goes into control i of its card, batter into Text1 and pitcher
        // into Text2, so the order of the twenty values is the order of the card's fields.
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
        // The four per-play flags all go back to "0" together.
        for (TextBox* f : {&M.tb_HitNRun, &M.tb_OUTS, &M.tb_GoFo, &M.tb_PopoutStatus}) f->setText("0");
        M.lbl_Result.setCaption("");
        M.lbl_PureResult.setCaption("");
        M.lb_ResultsTicker.setText("");
        M.tb_ResultsTracker.setText("");
        M.lb_PitcherOwnedRunner.clear();
        M.lb_BaseRunner.clear();
        // Cleared and refilled, so the base-runner list holds exactly four "." entries before
        // every play.
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
        for (Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) b->setBackColor(colours::DarkGrey);
        // Six Text1 boxes but four Text2 boxes are recoloured.
        for (int i = 0; i < 6; ++i) M.tb_Text1(i).setBackColor(colours::White);
        for (int i = 0; i < 4; ++i) M.tb_Text2(i).setBackColor(colours::White);
    }
};

// One Setup serves all iterations; only the card call is timed, and the reset before it is paused
// out.
void plateAppearance(benchmark::State& state, void (*card)(Game&)) {
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        s.nextPlateAppearance();
        state.ResumeTiming();
        // The card runs on a game the reset left as a fresh plate appearance; no ball is flown, so
        // virtual time does not advance between iterations.
        card(s.game);
    }
}

void BM_BatterCardPlateAppearance(benchmark::State& state) { plateAppearance(state, Batter_Stats); }
// Same harness as the batter benchmark, with only the card procedure swapped.
void BM_PitcherCardPlateAppearance(benchmark::State& state) { plateAppearance(state, Pitcher_Stats); }

}  // namespace

BENCHMARK(BM_BatterCardPlateAppearance);
BENCHMARK(BM_PitcherCardPlateAppearance);
BENCHMARK_MAIN();
