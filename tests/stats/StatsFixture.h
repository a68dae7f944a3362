#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "stats/Stats.h"

namespace qlb {

// A started program: the statistics window loaded hidden with its empty
// layout, the scoreboard at its start values.
struct StatsTest : ::testing::Test {
    TestGame t;
    Game& g = t.g();
    Main& M = g.Main();
    StatsForm& S = g.StatsForm();

    void SetUp() override { t.start(); }

    // The batter and the pitcher on the cards, the side at bat.
    void cards(const std::string& batter, const std::string& pitcher, const char* side) {
        M.Text1(0).setText(batter);
        M.Text2(0).setText(pitcher);
        M.tb_AtBat.setText(side);
    }
    void result(const char* word) { M.lbl_PureResult.setCaption(word); }
    static std::string cell(const Grid& grid, int row, int col) { return grid.textMatrix(row, col); }
};

}  // namespace qlb
