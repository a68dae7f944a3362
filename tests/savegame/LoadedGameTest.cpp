// A loaded game is the saved game and nothing of the game before it: what
// the file carries comes back, what it does not is as a new game has it.
#include <gtest/gtest.h>

#include "SavegameFixture.h"
#include "core/DiscardGameForm.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/Grid.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

void discardGame(TestGame& t) {
    t.platform.modalResponders.clear();
    t.platform.modalResponders.push_back([&t](Form&) { t.g().DiscardGameForm().lbl_Yes.Click(); });
    t.g().Main().cmb_SelectOption.setText("Discard Game");
    t.g().Main().cmd_GO.Click();
}

bool anyCellLit(Main& M) {
    for (auto* cells : {&M.tb_Text1, &M.tb_Text2})
        for (int i = 0; i < cells->count(); ++i)
            if ((*cells)(i).backColor() != colours::White) return true;
    return false;
}

}  // namespace

// Saved with the batter up, played on to a hit, discarded and loaded: the
// hit cells of the discarded game are not the loaded game's, so its swing
// plays as the same swing in a fresh program, draw for draw.
TEST(LoadedGame, KeepsNothingOfTheDiscardedGame) {
    TempFolder tmp;
    auto t = gameInProgress(21, 6);
    auto& M = t->g().Main();
    M.lbl_Command3.Click();  // the batter is up
    saveGame(*t, tmp.path / "game.qlb");
    const SeededRng drawsAtSave = dynamic_cast<SeededRng&>(*t->rng);
    while (!anyCellLit(M)) playOne(*t);
    discardGame(*t);
    ASSERT_EQ(M.tb_GameInProgress.text(), "0");
    ASSERT_TRUE(anyCellLit(M));  // the reset keeps them

    dynamic_cast<SeededRng&>(*t->rng) = drawsAtSave;
    loadGame(*t, tmp.path / "game.qlb");
    TestGame fresh(std::make_unique<SeededRng>(drawsAtSave));
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    EXPECT_FALSE(anyCellLit(M));
    for (TestGame* game : {t.get(), &fresh}) {
        game->platform.messages.clear();
        game->g().Main().lbl_Command1.Click();
        playOne(*game);
        playOne(*game);
    }
    EXPECT_EQ(M.lb_ResultsTicker.text(), fresh.g().Main().lb_ResultsTicker.text());
    EXPECT_EQ(M.lbl_VisitorScore.caption(), fresh.g().Main().lbl_VisitorScore.caption());
    EXPECT_EQ(M.lbl_HomeScore.caption(), fresh.g().Main().lbl_HomeScore.caption());
    EXPECT_TRUE(t->platform.messages.empty());
}

// A game saved in the 12th: the extra innings played so far have their
// line-score columns shown, as the half-inning changes opened them.
TEST(LoadedGame, ShowsEveryExtraInningPlayed) {
    TempFolder tmp;
    auto t = gameInProgress(5, 4);
    saveGame(*t, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    file.lines[100] = "12";  // the inning
    const int visitorsRow = file.c1 - 48;  // row 1 of the 3 x 24 line score before C1
    for (int k = 1; k <= 11; ++k) file.lines[visitorsRow + k] = k == 10 ? "2" : "0";
    writeFile(tmp.path / "extra.qlb", file.bytes());

    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "extra.qlb");
    ASSERT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages[0].text;
    const Grid& line = fresh.g().StatsForm().grd_BoxScore;
    ASSERT_EQ(line.textMatrix(1, 10), "2");
    for (int k = 1; k <= 12; ++k) EXPECT_GT(line.colWidth(k), 0) << "inning " << k;
    for (int k = 13; k <= 20; ++k) EXPECT_EQ(line.colWidth(k), 0) << "inning " << k;
}

// The label kept for the fly-out place has its design caption, which every
// save writes; an older file with the line empty still loads.
TEST(LoadedGame, TheFlyoutPlaceIsWrittenAndAnEmptyOneLoads) {
    TempFolder tmp;
    auto t = gameInProgress(5, 3);
    saveGame(*t, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    EXPECT_EQ(file.lines[183], "Flyout Loc");

    file.lines[183] = "";
    writeFile(tmp.path / "old.qlb", file.bytes());
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "old.qlb");
    EXPECT_TRUE(fresh.platform.messages.empty());
    EXPECT_EQ(fresh.g().Main().tb_GameInProgress.text(), "1");
    EXPECT_EQ(fresh.g().Main().lbl_Flyout_Loc.caption(), "");
}
