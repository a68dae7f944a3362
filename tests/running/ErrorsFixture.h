#pragma once
#include "BaseState.h"
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "TestGame.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"

namespace qlb {

// A started game with the main window's fields set by hand: the bases, the
// batter and the batting side, for the error and stretch moves.
struct ErrorsFixture : ::testing::Test {
    TestGame t;
    Game& g;
    Main& M;

    ErrorsFixture() : g(t.g()), M(g.Main()) {
        t.start();
        M.Text1(0).setText("Batter");
        M.Text2(0).setText("Pitcher");
        M.tb_AtBat.setText("1");
        M.tb_OUTS.setText("0");
        setBases(".", ".", ".");
    }

    // Runners on third, second and first ("." for nobody); entry 0 holds
    // the runner who left the bases before.
    void setBases(const std::string& third, const std::string& second, const std::string& first,
                  const std::string& left = "Gone") {
        qlb::setBases(M, third, second, first, left);
    }

    // Entry 0, third, second, first.
    std::array<std::string, 4> runnerList() const { return qlb::runnerList(M); }
    // The three markers, third, second, first: 'G' green, '-' dark grey.
    std::string markers() const { return qlb::markers(M); }
    // Whether the runner labels mirror the runner list.
    bool labelsMirrorList() const { return qlb::labelsMirrorList(M); }
    // A batter's runs batted in and a pitcher's runs charged in a box-score
    // grid ("" when he has no row).
    static std::string boxScore(const Grid& grid, const std::string& name, int nameCol, int col) {
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, nameCol) == name) return grid.textMatrix(r, col);
        return "";
    }
    static std::string rbi(const Grid& grid, const std::string& batter) { return boxScore(grid, batter, 1, 9); }
    static std::string runsCharged(const Grid& grid, const std::string& pitcher) {
        return boxScore(grid, pitcher, 11, 16);
    }
    // Counts the changes of a label, keeping the reaction already wired.
    void countChanges(Label& l, int& n) {
        auto before = l.Change;
        l.Change = [before, &n] {
            ++n;
            if (before) before();
        };
    }
};

}  // namespace qlb
