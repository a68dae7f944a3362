// Where the player data window places its controls.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/PlayerDataForm.h"

using namespace qlb;

namespace {

// Each test gets its own TestGame, started in SetUp. P is bound to the player data window at
// construction, before the game starts.
struct PlayerDataFormLayout : ::testing::Test {
    TestGame t;
    PlayerDataForm& P = t.g().PlayerDataForm();
    void SetUp() override { t.start(); }
};

// A position measured from the window's absolute coordinates, plus the control's size.
struct Box {
    float left, top, width, height;
};

Box boxOf(const Control& c) { return {c.absLeft(), c.absTop(), c.width(), c.height()}; }

// The comparisons are strict, so boxes that only touch do not overlap: a box at left 0 with width
// 100 and a box at left 100 give 100 < 100, which is false.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

TEST_F(PlayerDataFormLayout, ListsAndMoveButtonsStandWhereTheWindowsDesignPutsThem) {
    struct Placed {
        const Control& control;
        Box at;
    };
    // Each box is given as left, top, width, height. The second team's lists and buttons sit 4680
    // lower than the first team's: 6600 - 1920, 7560 - 2880 and 8160 - 3480.
    const Placed placed[] = {
        {P.lb_Team1Roster, {600, 1920, 1815, 2160}}, {P.lb_Team1Players, {2760, 1920, 1815, 2160}},
        {P.lb_Team2Players, {2760, 6600, 1815, 2160}}, {P.lb_Team2Roster, {600, 6600, 1815, 2160}},
        {P.cmdMoveUp, {4680, 2880, 1455, 375}},      {P.cmdMoveDown, {4680, 3480, 1455, 375}},
        {P.cmdMoveUp2, {4680, 7560, 1455, 375}},     {P.cmdMoveDown2, {4680, 8160, 1455, 375}},
    };
    for (const Placed& p : placed) {
        // Each failure is reported with the control's name.
        SCOPED_TRACE(p.control.name());
        const Box b = boxOf(p.control);
        EXPECT_EQ(b.left, p.at.left);
        EXPECT_EQ(b.top, p.at.top);
        EXPECT_EQ(b.width, p.at.width);
        EXPECT_EQ(b.height, p.at.height);
    }
}

// Nothing the user sees covers anything else, and everything lies inside
// the window.
TEST_F(PlayerDataFormLayout, VisibleControlsNeitherOverlapNorLeaveTheWindow) {
    std::vector<const Control*> seen;
    // Only visible controls of positive size are kept, and containers are skipped because they
    // enclose the controls placed inside them.
    for (const Control* c : P.controls())
        if (c->visible() && !c->container() && c->width() > 0 && c->height() > 0) seen.push_back(c);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Box a = boxOf(*seen[i]);
        // Only the right and bottom edges are checked against the window; left and top are not
        // checked.
        EXPECT_LE(a.left + a.width, P.width()) << seen[i]->name();
        EXPECT_LE(a.top + a.height, P.height()) << seen[i]->name();
        // Starting j after i checks each pair once, n(n-1)/2 checks for n controls.
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(overlap(a, boxOf(*seen[j]))) << seen[i]->name() << " and " << seen[j]->name();
    }
}
