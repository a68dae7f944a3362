#include "EngineFixture.h"
#include "core/HitNRun.h"
#include "core/MessageBoxes.h"
#include "engine/Engine.h"
#include "engine/Fields.h"

using namespace qlb;

namespace {

// A card line with some fields changed, the draws of its plate appearance,
// and what the zero guard leaves: the card's fields, number-set fields and
// the result ("in play" for an out in play).
struct GuardCase {
    const char* what;
    std::vector<std::pair<int, const char*>> line;
    int hitRoll, typeRoll;
    float noHitDraw;
    std::vector<std::pair<int, const char*>> card;
    std::vector<std::pair<TextBox Main::*, const char*>> set;
    const char* result;
};
constexpr const char* kInPlay = "in play";

class CardTest : public EngineTest {
protected:
    void plan(const GuardCase& c) {
        rng().plan(999, {c.hitRoll});
        if (c.typeRoll) rng().plan(999, {c.typeRoll});
        // Only a plate appearance without a hit takes the no-hit draw.
        if (!c.typeRoll) rng().planUniform(c.noHitDraw);
    }
    void check(const GuardCase& c, ControlArray<TextBox>& card, Label& hitStatus, Label& outMark) {
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_TRUE(t.platform.modalsShown.empty());
        for (auto [field, text] : c.card) EXPECT_EQ(card(field).text(), text) << "field " << field;
        for (auto [field, text] : c.set) EXPECT_EQ((M().*field).text(), text) << (M().*field).name();
        if (c.result == std::string(kInPlay)) {
            EXPECT_EQ(hitStatus.backColor(), colours::Yellow);
            EXPECT_EQ(outMark.backColor(), colours::Red);
        } else {
            EXPECT_EQ(M().lbl_PureResult.caption(), c.result);
        }
    }
};
class BatterCard : public CardTest {};
class PitcherCard : public CardTest {};

}  // namespace

// AB 500, H 150, 2B 30, 3B 5, HR 20, BB 50, SO 100, AVG .300; the home
// pitcher is tired (counter 2, factor .9) and takes 10 off the roll.
TEST_F(BatterCard, RatesRangesThresholdAndBoundsComeFromTheRoundedTexts) {
    M().tb_HomeFatigueCounter.setText("2");
    M().tb_HomePitcherFatigue.setText(".9");
    rng().plan(999, {305, 500});
    Batter_Stats(t.g());

    const std::pair<TextBox*, const char*> expected[] = {
        {&M().tb_P_hit, ".300000"},     {&M().tb_P_2B, ".200000"},   {&M().tb_P_3B, ".033333"},
        {&M().tb_P_HR, ".133333"},      {&M().tb_P_S, ".633333"},    {&M().tb_2B_range, "200"},
        {&M().tb_3B_range, "33.333"},   {&M().tb_HR_range, "133.333"}, {&M().tb_S_range, "633.333"},
        {&M().tb_SO, ".200000"},        {&M().tb_BB, ".100000"},     {&M().tb_SO_range, "200"},
        {&M().tb_BB_range, "100"},      {&M().tb_Out, ".400000"},    {&M().tb_Out_range, "400"},
        {&M().tb_TestGenNum, "305"},    {&M().randnum, "295"},       {&M().tb_Hit_Upper_Range, "300"},
        {&M().randnum_hit, "500"},      {&M().tb_Sum0, "200"},       {&M().tb_Sum1, "233.333"},
        {&M().tb_Sum2, "366.666"},      {&M().tb_Sum3, "999.999"},   {&M().tb_ItsaHit, "1"},
    };
    for (auto [field, text] : expected) EXPECT_EQ(field->text(), text) << field->name();
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Green);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
}

TEST_F(BatterCard, HitRollAgainstTheThreshold) {
    M().tb_HomeFatigueCounter.setText("2");
    M().tb_HomePitcherFatigue.setText(".9");
    // 311 - 10 = 301: no hit; the no-hit draw lands in the out band.
    rng().plan(999, {311});
    rng().planUniform(0.9f);
    Batter_Stats(t.g());
    EXPECT_EQ(M().randnum.text(), "301");
    EXPECT_EQ(M().tb_BB_SO_SUM.text(), "300");
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Yellow);
    EXPECT_EQ(M().lbl_Out.backColor(), colours::Red);
    EXPECT_EQ(M().tb_Sum3.text(), "0");  // no hit preparation

    // 310 - 10 = 300, the threshold itself: a hit.
    resetPlateAppearance();
    rng().plan(999, {310, 500});
    Batter_Stats(t.g());
    EXPECT_EQ(M().randnum.text(), "300");
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Green);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
}

