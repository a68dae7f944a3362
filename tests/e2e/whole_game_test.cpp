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
    for (int i = 0; i < kGamesPerBlock; ++i) {
        const int seed = GetParam() * kGamesPerBlock + i + 1;
        WholeGame game(seed);
        const bool over = game.play();
        offers += game.stretchOffers;
        EXPECT_TRUE(over) << "seed " << seed;
        for (const auto& f : game.faults) ADD_FAILURE() << "seed " << seed << ": " << f;
        if (HasFailure()) return;
    }
    // Fifty games without a stretch offer would mean the offer is not reached.
    EXPECT_GT(offers, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, ::testing::Range(0, kBlocks));
