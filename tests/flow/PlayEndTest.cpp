// Every play ends whole, however it ends: on its own, by the recovery key,
// by an error box or with the end of the game. A play cut short before the
// ticker has told it is undone, as if never pitched, except a ground ball,
// whose runners moved as it was fielded: it finishes. A play the ticker has
// told finishes as told.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayEndFixture.h"
#include "forms/RuntimeError.h"

using namespace qlb;

namespace {

// A hit cut short while its ball is in the air or rolls to the outfield:
// runners, markers, score, ticker and box score as at "SWING", and the next
// batter of the order steps in.
struct CutHit {
    const char* name;
    std::function<void(PlayEndTest&)> runnersOn;  // plate appearances that put the runners on
    int typeRoll;
    bool onTheGround;
    int variant;
};

void PrintTo(const CutHit& c, std::ostream* os) { *os << c.name; }

void walks(PlannedGame& t, int n) {
    for (int i = 0; i < n; ++i) {
        t.planWalk();
        t.play();
    }
}
void hitAndLand(PlannedGame& t, int typeRoll) {
    t.planHit(typeRoll);
    t.play();
}

const CutHit kCutHits[] = {
    {"BasesLoadedSingleInTheAir", [](PlayEndTest& t) { walks(t, 3); }, PlayEndTest::kSingle, false, 1},
    {"BasesLoadedSingleOnTheGround", [](PlayEndTest& t) { walks(t, 3); }, PlayEndTest::kSingle, true, 1},
    {"RunnerOnSecondDouble", [](PlayEndTest& t) { hitAndLand(t, PlayEndTest::kDouble); }, PlayEndTest::kDouble, false,
     1},
    {"FirstAndThirdSingleTwoBases",
     [](PlayEndTest& t) {
         hitAndLand(t, PlayEndTest::kTriple);
         walks(t, 1);
     },
     PlayEndTest::kSingle, false, 2},
    {"RunnerOnThirdTriple", [](PlayEndTest& t) { hitAndLand(t, PlayEndTest::kTriple); }, PlayEndTest::kTriple, false,
     1},
    {"HomeRunBasesEmpty", [](PlayEndTest&) {}, PlayEndTest::kHomeRun, false, 1},
    {"HomeRunRunnerOnFirst", [](PlayEndTest& t) { walks(t, 1); }, PlayEndTest::kHomeRun, false, 1},
    {"DeepHomeRunRunnerOnFirst",
     [](PlayEndTest& t) {
         walks(t, 1);
         t.deepHomeRun = true;
     },
     PlayEndTest::kHomeRun, false, 1},
};

class RecoveryKeyDuringAHit : public PlayEndTest, public ::testing::WithParamInterface<CutHit> {};

TEST_P(RecoveryKeyDuringAHit, UndoesItAndCallsTheNextBatter) {
    const CutHit& c = GetParam();
    c.runnersOn(*this);
    ASSERT_EQ(proof(), "");
    planHit(c.typeRoll, c.onTheGround, c.variant);
    nextUp();
    const std::string atSwing = everything();
    const std::string abandoned = M.Text1(0).text();
    swing();
    Timer& ball = c.onTheGround ? M.Timer6 : M.Timer1;
    ASSERT_TRUE(runUntil([&] { return ball.enabled(); }));
    game.t.clock().advance(60);
    ASSERT_TRUE(ball.enabled());
    pressCtrlF12();
    EXPECT_EQ(everything(), atSwing);
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
    game.t.clock().advance(5'000);
    EXPECT_EQ(everything(), atSwing);
    EXPECT_EQ(proof(), "");

    // The batter after the abandoned one, then two more plate appearances.
    planStrikeout();
    nextUp();
    EXPECT_NE(M.Text1(0).text(), abandoned);
    EXPECT_TRUE(listMatchesMarkers());
    EXPECT_TRUE(batterNotOnBase());
    swing();
    ASSERT_TRUE(playOver());
    EXPECT_EQ(proof(), "");
    planWalk();
    play();
    EXPECT_TRUE(listMatchesMarkers());
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(Hits, RecoveryKeyDuringAHit, ::testing::ValuesIn(kCutHits),
                         [](const ::testing::TestParamInfo<CutHit>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A ground ball's runners move as it is fielded: cut short, it finishes as
// it would have landed by itself, with the batter's out (or his reaching
// on the error), the ticker line, the at-bat and the error.
struct CutGroundBall {
    const char* name;
    bool clean;
    bool (*moment)(const Main&);
};

void PrintTo(const CutGroundBall& c, std::ostream* os) { *os << c.name; }

const CutGroundBall kCutGroundBalls[] = {
    {"CleanRoll", true, [](const Main& M) { return M.Timer2.enabled(); }},
    {"BootedRoll", false, [](const Main& M) { return M.Timer2.enabled() && M.tmr_ERR_groundout.enabled(); }},
    {"BootedErrorWait", false, [](const Main& M) { return !M.Timer2.enabled() && M.tmr_ERR_groundout.enabled(); }},
};

class RecoveryKeyDuringAGroundBall : public PlayEndTest, public ::testing::WithParamInterface<CutGroundBall> {};

TEST_P(RecoveryKeyDuringAGroundBall, FinishesItAsItWouldHaveLanded) {
    const CutGroundBall& c = GetParam();
    PlannedGame uncut;
    ASSERT_TRUE(uncut.start());
    for (PlannedGame* game : {static_cast<PlannedGame*>(this), &uncut}) {
        walks(*game, 1);
        game->planGroundBall(c.clean, 1);  // clean: out at first, the runner to second
        game->nextUp();
        game->swing();
    }
    ASSERT_TRUE(uncut.playOver());
    ASSERT_TRUE(runUntil([&] { return c.moment(M); }));
    game.t.clock().advance(20);
    ASSERT_TRUE(c.moment(M));
    pressCtrlF12();
    EXPECT_EQ(everything(), uncut.everything());
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_TRUE(M.pbx_Controls.enabled());
    game.t.clock().advance(5'000);
    EXPECT_EQ(everything(), uncut.everything());
    EXPECT_EQ(proof(), "");
    EXPECT_TRUE(listMatchesMarkers());
    planStrikeout();
    play();
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(GroundBalls, RecoveryKeyDuringAGroundBall, ::testing::ValuesIn(kCutGroundBalls),
                         [](const ::testing::TestParamInfo<CutGroundBall>& info) {
                             return std::string(info.param.name);
                         });

// Two out, a single with the bases empty, the stretch tried and the batter
// out: the ticker has told it, so the key pressed before the bases are put
// right finishes it: nobody on, sides changed.
TEST_F(PlayEndTest, TheRecoveryKeyRightAfterAFailedStretchFinishesIt) {
    PlannedGame uncut;
    ASSERT_TRUE(uncut.start());
    for (PlannedGame* game : {static_cast<PlannedGame*>(this), &uncut}) {
        for (int k = 0; k < 2; ++k) {
            game->planStrikeout();
            game->play();
        }
        game->stretchYes = true;
        game->planHit(kSingle, false, 1, true);
        game->rng->plan(999, {999});  // the attempt fails
        game->nextUp();
        game->swing();
    }
    ASSERT_TRUE(uncut.playOver());
    ASSERT_TRUE(runUntil([&] { return M.Timer7.enabled() && !M.Timer1.enabled(); }));
    pressCtrlF12();
    EXPECT_EQ(everything(), uncut.everything());
    EXPECT_EQ(markers(M), "---");
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(proof(), "");
    planStrikeout();
    play();
    EXPECT_TRUE(listMatchesMarkers());
    EXPECT_EQ(proof(), "");
}

// With a runner on base the order may come round to him only through
// batters passed over: by the key before their swing, or by their plays
// cut short. He is never called up while on base.
class TheOrderComingRoundToARunner : public PlayEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TheOrderComingRoundToARunner, PassesHimOver) {
    const bool swingEach = GetParam();
    walks(*this, 1);
    const std::string runner = M.lb_BaseRunner.list(3);
    for (int batter = 0; batter < 8; ++batter) {
        if (swingEach) planHit(kSingle);
        nextUp();
        if (swingEach) {
            swing();
            ASSERT_TRUE(runUntil([&] { return M.Timer1.enabled(); }));
        }
        pressCtrlF12();
        ASSERT_EQ(M.lb_BaseRunner.list(3), runner);
    }
    planWalk();
    nextUp();
    EXPECT_NE(M.Text1(0).text(), runner);
    EXPECT_TRUE(batterNotOnBase());
    swing();
    ASSERT_TRUE(playOver());
    EXPECT_EQ(runnerList(M)[2], runner);
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(SkippedBatters, TheOrderComingRoundToARunner, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PlaysCutShort" : "KeyBeforeTheSwing");
                         });

// An error box that stops a hit before it lands leaves nothing to land it:
// the play is undone, and the batter swings again.
struct StoppedHit {
    const char* name;
    const char* code;
    std::function<void(Main&)> beforeSwing, inTheAir;
};

void PrintTo(const StoppedHit& c, std::ostream* os) { *os << c.name; }

const StoppedHit kStoppedHits[] = {
    {"WallMillionsOfTwipsAway", "[ErrQLB001F-149]",
     [](Main& M) {
         for (int i = 0; i < 7; ++i) M.lbl_BottomWall(i).setTop(-50'000'000);
     },
     {}},
    {"FlightTick", "[ErrQLB001F-176]", [](Main&) {}, [](Main& M) { M.lbl_HomerLoc.setCaption(""); }},
};

class AnErrorBoxThatStopsAHit : public PlayEndTest, public ::testing::WithParamInterface<StoppedHit> {};

TEST_P(AnErrorBoxThatStopsAHit, UndoesIt) {
    const StoppedHit& c = GetParam();
    float walls[7];
    for (int i = 0; i < 7; ++i) walls[i] = M.lbl_BottomWall(i).top();
    walks(*this, 3);
    planHit(kSingle);
    nextUp();
    const std::string atSwing = everything();
    c.beforeSwing(M);
    swing();
    if (c.inTheAir) {
        ASSERT_TRUE(runUntil([&] { return M.Timer1.enabled(); }));
        c.inTheAir(M);
    }
    ASSERT_TRUE(runUntil([&] { return !programErrors().empty(); }));
    ASSERT_EQ(programErrors().size(), 1u);
    EXPECT_EQ(programErrors().front().rfind(c.code, 0), 0u) << programErrors().front();
    game.t.platform.messages.clear();
    game.t.clock().advance(5'000);
    EXPECT_EQ(everything(), atSwing);
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(proof(), "");
    for (int i = 0; i < 7; ++i) M.lbl_BottomWall(i).setTop(walls[i]);
    planStrikeout();
    EXPECT_TRUE(listMatchesMarkers());
    swing();
    ASSERT_TRUE(playOver());
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(Stages, AnErrorBoxThatStopsAHit, ::testing::ValuesIn(kStoppedHits),
                         [](const ::testing::TestParamInfo<StoppedHit>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A run that ends the game as a clean ground ball is fielded: the batter's
// out is counted when the ball reaches the fielder, and the final innings
// pitched are written after it.
struct WalkOffGroundBall {
    const char* name;
    const char* third;
    const char* first;
    const char* outs;
};

void PrintTo(const WalkOffGroundBall& c, std::ostream* os) { *os << c.name; }

const WalkOffGroundBall kWalkOffGroundBalls[] = {
    {"RunnerOnThirdOneOut", "Runner", ".", "1"},           // out at first, the run scores
    {"DoublePlayFirstAndThirdNoOut", "Runner", "Other", "0"},  // double play while the run scores
};

class AWalkOffGroundBall : public PlayEndTest, public ::testing::WithParamInterface<WalkOffGroundBall> {};

TEST_P(AWalkOffGroundBall, CountsTheBattersOutBeforeTheFinalInnings) {
    const WalkOffGroundBall& c = GetParam();
    // Bottom of the ninth, tied.
    M.tb_INN.setText("9");
    M.tb_INN_status.setText("B");
    M.tb_AtBat.setText("2");
    M.tb_OUTS.setText(c.outs);
    M.tb_TOTAL_OUTS.setText("51");
    M.lbl_VisitorScore.setCaption("3");
    M.lbl_HomeScore.setCaption("3");
    setBases(M, c.third, ".", c.first);
    planGroundBall(true, 1);
    nextUp();
    swing();
    ASSERT_TRUE(runUntil([&] { return M.lbl_GameOver.visible(); }));
    ASSERT_TRUE(M.Timer2.enabled());
    ASSERT_TRUE(runUntil([&] { return !M.Timer2.enabled(); }));
    game.t.clock().advance(10);  // the poller's last tick
    EXPECT_FALSE(M.Timer3.enabled());
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.lbl_HomeScore.caption(), "4");
    int row = -1;
    for (int r = 1; r < S.grd_VisStats.rows(); ++r)
        if (S.grd_VisStats.textMatrix(r, statcol::Pitcher) == P.lbl_VisPitcher.caption()) row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(S.grd_VisStats.textMatrix(row, statcol::IP), "8.67");
}

INSTANTIATE_TEST_SUITE_P(Endings, AWalkOffGroundBall, ::testing::ValuesIn(kWalkOffGroundBalls),
                         [](const ::testing::TestParamInfo<WalkOffGroundBall>& info) {
                             return std::string(info.param.name);
                         });

// Whole games that end so (seeds of the saved-games property test): each
// pitcher's innings times three are the outs made while he pitched.
TEST(WholeGamesEndingOnAGroundBall, WriteTheFinalInningsAfterTheLastOut) {
    for (std::uint64_t seed : {1213, 1304}) {
        SCOPED_TRACE(seed);
        SampleGame game(seed);
        ASSERT_TRUE(game.setUp());
        Main& M = game.M;
        // The outs each side made in the field, counted as they happen.
        int outs[3] = {0, 0, 0};
        int inHalf = 0;
        auto kept = M.tb_OUTS.Change;
        M.tb_OUTS.Change = [&] {
            const int now = static_cast<int>(Val(M.tb_OUTS.text()));
            if (now > inHalf) outs[Val(M.tb_AtBat.text()) == 1 ? 2 : 1] += std::min(now, 3) - inHalf;
            inHalf = std::min(now, 3);
            if (now == 0) inHalf = 0;
            if (kept) kept();
        };
        for (int pa = 0; pa < 400 && !game.over(); ++pa) ASSERT_TRUE(game.playPlateAppearance());
        ASSERT_TRUE(game.over());
        // The last ball may still roll after "GAME OVER".
        ASSERT_TRUE(game.t.clock().runUntil([&] { return !M.Timer2.enabled() && !M.Timer3.enabled(); }, 60'000));
        const StatsForm& S = game.g.StatsForm();
        const PlayerDataForm& P = game.g.PlayerDataForm();
        auto innings = [](const Grid& grid, const std::string& pitcher) {
            for (int r = 1; r < grid.rows(); ++r)
                if (grid.textMatrix(r, statcol::Pitcher) == pitcher) return Val(grid.textMatrix(r, statcol::IP));
            return -1.0;
        };
        EXPECT_NEAR(innings(S.grd_VisStats, P.lbl_VisPitcher.caption()) * 3, outs[1], 0.05);
        EXPECT_NEAR(innings(S.grd_HomeStats, P.lbl_HomePitcher.caption()) * 3, outs[2], 0.05);
    }
}

// Runner alone on second, hit-and-run, a fly ball: "The runner tags... he's
// SAFE!" at third. At the catch (or the drop) he is never lost.
struct HitAndRunTagUp {
    const char* name;
    bool caught;
    int p;  // the fly-ball running draw
    const char* outs;
};

void PrintTo(const HitAndRunTagUp& c, std::ostream* os) { *os << c.name; }

const HitAndRunTagUp kTagUps[] = {
    {"CaughtRunnerGoesHome", true, 95, "1"},
    {"CaughtRunnerHolds", true, 50, "1"},
    {"Dropped", false, 95, "0"},
};

class AHitAndRunRunnerWhoTagsUp : public PlayEndTest, public ::testing::WithParamInterface<HitAndRunTagUp> {};

TEST_P(AHitAndRunRunnerWhoTagsUp, IsNeverLost) {
    const HitAndRunTagUp& c = GetParam();
    hitAndLand(*this, kDouble);
    const std::string runner = M.lb_BaseRunner.list(2);
    ASSERT_EQ(markers(M), "-G-");
    nextUp();
    M.Command4.Click();
    ASSERT_EQ(M.tb_HitNRun.text(), "1");
    // The hit-and-run fails: a fly ball to left, the runner tags and takes
    // third, the ball caught or dropped.
    rng->plan(5, {1});
    rng->plan(999, {999});
    rng->plan(99, {30});
    rng->plan(7, {2});
    rng->plan(10, {1});
    rng->plan(100, {95});
    rng->plan(1000, {c.caught ? 1 : 1000});
    rng->plan(100, {c.p});
    swing();
    ASSERT_TRUE(playOver());
    EXPECT_EQ(M.tb_OUTS.text(), c.outs);
    const bool scored = M.lbl_VisitorScore.caption() == "1";
    const bool onThird = M.lb_BaseRunner.list(1) == runner && markers(M)[0] == 'G';
    EXPECT_NE(scored, onThird) << markers(M) << " " << M.lb_ResultsTicker.text();
    EXPECT_TRUE(listMatchesMarkers());
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(Catches, AHitAndRunRunnerWhoTagsUp, ::testing::ValuesIn(kTagUps),
                         [](const ::testing::TestParamInfo<HitAndRunTagUp>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Throws once, as a failing statement would, when the chosen control of
// the main window changes.
struct FailOnChange : FormObserver {
    const Control* at = nullptr;
    void formChanged(Form&) override {}
    void controlChanged(Control& c) override {
        if (&c != at) return;
        at = nullptr;
        throw RuntimeError(6, "Overflow");
    }
};

// An error box that stops a procedure half way through landing a play
// leaves it neither finished nor undone; told or not, it is taken back
// whole, and the batter swings again.
struct BrokenLanding {
    const char* name;
    const char* code;
    int outsBefore;
    TextBox Main::*failing;
};

void PrintTo(const BrokenLanding& c, std::ostream* os) { *os << c.name; }

const BrokenLanding kBrokenLandings[] = {
    {"HubAfterItsTickerLine", "[ErrQLB001F-156]", 0, &Main::tb_ResultsTracker},
    {"HalfWayThroughTheChangeOfSides", "[ErrQLB001F-098]", 2, &Main::tb_INN_status},
};

class AnErrorBoxThatBreaksTheLanding : public PlayEndTest, public ::testing::WithParamInterface<BrokenLanding> {};

TEST_P(AnErrorBoxThatBreaksTheLanding, TakesThePlayBackWhole) {
    const BrokenLanding& c = GetParam();
    walks(*this, 1);
    for (int k = 0; k < c.outsBefore; ++k) {
        planStrikeout();
        play();
    }
    planStrikeout();
    nextUp();
    const std::string atSwing = everything();
    const std::string halfAtSwing = M.tb_INN_status.text() + M.tb_INN.text() + M.lbl_HomeTeam.caption() +
                                    M.lbl_VisitorTeam.caption() + P.lbl_HomeTeam2.caption() +
                                    M.lb_NowBatting.list(0);
    FailOnChange fail;
    fail.at = &(M.*c.failing);
    g.setObserver(&fail);
    swing();
    ASSERT_TRUE(runUntil([&] { return !programErrors().empty(); }));
    g.setObserver(nullptr);
    ASSERT_EQ(programErrors().size(), 1u);
    EXPECT_EQ(programErrors().front().rfind(c.code, 0), 0u) << programErrors().front();
    game.t.platform.messages.clear();
    game.t.clock().advance(5'000);
    EXPECT_EQ(everything(), atSwing);
    EXPECT_EQ(M.tb_INN_status.text() + M.tb_INN.text() + M.lbl_HomeTeam.caption() + M.lbl_VisitorTeam.caption() +
                  P.lbl_HomeTeam2.caption() + M.lb_NowBatting.list(0),
              halfAtSwing);
    EXPECT_FALSE(M.lbl_Command3.enabled());
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(proof(), "");
    // The batter swings again, the game plays on, and the third out changes
    // sides once.
    const std::string half = M.tb_INN_status.text();
    planStrikeout();
    swing();
    ASSERT_TRUE(playOver());
    for (int k = c.outsBefore + 1; k < 3; ++k) {
        planStrikeout();
        play();
    }
    EXPECT_NE(M.tb_INN_status.text(), half);
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_TRUE(listMatchesMarkers());
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(Stages, AnErrorBoxThatBreaksTheLanding, ::testing::ValuesIn(kBrokenLandings),
                         [](const ::testing::TestParamInfo<BrokenLanding>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
