/*
 * Tests the results ticker's rich text box on its own: selections are clamped to the text, and
 * coloured runs are kept when the text changes. Each test sets a selection, colours it, rewrites
 * the text and checks the runs, each run being start, length and colour.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "forms/RichTextBox.h"

using namespace qlb;

namespace {

struct RichTextTest : ::testing::Test {
    TestGame t;
    RichTextBox& box = t.g().Main().lb_ResultsTicker;
    const Colour fore = box.foreColor();
    void SetUp() override {
        t.start();
        box.Change = nullptr;  // the plain control, without the ticker's reaction
    }
    void colour(int start, int length, Colour c) {
        box.setSelStart(start);
        box.setSelLength(length);
        box.setSelColor(c);
    }
};

}  // namespace

TEST_F(RichTextTest, ColouredRunsSurviveAppendsAndNewTextTakesTheColourBeforeIt) {
    box.setText("Single\r\nOut");
    colour(0, 1000, colours::Yellow);  // longer than the text: all of it
    EXPECT_EQ(box.selLength(), 11);
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 11, colours::Yellow}}));
    colour(8, 3, colours::Red);
    box.setText(box.text() + "\r\nK");
    // The red run 8..11 grows to 8..14, since the appended "\r\nK" takes the red before it.
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 8, colours::Yellow}, {8, 6, colours::Red}}));
    box.setText("Single\r\nBB");  // replaced after the common start
    // "Single\r\n" (8 characters) is kept; "BB" takes the yellow before it, giving one run of 10.
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 10, colours::Yellow}}));
    box.setText("");
    box.setText("New");
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 3, fore}}));
}

TEST_F(RichTextTest, SelectionIsClampedToTheText) {
    box.setText("abc");
    box.setSelStart(10);
    EXPECT_EQ(box.selStart(), 3);
    box.setSelLength(5);
    // The start is already at the end (3), so no length fits.
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(1);
    box.setSelLength(5);
    EXPECT_EQ(box.selLength(), 2);
    box.setText("a");
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 0);
    colour(0, 1, colours::Blue);
    EXPECT_EQ(box.selColor(), colours::Blue);
}

TEST_F(RichTextTest, LinesAndWritesThroughThePlainTextBox) {
    EXPECT_EQ(box.lineCount(), 0);
    box.setText("\r\n* one\r\n* two");
    EXPECT_EQ(box.lineCount(), 3);
    colour(0, 100, colours::Green);
    // Going through the base TextBox still keeps the runs: the 9 added characters take the green
    // of the 14 before them.
    static_cast<TextBox&>(box).setText("\r\n* one\r\n* two\r\n* three");
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 23, colours::Green}}));
}

// Accented names are one character each, as the player counts them.
TEST_F(RichTextTest, PositionsCountCharactersNotBytes) {
    box.setText("Zoë Ørsted");
    colour(0, 1000, colours::Yellow);
    EXPECT_EQ(box.selLength(), 10);
    colour(2, 3, colours::Red);  // "ë Ø"
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{
                              {0, 2, colours::Yellow}, {2, 3, colours::Red}, {5, 5, colours::Yellow}}));
    box.setSelStart(100);
    EXPECT_EQ(box.selStart(), 10);
    box.setText("Zoë Ørstedé");  // the new character takes the colour before it
    EXPECT_EQ(box.runs().back(), (RichTextBox::Run{5, 6, colours::Yellow}));
    // The common start is counted in whole characters, so "é" counts as new and takes the yellow
    // of "o" before it.
    box.setText("Zoé");  // the last character changed in its second byte only
    EXPECT_EQ(box.runs(), (std::vector<RichTextBox::Run>{{0, 3, colours::Yellow}}));
}
