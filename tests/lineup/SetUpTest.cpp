// Setting a game up as a user does, with the sample teams: the load dialog,
// the pitchers-bat question, the starters, the lineups. No order of clicks
// may leave half-loaded teams, a locked editor or an impossible lineup.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "EditorFixture.h"
#include "HeldTeamFiles.h"
#include "ScratchFolder.h"
#include "WholeState.h"
#include "core/LoadTeamsForm.h"
#include "lineup/Entries.h"
#include "lineup/SetUp.h"

using namespace qlb;

namespace {

struct SetUpTest : EditorTest {
    LoadTeamsForm& D = g.LoadTeamsForm();

    // "New Game": the load dialog, in which `clicks` are the user's.
    void newGame(const std::function<void()>& clicks) {
        t.platform.modalResponders.push_back([clicks](Form&) { clicks(); });
        M.mnu_LoadTeams.Click();
    }
    void load(Label LoadTeamsForm::*button, const std::filesystem::path& file) {
        t.platform.openAnswers.push_back(file);
        (D.*button).Click();
    }
    void loadBoth() {
        load(&LoadTeamsForm::lbl_LoadVisitor, sampleTeamFile("Brindlemoor.csv"));
        load(&LoadTeamsForm::lbl_LoadHome, sampleTeamFile("Quillembury.csv"));
    }
    void closeLoadDialog() {
        D.Label1.MouseDown(1, 0, 0, 0);
        D.Label1.Click();
    }
    void handOver() {
        newGame([this] {
            loadBoth();
            D.lbl_SetLineups.Click();
        });
    }
    void starter(bool home) { dragPitcher(home ? P.lb_HomePitchers : P.lb_VisPitchers, 0); }
    // Handed over, answered, both starters on the mound, the editor closed.
    void setUpGame(bool pitchersBat) {
        handOver();
        answer(pitchersBat);
        starter(false);
        starter(true);
        P.Label5.Click();
    }
    void lineupsRosters() {
        M.cmb_SelectOption.setText("Lineups/Rosters");
        M.cmd_GO.Click();
    }
    std::vector<ListBox*> playerLists() {
        return {&P.lb_VisPitchers, &P.lb_HomePitchers, &P.lb_Team1Roster,
                &P.lb_Team1Players, &P.lb_Team2Roster, &P.lb_Team2Players};
    }
};

Items gridNames(const Grid& grid) {
    Items names;
    for (int r = 1; r <= 49; ++r) names.push_back(grid.textMatrix(r, 1));
    return names;
}

// What is wrong with a lineup: a nameless entry or a player twice; "" when
// nothing is.
std::string lineupFault(const ListBox& lineup) {
    std::set<std::string> names;
    for (const std::string& entry : lineup.items()) {
        if (namePart(entry).empty()) return "nameless entry " + entry;
        if (!names.insert(namePart(entry)).second) return namePart(entry) + " twice";
    }
    return "";
}

}  // namespace

TEST_F(SetUpTest, StagesFollowTheUsersSteps) {
    EXPECT_EQ(setUpStage(g), SetUpStage::NoTeams);
    handOver();
    EXPECT_EQ(setUpStage(g), SetUpStage::TeamsLoaded);
    answer(false);
    EXPECT_EQ(setUpStage(g), SetUpStage::PitchersBatAnswered);
    starter(false);
    EXPECT_EQ(setUpStage(g), SetUpStage::PitchersBatAnswered);
    starter(true);
    EXPECT_EQ(setUpStage(g), SetUpStage::LineupsComplete);
    P.lb_Team2Players.removeItem(8);
    EXPECT_EQ(setUpStage(g), SetUpStage::PitchersSet);
}

// Both teams loaded, the dialog closed with its X: the teams the user did
// not hand over are not half there; "Lineups/Rosters" has nothing to show.
TEST_F(SetUpTest, TeamsNotHandedOverLeaveNothingToEdit) {
    newGame([this] {
        loadBoth();
        closeLoadDialog();
    });
    EXPECT_EQ(gridNames(P.MSFlexGrid1), Items(49, ""));
    EXPECT_EQ(gridNames(P.MSFlexGrid2), Items(49, ""));
    EXPECT_TRUE(P.lb_Team1Roster.items().empty());
    EXPECT_EQ(setUpStage(g), SetUpStage::NoTeams);
    lineupsRosters();
    EXPECT_FALSE(P.isShown());

    // However the window came to be shown without teams, its placeholder
    // entries move nowhere and its X closes it.
    P.show();
    answer(false);
    const Items placeholders = P.lb_Team1Players.items();
    drag(P.lb_Team1Players, 0, &P.lbl_SS);
    EXPECT_EQ(P.lb_Team1Players.items(), placeholders);
    P.Label5.Click();
    EXPECT_FALSE(P.isShown());
    EXPECT_EQ(t.platform.modalsShown, std::vector<std::string>{"LoadTeamsForm"});  // no message since
}

// A game set up, then "New Game" and "Set Pitchers/Lineups": the editor
// starts over, its lists closed until the question is answered.
TEST_F(SetUpTest, ANewSetUpStartsFromACleanEditor) {
    setUpGame(true);
    handOver();
    EXPECT_EQ(setUpStage(g), SetUpStage::TeamsLoaded);
    EXPECT_TRUE(P.Frame2.enabled());
    for (ListBox* l : playerLists()) EXPECT_FALSE(l->enabled()) << l->name();
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "");
    EXPECT_EQ(P.lbl_HomePitcher.caption(), "");
    EXPECT_FALSE(M.pbx_Controls.enabled());
    EXPECT_FALSE(P.lb_Team1Roster.items().empty());

    // A bench player dropped on the mound before the answer locks nothing.
    drag(P.lb_Team1Roster, 0, &P.lbl_P);
    EXPECT_TRUE(P.Frame2.enabled());
    EXPECT_EQ(P.tb_Initialize.text(), "0");

    answer(false);
    for (ListBox* l : playerLists()) EXPECT_TRUE(l->enabled()) << l->name();
    starter(false);
    starter(true);
    EXPECT_EQ(setUpStage(g), SetUpStage::LineupsComplete);
    EXPECT_TRUE(M.pbx_Controls.enabled());
}

