// Whatever order the user clicks in, a play runs as it began, the game can
// always go on, and after "GAME OVER" nothing changes the score and the
// statistics and "Discard Game" stay within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "BaseState.h"
#include "SampleGame.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/MessageBoxes.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "flow/Flow.h"
#include "flow/PlayPhase.h"

using namespace qlb;

namespace {

struct PlayPhaseTest : ::testing::Test {
    explicit PlayPhaseTest(std::uint64_t seed = 11) : game(seed) {}
    SampleGame game;
    Game& g = game.g;
    Main& M = game.M;
    PlayerDataForm& P = g.PlayerDataForm();
    StatsForm& S = g.StatsForm();
    std::vector<std::string> surprises;

    void SetUp() override {
        game.surprise = [this](const std::string& s) { surprises.push_back(s); };
        ASSERT_TRUE(game.setUp());
    }

    // Every box answered as a user would, a stretch offer declined; the
    // answers pushed to the front by a test come first.
    void answerModals() {
        auto& responders = game.t.platform.modalResponders;
        while (responders.size() < 6)
            responders.push_back([this](Form& f) {
                if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
                    prompt->lbl_No.Click();
                else if (&f == static_cast<Form*>(&g.CustMsgBox()))
                    g.CustMsgBox().Label2.Click();
                else if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
                    surprises.push_back("error box: " + g.CustMsgBoxERR().Label1.caption());
                    g.CustMsgBoxERR().Label2.Click();
                } else
                    f.hide();
            });
    }
    void nextUp() {
        answerModals();
        M.lbl_Command3.Click();
        ASSERT_TRUE(M.lbl_Command1.enabled());
    }
    void pressCtrlF12() {
        game.t.platform.ctrlF12 = true;
        game.t.clock().advance(3);
        game.t.platform.ctrlF12 = false;
    }
    // A disabled GO takes no click.
    void choose(const char* option) {
        M.cmb_SelectOption.setText(option);
        if (M.cmd_GO.enabled()) M.cmd_GO.Click();
    }
    void pressBattingOrder(int entry) {
        M.lb_NowBatting.setListIndex(entry);
        M.lb_NowBatting.MouseDown(1, 0, 0, 0);
    }
    // A runner nobody knows steals: his chance is nil, he is caught.
    void caughtStealingFromFirst() {
        setBases(M, ".", ".", "Nobody");
        game.t.platform.modalResponders.push_front([this](Form&) { g.StealForm().lbl_AttemptSteal.Click(); });
        M.Command1.Click();
    }
    // The intentional walk as a user would try it: the button, "GO for it"
    // in whatever comes up; then the dialog itself, as if left open.
    void tryTheWalk() {
        bool asked = false;
        game.t.platform.modalResponders.push_front([this, &asked](Form& f) {
            asked = true;
            if (&f == static_cast<Form*>(&g.BBForm())) g.BBForm().lbl_GoForIt.Click();
            if (f.isShown()) f.hide();
        });
        M.cmd_IntBB.Click();
        if (!asked) game.t.platform.modalResponders.pop_front();
        g.BBForm().load();
        g.BBForm().lbl_GoForIt.Click();
        g.BBForm().unload();
    }
    // Everything a play could change.
    std::string scoreAndBases() {
        std::string s = M.lb_ResultsTicker.text() + "|" + markers(M) + "|" + M.tb_OUTS.text() + "|" +
                        M.tb_IntBB.text() + "|" + M.lbl_VisitorScore.caption() + "|" + M.lbl_HomeScore.caption();
        for (const std::string& r : runnerList(M)) s += "|" + r;
        for (const Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats, &S.grd_BoxScore})
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c) s += "|" + grid->textMatrix(r, c);
        return s;
    }
    // The way out of a finished game: the statistics, then "Discard Game".
    void expectTheUserCanLeave() {
        game.t.clock().advance(10);  // the poller's last tick
        EXPECT_FALSE(P.isShown() && !P.windowEnabled);
        auto& shown = game.t.platform.modalsShown;
        const std::size_t before = shown.size();
        choose("Statistics");
        choose("Discard Game");
        const std::vector<std::string> opened(shown.begin() + static_cast<long>(before), shown.end());
        EXPECT_EQ(opened, (std::vector<std::string>{"StatsForm", "DiscardGameForm"}));
    }
};

