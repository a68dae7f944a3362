/*
 * Plays 500 seeded whole games in ten parameterised blocks of fifty. Each game must end in game
 * over with no recorded faults. The test sums each game's stretch offers and tally counts, then
 * records the totals as test properties.
 */
#include <gtest/gtest.h>

#include "WholeGame.h"

using namespace qlb;

namespace {

// 500 seeded games in blocks, so that the blocks can run side by side.
constexpr int kBlocks = 10;
constexpr int kGamesPerBlock = 50;

struct WholeGames : ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WholeGames, EndInGameOverAndAddUp) {
    int offers = 0;
    WholeGame::Tally sum;
    for (int i = 0; i < kGamesPerBlock; ++i) {
        // Block 3, game 0 gives seed 151, so the ten blocks cover seeds 1 to 500 without overlap
        // and never use seed 0.
        const int seed = GetParam() * kGamesPerBlock + i + 1;
        WholeGame game(seed);
        const bool over = game.play();
        offers += game.stretchOffers;
        const auto n = game.tally();
        sum.groundErrors += n.groundErrors;
        sum.droppedFlies += n.droppedFlies;
        sum.droppedPopups += n.droppedPopups;
        sum.stretchesSafe += n.stretchesSafe;
        sum.stretchesOut += n.stretchesOut;
        sum.stretchThirdOuts += n.stretchThirdOuts;
        EXPECT_TRUE(over) << "seed " << seed;
        for (const auto& f : game.faults) ADD_FAILURE() << "seed " << seed << ": " << f;
        // Stops the block at its first failing game, so that one seed is reported and the totals
        // below are skipped.
        if (HasFailure()) return;
    }
    // Fifty games without a stretch offer or an error would mean those plays
    // are never reached.
    EXPECT_GT(offers, 0);
    EXPECT_GT(sum.groundErrors + sum.droppedFlies + sum.droppedPopups, 0);
    RecordProperty("stretch_offers", offers);
    RecordProperty("ground_errors", sum.groundErrors);
    RecordProperty("dropped_flies", sum.droppedFlies);
    RecordProperty("dropped_popups", sum.droppedPopups);
    RecordProperty("stretches_safe", sum.stretchesSafe);
    RecordProperty("stretches_out", sum.stretchesOut);
    RecordProperty("stretch_third_outs", sum.stretchThirdOuts);
}

// Range excludes its end, so the parameters are 0 to 9.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, ::testing::Range(0, kBlocks));
