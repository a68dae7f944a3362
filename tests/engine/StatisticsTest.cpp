#include "EngineFixture.h"
#include "engine/Engine.h"

using namespace qlb;

namespace {

class ManyPlateAppearances : public EngineTest {
protected:
    ManyPlateAppearances() : EngineTest(std::make_unique<SeededRng>(20261214)) {}
};

struct Tally {
    int plateAppearances = 0, hits = 0, strikeouts = 0, walks = 0, outsInPlay = 0;
    double rate(int n) const { return static_cast<double>(n) / plateAppearances; }
};

}  // namespace

// Headless, no animation: each plate appearance is read from the marks the
// engine leaves (the card in use, hit marker, strikeout and walk cells,
// out-in-play marker) before the next one is set up.
TEST_F(ManyPlateAppearances, CardsDecideInTheirProportionAndAtTheirRates) {
    constexpr int kPlateAppearances = 100000;
    Tally batter, pitcher;
    for (int i = 0; i < kPlateAppearances; ++i) {
        resetPlateAppearance();
        Die_Roll(t.g());
        const bool batterCard = M().lbl_BatterStats.backColor() == colours::CardMarkBlue;
        Tally& tally = batterCard ? batter : pitcher;
        ++tally.plateAppearances;
        if ((batterCard ? M().lbl_HitStatus : M().lbl_HitStatus2).backColor() == colours::Green) ++tally.hits;
        if ((batterCard ? M().tb_Text1(5) : M().tb_Text2(3)).backColor() == colours::Red) ++tally.strikeouts;
        if ((batterCard ? M().tb_Text1(4) : M().tb_Text2(2)).backColor() == colours::Yellow) ++tally.walks;
        if ((batterCard ? M().lbl_Out : M().lbl_Out2).backColor() == colours::Red) ++tally.outsInPlay;
    }
    EXPECT_NEAR(static_cast<double>(batter.plateAppearances) / kPlateAppearances, 0.60, 0.01);
    EXPECT_EQ(batter.hits + batter.strikeouts + batter.walks + batter.outsInPlay, batter.plateAppearances);
    EXPECT_EQ(pitcher.hits + pitcher.strikeouts + pitcher.walks + pitcher.outsInPlay, pitcher.plateAppearances);

    // Within one percentage point of the card's own figures: the batter's
    // AVG .300, SO/AB .200, BB/AB .100; the pitcher's AVG .26 (as rounded),
    // SO/PA .1875, BB/PA .075. (The rolls 1..999 and the no-hit draw over
    // 1000 x (1 - AVG) put the exact expectations a few tenths of a point
    // below these.)
    constexpr double kTolerance = 0.01;
    EXPECT_NEAR(batter.rate(batter.hits), 0.300, kTolerance);
    EXPECT_NEAR(batter.rate(batter.strikeouts), 0.200, kTolerance);
    EXPECT_NEAR(batter.rate(batter.walks), 0.100, kTolerance);
    EXPECT_NEAR(pitcher.rate(pitcher.hits), 0.26, kTolerance);
    EXPECT_NEAR(pitcher.rate(pitcher.strikeouts), 0.1875, kTolerance);
    EXPECT_NEAR(pitcher.rate(pitcher.walks), 0.075, kTolerance);
}
