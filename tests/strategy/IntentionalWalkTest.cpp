/*
 * Checks the intentional walk behind cmd_IntBB: which runners move, how the walk is posted, what
 * "EXIT" leaves alone, and how the BBForm label buttons look. walk() queues a responder that
 * clicks "GO for it" when BBForm goes modal, then clicks the button.
 */
#include "StrategyFixture.h"
#include "core/BBForm.h"

using namespace qlb;

namespace {

struct IntentionalWalk : StrategyTest {
    void walk() {
        onModal([this](Form&) { g.BBForm().lbl_GoForIt.Click(); });
        M.cmd_IntBB.Click();
        // Clears any responders left unused so they cannot answer a dialog in a later loop pass.
        t.platform.modalResponders.clear();
    }
};

}  // namespace

// Only runners forced by the batter move. With "T", ".", "F", for example, F goes to second and T
// stays on third. With ".", "S", "." nobody moves and entry 0 keeps "Gone". The loaded-bases case
// is not in the table.
TEST_F(IntentionalWalk, OnlyForcedRunnersMoveAndTheBatterTakesFirst) {
    struct Case {
        const char* third;
        const char* second;
        const char* first;
        std::array<std::string, 4> after;  // entry 0, third, second, first
        const char* markers;
    } cases[] = {
        {".", ".", ".", {".", ".", ".", "Batter"}, "--G"},
        {".", ".", "F", {".", ".", "F", "Batter"}, "-GG"},
        {".", "S", ".", {"Gone", ".", "S", "Batter"}, "-GG"},
        {"T", ".", ".", {"Gone", "T", ".", "Batter"}, "G-G"},
        {".", "S", "F", {".", "S", "F", "Batter"}, "GGG"},
        {"T", ".", "F", {"Gone", "T", "F", "Batter"}, "GGG"},
        {"T", "S", ".", {"Gone", "T", "S", "Batter"}, "GGG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.third) + c.second + c.first);
        setBases(c.third, c.second, c.first);
        // The walk sets tb_IntBB to "1" and disables cmd_IntBB and lbl_Command1, so each pass
        // restores them before walking again.
        M.tb_IntBB.setText("0");
        M.lbl_Batter.setCaption("Batter");
        M.cmd_IntBB.setEnabled(true);
        M.lbl_Command1.setEnabled(true);
        walk();
        EXPECT_EQ(runnerList(), c.after);
        EXPECT_TRUE(labelsMirrorList());
        EXPECT_EQ(markers(), c.markers);
        // No row forces in a run, so outs and the visitors' score stay "0".
        EXPECT_EQ(M.tb_OUTS.text(), "0");
        EXPECT_EQ(M.lbl_VisitorScore.caption(), "0");
    }
}

TEST_F(IntentionalWalk, IsPostedAsAWalkWithoutAnAtBat) {
    // Starting colours are set so that both changes below, to yellow and to white, can only come
    // from the walk.
    M.tb_Text1(4).setBackColor(colours::White);
    M.Text1(12).setBackColor(colours::Blue);
    walk();
    EXPECT_EQ(M.lbl_Result.caption(), "BB.......Batter");
    EXPECT_TRUE(M.lbl_Result.visible());
    EXPECT_EQ(M.lbl_PureResult.caption(), "BB");
    EXPECT_EQ(M.tb_IntBB.text(), "1");
    EXPECT_FALSE(M.cmd_IntBB.enabled());
    EXPECT_FALSE(M.lbl_Command1.enabled());
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_EQ(M.lbl_Batter.caption(), "");
    EXPECT_EQ(M.tb_Text1(4).backColor(), colours::Yellow);
    EXPECT_EQ(M.Text1(12).backColor(), colours::White);
    EXPECT_EQ(M.lb_PitcherOwnedRunner.items(), std::vector<std::string>{"Batter --- Pitcher"});
    EXPECT_NE(M.lb_ResultsTicker.text().find("* BB.......Batter"), std::string::npos);
    // A walk for batter and pitcher, no at-bat.
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 3), "1");
    EXPECT_EQ(boxCell(S.grd_VisStats, "Batter", 1, 10), "");
    EXPECT_FALSE(g.BBForm().isShown());
    EXPECT_TRUE(programErrors().empty());
}

TEST_F(IntentionalWalk, ExitChangesNothing) {
    setBases(".", ".", "F");
    // "EXIT" is clicked inside the dialog. The checks that follow show one window shown and no
    // count, button, marker or ticker change.
    onModal([this](Form&) { g.BBForm().lbl_BailOut.Click(); });
    M.cmd_IntBB.Click();
    EXPECT_EQ(shown, std::vector<std::string>{"BBForm"});
    EXPECT_EQ(M.tb_IntBB.text(), "0");
    EXPECT_TRUE(M.cmd_IntBB.enabled());
    EXPECT_TRUE(M.lbl_Command1.enabled());
    EXPECT_EQ(markers(), "--G");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "");
}

TEST_F(IntentionalWalk, TheLabelButtonsLook) {
    auto& B = g.BBForm();
    // Hovering whitens "GO for it"; pressing "EXIT" sets border 1 and releasing sets it back to 0.
    // A move over the form itself restores the face colour.
    B.lbl_GoForIt.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(B.lbl_GoForIt.backColor(), colours::White);
    B.lbl_BailOut.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(B.lbl_BailOut.borderStyle(), 1);
    B.lbl_BailOut.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(B.lbl_BailOut.borderStyle(), 0);
    B.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(B.lbl_GoForIt.backColor(), colours::ButtonFace);
    EXPECT_EQ(B.lbl_BailOut.foreColor(), colours::DarkRed);
}
