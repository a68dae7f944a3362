/*
 * Checks that GameFile writes each kind of control value as one CR LF line and reads it back. A
 * GameFile built empty gathers lines from calls such as backColor, left and enabled. One built
 * from text hands those lines back in the same call order, so reads must mirror the writes. The
 * free converters turn one line into a colour, position, boolean or count, and throw RuntimeError
 * with an error number when the text does not fit.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "forms/RuntimeError.h"
#include "field/Field.h"
#include "savegame/GameFile.h"

using namespace qlb;

// Each kind of value as the file writes it and as it reads it back.
TEST(GameFileValues, AreWrittenInTheirFormAndReadBack) {
    TestGame t;
    t.start();
    auto& M = t.g().Main();
    M.lbl_1B.setBackColor(colours::Green);
    M.lbl_2B.setBackColor(colours::ButtonFace);  // a system colour
    M.lbl_Pitch.setLeft(7647.5f);
    M.lbl_Pitch.setTop(10080);
    M.cmd_Launch.setEnabled(false);
    M.tb_INN.setText("");

    GameFile out;
    out.backColor(M.lbl_1B);
    out.backColor(M.lbl_2B);
    out.left(M.lbl_Pitch, MarkerRange(M, M.lbl_Pitch, false));
    out.top(M.lbl_Pitch, MarkerRange(M, M.lbl_Pitch, true));
    out.enabled(M.cmd_Launch);
    out.text(M.tb_INN);
    // One line per call, in call order: the colour as a number, the system colour as a negative
    // one, the fractional position kept, the boolean as False and the empty text as an empty line.
    EXPECT_EQ(out.text(), "65280\r\n-2147483633\r\n7647.5\r\n10080\r\nFalse\r\n\r\n");

    TestGame other;
    other.start();
    auto& N = other.g().Main();
    // Set to 5 so that reading the empty line has to clear it.
    N.tb_INN.setText("5");
    GameFile in(out.text());
    in.backColor(N.lbl_1B);
    in.backColor(N.lbl_2B);
    in.left(N.lbl_Pitch, MarkerRange(N, N.lbl_Pitch, false));
    in.top(N.lbl_Pitch, MarkerRange(N, N.lbl_Pitch, true));
    in.enabled(N.cmd_Launch);
    in.text(N.tb_INN);
    EXPECT_EQ(N.lbl_1B.backColor(), colours::Green);
    EXPECT_EQ(N.lbl_2B.backColor(), colours::ButtonFace);
    EXPECT_EQ(N.lbl_Pitch.left(), 7647.5f);
    EXPECT_EQ(N.lbl_Pitch.top(), 10080.0f);
    EXPECT_FALSE(N.cmd_Launch.enabled());
    EXPECT_EQ(N.tb_INN.text(), "");
    // All six lines are used, so one more read throws.
    EXPECT_THROW(in.next(), RuntimeError);
}

TEST(GameFileValues, TextsThatDoNotConvertAreErrors) {
    const struct {
        const char* text;
        int error;
    } cases[] = {{"green", 13}, {"", 13}, {"99999999999", 6}, {"1e40", 6}};
    for (const auto& c : cases) {
        try {
            colourFromText(c.text);
            ADD_FAILURE() << c.text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.error) << c.text;
        }
    }
    // Positions: as far as a drag goes, and farther, but no farther; a
    // ball's place farther still.
    EXPECT_EQ(PositionFromText("-50000"), -5e4f);
    EXPECT_EQ(PositionFromText("38520.5"), 38520.5f);
    for (const char* text : {"50000.5", "1e10", "-3.402823E+38", "1e40", "x", ""})
        EXPECT_THROW(PositionFromText(text), RuntimeError) << text;
    EXPECT_EQ(PositionFromText("-1000000", kFarthestBallTwips), -1e6f);
    // The larger bound lets a million through but not a half beyond it.
    EXPECT_THROW(PositionFromText("1000000.5", kFarthestBallTwips), RuntimeError);
    EXPECT_THROW(booleanFromText("maybe"), RuntimeError);
    EXPECT_TRUE(booleanFromText("True"));
    EXPECT_FALSE(booleanFromText("False"));
    // Counts: whole numbers only, as the writer writes them.
    EXPECT_EQ(countFromText("7"), 7);
    EXPECT_EQ(countFromText("0"), 0);
    for (const char* text : {"1e300", "-4", "7 lines", "2.5", ""}) EXPECT_THROW(countFromText(text), RuntimeError) << text;
}
