/*
 * Checks how the launch routines turn a hit kind and a field zone into elevation (sta), sideways
 * angle (tb_L_R), speed (stv) and Timer1 settings. It also checks how MotionStart derives the
 * flight's numbers from elevation and speed. Draws come from a ScriptedRng whose planned values
 * are consumed in order. A remaining() of 0 afterwards shows that exactly the planned draws were
 * made. Zones are indexed left to right, and each names the bottom-wall label whose distance from
 * the catcher sets a hit's elevation.
 */
#include <gtest/gtest.h>

#include <string>

#include "FieldTestSupport.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

const char* kZoneNames[7] = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};
// The wall label for each zone, e.g. zone 3 ("CFL") uses lbl_BottomWall(0).
const int kWallOf[7] = {3, 2, 1, 0, 4, 5, 6};

struct LaunchFixture : ::testing::Test {
    std::unique_ptr<TestGame> t = started();
    Main& M = t->g().Main();
    // A reference to the default scripted source inside `t`, so plans made here feed the game's
    // draws.
    ScriptedRng& rng = t->scripted();

    // Puts the zone's wall foot relative to the catcher label's corner.
    void placeWall(int zone, float right, float below) {
        auto& wall = M.lbl_BottomWall(kWallOf[zone]);
        wall.setLeft(M.lbl_Catch.left() - right);
        wall.setTop(M.lbl_Catch.top() - below);
    }
};

}  // namespace

TEST_F(LaunchFixture, MotionStartTurnsElevationAndSpeedIntoTheFlight) {
    // At 52 degrees and speed 11: up = 11 sin 52 and out = 11 cos 52, each rounded to three
    // decimals (8.668, 6.772). Time = 8.668 / 5 = 1.7336, range = 6.772 x 1.7336, peak = 8.668² /
    // 20 = 3.7567, and the scale is 14000 / range.
    struct Case { const char *sta, *stv; double up, out, time, range, peak, scale; };
    const Case cases[] = {
        {"52", "11", 8.668, 6.772, 1.7336, 11.7399392, 3.7567112, 14000 / 11.7399392},
        {"26", "18", 7.891, 16.178, 1.5782, 25.5321196, 3.11339405, 14000 / 25.5321196},
        {"0", "18", 0, 18, 0, 0, 1, 6000},
        {"60", "18", 15.588, 9, 3.1176, 28.0584, 12.1492872, 6000 / 12.1492872},  // keeps 6000 / peak
        {"52", "1", 0.788, 0.616, 0.1576, 0.0970816, 1, 6000},                   // peak raised to 1, keeps 6000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sta) + "/" + c.stv);
        M.sta.setText(c.sta);
        M.stv.setText(c.stv);
        MotionStart(t->g());
        EXPECT_DOUBLE_EQ(M.SpeedUp, c.up);
        EXPECT_DOUBLE_EQ(M.SpeedOut, c.out);
        EXPECT_NEAR(M.FlightTime, c.time, 1e-12);
        EXPECT_NEAR(M.FlightRange, c.range, 1e-9);
        EXPECT_NEAR(M.PeakHeight, c.peak, 1e-6);
        EXPECT_NEAR(M.HeightScale, c.scale, 1e-6);
        EXPECT_TRUE(M.Timer1.enabled());
    }
    // 52 x pi / 180 radians.
    EXPECT_FLOAT_EQ(M.ElevationRad, 0.9075713f);  // the last flight: 52 degrees
    EXPECT_EQ(M.FlightClock, 0);                  // a launch leaves the clock alone
}

TEST_F(LaunchFixture, MotionStartTakesTheWholePartRoundedDown) {
    // Elevation is floored, so -2.5 gives -3. Empty or non-numeric text gives 0.
    const std::pair<const char*, short> cases[] = {{"31.5", 31}, {"52", 52}, {"-2.5", -3}, {"", 0}, {"abc", 0}};
    for (auto [sta, degrees] : cases) {
        M.sta.setText(sta);
        MotionStart(t->g());
        EXPECT_EQ(M.LaunchElevation, degrees) << sta;
    }
    // At speed 18 the height scale switches to the range below 60 degrees,
    // and a flat flight raises its peak to 1 and still switches.
    M.stv.setText("18");
    M.sta.setText("59");
    MotionStart(t->g());
    EXPECT_NEAR(M.HeightScale, 14000 / M.FlightRange, 1e-9);
    // At 10 degrees, up is 3.126 and the peak would be 0.49, so it is raised to 1.
    M.sta.setText("10");
    MotionStart(t->g());
    EXPECT_DOUBLE_EQ(M.PeakHeight, 1);
    EXPECT_NEAR(M.HeightScale, 14000 / M.FlightRange, 1e-9);
}

