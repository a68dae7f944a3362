/*
 * Runs a table of drags from a lineup or bench onto a position label and checks the lists that
 * result, then covers pitcher drops, pinch runners and which drops reach the main window's field
 * labels. Each table row sets the answer, the in-progress flag ("0" before a game, "1" playing,
 * "999" set up), one team's lineup and the shared bench. It then states what that team's lineup
 * and bench hold afterwards, while the other lineup must not change.
 */
#include <map>

#include "EditorFixture.h"

using namespace qlb;

namespace {

// Nine entries, one per position; "Bbb_C" appears in both lineups, and the bench holds a pitcher
// batting entry "Ddd_Pi" and a DH "X_DH", which the DH rows rely on.
const Items kVisitors{"V1_CF", "V2_2B", "V3_1B", "Bbb_C", "V5_3B", "A_SS", "V7_LF", "V8_RF", "V9_DH"};
const Items kBench{"Aaa_1B", "B_2B", "Ddd_Pi", "Eee_LF", "X_DH"};
const Items kHome{"H1_CF", "H2_2B", "Ccc_SS", "Bbb_C", "H5_3B", "H6_1B", "H7_LF", "H8_RF", "H9_DH"};

// Copies base and overwrites the listed indices: with(kVisitors, {{3, "Aaa_C"}}) is kVisitors with
// "Bbb_C" replaced.
Items with(Items base, std::map<int, std::string> changes) {
    for (auto& [i, s] : changes) base[i] = s;
    return base;
}

// Unanswered leaves the question open, since answer is then not called.
enum Answer { Unanswered, Yes, No };
enum Source { Lineup, Bench };

struct DropCase {
    const char* name;
    const char* flag;
    Answer answer;
    bool home;
    Source source;
    int index;
    // A pointer to member, so each row can name any label on the editor.
    Label PlayerDataForm::*target;
    Items lineupBefore;
    Items lineupAfter;
    Items benchAfter;
};

// Right fielder V8 is listed as a left fielder, so no entry ends in "_RF".
const Items kNoRightFielder = with(kVisitors, {{7, "V8_LF"}});

// In the first row, bench entry 0, "Aaa_1B", dropped on the catcher label takes the batting place
// of "Bbb_C" as "Aaa_C", and "Bbb_C" goes to the end of the bench. With flag "1" he leaves the
// game instead, while "999" still benches him. Lineup-to-lineup drops swap positions and keep
// batting places.
const DropCase kCases[] = {
    {"BenchToCatcherBeforeAGameSendsTheCatcherToTheBench", "0", No, false, Bench, 0, &PlayerDataForm::lbl_C,
     kVisitors, with(kVisitors, {{3, "Aaa_C"}}), {"B_2B", "Ddd_Pi", "Eee_LF", "X_DH", "Bbb_C"}},
    {"BenchToCatcherDuringAGameTakesTheCatcherOutOfTheGame", "1", No, false, Bench, 0, &PlayerDataForm::lbl_C,
     kVisitors, with(kVisitors, {{3, "Aaa_C"}}), {"B_2B", "Ddd_Pi", "Eee_LF", "X_DH"}},
    {"BenchToShortstopWhileSettingUpStillBenchesTheShortstop", "999", No, false, Bench, 1, &PlayerDataForm::lbl_SS,
     kVisitors, with(kVisitors, {{5, "B_SS"}}), {"Aaa_1B", "Ddd_Pi", "Eee_LF", "X_DH", "A_SS"}},
    {"LineupPlayersSwapPositionsInTheirBattingPlaces", "0", No, false, Lineup, 6, &PlayerDataForm::lbl_SS,
     kVisitors, with(kVisitors, {{5, "A_LF"}, {6, "V7_SS"}}), kBench},
    {"HomeLineupSwapOnCatcher", "0", No, true, Lineup, 2, &PlayerDataForm::lbl_C, kHome,
     with(kHome, {{2, "Ccc_C"}, {3, "Bbb_SS"}}), kBench},
    {"LineupDHTakesAFieldingPositionBeforeAGame", "0", No, false, Lineup, 8, &PlayerDataForm::lbl_1B, kVisitors,
     with(kVisitors, {{2, "V3_DH"}, {8, "V9_1B"}}), kBench},
    {"LineupDHRefusedOnFirstOnceTheGameIsSetUp", "999", No, false, Lineup, 8, &PlayerDataForm::lbl_1B, kVisitors,
     kVisitors, kBench},
    {"LineupDHRefusedOnRightFieldDuringAGame", "1", No, false, Lineup, 8, &PlayerDataForm::lbl_RF, kVisitors,
     kVisitors, kBench},
    {"PitchersBatPitcherBattingEntryBecomesTheDH", "0", Yes, false, Bench, 2, &PlayerDataForm::lbl_DH, kVisitors,
     with(kVisitors, {{8, "Ddd_DH"}}), {"Aaa_1B", "B_2B", "Eee_LF", "X_DH", "V9_DH"}},
    {"PitchersBatFielderRefusedOnDHAndKeptOnTheBench", "0", Yes, false, Bench, 3, &PlayerDataForm::lbl_DH,
     kVisitors, kVisitors, kBench},
    {"NoPitchersBattingPitcherBattingEntryRefusedOnDH", "0", No, false, Bench, 2, &PlayerDataForm::lbl_DH,
     kVisitors, kVisitors, kBench},
    {"NoPitchersBattingFielderBecomesTheDH", "0", No, false, Bench, 3, &PlayerDataForm::lbl_DH, kVisitors,
     with(kVisitors, {{8, "Eee_DH"}}), {"Aaa_1B", "B_2B", "Ddd_Pi", "X_DH", "V9_DH"}},
    {"BenchDHRefusedOnDHDuringAGame", "1", No, false, Bench, 4, &PlayerDataForm::lbl_DH, kVisitors, kVisitors,
     kBench},
    {"NoLineupPlayerMovesToDHDuringAGame", "1", No, false, Lineup, 0, &PlayerDataForm::lbl_DH, kVisitors,
     kVisitors, kBench},
    {"BenchDropWithoutASlotKeepsThePlayerOnTheBench", "0", No, false, Bench, 0, &PlayerDataForm::lbl_RF,
     kNoRightFielder, kNoRightFielder, kBench},
    {"BenchPlayerAlreadyInTheLineupIsRefused", "0", No, false, Bench, 3, &PlayerDataForm::lbl_C,
     with(kVisitors, {{0, "Eee_CF"}}), with(kVisitors, {{0, "Eee_CF"}}), kBench},
    // The lineup's lists take two entries that differ only in letter case
    // for one: the newcomer would be merged away at the next swap, leaving
    // eight for good.
    {"BenchPlayerInTheLineupUnderOtherLetterCaseIsRefused", "0", No, false, Bench, 3, &PlayerDataForm::lbl_C,
     with(kVisitors, {{0, "EEE_CF"}}), with(kVisitors, {{0, "EEE_CF"}}), kBench},
    {"NamelessLineupEntryMovesNowhere", "0", No, false, Lineup, 6, &PlayerDataForm::lbl_SS,
     with(kVisitors, {{6, "_LF"}}), with(kVisitors, {{6, "_LF"}}), kBench},
    {"PitchersBatLineupDHSlotTakesNoFieldingPosition", "0", Yes, false, Lineup, 8, &PlayerDataForm::lbl_1B,
     kVisitors, kVisitors, kBench},
    {"LineupSwapOntoAnEmptyPositionLeavesTheOldOneUnfilled", "0", No, false, Lineup, 6, &PlayerDataForm::lbl_RF,
     kNoRightFielder, with(kNoRightFielder, {{6, "V7_RF"}}), kBench},
};

class PositionDrop : public EditorTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PositionDrop, ChangesOnlyItsTeamsLists) {
    const DropCase& c = GetParam();
    if (c.answer != Unanswered) answer(c.answer == Yes);
    M.tb_GameInProgress.setText(c.flag);
    ListBox& lineup = c.home ? P.lb_Team2Players : P.lb_Team1Players;
    ListBox& bench = c.home ? P.lb_Team2Roster : P.lb_Team1Roster;
    ListBox& otherLineup = c.home ? P.lb_Team1Players : P.lb_Team2Players;
    fill(lineup, c.lineupBefore);
    fill(bench, kBench);
    fill(otherLineup, {"O1_C"});
    drag(c.source == Lineup ? lineup : bench, c.index, &(P.*c.target));
    EXPECT_EQ(lineup.items(), c.lineupAfter);
    EXPECT_EQ(bench.items(), c.benchAfter);
    EXPECT_EQ(otherLineup.items(), Items{"O1_C"});
    // The caption must end as the label's name without its four-character prefix, "lbl_SS" giving
    // "SS", so a drop leaves the label showing only its position.
    EXPECT_EQ((P.*c.target).caption(), std::string((P.*c.target).name()).substr(4));
    EXPECT_TRUE(t.platform.messages.empty());
}