TEST_F(PlayPhaseTest, ACaughtStealingThirdOutEndsTheBattersTurnAndHandsTheLineupsBack) {
    nextUp();
    M.tb_OUTS.setText("2");
    caughtStealingFromFirst();
    ASSERT_EQ(M.tb_AtBat.text(), "2");
    ASSERT_TRUE(M.lbl_Command3.enabled());
    EXPECT_EQ(CurrentPlayPhase(g), PlayPhase::BetweenBatters);

    // No walk for the last half's batter.
    const std::string before = scoreAndBases();
    tryTheWalk();
    EXPECT_EQ(scoreAndBases(), before);
    EXPECT_FALSE(g.BBForm().isShown());

    // The player data window opens usable at this change of sides, from the
    // menu and from the batting order, and "Next Up..." goes on after it.
    choose("Lineups/Rosters");
    ASSERT_TRUE(P.isShown());
    EXPECT_TRUE(P.windowEnabled);
    P.Label5.Click();
    ASSERT_FALSE(P.isShown());
    pressBattingOrder(0);
    ASSERT_TRUE(P.isShown());
    EXPECT_TRUE(P.windowEnabled);
    P.Label5.Click();
    ASSERT_FALSE(P.isShown());
    nextUp();
    EXPECT_TRUE(surprises.empty()) << surprises.front();
}

TEST_F(PlayPhaseTest, ACaughtStealingThatEndsTheGameLeavesNothingToChange) {
    nextUp();
    M.tb_INN.setText("9");
    M.lbl_HomeScore.setCaption("1");
    M.tb_OUTS.setText("2");
    caughtStealingFromFirst();
    ASSERT_TRUE(M.lbl_GameOver.visible());
    game.t.clock().advance(10);  // the final innings pitched are written

    const std::string before = scoreAndBases();
    tryTheWalk();
    for (CommandButton* b : {&M.Command1, &M.Command4, &M.Command5, &M.Command6}) b->Click();
    for (Label* fielder : {&M.lbl_LF, &M.lbl_Pitch}) fielder->DblClick();
    pressBattingOrder(0);
    EXPECT_EQ(scoreAndBases(), before);
    EXPECT_FALSE(P.isShown());
    expectTheUserCanLeave();
}

// The look-up from the batting order disables GO until its window closes.
// When a steal ends the game with the look-up open, or after one that found
// nobody and opened nothing, GO comes back with "GAME OVER": the closed
// window can no longer give it back.
class LookUpAtTheEnd : public PlayPhaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LookUpAtTheEnd, ACaughtStealingThatEndsTheGameGivesGOBack) {
    const bool found = GetParam();
    ASSERT_TRUE(game.playPlateAppearance());
    M.tb_INN.setText("9");
    M.lbl_VisitorScore.setCaption("0");
    M.lbl_HomeScore.setCaption("1");
    M.tb_OUTS.setText("2");
    ASSERT_EQ(CurrentPlayPhase(g), PlayPhase::BetweenBatters);
    if (!found) M.lb_NowBatting.setList(0, "Nobody_SS");
    pressBattingOrder(0);
    ASSERT_EQ(P.isShown(), found);
    ASSERT_FALSE(M.cmd_GO.enabled());
    setBases(M, ".", ".", "Nobody");
    game.t.clock().advance(1);          // the game poller
    ASSERT_TRUE(M.Command1.enabled());  // "SB"
    caughtStealingFromFirst();
    ASSERT_TRUE(M.lbl_GameOver.visible());
    EXPECT_TRUE(surprises.empty()) << surprises.front();
    expectTheUserCanLeave();
    EXPECT_FALSE(P.isShown());
}

