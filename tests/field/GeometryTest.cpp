/*
 * Checks the field layout that a started game loads by default, and how mouse drags move its
 * labels. Each test gets a fresh started game and reads controls through `M`. A move with button 1
 * re-centres the label on the pointer, and other button values leave it alone. Dragging some
 * labels also repositions shapes tied to the pitcher's label, or records and recolours state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FieldTestSupport.h"
#include "field/Field.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

// `t` is declared before `M`, so the game exists when `M` binds to its main form. `M` stays valid
// only while `t` lives.
struct GeometryFixture : ::testing::Test {
    std::unique_ptr<TestGame> t = started();
    Main& M = t->g().Main();
};

}  // namespace

TEST_F(GeometryFixture, DefaultLayout) {
    EXPECT_EQ(M.Image1.left(), 240);
    EXPECT_EQ(M.Image1.top(), 3240);
    // The picture's 1247 by 620 size, taken at 15 units per pixel.
    EXPECT_EQ(M.Image1.width(), 1247 * 15);
    EXPECT_EQ(M.Image1.height(), 620 * 15);
    // The default photograph as the layout writer stores it, from a file of
    // the program's own.
    const auto bytesOf = [](const std::filesystem::path& file) {
        // If the file cannot be opened, the stream yields nothing and the lambda returns an empty
        // string.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::filesystem::path photo = t->platform.folder / "ballparks" / "DEFAULT.jpg";
    // The layout stores its own copy of the photo rather than the jpg's path. Its bytes must equal
    // the platform's bitmap conversion of that photo.
    EXPECT_NE(M.Image1.picture(), photo.string());
    EXPECT_TRUE(bytesOf(M.Image1.picture()) == t->platform.bmpPicture(photo));
    EXPECT_EQ(M.lbl_Catch.left(), 8160);
    EXPECT_EQ(M.lbl_Catch.top(), 11760);
    EXPECT_EQ(M.lbl_Catch.toolTip(), "C");
    EXPECT_EQ(M.lbl_BottomWall(4).caption(), "RC");
    EXPECT_EQ(M.lbl_BottomWall(4).left(), 11040);
    EXPECT_EQ(M.lbl_TopWall(6).toolTip(), "CF wall top");
    EXPECT_FALSE(M.lbl_Lpole.visible());
    EXPECT_FALSE(M.Ob.visible());
    EXPECT_TRUE(M.Shape1.visible());
}

TEST_F(GeometryFixture, LeftButtonDragCentresTheLabelOnThePointer) {
    // MouseMove takes (button, shift, x, y), with x and y inside the label. Wall 4 below moves
    // right 100 for x = 400 with its top unchanged for y = 127.5, so the shift is the pointer
    // offset minus half the label's size.
    M.lbl_1st.MouseMove(1, 0, 700, 100);
    EXPECT_FLOAT_EQ(M.lbl_1st.left(), 13320 + 32.5f);
    EXPECT_FLOAT_EQ(M.lbl_1st.top(), 9240 - 27.5f);
    // Buttons 2, 4, 3 and 0 leave the label where it is, so only exactly 1 drags; 3 (left plus
    // right) does not.
    for (int button : {2, 4, 3, 0}) {
        M.lbl_1st.MouseMove(button, 0, 0, 0);
        EXPECT_FLOAT_EQ(M.lbl_1st.left(), 13320 + 32.5f) << button;
    }
    M.lbl_BottomWall(4).MouseMove(1, 0, 400, 127.5f);
    EXPECT_FLOAT_EQ(M.lbl_BottomWall(4).left(), 11040 + 100);
    // Only the dragged label of the wall array moves.
    EXPECT_FLOAT_EQ(M.lbl_BottomWall(3).left(), 1560);
}

TEST_F(GeometryFixture, PitchShapesStayOnTheMound) {
    // Dragging the catcher puts Shape2 one pitch-label height above the pitcher's label, centred
    // on it. Dragging the pitcher puts Shape4 105 above it.
    M.lbl_Catch.MouseMove(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(M.Shape2.top(), M.lbl_Pitch.top() - M.lbl_Pitch.height());
    EXPECT_FLOAT_EQ(M.Shape2.left(), M.lbl_Pitch.left() + M.lbl_Pitch.width() / 2);
    M.lbl_Pitch.MouseMove(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(M.Shape4.top(), M.lbl_Pitch.top() - 105);
    EXPECT_FLOAT_EQ(M.Shape4.left(), M.lbl_Pitch.left() + M.lbl_Pitch.width() / 2);
}

TEST_F(GeometryFixture, BatterLabelRecordsItsLeftBeforeEachMove) {
    // Even with no button, the batter label writes its current left into tb_BatterLabelLeft
    // without moving.
    M.lbl_Batter.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(M.tb_BatterLabelLeft.text(), "6480");
    EXPECT_FLOAT_EQ(M.lbl_Batter.left(), 6480);
    M.lbl_Batter.MouseMove(1, 0, 847.5f + 100, 127.5f);
    EXPECT_FLOAT_EQ(M.lbl_Batter.left(), 6580);
    // The text still holds the left from before this move, not the new 6580.
    EXPECT_EQ(M.tb_BatterLabelLeft.text(), "6480");
    EXPECT_FLOAT_EQ(M.Shape2.top(), M.lbl_Pitch.top() - M.lbl_Pitch.height());
}

TEST_F(GeometryFixture, DraggingTheStraightedgeTurnsItMagentaAgain) {
    M.lbl_NormalField.setBackColor(colours::White);
    // A right-button move keeps the white colour. Only a left-button drag restores magenta.
    M.lbl_NormalField.MouseMove(2, 0, 0, 0);
    EXPECT_EQ(M.lbl_NormalField.backColor(), colours::White);
    M.lbl_NormalField.MouseMove(1, 0, 9000, 37.5f);
    EXPECT_EQ(M.lbl_NormalField.backColor(), rgb(255, 0, 255));
    EXPECT_FLOAT_EQ(M.lbl_NormalField.left(), 600);
}