TEST_F(BatterCard, FatiguePenalty) {
    struct Case {
        const char* atBat;
        const char* counter;
        const char* factor;
        int roll;
        const char* randnum;
    };
    const Case cases[] = {
        {"1", "2", ".9", 305, "295"},    // the home pitcher tires
        {"1", "1", ".9", 305, "305"},    // fresh on the mound
        {"2", "3", ".875", 100, "87.5"},  // the visiting pitcher
        {"1", "2", ".9", 7, "7"},        // below 0: the penalty is dropped
        {"1", "2", "1.1", 305, "315"},   // a factor above 1 raises the roll
        {"3", "2", ".9", 305, "305"},    // no batting side, no penalty
    };
    for (const Case& c : cases) {
        resetPlateAppearance();
        M().tb_AtBat.setText(c.atBat);
        for (TextBox* f : {&M().tb_HomeFatigueCounter, &M().tb_VisFatigueCounter}) f->setText("1");
        (std::string(c.atBat) == "2" ? M().tb_VisFatigueCounter : M().tb_HomeFatigueCounter).setText(c.counter);
        (std::string(c.atBat) == "2" ? M().tb_VisPitcherFatigue : M().tb_HomePitcherFatigue).setText(c.factor);
        rng().plan(999, {c.roll});
        Batter_Stats(t.g());
        EXPECT_EQ(M().randnum.text(), c.randnum) << c.atBat << " " << c.factor << " " << c.roll;
        EXPECT_EQ(M().tb_TestGenNum.text(), std::to_string(c.roll));
    }
}

// Bounds 200, 233.333, 366.666, 999.999: a bound equal to the roll goes to
// the earlier test.
TEST_F(BatterCard, HitTypeByTheRollAtEveryBoundary) {
    const std::pair<int, const char*> cases[] = {{1, "Double"},     {200, "Double"},    {201, "Triple"},
                                                 {233, "Triple"},   {234, "HOME RUN!"}, {366, "HOME RUN!"},
                                                 {367, "Single"},   {999, "Single"}};
    for (auto [roll, word] : cases) {
        resetPlateAppearance();
        rng().plan(999, {100, roll});
        Batter_Stats(t.g());
        EXPECT_EQ(M().lbl_PureResult.caption(), word) << roll;
    }
}

// What each hit leaves for the later stages, from runners X on third and
// Y on first.
TEST_F(BatterCard, WhatEachHitSets) {
    struct Case {
        int typeRoll;
        int ground;   // 1 ground single, 2 outfield (singles only)
        int variant;  // 1 or 2 (singles and doubles)
        int cell;
        Colour colour;
        std::vector<std::string> list;
        const char* rawHit;
    };
    const std::string Z = "Casey Tollard";
    const Case cases[] = {
        {500, 1, 1, 0, colours::Green, {"X", ".", "Y", Z}, "Single"},
        {500, 2, 2, 0, colours::Blue, {".", "Y", ".", Z}, "Single"},
        {100, 0, 1, 1, colours::Green, {".", "Y", Z, "."}, "Double"},
        {100, 0, 2, 1, colours::Yellow, {"Y", ".", Z, "."}, "Double"},
        {220, 0, 0, 2, colours::Green, {"Y", Z, ".", "."}, "Triple"},
        {300, 0, 0, 3, colours::Green, {".", ".", ".", "."}, ""},
    };
    for (const Case& c : cases) {
        resetPlateAppearance();
        setBases(true, false, true);
        setRunners({".", "X", ".", "Y"});
        rng().plan(999, {100, c.typeRoll});
        if (c.ground) rng().plan(2, {c.ground});
        if (c.variant) rng().plan(2, {c.variant});
        if (c.ground != 1) rng().plan(7, {3});
        Batter_Stats(t.g());
        EXPECT_EQ(M().tb_Text1(c.cell).backColor(), c.colour) << c.typeRoll;
        EXPECT_EQ(runners(), c.list) << c.typeRoll;
        EXPECT_EQ(M().lbl_1Brunner.caption(), c.list[3]);
        EXPECT_EQ(M().lbl_3Brunner.caption(), c.list[1]);
        EXPECT_EQ(M().tb_RawHit.text(), c.rawHit);
        EXPECT_EQ(M().sta.text(), "");
        EXPECT_EQ(M().lb_PitcherOwnedRunner.items(), std::vector<std::string>{Z + " --- Orrin Blake"});
        // The base colours wait for the ball to land.
        EXPECT_EQ(M().lbl_2B.backColor(), colours::DarkGrey);
        if (c.ground == 1) {
            EXPECT_EQ(M().lbl_Result.caption().rfind("Single", 0), 0u);
        } else {
            EXPECT_EQ(M().lbl_Hit_Loc.caption(), "LC");
            EXPECT_EQ(M().lbl_Result.caption(), M().lbl_PureResult.caption() + "-LC");
        }
        if (c.cell < 3) {
            EXPECT_FALSE(M().lbl_1Brunner.visible());  // off the field until the play ends
        }
    }
}