// Each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, PositionDrop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// With a pitcher pressed first, a drop on any position label changes neither list.
TEST_F(EditorTest, PitcherDroppedOnAPositionChangesNoList) {
    answer(false);
    fill(P.lb_Team1Players, kVisitors);
    fill(P.lb_Team1Roster, kBench);
    fill(P.lb_VisPitchers, {"P1_P"});
    pressListEntry(P.lb_VisPitchers, 0);
    for (Label* l : {&P.lbl_C, &P.lbl_1B, &P.lbl_SS, &P.lbl_DH}) l->DragDrop("P1_P", 0, 0);
    EXPECT_EQ(P.lb_Team1Players.items(), kVisitors);
    EXPECT_EQ(P.lb_Team1Roster.items(), kBench);
}

// During a game a substitute for a runner of the team at bat also takes his
// place on base, once between two "Next Up..." clicks.
TEST_F(EditorTest, PinchRunnerReplacesTheRunnerOfTheBattingSideOnce) {
    // Visitors at bat. lb_BaseRunner's indices 3, 2 and 1 hold first, second and third, as these
    // tests show, with "." for an empty base.
    answer(false);
    M.tb_GameInProgress.setText("1");
    M.tb_AtBat.setText("1");
    fill(P.lb_Team1Players, kVisitors);
    fill(P.lb_Team1Roster, kBench);
    fill(M.lb_BaseRunner, {".", ".", "Bbb", "V3"});
    M.lbl_2Brunner.setCaption("Bbb");
    M.lbl_1Brunner.setCaption("V3");

    drag(P.lb_Team1Roster, 0, &P.lbl_C);  // Aaa for Bbb, who is on second
    EXPECT_EQ(M.lb_BaseRunner.items(), (Items{".", ".", "Aaa", "V3"}));
    EXPECT_EQ(M.lbl_2Brunner.caption(), "Aaa");
    EXPECT_EQ(P.tb_ChangeRunner.text(), "1");

    // A second substitution before the next "Next Up..." changes the lineup but not the runner,
    // with tb_ChangeRunner still "1".
    drag(P.lb_Team1Roster, 0, &P.lbl_1B);  // B for V3, who is on first
    EXPECT_EQ(P.lb_Team1Players.list(2), "B_1B");
    EXPECT_EQ(M.lbl_1Brunner.caption(), "V3");
    EXPECT_EQ(M.lb_BaseRunner.list(3), "V3");
}

