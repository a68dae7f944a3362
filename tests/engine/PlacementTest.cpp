/*
 * Exercises the placement stages that follow a ball in play: the hit and flyout zones, the six-way
 * out type, the groundball fielder with its error roll, the fourteen pop-up positions, and two
 * reset routines. Each test plans draws by range with KeyedRng: 7 for a zone, 6 for the out type
 * or fielder, 1000 for the error roll and 14 for the pop-up. It then calls one stage and checks
 * the captions, text boxes, colours and timers that stage sets. Unplanned draws give 1, and
 * several expectations rely on that.
 */
#include "EngineFixture.h"
#include "engine/Engine.h"

using namespace qlb;

TEST_F(EngineTest, ZonesAppendToThePlayText) {
    const char* zones[] = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};
    // Zone z, from 1 to 7, names zones[z - 1], and Hit_Loc appends it after a hyphen to the play
    // text and shows it as the hit location.
    for (int z = 1; z <= 7; ++z) {
        M().lbl_Result.setCaption("Single");
        M().lbl_Hit_Loc.setCaption("SS");
        rng().plan(7, {z});
        Hit_Loc(t.g());
        EXPECT_EQ(M().lbl_Result.caption(), std::string("Single-") + zones[z - 1]);
        EXPECT_EQ(M().lbl_Hit_Loc.caption(), zones[z - 1]);
    }
    M().lbl_Result.setCaption("Flyball");
    M().lbl_Flyout_Loc.setCaption("kept");
    // Flyout_Loc draws the same seven zones but adds the dotted batter name. It writes the zone to
    // lbl_Hit_Loc and leaves lbl_Flyout_Loc as it was.
    rng().plan(7, {5});
    Flyout_Loc(t.g());
    EXPECT_EQ(M().lbl_Result.caption(), "Flyball-CFR.....Casey Tollard");
    EXPECT_EQ(M().lbl_Hit_Loc.caption(), "CFR");
    EXPECT_EQ(M().lbl_Flyout_Loc.caption(), "kept");
}

TEST_F(EngineTest, OutTypeByTheDraw) {
    struct Case {
        int k;
        const char* pureResult;
        const char* popoutStatus;
    };
    // Draws of 1 and 2 make flyballs, 3 to 5 make groundballs, and 6 makes a pop-up that sets the
    // pop-out status to 1.
    const Case cases[] = {{1, "Flyball", "0"},    {2, "Flyball", "0"},    {3, "Groundball", "0"},
                          {4, "Groundball", "0"}, {5, "Groundball", "0"}, {6, "Popfly", "1"}};
    for (const Case& c : cases) {
        resetPlateAppearance();
        rng().plan(6, {c.k});
        GoFo_RandNum(t.g());
        EXPECT_EQ(M().tb_GoFo.text(), std::to_string(c.k));
        EXPECT_EQ(M().lbl_PureResult.caption(), c.pureResult);
        EXPECT_EQ(M().tb_PopoutStatus.text(), c.popoutStatus);
        if (c.k <= 2) {
            // The flyball's zone draw is not planned, so it gets 1 and the zone is xLF.
            EXPECT_EQ(M().lbl_Result.caption().rfind("Flyball-xLF.....", 0), 0u);
        }
        if (c.k == 6) {
            EXPECT_EQ(M().lbl_Result.caption(), "");  // a pop-up's text goes to the call line
        }
    }
}

namespace {

class GroundBall : public EngineTest {
protected:
    // Names six infield labels and gives every fielder a fielding percentage of .975. Timer2
    // starts disabled so a test can see the stage enable it.
    GroundBall() {
        const char* names[] = {"Orrin Blake", "Dale Kettering", "Amos Reed", "Lew Farris", "Tom Quill", "Rudy Vance"};
        Label* labels[] = {&M().lbl_Pitch, &M().lbl_Catch, &M().lbl_1st, &M().lbl_2nd, &M().lbl_3rd, &M().lbl_SS};
        for (int i = 0; i < 6; ++i) {
            labels[i]->setCaption(names[i]);
            M().tb_FieldPosition(i).setText(".975");
        }
        M().Timer2.setEnabled(false);
    }
    void groundBallTo(int fielder, int errorDraw) {
        rng().plan(6, {fielder});
        // The 1..1000 roll is set against the fielder's percentage: at .975 a roll of 975 is clean
        // and a roll of 976 is an error.
        rng().plan(1000, {errorDraw});
        Groundout_Location(t.g());
    }
};

}  // namespace