TEST_F(LaunchFixture, HitsTakeTheirElevationFromTheWallDistance) {
    struct Case { const char* triple; const char* dbl; const char* single; };
    const Case expected[7] = {{"31.962", "31.176", "26.892"}, {"44.952", "43.854", "37.824"},
                              {"53.484", "52.182", "45.006"}, {"56.43", "55.77", "47.802"},
                              {"48.186", "47.616", "40.812"}, {"34.164", "33.336", "28.464"},
                              {"25.056", "24.738", "22.164"}};
    // With a first draw of 1, each zone's sideways angle is the bottom of its band.
    const int lowest[7] = {-33, -28, -28, -5, 1, 13, 26};
    for (int z = 0; z < 7; ++z) {
        // Each wall sits 6000 straight above the catcher, so every zone has the same distance and
        // only the zone changes the elevation.
        placeWall(z, 0, 6000);
        M.lbl_Hit_Loc.setCaption(kZoneNames[z]);
        const std::pair<void (*)(Game&), const char*> hits[] = {
            {Coordinates_Triple, expected[z].triple}, {Coordinates_Double, expected[z].dbl},
            {Coordinates_Single, expected[z].single}};
        for (auto [launch, sta] : hits) {
            rng.plan({1, 1});  // the band, then the launch's compute draw
            M.Timer1.setEnabled(false);
            launch(t->g());
            EXPECT_EQ(M.sta.text(), sta) << kZoneNames[z];
            EXPECT_EQ(M.tb_L_R.text(), std::to_string(lowest[z])) << kZoneNames[z];
            EXPECT_TRUE(M.Timer1.enabled());
        }
    }
    // 7 zones x 3 hits x 2 draws, all consumed.
    EXPECT_EQ(rng.remaining(), 0u);
}

TEST_F(LaunchFixture, HitBandsAndWallsAtHomePlate) {
    // The top of each band; "LC" shares the band of "LF".
    const int highest[7] = {-29, -14, -14, 0, 12, 25, 39};
    // Band widths: a draw of n gives the bottom plus n - 1, e.g. xLF: -33 + 5 - 1 = -29.
    const int n[7] = {5, 15, 15, 6, 12, 13, 14};
    for (int z = 0; z < 7; ++z) {
        // At distance 0 each hit's elevation is 0.
        placeWall(z, 0, 0);  // the wall's corner on the catcher's: distance 0
        M.lbl_Hit_Loc.setCaption(kZoneNames[z]);
        rng.plan({n[z], 1});
        Coordinates_Single(t->g());
        EXPECT_EQ(M.tb_L_R.text(), std::to_string(highest[z]));
        EXPECT_EQ(M.sta.text(), "0");
    }
}

TEST_F(LaunchFixture, ZoneNamesMatchExactlyOrNotAtAll) {
    // Lower case, a trailing space, empty and an infield name all miss every zone. The triple then
    // launches at 0 with its angle untouched, the fly-out still sets type 1, and the deep home run
    // keeps sta and tb_L_R but sets speed 18.
    for (const char* caption : {"lf", "LF ", "", "SS"}) {
        M.lbl_Hit_Loc.setCaption(caption);
        M.tb_L_R.setText("7");
        M.sta.setText("9");
        rng.plan(1);  // only the launch draws
        Coordinates_Triple(t->g());
        EXPECT_EQ(M.sta.text(), "0");
        EXPECT_EQ(M.tb_L_R.text(), "7");
        EXPECT_TRUE(M.Timer1.enabled());

        M.tb_FlyoutType.setText("0");
        rng.plan({1, 1});  // the variant, the launch
        Coordinates_Flyout(t->g());
        EXPECT_EQ(M.sta.text(), "0");
        EXPECT_EQ(M.tb_FlyoutType.text(), "1");

        M.sta.setText("3");
        rng.plan({2, 1});  // a deep home run, the launch
        Coordinates_Homer(t->g());
        EXPECT_EQ(M.lbl_HomerLoc.caption(), "1");
        EXPECT_EQ(M.sta.text(), "3");
        EXPECT_EQ(M.stv.text(), "18");
        EXPECT_EQ(M.tb_L_R.text(), "7");
    }
    EXPECT_EQ(rng.remaining(), 0u);
}

TEST_F(LaunchFixture, NormalFlyoutElevationFromFiveHundredTwips) {
    const char* expected[7] = {"2.306", "3.517", "3.9675", "4.481", "3.826", "2.778", "1.9005"};
    const int lowest[7] = {-29, -28, -28, -5, 1, 13, 26};
    for (int z = 0; z < 7; ++z) {
        // 300 across and 400 up put the wall 500 away, a 3-4-5 triangle.
        placeWall(z, 300, 400);
        M.lbl_Hit_Loc.setCaption(kZoneNames[z]);
        // A first draw of 4 picks a normal fly-out. Its xLF band starts at -29, not at the hits'
        // -33.
        rng.plan({4, 1, 1});  // a normal fly-out, the band, the launch
        Coordinates_Flyout(t->g());
        EXPECT_EQ(M.sta.text(), expected[z]) << kZoneNames[z];
        EXPECT_EQ(M.tb_L_R.text(), std::to_string(lowest[z]));
        EXPECT_EQ(M.tb_FlyoutType.text(), "1");
        EXPECT_EQ(M.stv.text(), "18");
        EXPECT_EQ(M.Timer1.interval(), 30);
        EXPECT_EQ(M.tb_DeepFlyout.text(), "0");
    }
}

