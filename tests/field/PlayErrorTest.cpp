// An error box in any stage of a play (the pitch, the launch, the flight,
// its end, a roll, the end-of-play hub) ends the play: it is undone, nothing
// is left moving and the batter swings again.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

#include "SampleGame.h"
#include "core/Main.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"

using namespace qlb;

namespace {

// A change slot that fails once with a run-time error, then keeps whatever
// slot the field had.
template <class Field>
void failOnNextChange(Field& field) {
    auto kept = field.Change;
    field.Change = [&field, kept] {
        field.Change = kept;
        throw errors::overflow();
    };
}

struct Stage {
    const char* name;
    const char* code;  // of the error box the play shows
    // Whether the stage is under way (checked between ticks) and how to make
    // it fail from then on.
    std::function<bool(Main&)> underWay;
    std::function<void(Main&)> breakIt;
};

void PrintTo(const Stage& stage, std::ostream* os) { *os << stage.name; }

bool flyOutInTheAir(Main& M) {
    const double goFo = Val(M.tb_GoFo.text());
    return M.Timer1.enabled() && goFo >= 1 && goFo <= 3 && Val(M.tb_FlyoutType.text()) >= 1;
}

const Stage kStages[] = {
    {"pitch", "[ErrQLB001F-085]", [](Main& M) { return M.Timer4.enabled(); },
     [](Main& M) { failOnNextChange(M.tb_DieRoll_genNum); }},
    {"flight tick", "[ErrQLB001F-176]", [](Main& M) { return M.Timer1.enabled(); },
     [](Main& M) { M.lbl_HomerLoc.setCaption(""); }},  // read strictly: not a number
    {"flight height", "[ErrQLB001F-177]", [](Main& M) { return M.Timer1.enabled(); },
     [](Main& M) { M.tb_DeepFlyout.setText(""); }},
    {"end of flight", "[ErrQLB001F-153]", flyOutInTheAir, [](Main& M) { failOnNextChange(M.tb_OUTS); }},
    {"ground ball roll", "[ErrQLB001F-179]", [](Main& M) { return M.Timer2.enabled(); },
     [](Main& M) { failOnNextChange(M.lbl_ObSize); }},
    {"ground single roll", "[ErrQLB001F-184]", [](Main& M) { return M.Timer6.enabled(); },
     [](Main& M) { failOnNextChange(M.lbl_Result); }},
    {"end-of-play hub", "[ErrQLB001F-156]", [](Main& M) { return !M.lbl_Command1.enabled(); },
     [](Main& M) { failOnNextChange(M.tb_ResultsTracker); }},
};

int errorBoxes(const SampleGame& game, const std::string& code) {
    int n = 0;
    for (const auto& m : game.t.platform.messages)
        if (m.title == "Program Error" && m.text.rfind(code, 0) == 0) ++n;
    return n;
}

// The play is undone, nothing of it is left on the field, and the batter
// is in the box again.
void expectPlayEnded(SampleGame& game) {
    Main& M = game.M;
    EXPECT_TRUE(game.playIsOver());
    EXPECT_FALSE(M.lbl_Command3.enabled());
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_FALSE(M.Ob2.visible());
    EXPECT_FALSE(M.Shape2.visible());
}

}  // namespace

class PlayErrorInStage : public ::testing::TestWithParam<Stage> {};

TEST_P(PlayErrorInStage, EndsThePlay) {
    const Stage& stage = GetParam();
    {
        SampleGame game(31);
        ASSERT_TRUE(game.setUp());
        bool broken = false;
        for (int pa = 0; pa < 150 && !broken && !game.over(); ++pa) {
            if (!game.M.lbl_Command1.enabled()) game.M.lbl_Command3.Click();
            ASSERT_TRUE(game.M.lbl_Command1.enabled());
            game.M.lbl_Command1.Click();
            const bool ended = game.t.clock().runUntil(
                [&] {
                    if (!broken && stage.underWay(game.M)) {
                        stage.breakIt(game.M);
                        broken = true;
                    }
                    return game.playIsOver();
                },
                120'000);
            ASSERT_TRUE(ended) << "plate appearance " << pa;
        }
        ASSERT_TRUE(broken);
        EXPECT_EQ(errorBoxes(game, stage.code), 1);
        expectPlayEnded(game);
        // The game goes on with the same batter.
        EXPECT_TRUE(game.playPlateAppearance());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, PlayErrorInStage, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<Stage>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(PlayErrors, AWallMillionsOfTwipsAwayShowsItsErrorAndThePlayStillEnds) {
    SampleGame game(5);
    ASSERT_TRUE(game.setUp());
    // As a layout file may place them: every zone's launch angle overflows.
    for (int i = 0; i < 7; ++i) game.M.lbl_BottomWall(i).setTop(-50'000'000);
    for (int pa = 0; pa < 60 && errorBoxes(game, "[ErrQLB001F-149]") == 0; ++pa)
        ASSERT_TRUE(game.playPlateAppearance()) << "plate appearance " << pa;
    ASSERT_EQ(errorBoxes(game, "[ErrQLB001F-149]"), 1);
    EXPECT_EQ(errorBoxes(game, "[ErrQLB001F-149] The following error has occurred: 6, Overflow"), 1);
    expectPlayEnded(game);
    EXPECT_FALSE(game.M.Timer1.enabled());
    EXPECT_TRUE(game.playPlateAppearance());
}

// The hub fails before the change of sides on the play that makes the third
// out: it cannot land the play, so the play is taken back whole and the
// batter swings again with two outs.
TEST(PlayErrors, AHubFailureOnTheThirdOutTakesThePlayBack) {
    SampleGame game(31);
    ASSERT_TRUE(game.setUp());
    Main& M = game.M;
    bool broken = false;
    std::string battingSide;
    auto outsChanged = M.tb_OUTS.Change;
    M.tb_OUTS.Change = [&] {
        if (outsChanged) outsChanged();
        if (broken || Val(M.tb_OUTS.text()) < 3) return;
        broken = true;
        battingSide = M.tb_AtBat.text();
        failOnNextChange(M.tb_ResultsTracker);  // the play log, written before the change of sides
    };
    for (int pa = 0; pa < 20 && !broken; ++pa) ASSERT_TRUE(game.playPlateAppearance()) << "plate appearance " << pa;
    ASSERT_TRUE(broken);
    ASSERT_EQ(errorBoxes(game, "[ErrQLB001F-156]"), 1);
    expectPlayEnded(game);
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.tb_AtBat.text(), battingSide);
    M.tb_OUTS.Change = outsChanged;
    EXPECT_TRUE(game.playPlateAppearance());
    EXPECT_LT(Val(M.tb_OUTS.text()), 3);
}