TEST_F(GroundBall, CleanOrErrorAtTheFieldingPercentage) {
    // Fielder 6 is the shortstop. A clean play writes the groundout text, leaves the walk cell
    // white and keeps the controls enabled.
    groundBallTo(6, 975);
    EXPECT_EQ(M().tb_G_out.text(), "6");
    EXPECT_EQ(M().lbl_Groundout_Loc.caption(), "Groundball-SS.......Casey Tollard");
    EXPECT_EQ(M().lbl_Result.caption().rfind("Groundball-SS.......Casey Tollard", 0), 0u);
    EXPECT_EQ(M().tb_Text1(4).backColor(), colours::White);
    EXPECT_TRUE(M().pbx_Controls.enabled());
    EXPECT_TRUE(M().Timer2.enabled());

    resetPlateAppearance();
    M().Timer2.setEnabled(false);
    // An error colours Text1(4) blue, disables the controls and names the fielder after the
    // E-number.
    groundBallTo(6, 976);
    EXPECT_EQ(M().lbl_Groundout_Loc.caption(), "E6--Rudy Vance.....Runner safe at 1st");
    EXPECT_EQ(M().lbl_Result.caption(), "E6--Rudy Vance.....Runner safe at 1st");
    EXPECT_EQ(M().tb_Text1(4).backColor(), colours::Blue);
    EXPECT_FALSE(M().pbx_Controls.enabled());
    EXPECT_TRUE(M().Timer2.enabled());
}

TEST_F(GroundBall, ErrorTexts) {
    const std::pair<int, const char*> cases[] = {{1, "E1--Orrin Blake.....Runner safe at 1st"},
                                                 {2, "E2--Dale Kettering....Runner safe at 1st"},
                                                 {5, "E5--Tom Quill.....Runner safe at 1st"}};
    // A roll of 1000 is above .975 × 1000, so each of these fielders errs.
    for (auto [fielder, text] : cases) {
        groundBallTo(fielder, 1000);
        EXPECT_EQ(M().lbl_Groundout_Loc.caption(), text);
    }
}

TEST_F(GroundBall, PerfectAndMissingFieldingPercentages) {
    // A perfect 1.000 covers even a roll of 1000, while a percentage of 0 or an empty field errs
    // on a roll of 1.
    M().tb_FieldPosition(2).setText("1.000");
    groundBallTo(3, 1000);
    EXPECT_EQ(M().lbl_Groundout_Loc.caption(), "Groundball-1B.......Casey Tollard");
    for (const char* pct : {"0", ""}) {
        M().tb_FieldPosition(3).setText(pct);
        groundBallTo(4, 1);
        EXPECT_EQ(M().lbl_Groundout_Loc.caption(), "E4--Lew Farris.....Runner safe at 1st");
    }
}

TEST_F(GroundBall, HitAndRunLeavesTheRunnersToTheStrategy) {
    M().tb_HitNRun.setText("1");
    M().lbl_Result.setCaption("Groundball");
    groundBallTo(4, 1);
    EXPECT_EQ(M().lbl_Result.caption(), "Groundball-2B.......Casey Tollard");
}

