/*
 * Checks CalcIP_Final, which at game end writes innings pitched into column 17 of the rows of the
 * two pitchers on the mound. Each pitcher's figure depends on his entry mark and on how the game
 * ended. The routine also disables the player data form's window, Command1 and lb_NowBatting.
 */
#include "StatsFixture.h"

using namespace qlb;

namespace {

// Names both pitchers and gives each a row keyed in column 11, so each result lands in row 1 of
// its grid.
struct FinalInningsTest : StatsTest {
    PlayerDataForm& P = g.PlayerDataForm();
    void SetUp() override {
        StatsTest::SetUp();
        P.lbl_VisPitcher.setCaption("Vis Arm");
        P.lbl_HomePitcher.setCaption("Home Arm");
        S.grd_VisStats.addItem("");
        S.grd_VisStats.setTextMatrix(1, 11, "Vis Arm");
        S.grd_HomeStats.addItem("");
        S.grd_HomeStats.setTextMatrix(1, 11, "Home Arm");
    }
    // Sets the first entry of each side's list, which is the innings mark at which the current
    // pitcher came in; ".00" marks a starter.
    void entries(const char* home, const char* visitors) {
        M.lb_IP_Home.setList(0, home);
        M.lb_IP_Visitor.setList(0, visitors);
    }
};

}  // namespace

TEST_F(FinalInningsTest, GameOverWritesTheInningsOfBothPitchersOnTheMound) {
    struct Case {
        const char* inning;
        const char* code;
        const char* outs;
        const char* clock;
        const char* homeEntry;
        const char* visEntry;
        const char* home;
        const char* visitors;
    };
    // A reliever gets the innings his side fielded less his entry mark. The home reliever entering
    // at 6.00 of nine pitched 3. The visiting reliever entering at 4.33, with the game over after
    // the top of the ninth, pitched 8 less 4.33, which is 3.67.
    const Case cases[] = {
        {"9", "B", "3", "9.00", ".00", ".00", "9", "9"},       // nine full innings
        {"9", "X", "3", "9.00", ".00", ".00", "9", "8"},       // over after the top of the ninth
        {"9", "B", "3", "9.00", "6.00", ".00", "3", "9"},      // a home reliever
        {"9", "X", "3", "9.00", ".00", "4.33", "9", "3.67"},   // a visiting reliever
        {"9", "B", "1", "8.33", ".00", "4.33", "9", "4"},      // a walk-off with one out
        {"11", "B", "0", "10.00", "2.00", ".00", "9", "10"},   // a walk-off before an out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.outs + " " + c.homeEntry + "/" + c.visEntry);
        M.tb_INN.setText(c.inning);
        M.tb_INN_status.setText(c.code);
        M.tb_OUTS.setText(c.outs);
        M.tb_Innings.setText(c.clock);
        entries(c.homeEntry, c.visEntry);
        CalcIP_Final(g);
        EXPECT_EQ(cell(S.grd_HomeStats, 1, 17), c.home);
        EXPECT_EQ(cell(S.grd_VisStats, 1, 17), c.visitors);
    }
}

TEST_F(FinalInningsTest, GameOverLeavesTheEditorStealAndOrderDisabled) {
    M.tb_INN.setText("9");
    M.Command1.setEnabled(true);
    M.lb_NowBatting.setEnabled(true);
    M.lbl_GameOver.setVisible(true);
    CalcIP_Final(g);
    EXPECT_FALSE(P.windowEnabled);
    EXPECT_FALSE(M.Command1.enabled());
    EXPECT_FALSE(M.lb_NowBatting.enabled());
}

TEST_F(FinalInningsTest, EntryThatIsNoNumberWritesNothing) {
    M.tb_INN.setText("9");
    // An empty home entry is no number, so cell 17 stays empty and one error box is shown.
    entries("", ".00");
    CalcIP_Final(g);
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 17), "");
    EXPECT_EQ(t.platform.messages.size(), 1u);  // the program error box
}
