#include <gtest/gtest.h>

#include <functional>

#include "SavedAgain.h"
#include "SavegameFixture.h"
#include "core/Bunt.h"
#include "core/DiscardGameForm.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/StealForm.h"
#include "core/frmAbout.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

struct RoundTrip : ::testing::Test {
    TempFolder tmp;
    std::unique_ptr<TestGame> played = gameInProgress(7, 12);
    Main& M = played->g().Main();
    PlayerDataForm& P = played->g().PlayerDataForm();
};


// A game with one runner, on first or on second, between batters: the
// steal is the user's, and the bunt.
std::unique_ptr<TestGame> gameWithALoneRunner() {
    auto t = gameInProgress(7, 0);
    auto& M = t->g().Main();
    const auto on = [&](const Label& base) { return base.backColor() == colours::Green; };
    for (int i = 0; i < 200 && !M.lbl_GameOver.visible(); ++i) {
        if ((on(M.lbl_1B) != on(M.lbl_2B)) && !on(M.lbl_3B) && Val(M.tb_OUTS.text()) < 2) break;
        playOne(*t);
    }
    t->platform.modalResponders.clear();
    return t;
}

}  // namespace

// Saved, loaded into a fresh run of the program and saved there at once:
// the second file is the first, line for line. Only the batter label's
// place differs, which the ballpark layout re-read at the end of a load
// sets. The ticker comes back as the game held it, with no line break
// behind its last line. A fresh program's guard against saving twice
// stands as start-up left it: a load does not touch it.
TEST_F(RoundTrip, ALoadedGameSavesTheSameFile) {
    saveGame(*played, tmp.path / "first.qlb");
    ASSERT_TRUE(played->platform.messages.size() == 1);
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "first.qlb");
    saveGame(fresh, tmp.path / "second.qlb");
    ASSERT_EQ(fresh.platform.messageTexts(), std::vector<std::string>{"Game has been saved"});

    SavedLines first(readFile(tmp.path / "first.qlb")), second(readFile(tmp.path / "second.qlb"));
    ASSERT_GE(first.c1, 0);
    ASSERT_EQ(first.lines.size(), second.lines.size());
    EXPECT_EQ(first.tickerLines(), second.tickerLines());
    const int batterLeft = first.c1 + 52, batterTop = first.c1 + 53;
    for (int i = 0; i < static_cast<int>(first.lines.size()); ++i) {
        if (i == batterLeft || i == batterTop) continue;
        EXPECT_EQ(first.lines[i], second.lines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(second.lines[batterLeft], "6480");
    EXPECT_EQ(second.lines[batterTop], "11520");
    EXPECT_EQ(fresh.g().Main().lb_ResultsTicker.text(), M.lb_ResultsTicker.text());
}

// The same at other moments a user may save: the loaded game saves at once
// the file it was loaded from.
TEST(SavedAgainAtOnce, GivesTheSameFile) {
    const std::pair<const char*, std::function<void(TestGame&)>> moments[] = {
        // The steal button is still as the last play left it: the poller
        // sets it for the batter at its next tick.
        {"in the millisecond of \"Next Up...\"", [](TestGame& t) { t.g().Main().lbl_Command3.Click(); }},
        {"with the bunt dialog open",
         [](TestGame& t) {
             t.g().Main().lbl_Command3.Click();
             t.clock().advance(1);
             t.g().Main().Command5.Click();
             ASSERT_TRUE(t.g().Bunt().isShown());
         }},
    };
    for (const auto& [moment, reach] : moments) {
        TempFolder tmp;
        auto played = gameWithALoneRunner();
        reach(*played);
        saveGame(*played, tmp.path / "saved.qlb");
        EXPECT_EQ(played->platform.messageTexts(), std::vector<std::string>{"Game has been saved"}) << moment;
        TestGame fresh;
        fresh.start();
        loadGame(fresh, tmp.path / "saved.qlb");
        // No window is shown by a load: the bunt dialog is not either.
        EXPECT_FALSE(fresh.g().Bunt().isShown()) << moment;
        saveGame(fresh, tmp.path / "again.qlb");
        EXPECT_EQ(fresh.platform.messageTexts(), std::vector<std::string>{"Game has been saved"}) << moment;
        EXPECT_EQ(savedAgainDifferences(readFile(tmp.path / "saved.qlb"), readFile(tmp.path / "again.qlb")),
                  std::vector<std::string>{})
            << moment;
    }
}

// The state a user sees after the load is the saved game's, and the game
// goes on from there.
TEST_F(RoundTrip, TheLoadedGameIsTheSavedOneAndPlaysOn) {
    saveGame(*played, tmp.path / "game.qlb");
    TestGame fresh(std::make_unique<SeededRng>(99));
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    Game& g = fresh.g();
    auto& L = g.Main();
    for (auto [saved, loaded] : {std::pair{&M.lbl_VisitorScore, &L.lbl_VisitorScore}, {&M.lbl_HomeScore, &L.lbl_HomeScore},
                                 {&M.lbl_VisHit, &L.lbl_VisHit}, {&M.lbl_HomeErrors, &L.lbl_HomeErrors},
                                 {&M.lbl_Pitch, &L.lbl_Pitch}, {&M.lbl_1Brunner, &L.lbl_1Brunner}})
        EXPECT_EQ(saved->caption(), loaded->caption()) << saved->name();
    for (auto [saved, loaded] : {std::pair{&M.lbl_1B, &L.lbl_1B}, {&M.lbl_2B, &L.lbl_2B}, {&M.lbl_3B, &L.lbl_3B}})
        EXPECT_EQ(saved->backColor(), loaded->backColor()) << saved->name();
    for (auto [saved, loaded] : {std::pair{&M.tb_INN, &L.tb_INN}, {&M.tb_INN_status, &L.tb_INN_status},
                                 {&M.tb_OUTS, &L.tb_OUTS}, {&M.tb_AtBat, &L.tb_AtBat},
                                 {&M.tb_VisFatigueCounter, &L.tb_VisFatigueCounter}, {&M.Text1(0), &L.Text1(0)}})
        EXPECT_EQ(saved->text(), loaded->text()) << saved->name();
    for (auto [saved, loaded] : {std::pair{&M.lb_BaseRunner, &L.lb_BaseRunner}, {&M.lb_NowBatting, &L.lb_NowBatting},
                                 {&M.lb_IP_Home, &L.lb_IP_Home}, {&M.lb_IP_Visitor, &L.lb_IP_Visitor},
                                 {&P.lb_Team1Players, &g.PlayerDataForm().lb_Team1Players},
                                 {&P.lb_Team2Roster, &g.PlayerDataForm().lb_Team2Roster},
                                 {&P.lb_HomePitchers, &g.PlayerDataForm().lb_HomePitchers}})
        EXPECT_EQ(saved->items(), loaded->items()) << saved->name();
    auto& S = played->g().StatsForm();
    auto& LS = g.StatsForm();
    for (auto [saved, loaded] : {std::pair{&S.grd_BoxScore, &LS.grd_BoxScore}, {&S.grd_VisStats, &LS.grd_VisStats},
                                 {&S.grd_HomeStats, &LS.grd_HomeStats}}) {
        ASSERT_EQ(saved->rows(), loaded->rows()) << saved->name();
        for (int r = 0; r < saved->rows(); ++r)
            for (int c = 0; c < saved->cols(); ++c)
                EXPECT_EQ(saved->textMatrix(r, c), loaded->textMatrix(r, c)) << saved->name() << " " << r << "," << c;
    }
    // The teams come back from their files, under the title rows the
    // new-game reset leaves (the file carries none): a fresh start's.
    EXPECT_EQ(g.PlayerDataForm().MSFlexGrid1.textMatrix(1, 2), "Brindlemoor");
    EXPECT_EQ(g.PlayerDataForm().MSFlexGrid2.textMatrix(1, 2), "Quillembury");
    EXPECT_EQ(g.PlayerDataForm().MSFlexGrid1.textMatrix(0, 1), "Batter");
    // What a load sets beyond the file.
    EXPECT_EQ(L.lb_NowBatting.listCount(), 9);
    // The bunt and squeeze buttons as the game enables them: with no batter
    // in the box, neither.
    EXPECT_FALSE(L.Command5.enabled());
    EXPECT_FALSE(L.Command6.enabled());
    EXPECT_EQ(L.Command5.enabled(), M.Command5.enabled());
    EXPECT_EQ(L.lbl_TestFire.backColor(), colours::DarkGrey);
    EXPECT_EQ(L.lb_IP_Home.list(0), M.lb_IP_Home.list(0));  // the seed entry is gone

    for (int i = 0; i < 6; ++i) playOne(fresh);
    EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messages.front().text;
    EXPECT_GT(L.lb_ResultsTicker.lineCount(), M.lb_ResultsTicker.lineCount());
}

// The file as the format lays it out: 414 fixed lines plus every block's
// count; the count lines equal the lines written for their blocks.
TEST_F(RoundTrip, TheFileHoldsEveryBlockAsItsCountSays) {
    saveGame(*played, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    auto& S = played->g().StatsForm();
    const long long counts = M.lb_IP_Home.listCount() + M.lb_IP_Visitor.listCount() + M.lb_IP_Home_ALL.listCount() +
                             M.lb_IP_Visitor_ALL.listCount() + M.lb_PitcherOwnedRunner.listCount() +
                             P.lb_Team1Roster.listCount() + P.lb_Team2Roster.listCount() +
                             P.lb_VisPitchers.listCount() + P.lb_HomePitchers.listCount();
    const long long total = 414 + counts + 18LL * (S.grd_VisStats.rows() + S.grd_HomeStats.rows()) + file.tickerLines();
    EXPECT_EQ(static_cast<long long>(file.lines.size()), total);
    EXPECT_EQ(file.lines[0], "Brindlemoor");
    EXPECT_EQ(file.lines[1], "Quillembury");
    EXPECT_EQ(file.tickerLines(), M.lb_ResultsTicker.lineCount());
    EXPECT_EQ(file.lines.back(), M.lb_ResultsTicker.text().substr(M.lb_ResultsTicker.text().rfind("\r\n") + 2));
    EXPECT_EQ(file.lines[file.c1 + 56], "True");  // the left pole's attribute: a word, not a number
}

// After a save the batting order has lost its empty tenth entry and the
// lists read by selection keep their last entry selected; the guard is set.
TEST_F(RoundTrip, SavingLeavesTheListsAsItReadThem) {
    ASSERT_EQ(M.lb_NowBatting.listCount(), 10);
    saveGame(*played, tmp.path / "game.qlb");
    EXPECT_EQ(M.lb_NowBatting.listCount(), 9);
    for (ListBox* l : {&M.lb_BaseRunner, &P.lb_Team1Roster, &P.lb_Team2Roster, &P.lb_VisPitchers, &P.lb_HomePitchers})
        EXPECT_EQ(l->listIndex(), l->listCount() - 1) << l->name();
    EXPECT_EQ(P.tb_SaveGameInitiated.text(), "1");
    EXPECT_EQ(M.lbl_SaveGame.caption(), "1");
    ASSERT_EQ(played->platform.messages.size(), 1u);
    EXPECT_EQ(played->platform.messages[0].style, 4160);
    EXPECT_EQ(played->platform.messages[0].title, "Game Saved");
    const auto& request = played->platform.saveRequests.at(0);
    EXPECT_EQ(request.filter, "QLB (*.qlb)|*.qlb");
    EXPECT_EQ(request.defaultExt, "qlb");
    EXPECT_EQ(request.flags, 8194);
    EXPECT_EQ(request.initialDir, played->platform.folder / "gamedata");
}

// A commentary ending in a line break still takes one line, and comes back.
TEST_F(RoundTrip, AValueWithALineBreakKeepsToItsLine) {
    M.lbl_Result_2.setCaption("Runner moves down to 2nd base.\r\n");
    saveGame(*played, tmp.path / "game.qlb");
    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "game.qlb");
    EXPECT_EQ(fresh.g().Main().lbl_Result_2.caption(), "Runner moves down to 2nd base.\r\n");
    EXPECT_EQ(fresh.g().Main().lbl_PureResult.caption(), M.lbl_PureResult.caption());
    EXPECT_TRUE(fresh.platform.messages.empty());
}

TEST_F(RoundTrip, SavingTwiceWithoutAPlayBetweenIsRefused) {
    saveGame(*played, tmp.path / "one.qlb");
    saveGame(*played, tmp.path / "two.qlb");
    EXPECT_EQ(played->platform.saveRequests.size(), 1u);
    EXPECT_FALSE(fs::exists(tmp.path / "two.qlb"));
    ASSERT_EQ(played->platform.messages.size(), 2u);
    EXPECT_EQ(played->platform.messages[1].text,
              "Cannot save exact state of interface back-to-back; something must change.");
    EXPECT_EQ(played->platform.messages[1].style, 48);
    EXPECT_EQ(played->platform.messages[1].title, "Do something");
    // A play later it is allowed again, and the dialog offers the last file.
    playOne(*played);
    saveGame(*played, tmp.path / "two.qlb");
    ASSERT_EQ(played->platform.saveRequests.size(), 2u);
    EXPECT_EQ(played->platform.saveRequests[1].fileName, (tmp.path / "one.qlb").string());
    EXPECT_TRUE(fs::exists(tmp.path / "two.qlb"));
}

TEST_F(RoundTrip, ACancelledSaveWritesNothingAndCanBeTriedAgain) {
    M.mnu_SaveGame.Click();  // no answer planned: the user cancels
    EXPECT_TRUE(played->platform.messages.empty());
    EXPECT_EQ(M.lbl_SaveGame.caption(), "0");
    saveGame(*played, tmp.path / "game.qlb");
    EXPECT_EQ(played->platform.saveRequests.size(), 2u);
    EXPECT_TRUE(fs::exists(tmp.path / "game.qlb"));
}

// No save without a game in progress, after "GAME OVER", or while another
// window is open: nothing is asked and nothing shown.
TEST(SaveRefused, WhenTheGameIsNotInPlayOrAnotherWindowIsOpen) {
    const std::vector<std::pair<const char*, std::function<void(Game&)>>> cases = {
        {"no game in progress", [](Game& g) { g.Main().tb_GameInProgress.setText("0"); }},
        {"game over", [](Game& g) { g.Main().lbl_GameOver.setVisible(true); }},
        {"player data window", [](Game& g) { g.PlayerDataForm().show(); }},
        {"statistics window", [](Game& g) { g.StatsForm().show(); }},
        {"options window", [](Game& g) { g.OptionsForm().show(); }},
        {"discard dialog", [](Game& g) { g.DiscardGameForm().show(); }},
        {"About box", [](Game& g) { g.frmAbout().show(); }},
        {"steal dialog", [](Game& g) { g.StealForm().show(); }},
    };
    for (const auto& [what, setUp] : cases) {
        auto t = gameInProgress(7, 2);
        setUp(t->g());
        t->g().Main().mnu_SaveGame.Click();
        EXPECT_TRUE(t->platform.saveRequests.empty()) << what;
        EXPECT_TRUE(t->platform.messages.empty()) << what;
    }
}

// Where each value stands: the reader knows a value only by its line, so
// the writer's order is checked against the format's line numbers, with a
// distinct value in every field checked.
TEST_F(RoundTrip, EveryValueStandsOnItsOwnLine) {
    std::vector<std::pair<int, TextBox*>> sectionA = {
        {16, &M.tb_BatterLabelTop}, {17, &M.tb_BatterLabelLeft}, {21, &M.tb_Segura}, {30, &M.tb_ItemIsOpen},
        {124, &M.tb_ListSelection}, {125, &M.tb_FindSelection}, {186, &M.tb_MultiBase}};
    const std::vector<TextBox*> atBat = {
        &M.tb_P_hit, &M.tb_P_2B, &M.tb_P_3B, &M.tb_P_HR, &M.tb_P_S, &M.tb_2B_range, &M.tb_3B_range, &M.tb_HR_range,
        &M.tb_S_range, &M.tb_Sum0, &M.tb_Sum1, &M.tb_Sum2, &M.tb_Sum3, &M.randnum, &M.tb_Hit_Upper_Range,
        &M.randnum_hit, &M.tb_roll, &M.tb_bb_so_randnum, &M.tb_SO, &M.tb_BB, &M.tb_Out, &M.tb_SO_range,
        &M.tb_BB_range, &M.tb_Out_range, &M.tb_BB_SO_SUM, &M.tb_Out_SUM,
        &M.tb_P_hit2, &M.tb_P_2B2, &M.tb_P_3B2, &M.tb_P_HR2, &M.tb_P_S2, &M.tb_2B_range2, &M.tb_3B_range2,
        &M.tb_HR_range2, &M.tb_S_range2, &M.tb_Sum0_2, &M.tb_Sum1_2, &M.tb_Sum2_2, &M.tb_Sum3_2, &M.randnum_P,
        &M.tb_Hit_Upper_Range2, &M.randnum_hit2, &M.tb_SO2, &M.tb_BB2, &M.tb_Out2, &M.tb_bb_so_randnum2,
        &M.tb_SO_range2, &M.tb_BB_range2, &M.tb_Out_range2, &M.tb_BB_SO_SUM2, &M.tb_Out_SUM2};
    for (std::size_t i = 0; i < atBat.size(); ++i) sectionA.push_back({126 + static_cast<int>(i), atBat[i]});
    for (auto& [line, field] : sectionA) field->setText("line " + std::to_string(line));
    const std::vector<std::pair<int, Label*>> captions = {
        {20, &M.lbl_ScreenRes}, {33, &M.lbl_SafePctRaw}, {180, &M.lbl_GoFo}, {184, &M.lbl_Flyout_Loc}};
    for (auto& [line, field] : captions) field->setCaption("line " + std::to_string(line));

    // Section C: positions, each made distinct, by their line C<n>.
    Label* labels[] = {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                       &M.lbl_CF, &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter};
    std::vector<std::pair<int, std::string>> sectionC;
    for (int i = 0; i < 13; ++i) {
        labels[i]->setLeft(1000.0f + i);
        labels[i]->setTop(2000.0f + i);
        sectionC.push_back({17 + 3 * i, std::to_string(1000 + i)});
        sectionC.push_back({18 + 3 * i, std::to_string(2000 + i)});
    }
    M.lbl_Lpole.setLeft(3000.5f);
    M.lbl_Lpole.setTop(3001);
    M.lbl_Rpole.setLeft(3002);
    M.lbl_Rpole.setTop(3003);
    for (auto [line, value] : {std::pair{56, "3000.5"}, {58, "3002"}, {59, "3003"}, {102, "3001"}, {103, "3000.5"},
                               {104, "3003"}, {105, "3002"}})
        sectionC.push_back({line, value});
    Shape* shapes[] = {&M.Shape2, &M.Shape4, &M.Ob, &M.Ob2};
    for (int i = 0; i < 4; ++i) {
        shapes[i]->setLeft(4000.0f + i);
        shapes[i]->setTop(4100.0f + i);
        sectionC.push_back({64 + 2 * i, std::to_string(4000 + i)});
        sectionC.push_back({65 + 2 * i, std::to_string(4100 + i)});
    }
    for (int i = 0; i <= 6; ++i) {
        M.lbl_TopWall(i).setTop(5000.0f + i);
        M.lbl_TopWall(i).setLeft(5100.0f + i);
        sectionC.push_back({72 + 2 * i, std::to_string(5000 + i)});
        sectionC.push_back({73 + 2 * i, std::to_string(5100 + i)});
    }
    for (int i = 0; i <= 7; ++i) {
        M.lbl_BottomWall(i).setTop(6000.0f + i);
        M.lbl_BottomWall(i).setLeft(6100.0f + i);
        sectionC.push_back({86 + 2 * i, std::to_string(6000 + i)});
        sectionC.push_back({87 + 2 * i, std::to_string(6100 + i)});
    }
    P.tb_ChangeRunner.setText("line C12");
    sectionC.push_back({12, "line C12"});

    saveGame(*played, tmp.path / "game.qlb");
    SavedLines file(readFile(tmp.path / "game.qlb"));
    // (the pitcher lists' clicks while the save reads them may change a
    // field afterwards: the file holds the value it had when written)
    for (auto& [line, field] : sectionA) EXPECT_EQ(file.lines.at(line - 1), "line " + std::to_string(line));
    for (auto& [line, field] : captions) EXPECT_EQ(file.lines.at(line - 1), "line " + std::to_string(line));
    for (auto& [line, value] : sectionC) EXPECT_EQ(file.lines.at(file.c1 + line - 1), value) << "line C" << line;
}