TEST_F(EditorTest, NoPinchRunnerWhileTheTeamIsInTheField) {
    answer(false);
    M.tb_GameInProgress.setText("1");
    // tb_AtBat "2" puts the visitors in the field, so the swap touches no runner and
    // tb_ChangeRunner stays "0".
    M.tb_AtBat.setText("2");
    fill(P.lb_Team1Players, kVisitors);
    fill(P.lb_Team1Roster, kBench);
    fill(M.lb_BaseRunner, {".", ".", "Bbb", "."});
    M.lbl_2Brunner.setCaption("Bbb");
    drag(P.lb_Team1Roster, 0, &P.lbl_C);
    EXPECT_EQ(P.lb_Team1Players.list(3), "Aaa_C");
    EXPECT_EQ(M.lbl_2Brunner.caption(), "Bbb");
    EXPECT_EQ(P.tb_ChangeRunner.text(), "0");
}

TEST_F(EditorTest, DisplacedPlayerOnTwoBasesIsReplacedOnTheFirstOnly) {
    answer(false);
    M.tb_GameInProgress.setText("1");
    M.tb_AtBat.setText("1");
    fill(P.lb_Team1Players, kVisitors);
    fill(P.lb_Team1Roster, kBench);
    // Bbb is on first and third; only first (index 3 and lbl_1Brunner) takes Aaa.
    fill(M.lb_BaseRunner, {".", "Bbb", ".", "Bbb"});
    M.lbl_1Brunner.setCaption("Bbb");
    M.lbl_3Brunner.setCaption("Bbb");
    drag(P.lb_Team1Roster, 0, &P.lbl_C);
    EXPECT_EQ(M.lbl_1Brunner.caption(), "Aaa");
    EXPECT_EQ(M.lbl_3Brunner.caption(), "Bbb");
    EXPECT_EQ(M.lb_BaseRunner.items(), (Items{".", "Bbb", ".", "Aaa"}));
}

// Only a catcher drop hands the lineups back to the main window at once.
TEST_F(EditorTest, ACatcherDropReachesTheFieldAtOnceAFirstBaseDropWaits) {
    answer(false);
    M.tb_AtBat.setText("1");  // the home team is in the field
    fill(P.lb_Team2Players, kHome);
    fill(P.lb_Team2Roster, kBench);
    fill(P.lb_Team1Players, kVisitors);
    P.lbl_HomePitcher.setCaption("Hp");
    // After this first-base drop the main window's first-base label keeps its old name. The
    // catcher drop below then copies the whole home defence, pitcher included, and the visitors'
    // order to the batting list.
    drag(P.lb_Team2Roster, 0, &P.lbl_1B);  // Aaa for H6 at first
    EXPECT_EQ(P.lb_Team2Players.list(5), "Aaa_1B");
    EXPECT_NE(M.lbl_1st.caption(), "Aaa");
    drag(P.lb_Team2Roster, 0, &P.lbl_C);  // B for Bbb behind the plate
    EXPECT_EQ(M.lbl_Catch.caption(), "B");
    EXPECT_EQ(M.lbl_1st.caption(), "Aaa");
    EXPECT_EQ(M.lbl_Pitch.caption(), "Hp");
    EXPECT_EQ(M.lb_NowBatting.list(0), "V1_CF");  // the visitors' order
}
