/*
 * Tests behaviour shared across windows. Message boxes are centred over the main window and
 * reloaded a tick after closing. Boxes are shown modally and closed by their close label, and the
 * binary box's No has its own effect. Label buttons restyle on hover and press, and the main
 * window has test-bench controls.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "ui/Dialogs.h"
#include "ui/TestBench.h"
#include "ui/Wire.h"

using namespace qlb;

TEST(CenterForms, DialogIsCentredInSinglePrecision) {
    TestGame t;
    // At 1441 pixels wide the main window keeps its design size, 21210 by 13470, at (50, 50), so
    // the centring below works from those numbers. The half twip in 7647.5 shows the result is not
    // rounded.
    t.platform.screenInfo.widthTwips = 1441 * 15.0f;
    t.start();
    auto& box = t.g().CustMsgBox();
    EXPECT_EQ(box.width(), 6015);
    // (21210 - 6015) / 2 + 50
    EXPECT_FLOAT_EQ(box.left(), 7647.5f);
    EXPECT_FLOAT_EQ(box.top(), (13470.0f - 2415.0f) / 2.0f + 50.0f);
}

TEST(CenterForms, FollowsTheMainWindowAndReloadsClosedBoxesWithinATick) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    M.move(1000, 2000);
    auto& err = t.g().CustMsgBoxERR();
    err.Label1.setCaption("something");
    err.Label2.Click();  // close box: unloads
    EXPECT_FALSE(err.isLoaded());
    // A 100-tick advance reloads the closed box with its design caption and centres it on the
    // moved main window: left = (width - 6015) / 2 + 1000.
    t.clock().advance(100);
    EXPECT_TRUE(err.isLoaded());
    EXPECT_EQ(err.Label1.caption(), "Label1");
    EXPECT_FLOAT_EQ(err.left(), (M.width() - 6015.0f) / 2.0f + 1000.0f);
    // The player data window sits at the main window's corner.
    EXPECT_EQ(t.g().PlayerDataForm().left(), 1000);
    EXPECT_EQ(t.g().PlayerDataForm().top(), 2000);
}

TEST(MessageBoxes, AreShownModallyAndClosedByTheirCloseBox) {
    TestGame t;
    t.start();
    // The responder checks the caption while the box is modal and then clicks the close label,
    // which unloads the box.
    t.platform.modalResponders.push_back([&](Form& f) {
        EXPECT_EQ(t.g().CustMsgBox().Label1.caption(), "He's SAFE!");
        EXPECT_EQ(&f, &t.g().CustMsgBox());
        t.g().CustMsgBox().Label2.Click();
    });
    ShowCustMsgBox(t.g(), "He's SAFE!");
    EXPECT_FALSE(t.g().CustMsgBox().isLoaded());
    EXPECT_EQ(t.platform.modalsShown, (std::vector<std::string>{"CustMsgBox"}));
}

TEST(MessageBoxes, BinaryNoShowsThePlayerDataWindow) {
    TestGame t;
    t.start();
    t.g().Main().tb_GameInProgress.setText("1");
    // No clears tb_GameInProgress to "0" and shows the player data window modally.
    t.g().CustMsgBoxBinary().lbl_No.Click();
    EXPECT_EQ(t.g().Main().tb_GameInProgress.text(), "0");
    EXPECT_EQ(t.platform.modalsShown, (std::vector<std::string>{"PlayerDataForm"}));
}

TEST(LabelButtons, HoverPressAndReset) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    // Hovering paints the label light grey and requests the hand cursor. A press adds a border and
    // the release removes it. Moving over pbx_Controls restores the grey.
    M.lbl_Command3.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(M.lbl_Command3.backColor(), colours::LightGrey);
    EXPECT_EQ(t.platform.handCursorCalls, 1);
    M.lbl_Command3.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(M.lbl_Command3.borderStyle(), 1);
    M.lbl_Command3.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(M.lbl_Command3.borderStyle(), 0);
    M.pbx_Controls.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(M.lbl_Command3.backColor(), colours::Grey);
    Colour before = M.lbl_Command1.backColor();
    // Command1 keeps its colour on hover, but the hand cursor is still requested.
    M.lbl_Command1.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(M.lbl_Command1.backColor(), before);
    EXPECT_EQ(t.platform.handCursorCalls, 2);
    auto& box = t.g().CustMsgBoxERR();
    // The close label turns white on hover and returns to the button-face colour when the mouse
    // moves over the box itself.
    box.Label2.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(box.Label2.backColor(), colours::White);
    EXPECT_EQ(box.Label2.MouseDown, nullptr);  // a close box shows no border
    box.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(box.Label2.backColor(), colours::ButtonFace);
}

TEST(TestBench, ComputationsToggleZeroAndCompute) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    // Command3 toggles the computation frame, which sits at (240, 3240).
    M.Command3.Click();
    EXPECT_TRUE(M.frm_ctrls.visible());
    M.Command3.Click();
    EXPECT_FALSE(M.frm_ctrls.visible());
    EXPECT_EQ(M.frm_ctrls.left(), 240);
    EXPECT_EQ(M.frm_ctrls.top(), 3240);
    // Command7 sets every field-position box to "0" except an empty one, which stays empty.
    for (int i = 0; i <= 8; ++i) M.tb_FieldPosition(i).setText(i == 2 ? "" : ".985");
    M.Command7.Click();
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(M.tb_FieldPosition(i).text(), i == 2 ? "" : "0");
    // Compute must use up all fifty planned values.
    t.scripted().plan(50);
    cmd_Compute_Click(t.g());
    EXPECT_EQ(t.scripted().remaining(), 0u);
}