TEST_F(LaunchFixture, DeepFlyoutsByDrawAndZone) {
    // k is the fly-out draw. Every case with k from 5 to 10 gives a deep fly-out at 52 degrees
    // with 0.999 added time. Variant, speed and interval depend on k and the zone, e.g. k 5 gives
    // variant 2 in CFL but variant 3 in xRF.
    struct Case { int k; const char* zone; int band; const char* lr; int interval; const char* stv; const char* variant; };
    const Case cases[] = {
        {5, "CFL", 1, "-5", 46, "12", "2"},  {8, "CFR", 12, "12", 46, "12", "2"},
        {9, "CFL", 1, "-5", 48, "12", "4"},  {10, "CFR", 1, "1", 48, "12", "4"},
        {5, "xRF", 1, "40", 48, "8", "3"},   {8, "xRF", 14, "53", 48, "8", "3"},
        {9, "xRF", 1, "26", 48, "10", "1"},  {6, "LF", 1, "-28", 48, "8", "3"},
        {10, "RF", 13, "25", 48, "10", "1"}, {7, "xLF", 5, "-25", 48, "8", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + c.zone);
        M.Timer1.setInterval(30);
        M.lbl_Hit_Loc.setCaption(c.zone);
        rng.plan({c.k, c.band, 1});
        Coordinates_Flyout(t->g());
        EXPECT_EQ(M.tb_FlyoutType.text(), "2");
        EXPECT_EQ(M.tb_L_R.text(), c.lr);
        EXPECT_EQ(M.sta.text(), "52");
        EXPECT_EQ(M.Timer1.interval(), c.interval);
        EXPECT_EQ(M.stv.text(), c.stv);
        EXPECT_EQ(M.tb_ToTi_Add.text(), "0.999");
        EXPECT_EQ(M.tb_DeepFlyout.text(), c.variant);
    }
}

TEST_F(LaunchFixture, HomeRunsOrdinaryAndDeep) {
    // Ordinary: elevation 50 minus a draw, drawn before the band.
    M.lbl_Hit_Loc.setCaption("LC");
    // A draw of 1 picks the ordinary home run, 5 lowers 50 to 45, the band draw of 1 gives LC's
    // bottom of -28, and the last draw is the launch's.
    rng.plan({1, 5, 1, 1});
    Coordinates_Homer(t->g());
    EXPECT_EQ(M.sta.text(), "45");
    EXPECT_EQ(M.tb_L_R.text(), "-28");
    EXPECT_EQ(M.stv.text(), "18");
    EXPECT_EQ(M.Timer1.interval(), 30);
    EXPECT_EQ(M.lbl_HomerLoc.caption(), "0");
    EXPECT_EQ(M.tb_ToTi_Add.text(), "0");
    M.lbl_Hit_Loc.setCaption("xLF");
    rng.plan({1, 1, 1, 1});
    Coordinates_Homer(t->g());
    EXPECT_EQ(M.sta.text(), "49");
    EXPECT_EQ(M.tb_L_R.text(), "-33");

    struct Deep { const char* zone; const char* lr; const char* stv; const char* extra; const char* variant; };
    // A draw of 2 picks the deep home run. Its xLF angle of -29 comes from the fly-out band, and
    // speed, added time and variant depend on the zone.
    const Deep cases[] = {{"xLF", "-29", "11", "0.835", "1"}, {"LC", "-28", "11", "0.835", "1"},
                          {"CFL", "-5", "13", "0.885", "2"},  {"CFR", "1", "13", "0.885", "2"},
                          {"RF", "13", "11", "0.885", "1"},   {"xRF", "26", "11", "0.855", "1"}};
    for (const Deep& d : cases) {
        M.lbl_Hit_Loc.setCaption(d.zone);
        rng.plan({2, 1, 1});
        Coordinates_Homer(t->g());
        EXPECT_EQ(M.lbl_HomerLoc.caption(), "1");
        EXPECT_EQ(M.tb_L_R.text(), d.lr) << d.zone;
        EXPECT_EQ(M.sta.text(), "52");
        EXPECT_EQ(M.Timer1.interval(), 48);
        EXPECT_EQ(M.stv.text(), d.stv) << d.zone;
        EXPECT_EQ(M.tb_ToTi_Add.text(), d.extra) << d.zone;
        EXPECT_EQ(M.tb_DeepHomer.text(), d.variant) << d.zone;
    }
}

TEST_F(LaunchFixture, GroundoutValuesLaunchNothing) {
    M.lbl_Hit_Loc.setCaption("RF");
    // A band draw of 13 gives RF's top of 25 and sets elevation 23, yet Timer1 stays off.
    rng.plan(13);
    Coordinates_Groundout(t->g());
    EXPECT_EQ(M.tb_L_R.text(), "25");
    EXPECT_EQ(M.sta.text(), "23");
    EXPECT_FALSE(M.Timer1.enabled());
    // "rf" matches no zone, so sta keeps 5 and no draw is made.
    M.lbl_Hit_Loc.setCaption("rf");
    M.sta.setText("5");
    Coordinates_Groundout(t->g());
    EXPECT_EQ(M.sta.text(), "5");
    EXPECT_EQ(rng.remaining(), 0u);
}
