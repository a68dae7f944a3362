#include <gtest/gtest.h>

#include <string>

#include "FieldTestSupport.h"
#include "core/OptionsForm.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

struct MotionEndFixture : ::testing::Test {
    std::unique_ptr<TestGame> t = started();
    Main& M = t->g().Main();
    ScriptedRng& rng = t->scripted();

    void SetUp() override {
        M.tb_OUTS.setText("0");
        M.tb_ERR.setText("0");
        M.tb_HitNRun.setText("0");
        M.tb_PopoutStatus.setText("0");
        for (int i = 0; i < 9; ++i) M.tb_FieldPosition(i).setText(".980");
    }
    // A fly-ball out in play decided on the batter card.
    void flyoutOnBatterCard(const char* zone) {
        M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
        M.tb_BB_SO_SUM.setText("120");
        M.tb_bb_so_randnum.setText("700");
        M.tb_Out_SUM.setText("700");  // the roll on the upper bound is still an out in play
        M.tb_GoFo.setText("1");
        M.lbl_Hit_Loc.setCaption(zone);
    }
    // Later stages of the play may draw too; they get 1s.
    void planThenOnes(int first) {
        rng.plan(first);
        for (int i = 0; i < 20; ++i) rng.plan(1);
    }
};

}  // namespace

TEST_F(MotionEndFixture, CatchBoundaryAtNineEightyPercent) {
    flyoutOnBatterCard("CFR");
    planThenOnes(980);
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    EXPECT_EQ(M.tb_ERR.text(), "0");

    M.tb_OUTS.setText("0");
    rng = ScriptedRng{};
    planThenOnes(981);
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.tb_ERR.text(), "1");
}

TEST_F(MotionEndFixture, CatchTestByPercentageAndDraw) {
    struct Case { const char* percentage; int draw; bool caught; };
    const Case cases[] = {{"1", 1000, true}, {"", 1, false}, {"0", 1, false}, {".5", 500, true}, {".5", 501, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.percentage) + "/" + std::to_string(c.draw));
        M.tb_FieldPosition(7).setText(c.percentage);
        flyoutOnBatterCard("CFL");
        M.tb_OUTS.setText("0");
        M.tb_ERR.setText("0");
        rng = ScriptedRng{};
        planThenOnes(c.draw);
        MotionEnd(t->g());
        EXPECT_EQ(M.tb_OUTS.text(), c.caught ? "1" : "0");
        EXPECT_EQ(M.tb_ERR.text(), c.caught ? "0" : "1");
    }
}

TEST_F(MotionEndFixture, GameOverReadsThreeOuts) {
    flyoutOnBatterCard("LF");
    M.tb_bb_so_randnum.setText("0");  // no catch test
    M.lbl_GameOver.setVisible(true);
    M.tb_OUTS.setText("4");
    planThenOnes(1);
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "3");
}

TEST_F(MotionEndFixture, ZoneDecidesWhoseFieldingPercentageCounts) {
    struct Case { const char* zone; int fielder; };
    for (Case c : {Case{"xLF", 6}, Case{"LC", 6}, Case{"CFL", 7}, Case{"RF", 8}, Case{"xRF", 8}}) {
        for (int i = 0; i < 9; ++i) M.tb_FieldPosition(i).setText(i == c.fielder ? "1" : "0");
        flyoutOnBatterCard(c.zone);
        M.tb_OUTS.setText("0");
        rng = ScriptedRng{};
        planThenOnes(1000);
        MotionEnd(t->g());
        EXPECT_EQ(M.tb_OUTS.text(), "1") << c.zone;
    }
}

// A hit leaves the card's roll at 0, whatever its bounds: a negative
// strikeout or walk count in the team file puts the walk bound below 0.
TEST_F(MotionEndFixture, NoCatchTestAfterAHitOrOutsideTheZones) {
    for (const char* walkBound : {"120", "-880"}) {
        flyoutOnBatterCard("LF");
        M.tb_BB_SO_SUM.setText(walkBound);
        M.tb_bb_so_randnum.setText("0");  // a hit: the roll stays 0
        MotionEnd(t->g());
        EXPECT_EQ(M.tb_OUTS.text(), "0") << walkBound;
    }
    flyoutOnBatterCard("CF");  // a ground single's outfield is no fly-ball zone
    M.tb_GoFo.setText("0");
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(rng.remaining(), 0u);  // no draw was made
}

TEST_F(MotionEndFixture, PopupsByTheInfieldersPercentage) {
    M.tb_PopoutStatus.setText("1");
    M.tb_GoFo.setText("6");
    struct Case { const char* position; int fielder; };
    for (Case c : {Case{"3B", 4}, Case{"SS", 5}, Case{"2B", 3}, Case{"1B", 2}}) {
        for (int i = 0; i < 9; ++i) M.tb_FieldPosition(i).setText(i == c.fielder ? ".5" : "0");
        M.tb_Popout_Loc.setText(c.position);
        M.tb_OUTS.setText("0");
        rng = ScriptedRng{};
        planThenOnes(500);
        MotionEnd(t->g());
        EXPECT_EQ(M.tb_OUTS.text(), "1") << c.position;
        EXPECT_EQ(M.tb_ERR.text(), "0");
    }
    M.tb_OUTS.setText("0");
    rng = ScriptedRng{};
    planThenOnes(501);
    M.tb_PopoutStatus.setText("1");
    M.tb_Popout_Loc.setText("1B");
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_ERR.text(), "1");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
}