namespace {

struct ClosedCase {
    const char* name;
    bool refused;
};

class LoadDialogClosedWithItsX : public SetUpTest, public ::testing::WithParamInterface<ClosedCase> {
protected:
    // The sample visitors with a statistic no number holds, written to a
    // folder of the test's own: the load's box names the file, the line and
    // the field.
    const HeldTeamFile& held = *std::find_if(heldTeamFiles().begin(), heldTeamFiles().end(),
                                             [](const HeldTeamFile& h) { return h.refused.has_value(); });
    const std::filesystem::path folder = scratchFolder() / ("qlb_closed_with_x_" + std::to_string(::getpid()));
    void TearDown() override { std::filesystem::remove_all(folder); }
};

const ClosedCase kClosedCases[] = {{"AGoodFile", false}, {"ARefusedFile", true}};

// A game set up, a bench scrolled and one of its entries pressed in the
// editor, then another file loaded as the home team alone and the dialog
// closed with its X: the game stands as it did before "New Game", the bench
// scrolled as it was and the pressed entry selected without its click run
// again, and plays on with the teams it was set up with.
TEST_P(LoadDialogClosedWithItsX, KeepsTheGameAsItWas) {
    setUpGame(false);
    lineupsRosters();
    P.lb_Team2Roster.setTopIndex(1);  // scrolled by the user
    drag(P.lb_Team2Roster, 2, nullptr);
    M.lbl_1st.DblClick();  // a look-up of another player than the one pressed
    P.Label5.Click();
    const WholeState before = wholeState(g);
    std::filesystem::path file = sampleTeamFile("Brindlemoor.csv");
    if (GetParam().refused) {
        std::filesystem::create_directories(folder);
        file = heldTeamFilePath(folder, held);
        std::ofstream(file, std::ios::binary) << heldTeamFileBytes(held);
    }
    newGame([&] {
        load(&LoadTeamsForm::lbl_LoadHome, file);
        closeLoadDialog();
    });
    const auto& boxes = t.platform.messages;
    ASSERT_EQ(boxes.size(), GetParam().refused ? 1u : 0u);
    if (GetParam().refused) {
        EXPECT_TRUE(refusesAsHeld(held, boxes[0].text)) << boxes[0].text;
    }
    EXPECT_EQ(differences(before, wholeState(g)), "");

    M.lbl_Command3.Click();  // "Next Up..."
    EXPECT_EQ(M.Text1(1).text(), "Brindlemoor");  // the batter's team
    EXPECT_EQ(M.Text2(1).text(), "Quillembury");  // the pitcher's team
    EXPECT_EQ(M.Text2(0).text(), P.lbl_HomePitcher.caption());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadDialogClosedWithItsX, ::testing::ValuesIn(kClosedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Drags while pitchers bat: after every step each lineup names every
// player once.
namespace {

struct Step {
    enum { Starter, LineupEntry } kind;
    bool home;
    const char* extension = nullptr;  // the lineup entry dragged, by its extension
    Label PlayerDataForm::*target = nullptr;
};

struct DragCase {
    const char* name;
    std::vector<Step> steps;
};

const DragCase kDragCases[] = {
    {"HomePitchersDHSlotToLeftFieldThenTheVisitingStarter",
     {{Step::Starter, true}, {Step::LineupEntry, true, "DH", &PlayerDataForm::lbl_LF}, {Step::Starter, false}}},
    {"VisitingPitchersDHSlotToRightFieldThenTheHomeStarter",
     {{Step::Starter, false}, {Step::LineupEntry, false, "DH", &PlayerDataForm::lbl_RF}, {Step::Starter, true}}},
    {"HomeDHSlotWithoutAPitcherToLeftField",
     {{Step::Starter, false}, {Step::LineupEntry, true, "DH", &PlayerDataForm::lbl_LF}, {Step::Starter, true}}},
    {"VisitingDHSlotWithoutAPitcherToCatcher",
     {{Step::Starter, true}, {Step::LineupEntry, false, "DH", &PlayerDataForm::lbl_C}, {Step::Starter, false}}},
};

class PitchersBatDrag : public SetUpTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PitchersBatDrag, NoPlayerTwiceAndNoNamelessEntry) {
    handOver();
    answer(true);
    for (const Step& s : GetParam().steps) {
        if (s.kind == Step::Starter) {
            starter(s.home);
        } else {
            ListBox& lineup = s.home ? P.lb_Team2Players : P.lb_Team1Players;
            int index = -1;
            for (int i = 0; i < lineup.listCount(); ++i)
                if (extensionOf(lineup.list(i)) == s.extension) index = i;
            ASSERT_GE(index, 0);
            drag(lineup, index, &(P.*s.target));
        }
        EXPECT_EQ(lineupFault(P.lb_Team1Players), "");
        EXPECT_EQ(lineupFault(P.lb_Team2Players), "");
    }
    EXPECT_EQ(setUpStage(g), SetUpStage::LineupsComplete);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitchersBatDrag, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