// The fourteen pop-ups: fielder, angle range, flight kind and elevation.
TEST_F(EngineTest, PopupTable) {
    struct Row {
        const char* fielder;
        int low, high;
        const char* type;
        const char* sta;
    };
    const Row rows[] = {
        {"3B", -33, -29, "2", "26"},   {"SS", -19, -5, "2", "29"},   {"SS", -15, -1, "2", "30.5"},
        {"SS", -5, 1, "2", "31.5"},    {"2B", 1, 12, "2", "31.5"},   {"2B", 13, 25, "2", "29"},
        {"1B", 26, 39, "2", "27"},     {"3B", -33, -29, "1", "52"},  {"SS", -28, -14, "1", "52"},
        {"SS", -29, -15, "1", "52"},   {"SS", -5, 0, "1", "52"},     {"2B", 1, 12, "1", "52"},
        {"2B", 13, 25, "1", "52"},     {"1B", 26, 39, "1", "52"},
    };
    for (int z = 1; z <= 14; ++z) {
        const Row& row = rows[z - 1];
        // The angle draw ranges over span values: r = 1 gives the low end and r = span the high
        // end. For example, row 1 covers -33 to -29, so it plans draws of range 5 and reads -33 or
        // -29.
        const int span = row.high - row.low + 1;
        for (int r : {1, span}) {
            M().stv.setText("18");
            M().Timer1.setInterval(30);
            M().lbl_Result_2.setCaption("old call");
            rng().plan(14, {z});
            rng().plan(span, {r});
            Coordinates_Popout(t.g());
            EXPECT_EQ(M().lbl_Hit_Loc.caption(), row.fielder) << z;
            EXPECT_EQ(M().tb_Popout_Loc.text(), row.fielder);
            EXPECT_EQ(M().tb_L_R.text(), std::to_string(r == 1 ? row.low : row.high)) << z;
            EXPECT_EQ(M().tb_PopoutType.text(), row.type);
            EXPECT_EQ(M().lbl_Result_2.caption(), std::string("Popup-") + row.fielder + ".....Casey Tollard");
            // High pop-ups, type 1, set stv to 6 and Timer1 to 67, while low ones leave 18 and 30.
            const bool high = std::string(row.type) == "1";
            EXPECT_EQ(M().stv.text(), high ? "6" : "18");
            EXPECT_EQ(M().Timer1.interval(), high ? 67 : 30);
        }
    }
    // Every planned draw was used, so no row drew from a range other than its own.
    EXPECT_TRUE(rng().allUsed());
}

// Three outs already on the board: the half-inning changes before the ball
// is launched; two outs change nothing.
TEST_F(EngineTest, PopupAfterTheThirdOutChangesSidesFirst) {
    for (const char* outs : {"2", "3"}) {
        M().tb_AtBat.setText("1");
        M().tb_OUTS.setText(outs);
        M().Timer1.setEnabled(false);
        rng().plan(14, {5});
        // With 3 outs the side changes before the ball goes up: AtBat goes from 1 to 2 and OUTS to
        // 0. In either case Timer1 ends up enabled.
        Coordinates_Popout(t.g());
        const bool changed = std::string(outs) == "3";
        EXPECT_EQ(M().tb_AtBat.text(), changed ? "2" : "1") << outs;
        EXPECT_EQ(M().tb_OUTS.text(), changed ? "0" : "2") << outs;
        EXPECT_TRUE(M().Timer1.enabled()) << outs;
    }
}

TEST_F(EngineTest, PopupUnderHitAndRunKeepsItsCallLine) {
    M().tb_HitNRun.setText("1");
    M().lbl_Result_2.setCaption("Hit-and-run call");
    rng().plan(14, {4});
    // Zone 4 is SS over -5 to 1, seven values, so a draw of 7 gives 1 and an elevation of 31.5.
    // Under hit-and-run the call line keeps its text.
    rng().plan(7, {7});
    Coordinates_Popout(t.g());
    EXPECT_EQ(M().lbl_Result_2.caption(), "Hit-and-run call");
    EXPECT_EQ(M().tb_L_R.text(), "1");
    EXPECT_EQ(M().sta.text(), "31.5");
}

TEST_F(EngineTest, GroundOutResetAndBatterReset) {
    M().tb_G_out.setText("5");
    M().Ob.setWidth(300);
    M().Ob.setHeight(40);
    // The groundout reset button sets tb_G_out to 1 and sizes Ob to 125 by 125.
    M().cmd_G_out_reset.Click();
    EXPECT_EQ(M().tb_G_out.text(), "1");
    EXPECT_EQ(M().Ob.width(), 125);
    EXPECT_EQ(M().Ob.height(), 125);

    for (TextBox* f : {&M().tb_P_hit, &M().tb_Sum3, &M().randnum_hit, &M().tb_SO, &M().tb_Out_SUM, &M().tb_P_hit2})
        f->setText("7");
    // Batter_Reset zeroes only three of the six fields set to 7. The strikeout, out sum and
    // pitcher hit fields keep their 7.
    Batter_Reset(t.g());
    EXPECT_EQ(M().tb_P_hit.text(), "0");
    EXPECT_EQ(M().tb_Sum3.text(), "0");
    EXPECT_EQ(M().randnum_hit.text(), "0");
    EXPECT_EQ(M().tb_SO.text(), "7");
    EXPECT_EQ(M().tb_Out_SUM.text(), "7");
    EXPECT_EQ(M().tb_P_hit2.text(), "7");
}