INSTANTIATE_TEST_SUITE_P(Batter, LookUpAtTheEnd, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Found" : "NotFound"); });

// A bunt dialog still open when "SWING" is clicked changes nothing of the
// pitch under way; its GO before the pitch still commits the bunt.
TEST_F(PlayPhaseTest, TheBuntDialogLeftOpenAcrossSwingDoesNotTurnThePlayIntoABunt) {
    nextUp();
    M.Command5.Click();
    ASSERT_TRUE(g.Bunt().isShown());
    M.lbl_Command1.Click();
    game.t.clock().advance(100);  // mid-pitch
    ASSERT_EQ(CurrentPlayPhase(g), PlayPhase::BallInPlay);
    g.Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(M.tb_HitNRun.text(), "0");
    EXPECT_FALSE(g.Bunt().isShown());  // out of the way, not left over the field
    ASSERT_TRUE(game.t.clock().runUntil([&] { return game.playIsOver(); }, 120'000));
    EXPECT_EQ(M.lb_ResultsTicker.text().find("BUNT"), std::string::npos);

    setBases(M, ".", ".", ".");
    nextUp();
    M.Command5.Click();
    g.Bunt().lbl_GoForIt.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(M.tb_HitNRun.text(), "777");
}

// The game-ending play with the user poking at the player data window all
// along: it is never shown while the ball is in play, and once the game is
// over the statistics and "Discard Game" open.
struct LastPlayPoke {
    const char* name;
    void (*poke)(PlayPhaseTest&);
};

class LastPlay : public PlayPhaseTest, public ::testing::WithParamInterface<std::tuple<LastPlayPoke, int>> {
public:
    LastPlay() : PlayPhaseTest(static_cast<std::uint64_t>(std::get<1>(GetParam()))) {}
};

TEST_P(LastPlay, NeverLeavesThePlayerDataWindowShownAndDisabled) {
    M.tb_INN.setText("9");
    M.lbl_HomeScore.setCaption("5");
    bool shownInPlay = false;
    for (int pa = 0; pa < 40 && !game.over(); ++pa) {
        M.tb_OUTS.setText("2");
        nextUp();
        M.lbl_Command1.Click();
        while (!game.playIsOver()) {
            game.t.clock().advance(20);
            if (game.playIsOver()) break;
            std::get<0>(GetParam()).poke(*this);
            if (P.isShown()) shownInPlay = true;
            if (P.isShown() && !game.over()) P.Label5.Click();
        }
        if (P.isShown() && !game.over()) P.Label5.Click();
    }
    ASSERT_TRUE(game.over());
    EXPECT_FALSE(shownInPlay);
    expectTheUserCanLeave();
}

INSTANTIATE_TEST_SUITE_P(
    Pokes, LastPlay,
    ::testing::Combine(
        ::testing::Values(LastPlayPoke{"FielderDoubleClick", [](PlayPhaseTest& t) { t.M.lbl_SS.DblClick(); }},
                          LastPlayPoke{"PitcherDoubleClick", [](PlayPhaseTest& t) { t.M.lbl_Pitch.DblClick(); }},
                          LastPlayPoke{"BattingOrderPress", [](PlayPhaseTest& t) { t.pressBattingOrder(0); }},
                          LastPlayPoke{"LineupsRosters", [](PlayPhaseTest& t) { t.choose("Lineups/Rosters"); }}),
        ::testing::Range(1, 7)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_seed" + std::to_string(std::get<1>(info.param));
    });

// After a walk-off "Next Up..." keeps its own enabled flag inside the
// disabled play panel; the look-ups still refuse.
TEST_F(PlayPhaseTest, AVisitingFielderDoubleClickedAfterAWalkOffShowsNothing) {
    M.tb_INN.setText("9");
    M.tb_INN_status.setText("B");
    M.tb_TOTAL_OUTS.setText("51");
    M.lbl_HomeScore.setCaption("1");
    EndOfGame(g);
    ASSERT_TRUE(M.lbl_GameOver.visible());
    ASSERT_TRUE(M.lbl_Command3.enabled());
    M.lbl_LF.DblClick();
    pressBattingOrder(0);
    EXPECT_FALSE(P.isShown());
    expectTheUserCanLeave();
}

// However it came to be shown, the player data window goes with the game.
TEST_F(PlayPhaseTest, ThePlayerDataWindowShownAtTheEndOfTheGameIsClosed) {
    P.show();
    M.tb_INN.setText("9");
    M.tb_OUTS.setText("3");
    M.lbl_HomeScore.setCaption("1");
    EndOfGame(g);
    ASSERT_TRUE(M.lbl_GameOver.visible());
    expectTheUserCanLeave();
    EXPECT_FALSE(P.isShown());
}

// Ctrl+F12 at any moment of a play: the play stops where it stands and
// nothing of it happens under the next batter.
class RecoveryKey : public PlayPhaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecoveryKey, EndsThePlayUnderWayAndTheGameGoesOn) {
    for (int pa = 0; pa < 6 && !game.over(); ++pa) {
        SCOPED_TRACE(pa);
        if (pa % 2) setBases(M, ".", "Second", "First");
        nextUp();
        M.lbl_Command1.Click();
        game.t.clock().advance(GetParam());
        pressCtrlF12();
        EXPECT_TRUE(M.lbl_Command3.enabled());
        EXPECT_FALSE(M.lbl_Command1.enabled());
        EXPECT_TRUE(M.pbx_Controls.enabled() || game.over());
        EXPECT_FALSE(M.Timer1.enabled() || M.Timer2.enabled() || M.Timer4.enabled() || M.Timer6.enabled());
        EXPECT_FALSE(M.tmr_ERR_groundout.enabled() || M.Timer7.enabled());
        EXPECT_FALSE(M.Ob2.visible());
        EXPECT_TRUE(P.windowEnabled || game.over());
        const std::string atTheKey = scoreAndBases();
        game.t.clock().advance(10'000);
        EXPECT_EQ(scoreAndBases(), atTheKey);
        EXPECT_TRUE(labelsMirrorList(M));
        if (game.over()) break;
        EXPECT_EQ(CurrentPlayPhase(g), PlayPhase::BetweenBatters);
        // The batting order opens a usable window, which closes again.
        pressBattingOrder(0);
        if (P.isShown()) {
            EXPECT_TRUE(P.windowEnabled);
            P.Label5.Click();
        }
        ASSERT_FALSE(P.isShown());
    }
    EXPECT_TRUE(surprises.empty()) << surprises.front();
}

INSTANTIATE_TEST_SUITE_P(MsAfterSwing, RecoveryKey, ::testing::Values(0, 150, 400, 800, 1300, 2000, 3000));

// A game saved in mid-play would load stalled: the save is refused with a
// word, and works once the play is over.
TEST_F(PlayPhaseTest, SaveGameWaitsForTheEndOfThePlay) {
    const auto refusals = [&] {
        return std::count_if(game.t.platform.messages.begin(), game.t.platform.messages.end(),
                             [](const auto& m) { return m.text == "A play is under way. Save the game after the play."; });
    };
    nextUp();
    M.lbl_Command1.Click();
    game.t.clock().advance(100);
    M.mnu_SaveGame.Click();
    EXPECT_EQ(refusals(), 1);
    EXPECT_TRUE(game.t.platform.saveRequests.empty());

    // The ground-ball error's wait to put the batter on first.
    ASSERT_TRUE(game.t.clock().runUntil([&] { return game.playIsOver(); }, 120'000));
    M.pbx_Controls.setEnabled(false);
    M.tmr_ERR_groundout.setEnabled(true);
    M.mnu_SaveGame.Click();
    EXPECT_EQ(refusals(), 2);
    EXPECT_TRUE(game.t.platform.saveRequests.empty());
    M.tmr_ERR_groundout.setEnabled(false);
    M.pbx_Controls.setEnabled(true);

    game.t.platform.saveAnswers.push_back(std::nullopt);  // the user cancels the file dialog
    M.mnu_SaveGame.Click();
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(game.t.platform.saveRequests.size(), 1u);
}

}  // namespace

namespace {

bool onBase(const std::string& runner) { return !runner.empty() && runner != "."; }

// The runner list names a runner exactly where a base marker is green.
bool listMatchesMarkers(const Main& M) {
    const std::array<std::string, 4> list = runnerList(M);
    const std::string shown = markers(M);
    for (int i = 1; i <= 3; ++i)
        if (onBase(list[static_cast<std::size_t>(i)]) != (shown[static_cast<std::size_t>(i - 1)] == 'G')) return false;
    return true;
}

// A hit lists its runners as soon as the ball leaves the bat, the markers
// follow on landing: the key pressed in between leaves the runners on the
// bases they held at "SWING", named and shown.
TEST_F(PlayPhaseTest, TheRecoveryKeyDuringAHitsFlightLeavesTheRunnersWhereTheyStood) {
    bool caught = false;
    for (int pa = 0; pa < 40 && !caught && !game.over(); ++pa) {
        setBases(M, ".", "Second", ".");
        nextUp();
        const std::array<std::string, 4> atSwing = runnerList(M);
        const std::string markersAtSwing = markers(M);
        M.lbl_Command1.Click();
        ASSERT_TRUE(game.t.clock().runUntil([&] { return !listMatchesMarkers(M) || game.playIsOver(); }, 120'000));
        if (game.playIsOver()) continue;
        caught = true;
        pressCtrlF12();
        EXPECT_EQ(runnerList(M), atSwing);
        EXPECT_EQ(markers(M), markersAtSwing);
        EXPECT_TRUE(labelsMirrorList(M));
        EXPECT_TRUE(M.lbl_2Brunner.visible());
    }
    ASSERT_TRUE(caught) << "no hit in flight in 40 plate appearances";
    nextUp();
    EXPECT_TRUE(listMatchesMarkers(M));
}

// A booted ground ball takes the batter's out back while the ball rolls on
// to the fielder, whose arrival counts it again: the key pressed in between
// finishes the play, the outs as they were before the pitch and the batter
// safe on first.
TEST_F(PlayPhaseTest, TheRecoveryKeyDuringABootedGroundBallsRollLeavesTheOuts) {
    bool caught = false;
    for (int pa = 0; pa < 40 && !caught && !game.over(); ++pa) {
        nextUp();
        for (int k = 0; k <= 8; ++k) M.tb_FieldPosition(k).setText("0");  // every ground ball booted
        const std::string outs = M.tb_OUTS.text();
        M.lbl_Command1.Click();
        ASSERT_TRUE(game.t.clock().runUntil(
            [&] { return (M.Timer2.enabled() && M.tmr_ERR_groundout.enabled()) || game.playIsOver(); }, 120'000));
        if (game.playIsOver()) continue;
        caught = true;
        pressCtrlF12();
        EXPECT_EQ(M.tb_OUTS.text(), outs);
        EXPECT_EQ(M.lb_BaseRunner.list(3), M.Text1(0).text());
        EXPECT_EQ(markers(M).back(), 'G');
        game.t.clock().advance(5'000);
        EXPECT_EQ(M.tb_OUTS.text(), outs);
    }
    ASSERT_TRUE(caught) << "no ground ball in 40 plate appearances";
    nextUp();
}

}  // namespace