TEST_F(MotionEndFixture, DroppedPopupDuringAPlayModePaintsItsCodeRed) {
    M.tb_PopoutStatus.setText("1");
    M.tb_Popout_Loc.setText("SS");
    M.tb_FieldPosition(5).setText("0");
    M.tb_HitNRun.setText("777");
    planThenOnes(1);
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_HitNRun.backColor(), colours::Red);
}

TEST_F(MotionEndFixture, RestsTheFieldWhateverThePlay) {
    M.Timer1.setEnabled(true);
    M.Ob2.setVisible(true);
    M.cmd_PrepLaunch.setEnabled(false);
    M.FlightClock = 1.5;
    M.BallHeight = 2;
    M.lbl_1Brunner.setCaption(".");
    M.lbl_2Brunner.setCaption("");
    M.lbl_3Brunner.setCaption("Smith");
    M.lbl_1Brunner.setVisible(false);
    M.lbl_3Brunner.setVisible(false);
    M.Ob.setVisible(true);
    MotionEnd(t->g());
    EXPECT_FALSE(M.Timer1.enabled());
    EXPECT_FALSE(M.Ob2.visible());
    EXPECT_TRUE(M.cmd_PrepLaunch.enabled());
    EXPECT_EQ(M.FlightClock, 0);
    EXPECT_EQ(M.BallHeight, 0);
    EXPECT_TRUE(M.lbl_Result.visible());
    EXPECT_TRUE(M.lbl_1Brunner.visible());  // "." is an empty base's mark, still shown
    EXPECT_FALSE(M.lbl_2Brunner.visible());
    EXPECT_TRUE(M.lbl_3Brunner.visible());
    EXPECT_FALSE(M.Ob.visible());

    t->g().OptionsForm().Check3.setValue(1);
    MotionEnd(t->g());
    EXPECT_TRUE(M.Ob.visible());  // the sticking ball
}

namespace {

// Records which controls change, in order.
struct ChangeLog : FormObserver {
    std::vector<std::string> names;
    void formChanged(Form&) override {}
    void controlChanged(Control& c) override { names.push_back(c.name()); }
    // Position of the first change of a control, or -1.
    int first(const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return int(i);
        return -1;
    }
};

struct OrderFixture : MotionEndFixture {
    ChangeLog log;
    void SetUp() override {
        MotionEndFixture::SetUp();
        t->g().setObserver(&log);
    }
    void TearDown() override { t->g().setObserver(nullptr); }
};

}  // namespace

TEST_F(OrderFixture, CaughtFlyIsCountedBeforeTheHub) {
    flyoutOnBatterCard("LF");
    planThenOnes(1);
    log.names.clear();
    MotionEnd(t->g());
    ASSERT_NE(log.first("tb_OUTS"), -1);
    ASSERT_NE(log.first("lb_ResultsTicker"), -1);
    EXPECT_LT(log.first("Ob2"), log.first("tb_OUTS"));
    EXPECT_LT(log.first("tb_OUTS"), log.first("lb_ResultsTicker"));
}

TEST_F(OrderFixture, HitAdvancesTheRunnersAfterTheHub) {
    M.tb_Text1(0).setBackColor(rgb(0, 255, 0));  // a single on the batter card
    M.lbl_Hit_Loc.setCaption("LF");
    planThenOnes(10);
    log.names.clear();
    MotionEnd(t->g());
    ASSERT_NE(log.first("lbl_1B"), -1);
    EXPECT_LT(log.first("lb_ResultsTicker"), log.first("lbl_1B"));
    EXPECT_EQ(M.lbl_1B.backColor(), colours::Green);
}

TEST_F(OrderFixture, DroppedPopupHandsTheRestToTheErrorRoutine) {
    M.tb_Text1(0).setBackColor(rgb(0, 255, 0));  // would advance if the end went on
    M.tb_PopoutStatus.setText("1");
    M.tb_Popout_Loc.setText("SS");
    M.tb_FieldPosition(5).setText("0");
    planThenOnes(1);
    log.names.clear();
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_ERR.text(), "1");
    // The fielding side (home) is charged, then the error routine runs the hub.
    ASSERT_NE(log.first("lbl_HomeErrors"), -1);
    EXPECT_LT(log.first("tb_ERR"), log.first("lbl_HomeErrors"));
    EXPECT_LT(log.first("lbl_HomeErrors"), log.first("lb_ResultsTicker"));
    // The error put the batter on first; no hit advancement moved him on.
    EXPECT_EQ(M.lbl_1B.backColor(), colours::Green);
    EXPECT_NE(M.lbl_2B.backColor(), colours::Green);
}

TEST_F(OrderFixture, HitAndRunMakesItsOwnCatchTestBeforeTheHub) {
    // The fly ball of a failed hit-and-run: the roll stays 0, so only the
    // hit-and-run's own test counts the catch.
    flyoutOnBatterCard("RF");
    M.tb_bb_so_randnum.setText("0");
    M.tb_HitNRun.setText("1");
    planThenOnes(1);
    log.names.clear();
    MotionEnd(t->g());
    EXPECT_EQ(M.tb_OUTS.text(), "1");
    ASSERT_NE(log.first("lb_ResultsTicker"), -1);
    EXPECT_LT(log.first("tb_OUTS"), log.first("lb_ResultsTicker"));
}