// Every count of fields 6 to 19 that reads 0 reads 1, and the card shows it
// (a rate as 1.000): what a batter has not done yet stays possible. Two
// figures stay 0, where a 1 would make something certain: an average of 0
// (as 0, as text, or a roll the penalty brings down to 0 against it) gives
// no hit, and without an at-bat no strikeouts or walks stay none, while AB
// reads 1 so nothing divides by zero. G and R are not guarded. On a short
// record the extra-base hits keep their counts (the test that follows).
TEST_F(BatterCard, ZeroGuardReadsEveryZeroAsOneButNoAverageAndNoAtBat) {
    M().tb_GameInProgress.setText("1");    // the card shows its rates formatted
    M().tb_HomeFatigueCounter.setText("2");
    M().tb_HomePitcherFatigue.setText(".75");  // takes 25 off the roll
    const std::vector<GuardCase> cases = {
        {"no doubles: a 1/H share", {{7, "0"}}, 100, 5, 0, {{7, "1"}},
         {{&Main::tb_P_2B, ".006667"}, {&Main::tb_2B_range, "6.667"}}, "Double"},
        {"no triples", {{8, "0"}}, 100, 203, 0, {{8, "1"}}, {{&Main::tb_Sum1, "206.667"}}, "Triple"},
        {"no home runs", {{9, "0"}}, 100, 235, 0, {{9, "1"}}, {{&Main::tb_Sum2, "240"}}, "HOME RUN!"},
        {"no strikeouts", {{13, "0"}}, 999, 0, 0.0f, {{13, "1"}}, {{&Main::tb_SO, ".002000"}}, "K"},
        {"no walks", {{12, "0"}}, 999, 0, 0.2869f, {{12, "1"}},
         {{&Main::tb_BB_SO_SUM, "202"}, {&Main::tb_bb_so_randnum, "202"}}, "BB"},
        {"the other counts and rates",
         {{3, "0"}, {5, "0"}, {10, "0"}, {11, "0"}, {14, "0"}, {15, "0"}, {16, ".000"}, {17, ""}, {19, "0"}},
         100, 500, 0,
         {{3, "0"}, {5, "0"}, {10, "1"}, {11, "1"}, {14, "1"}, {15, "1"}, {16, "1.000"}, {17, "1.000"}, {19, "1.000"}},
         {},
         "Single"},
        {"average 0", {{18, "0"}}, 26, 0, 0, {{18, ".000"}},
         {{&Main::randnum, "1"}, {&Main::tb_Hit_Upper_Range, "0"}}, "K"},
        {"average as text", {{18, "none"}}, 999, 0, 0, {{18, ".000"}}, {{&Main::randnum, "974"}}, "K"},
        {"average 0 against a roll of 0", {{18, "0"}}, 25, 0, 0, {}, {{&Main::randnum, "0"}}, "K"},
        {"a pitcher's batting line without an at-bat",
         {{4, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {12, "0"}, {13, "0"}, {18, "0"}},
         1, 0, 0, {{4, "1"}, {6, "1"}, {7, "0"}, {9, "0"}, {12, "0"}, {13, "0"}, {18, ".000"}},
         {{&Main::tb_SO_range, "0"}, {&Main::tb_BB_range, "0"}, {&Main::tb_Out_range, "1000"}}, kInPlay},
        {"no at-bat, yet strikeouts and walks: the counts are the rates", {{4, "0"}}, 999, 0, 0.0f, {{4, "1"}},
         {{&Main::tb_SO, "100.000000"}, {&Main::tb_BB, "50.000000"}}, "K"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlateAppearance();
        setBatter("500", "150", "30", "5", "20", "50", "100", ".300");
        for (auto [field, text] : c.line) M().Text1(field).setText(text);
        plan(c);
        Batter_Stats(t.g());
        check(c, M().Text1, M().lbl_HitStatus, M().lbl_Out);
    }
}

// With H reading 0 the guard makes it 1: the shares are the counts themselves.
TEST_F(BatterCard, NoHitsMakeTheSharesTheCounts) {
    setBatter("500", "0", "30", "5", "20", "50", "100", ".300");
    rng().plan(999, {999});
    Batter_Stats(t.g());
    EXPECT_EQ(M().Text1(6).text(), "1");
    EXPECT_EQ(M().tb_P_2B.text(), "30.000000");
    EXPECT_EQ(M().tb_P_3B.text(), "5.000000");
    EXPECT_EQ(M().tb_P_HR.text(), "20.000000");
    EXPECT_EQ(M().tb_HR_range.text(), "20000");
}

namespace {

// Whether every hit-type roll 1..999 meets one of the tests, by the bounds
// the card wrote.
bool everyRollMeetsATest(TextBox& range2B, TextBox& sum1, TextBox& sum2, TextBox& sum3) {
    for (int r = 1; r <= 999; ++r) {
        const bool single = num(sum2) <= r && r <= num(sum3), double_ = r <= num(range2B),
                   triple = num(range2B) <= r && r <= num(sum1), homer = num(sum1) <= r && r <= num(sum2);
        if (!single && !double_ && !triple && !homer) return false;
    }
    return true;
}

}  // namespace

// On a short record the guard's 1s for doubles, triples and home runs would
// take the whole of H (or more): a batter with a hit or three, all singles,
// would never hit a single. Where the guarded extra-base hits reach the
// guarded H, they keep what the record says; above that the guard stays.
TEST_F(BatterCard, OnAShortRecordTheGuardLeavesTheSinglesTheirShare) {
    const struct {
        const char* what;
        const char *ab, *h, *d, *tr, *hr, *avg;
        const char* mode;  // "1": a hit-and-run, which a card without an average needs for a hit
        const char *cardH, *card2B, *card3B, *cardHR, *share2B, *shareS;
        int typeRoll;
        const char* result;
    } cases[] = {
        {"one hit, a single", "20", "1", "0", "0", "0", ".050", "0", "1", "0", "0", "0", ".000000", "1.000000", 1,
         "Single"},
        {"two hits, both singles (a reliever batting)", "9", "2", "0", "0", "0", ".222", "0", "2", "0", "0", "0",
         ".000000", "1.000000", 1, "Single"},
        {"three singles", "30", "3", "0", "0", "0", ".100", "0", "3", "0", "0", "0", ".000000", "1.000000", 500,
         "Single"},
        {"no hit yet", "12", "0", "0", "0", "0", ".300", "0", "1", "0", "0", "0", ".000000", "1.000000", 999,
         "Single"},
        {"no record at all, on a hit-and-run", "0", "0", "0", "0", "0", ".000", "1", "1", "0", "0", "0",
         ".000000", "1.000000", 500, "Single"},
        {"three hits, one a double: the record's own shares", "30", "3", "1", "0", "0", ".100", "0", "3", "1", "0",
         "0", ".333333", ".666667", 300, "Double"},
        {"four hits, all singles: the guard stays", "40", "4", "0", "0", "0", ".100", "0", "4", "1", "1", "1",
         ".250000", ".250000", 999, "Single"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlateAppearance();
        setBatter(c.ab, c.h, c.d, c.tr, c.hr, "0", "0", c.avg);
        M().tb_HitNRun.setText(c.mode);
        t.g().HitNRun().lbl_SuccessPctRaw.setCaption("999");
        rng().plan(999, {1, c.typeRoll});
        Batter_Stats(t.g());
        EXPECT_EQ(M().Text1(6).text(), c.cardH);
        EXPECT_EQ(M().Text1(7).text(), c.card2B);
        EXPECT_EQ(M().Text1(8).text(), c.card3B);
        EXPECT_EQ(M().Text1(9).text(), c.cardHR);
        EXPECT_EQ(M().tb_P_2B.text(), c.share2B);
        EXPECT_EQ(M().tb_P_S.text(), c.shareS);
        EXPECT_NEAR(num(M().tb_P_2B) + num(M().tb_P_3B) + num(M().tb_P_HR) + num(M().tb_P_S), 1, 1e-6);
        EXPECT_TRUE(everyRollMeetsATest(M().tb_2B_range, M().tb_Sum1, M().tb_Sum2, M().tb_Sum3));
        EXPECT_EQ(M().lbl_PureResult.caption(), c.result);
    }
}

TEST_F(BatterCard, EmptyFieldAbandonsThePlateAppearanceButTheGameGoesOn) {
    M().Text1(7).setText("");
    M().lbl_Command3.setEnabled(false);
    rng().plan(5, {2});
    Die_Roll(t.g());
    EXPECT_EQ(M().pbx_Controls.backColor(), colours::Red);
    EXPECT_EQ(M().lbl_BatterStats.backColor(), colours::CardMarkBlue);
    EXPECT_EQ(M().lbl_PitcherStats.backColor(), colours::DarkGrey);
    EXPECT_EQ(M().randnum.text(), "0");
    EXPECT_EQ(M().tb_Sum0.text(), "0");
    EXPECT_EQ(M().lbl_PureResult.caption(), "");
    EXPECT_TRUE(M().lbl_Command3.enabled());
    ASSERT_EQ(t.platform.modalsShown, std::vector<std::string>{"CustMsgBoxERR"});
    EXPECT_NE(t.g().CustMsgBoxERR().Label1.caption().find("2B"), std::string::npos);
}

TEST_F(BatterCard, HitAndRunThresholdReplacesTheCards) {
    M().tb_HitNRun.setText("1");
    t.g().HitNRun().lbl_SuccessPctRaw.setCaption("345.84");
    // 340 is above the card's 300 but within the hit-and-run's figure.
    rng().plan(999, {340, 500});
    rng().plan(2, {2, 1});
    Batter_Stats(t.g());
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
    EXPECT_EQ(M().tb_Text1(0).backColor(), colours::Blue);  // variant 999
    EXPECT_NE(M().lb_ResultsTicker.text().find("---------- HIT-N-RUN SUCCESS! ----------"), std::string::npos);

    resetPlateAppearance();
    M().tb_HitNRun.setText("1");
    rng().plan(999, {346});
    // A ball in play with nobody on: the failed hit-and-run leaves the
    // card's marks as the engine set them.
    rng().plan(99, {99});
    Batter_Stats(t.g());
    EXPECT_EQ(M().lbl_HitStatus.backColor(), colours::Yellow);
    EXPECT_EQ(M().tb_BB_SO_SUM.text(), "300");
    EXPECT_EQ(M().lbl_PureResult.caption(), "");
}

// A successful hit-and-run sends the runners two bases on a single and three
// on a double, on either card, whatever the variant draw says; a roll equal
// to the dialog's figure succeeds.
TEST_F(EngineTest, HitAndRunSinglesAndDoublesTakeTheLongAdvance) {
    struct Case {
        bool pitcherCard;
        int typeRoll;
        int cell;
        Colour colour;
        std::vector<std::string> list;
    };
    const std::string Z = "Casey Tollard";
    const Case cases[] = {
        {false, 500, 0, colours::Blue, {".", "Y", ".", Z}},
        {false, 100, 1, colours::Yellow, {"Y", ".", Z, "."}},
        {true, 700, 0, colours::Blue, {".", "Y", ".", Z}},
        {true, 100, 1, colours::Yellow, {"Y", ".", Z, "."}},
    };
    for (const Case& c : cases) {
        resetPlateAppearance();
        M().tb_HitNRun.setText("1");
        t.g().HitNRun().lbl_SuccessPctRaw.setCaption("340");
        setBases(true, false, true);
        setRunners({".", "X", ".", "Y"});
        rng().plan(999, {340, c.typeRoll});
        // Variant 1 drawn (after the outfield-single draw for a single).
        rng().plan(2, c.cell == 0 ? std::initializer_list<int>{2, 1} : std::initializer_list<int>{1});
        c.pitcherCard ? Pitcher_Stats(t.g()) : Batter_Stats(t.g());
        auto& cell = c.pitcherCard ? M().tb_Text2(c.cell) : M().tb_Text1(c.cell);
        EXPECT_EQ(cell.backColor(), c.colour) << c.pitcherCard << " " << c.typeRoll;
        EXPECT_EQ(runners(), c.list) << c.pitcherCard << " " << c.typeRoll;
    }
}

TEST_F(EngineTest, TheDieMarksTheCardThatDecided) {
    for (int die = 1; die <= 5; ++die) {
        resetPlateAppearance();
        rng().plan(5, {die});
        rng().plan(999, {999});
        Die_Roll(t.g());
        const bool batter = die <= 3;
        EXPECT_EQ(M().tb_roll.text(), std::to_string(die));
        EXPECT_EQ(M().tb_DieRoll_genNum.text(), std::to_string(die));
        EXPECT_EQ(M().lbl_BatterStats.backColor(), batter ? colours::CardMarkBlue : colours::DarkGrey);
        EXPECT_EQ(M().lbl_PitcherStats.backColor(), batter ? colours::DarkGrey : colours::CardMarkBlue);
        EXPECT_EQ((batter ? M().randnum : M().randnum_P).text(), "999");
    }
}

// AVG .262, PA 800, H 180, HR 12, BB 60, SO 150.
TEST_F(PitcherCard, RatesRangesAndBoundsComeFromTwoDecimalShares) {
    rng().plan(999, {260, 300});
    Pitcher_Stats(t.g());
    const std::pair<TextBox*, const char*> expected[] = {
        {&M().tb_P_hit2, ".26"},         {&M().tb_P_HR2, ".07"},        {&M().tb_P_3B2, ".21"},
        {&M().tb_P_2B2, ".31"},          {&M().tb_P_S2, ".42"},         {&M().tb_2B_range2, "310"},
        {&M().tb_3B_range2, "210"},      {&M().tb_HR_range2, "70"},     {&M().tb_S_range2, "420"},
        {&M().tb_SO2, ".187500"},        {&M().tb_BB2, ".075000"},      {&M().tb_SO_range2, "187.5"},
        {&M().tb_BB_range2, "75"},       {&M().tb_Out2, ".477500"},     {&M().tb_Out_range2, "477.5"},
        {&M().tb_Hit_Upper_Range2, "260"}, {&M().randnum_P, "260"},     {&M().tb_Sum0_2, "310"},
        {&M().tb_Sum1_2, "520"},         {&M().tb_Sum2_2, "590"},       {&M().tb_Sum3_2, "1010"},
    };
    for (auto [field, text] : expected) EXPECT_EQ(field->text(), text) << field->name();
    EXPECT_EQ(M().lbl_HitStatus2.backColor(), colours::Green);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Double");
    EXPECT_EQ(M().tb_P_2B2.backColor(), colours::Green);
}

TEST_F(PitcherCard, HitTypeByTheRoll) {
    const std::pair<int, const char*> cases[] = {{300, "Double"},    {310, "Double"}, {400, "Triple"},
                                                 {520, "Triple"},    {550, "HOME RUN!"}, {590, "Single"},
                                                 {999, "Single"}};
    for (auto [roll, word] : cases) {
        resetPlateAppearance();
        rng().plan(999, {100, roll});
        Pitcher_Stats(t.g());
        EXPECT_EQ(M().lbl_PureResult.caption(), word) << roll;
    }
    // The pitcher card's cells, not the batter card's.
    EXPECT_EQ(M().tb_Text2(0).backColor() == colours::Green || M().tb_Text2(0).backColor() == colours::Blue, true);
    EXPECT_EQ(M().tb_Text1(0).backColor(), colours::White);
}

TEST_F(PitcherCard, ARollAboveTheRoundedBoundsIsASingle) {
    // HR 2, H 81: shares .02, .21, .32, .44 end the bounds at 990.
    setPitcher(".250", "700", "81", "2", "50", "120");
    rng().plan(999, {100, 995});
    Pitcher_Stats(t.g());
    EXPECT_EQ(M().tb_Sum3_2.text(), "990");
    EXPECT_EQ(M().lbl_PureResult.caption(), "Single");
    EXPECT_EQ(M().tb_RawHit.text(), "Single");
}

// As on the batter card, for fields 3 to 19: an average of 0 gives no hit,
// and without a plate appearance (PA reads 1) no strikeouts or walks stay
// none. A pitcher without a home run allowed gives one now and then: H 150
// makes a share of .01, a range of 10, and the shares add up to 1.01.
TEST_F(PitcherCard, ZeroGuardReadsEveryZeroAsOneButNoAverageAndNoPlateAppearance) {
    const std::vector<GuardCase> cases = {
        {"no home runs: a 1/H share", {{12, "150"}, {15, "0"}}, 100, 555, 0, {{15, "1"}},
         {{&Main::tb_P_HR2, ".01"}, {&Main::tb_HR_range2, "10"}, {&Main::tb_Sum2_2, "560"},
          {&Main::tb_Sum3_2, "1010"}},
         "HOME RUN!"},
        {"no strikeouts", {{18, "0"}}, 999, 0, 0.0f, {{18, "1"}}, {{&Main::tb_SO2, ".001250"}}, "K"},
        {"no walks", {{17, "0"}}, 999, 0, 0.2528f, {{17, "1"}},
         {{&Main::tb_BB_SO_SUM2, "188.75"}, {&Main::tb_bb_so_randnum2, "188"}}, "BB"},
        {"the other counts and rates", {{4, "0"}, {19, ""}}, 100, 999, 0, {{4, "1.00"}, {9, "1"}, {19, "1.000"}}, {},
         "Single"},
        {"average 0", {{3, "0"}}, 1, 0, 0, {{3, ".000"}}, {{&Main::tb_Hit_Upper_Range2, "0"}}, "K"},
        {"a pitcher without a plate appearance",
         {{3, ""}, {10, "0"}, {12, "0"}, {15, "0"}, {17, "0"}, {18, "0"}},
         1, 0, 0, {{3, ".000"}, {10, "1"}, {12, "1"}, {15, "0"}, {17, "0"}, {18, "0"}},
         {{&Main::tb_SO_range2, "0"}, {&Main::tb_BB_range2, "0"}}, kInPlay},
        {"no plate appearance, yet strikeouts and walks: the counts are the rates", {{10, "0"}}, 999, 0, 0.0f,
         {{10, "1"}}, {{&Main::tb_SO2, "150.000000"}, {&Main::tb_BB2, "60.000000"}}, "K"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlateAppearance();
        setPitcher(".262", "800", "180", "12", "60", "150");
        for (auto [field, text] : c.line) M().Text2(field).setText(text);
        plan(c);
        Pitcher_Stats(t.g());
        check(c, M().Text2, M().lbl_HitStatus2, M().lbl_Out2);
    }
}

// A pitcher who allowed a hit or none would give up only home runs: where
// the guarded HR reaches the guarded H, HR keeps what the record says.
TEST_F(PitcherCard, OnAShortRecordTheGuardLeavesTheOtherHitsTheirShare) {
    const struct {
        const char *h, *hr;
        const char *cardH, *cardHR, *shareHR, *rangeHR;
        int typeRoll;
        const char* result;
    } cases[] = {
        {"0", "0", "1", "0", ".00", "0", 999, "Single"},
        {"1", "0", "1", "0", ".00", "0", 300, "Double"},
        {"1", "1", "1", "1", "1.00", "1000", 500, "HOME RUN!"},  // his one hit a home run
        {"2", "0", "2", "1", ".50", "500", 999, "Single"},       // the guard stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("H ") + c.h + ", HR " + c.hr);
        resetPlateAppearance();
        setPitcher(".262", "8", c.h, c.hr, "1", "2");
        rng().plan(999, {1, c.typeRoll});
        Pitcher_Stats(t.g());
        EXPECT_EQ(M().Text2(12).text(), c.cardH);
        EXPECT_EQ(M().Text2(15).text(), c.cardHR);
        EXPECT_EQ(M().tb_P_HR2.text(), c.shareHR);
        EXPECT_EQ(M().tb_HR_range2.text(), c.rangeHR);
        EXPECT_TRUE(everyRollMeetsATest(M().tb_2B_range2, M().tb_Sum1_2, M().tb_Sum2_2, M().tb_Sum3_2));
        EXPECT_EQ(M().lbl_PureResult.caption(), c.result);
    }
}

TEST_F(EngineTest, AnErrorInTheCardStillLeavesTheCardMarked) {
    M().lb_BaseRunner.clear();  // a hit cannot move the runners
    rng().plan(5, {4});
    rng().plan(999, {1, 1});
    Die_Roll(t.g());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text.rfind("[ErrQLB001F-041] ", 0), 0u);
    EXPECT_EQ(M().lbl_PitcherStats.backColor(), colours::CardMarkBlue);
    EXPECT_EQ(M().lbl_PureResult.caption(), "Double");  // written before the error
}
