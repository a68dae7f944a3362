// A play is undone only by its own failure, and an undo takes back what the
// play changed and nothing the user changed meanwhile: a box raised by the
// user's own action while the ball flies changes nothing, a park loaded
// meanwhile stays whole, and no pitching change reaches a play to be split
// from its innings.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "PlayEndFixture.h"
#include "core/DiscardGameForm.h"
#include "core/LoadTeamsForm.h"
#include "core/OptionsForm.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// A fresh folder for the files of one test, removed with the object.
struct TempFolder {
    TempFolder() {
        std::random_device seed;
        path = fs::temp_directory_path() / ("qlb-play-undo-test-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

struct UndoGame : PlannedGame {
    TempFolder tmp;

    void choose(const char* option) {
        M.cmb_SelectOption.setText(option);
        M.cmd_GO.Click();
    }
    // "SWING" for a single with a runner on first, and time until the ball
    // has flown a little.
    void singleInTheAir() {
        planWalk();
        play();
        planHit(kSingle);
        nextUp();
        swing();
        ASSERT_TRUE(runUntil([&] { return M.Timer1.enabled(); }));
        game.t.clock().advance(60);
        ASSERT_TRUE(M.Timer1.enabled());
    }
    // The sixty markers in the order of a layout file.
    std::vector<float> markers() const {
        std::vector<float> v;
        for (int i = 0; i < 7; ++i) v.insert(v.end(), {M.lbl_TopWall(i).top(), M.lbl_TopWall(i).left()});
        for (int i = 0; i < 8; ++i) v.insert(v.end(), {M.lbl_BottomWall(i).top(), M.lbl_BottomWall(i).left()});
        for (const Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                               &M.lbl_CF, &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner,
                               &M.lbl_Batter, &M.lbl_Lpole, &M.lbl_Rpole})
            v.insert(v.end(), {l->left(), l->top()});
        return v;
    }
    // Another park: the default park's picture, every marker 150 twips
    // further right and down.
    fs::path anotherPark() {
        std::ifstream in(game.t.platform.folder / "ballparks" / "DEFAULT.bpk", std::ios::binary);
        const std::string park{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::uint32_t p = 0;
        for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(park[park.size() - 4 + i]);
        std::string file = park.substr(0, p);
        for (float v : markers()) file += numberTextSingle(v + 150) + "\r\n";
        for (int i = 0; i < 4; ++i) file += static_cast<char>((p >> (8 * i)) & 0xFF);
        const fs::path path = tmp.path / "Another.bpk";
        std::ofstream(path, std::ios::binary) << file;
        return path;
    }
    // The one "Program Error" box shown, by its code; taken off the record.
    std::string programErrorCode() {
        const std::vector<std::string> shown = programErrors();
        game.t.platform.messages.clear();
        if (shown.size() != 1) return std::to_string(shown.size()) + " boxes";
        return shown.front().substr(0, shown.front().find(' '));
    }
};

struct PlayUndoTest : ::testing::Test, UndoGame {
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override {
        EXPECT_TRUE(errorBoxes.empty()) << errorBoxes.front();
        EXPECT_TRUE(programErrors().empty()) << programErrors().front();
    }
};

// A single the user watches while he chooses a photo that is no picture:
// the photo's box, and the single lands as it lands without it.
TEST(AFailedPhotoChosenWhileTheBallFlies, LeavesThePlayToLand) {
    auto landed = [](bool photoChosen) {
        UndoGame t;
        EXPECT_TRUE(t.start());
        t.singleInTheAir();
        const std::string tickerInTheAir = t.M.lb_ResultsTicker.text();
        if (photoChosen) {
            t.game.t.platform.openAnswers.push_back(sampleTeamFile("Brindlemoor.csv"));
            t.choose("Load ballpark photo");
            EXPECT_EQ(t.programErrorCode(), "[ErrQLB001F-017]");
        }
        EXPECT_TRUE(t.playOver());
        EXPECT_NE(t.M.lb_ResultsTicker.text(), tickerInTheAir) << "the single is told";
        EXPECT_EQ(t.proof(), "");
        EXPECT_TRUE(t.programErrors().empty());
        return t.everything();
    };
    EXPECT_EQ(landed(true), landed(false));
}

// Another park loaded and the field options changed while the ball flies,
// then the play undone: the new park's picture, name and markers, and the
// options' look, stay together.
struct UndoAfterAParkLoaded {
    const char* name;
    std::function<void(UndoGame&)> undo;
    bool batterStaysUp;  // the game as at "SWING", or handed to "Next Up..."
};

void PrintTo(const UndoAfterAParkLoaded& c, std::ostream* os) { *os << c.name; }

const UndoAfterAParkLoaded kUndos[] = {
    {"ErrorBoxOfTheFlight",
     [](UndoGame& t) {
         t.M.lbl_HomerLoc.setCaption("");  // read strictly at the next tick: not a number
         ASSERT_TRUE(t.runUntil([&] { return !t.programErrors().empty(); }));
         EXPECT_EQ(t.programErrorCode(), "[ErrQLB001F-176]");
     },
     true},
    {"RecoveryKey", [](UndoGame& t) { t.pressCtrlF12(); }, false},
};

class AParkLoadedDuringAPlay : public PlayUndoTest, public ::testing::WithParamInterface<UndoAfterAParkLoaded> {};

TEST_P(AParkLoadedDuringAPlay, StaysWholeWhenThePlayIsUndone) {
    const std::vector<float> oldPark = markers();
    const fs::path park = anotherPark();
    planWalk();
    play();
    planHit(kSingle);
    nextUp();
    const std::string atSwing = everything();
    swing();
    ASSERT_TRUE(runUntil([&] { return M.Timer1.enabled(); }));
    game.t.platform.openAnswers.push_back(park);
    choose("Load ballpark layout");
    game.t.platform.modalResponders.push_front([this](Form& f) {
        g.OptionsForm().Check1.setValue(g.OptionsForm().Check1.value() == 1 ? 0 : 1);
        f.hide();
    });
    choose("Field Options");
    const std::vector<float> newPark = markers();
    ASSERT_NE(newPark, oldPark);
    const std::string picture = M.Image1.picture(), parkName = P.lbl_BallparkPathPart2.caption();
    const int look = M.lbl_SS.backStyle();
    ASSERT_TRUE(M.Timer1.enabled());

    GetParam().undo(*this);
    game.t.clock().advance(5'000);
    EXPECT_EQ(everything(), atSwing);
    EXPECT_EQ(markers(), newPark);
    EXPECT_EQ(M.Image1.picture(), picture);
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), parkName);
    EXPECT_EQ(M.lbl_SS.backStyle(), look);
    EXPECT_EQ(M.lbl_SS.backStyle(), g.OptionsForm().Check1.value() == 1 ? 0 : 1);
    EXPECT_EQ(M.lbl_Command1.enabled(), GetParam().batterStaysUp);
    planStrikeout();
    if (!GetParam().batterStaysUp) nextUp();
    swing();
    ASSERT_TRUE(playOver());
    EXPECT_EQ(proof(), "");
}

INSTANTIATE_TEST_SUITE_P(Undos, AParkLoadedDuringAPlay, ::testing::ValuesIn(kUndos),
                         [](const ::testing::TestParamInfo<UndoAfterAParkLoaded>& info) {
                             return std::string(info.param.name);
                         });

// A game saved with the third batter of the first inning in the box; the
// set-up editor of a new game open when it is loaded. The editor closes, so
// the play cannot change pitchers under the user; the mound takes no pitcher
// while the play runs; and the change made between batters books the
// starter's two outs with him.
TEST_F(PlayUndoTest, TheSetUpEditorOpenOverALoadIsNoWayIntoAPlay) {
    for (int k = 0; k < 2; ++k) {
        planStrikeout();
        play();
    }
    nextUp();
    const fs::path saved = tmp.path / "batter-up.qlb";
    game.t.platform.saveAnswers.push_back(saved);
    M.mnu_SaveGame.Click();
    ASSERT_TRUE(fs::exists(saved));
    pressCtrlF12();
    game.t.platform.modalResponders.push_front([this](Form&) { g.DiscardGameForm().lbl_Yes.Click(); });
    choose("Discard Game");
    ASSERT_NE(M.tb_GameInProgress.text(), "1");

    // "New Game", both teams, "Set Pitchers/Lineups": the editor is open.
    game.t.platform.openAnswers.push_back(game.t.platform.folder / "teams" / "Brindlemoor.csv");
    game.t.platform.openAnswers.push_back(game.t.platform.folder / "teams" / "Quillembury.csv");
    game.t.platform.modalResponders.push_front([this](Form&) {
        auto& L = g.LoadTeamsForm();
        L.lbl_LoadVisitor.Click();
        L.lbl_LoadHome.Click();
        L.lbl_SetLineups.Click();
    });
    M.mnu_LoadTeams.Click();
    ASSERT_TRUE(P.isShown());

    game.t.platform.openAnswers.push_back(saved);
    M.mnu_LoadGame.Click();
    ASSERT_TRUE(M.lbl_Command1.enabled()) << "the loaded batter waits";
    EXPECT_FALSE(P.isShown() && P.windowEnabled) << "the editor stays usable with a batter in the box";
    const std::string starter = P.lbl_HomePitcher.caption();
    ASSERT_EQ(M.lbl_Pitch.caption(), starter);

    // A pitcher dropped on the mound during the pitch, then the key.
    planStrikeout();
    swing();
    ASSERT_TRUE(M.Timer4.enabled());
    dragPitcherToMound(P, P.lb_HomePitchers, 0);
    EXPECT_EQ(P.lbl_HomePitcher.caption(), starter);
    pressCtrlF12();
    EXPECT_EQ(M.lbl_Pitch.caption(), starter);
    EXPECT_EQ(P.lbl_HomePitcher.caption(), starter);
    EXPECT_EQ(M.tb_OUTS.text(), "2");

    // Between batters the change is made: the starter leaves with his two
    // outs, and the reliever gets the third.
    choose("Lineups/Rosters");
    ASSERT_TRUE(P.isShown());
    const std::string entry = P.lb_HomePitchers.list(0);
    const std::string reliever = entry.substr(0, entry.rfind('_'));
    dragPitcherToMound(P, P.lb_HomePitchers, 0);
    P.Label5.Click();
    ASSERT_FALSE(P.isShown());
    EXPECT_EQ(P.lbl_HomePitcher.caption(), reliever);
    EXPECT_EQ(M.lbl_Pitch.caption(), reliever);
    auto inningsOf = [&](const std::string& pitcher) -> std::string {
        for (int r = 0; r < S.grd_HomeStats.rows(); ++r)
            if (S.grd_HomeStats.textMatrix(r, 11) == pitcher) return S.grd_HomeStats.textMatrix(r, 17);
        return "no row";
    };
    EXPECT_NEAR(Val(inningsOf(starter)), 2.0 / 3, 0.01) << inningsOf(starter);
    planStrikeout();
    play();
    EXPECT_EQ(M.tb_INN_status.text(), "B");
    EXPECT_NEAR(Val(inningsOf(starter)), 2.0 / 3, 0.01) << inningsOf(starter);
    EXPECT_EQ(proof(), "");
}

}  // namespace
