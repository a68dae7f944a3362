/*
 * Tests of how the home and visitor defense routines fill Main's nine field labels and
 * fielding-percentage boxes from a team grid and a lineup list, and of how Clear_Defense empties
 * the labels. The fixture builds the home grid from player lines, replaces the home lineup and
 * sets the home pitcher. It then reads the labels and the boxes back in one fixed order.
 */
#include "TeamsFixture.h"

namespace qlb {
namespace {

struct Defense : TeamsTest {
    void SetUp() override {
        TeamsTest::SetUp();
        P.Option1.setValue(true);  // answered before the lists are filled
    }
    // The home team's grid from player lines, and its lineup by hand.
    void home(const Items& lines, const Items& lineup, const std::string& pitcher) {
        std::string text;
        // Each line ends in CR LF before the text goes to ReadMasterData.
        for (const auto& l : lines) text += l + "\r\n";
        FillTeamGrid(P.MSFlexGrid2, ReadMasterData(text));
        P.lb_Team2Players.clear();
        for (const auto& e : lineup) P.lb_Team2Players.addItem(e);
        P.lbl_HomePitcher.setCaption(pitcher);
    }
    std::vector<std::string> field() {
        std::vector<std::string> v;
        // Pitcher first, then catcher through right field: the same order as boxes 0..8 below, so
        // the two vectors line up.
        for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                         &M.lbl_CF, &M.lbl_RF})
            v.push_back(l->caption());
        return v;
    }
    std::vector<std::string> percentages() {
        std::vector<std::string> v;
        for (int k = 0; k <= 8; ++k) v.push_back(M.tb_FieldPosition(k).text());
        return v;
    }
};

TEST_F(Defense, AllPositionsAndADesignatedHitter) {
    Items lines = {line("Cat", "C", ".991"), line("First", "1B", ".992"), line("Second", "2B", ".993"),
                   line("Third", "3B", ".994"), line("Short", "SS", ".995"), line("Left", "LF", ".996"),
                   line("Centre", "CF", ".997"), line("Right", "RF", ".998"), line("Hitter", "DH", ".900")};
    while (lines.size() < 39) lines.push_back(line("Extra" + std::to_string(lines.size()), "LF", ".5"));
    lines.push_back(line("Ace", "P", ".960"));  // row 40: pitchers stand low in the file
    // The lineup is in batting order; each label is filled by an entry's ending, whatever its
    // place in the list.
    home(lines,
         {"Centre_CF", "Second_2B", "First_1B", "Hitter_DH", "Left_LF", "Third_3B", "Right_RF", "Cat_C", "Short_SS"},
         "Ace");
    Home_Defense(g);
    EXPECT_EQ(field(), (Items{"Ace", "Cat", "First", "Second", "Third", "Short", "Left", "Centre", "Right"}));
    EXPECT_EQ(percentages(), (Items{".960", ".991", ".992", ".993", ".994", ".995", ".996", ".997", ".998"}));
    // The lineup's selection ends on its last entry, and tb_ListSelected holds that entry's
    // ending.
    EXPECT_EQ(P.lb_Team2Players.listIndex(), 8);
    EXPECT_EQ(P.tb_ListSelected.text(), "SS");
    EXPECT_TRUE(t.platform.modalsShown.empty());
}

TEST_F(Defense, LineupOfOtherThanNinePlayersIsRefused) {
    // Sizes on each side of nine, and an empty lineup.
    for (size_t n : {8u, 10u, 0u}) {
        SCOPED_TRACE(n);
        Items lineup;
        for (size_t i = 0; i < n; ++i) lineup.push_back("P" + std::to_string(i) + "_LF");
        home({line("P0", "LF")}, lineup, "Ace");
        // Values set before the call show that a refused lineup leaves the field untouched.
        M.lbl_LF.setCaption("Before");
        M.tb_FieldPosition(6).setText(".5");
        // The window is hidden first so the refusal can be seen to show it again; closeModals(1)
        // answers the one message.
        P.hide();
        shown.clear();
        closeModals(1);
        Home_Defense(g);
        EXPECT_EQ(shown, (Items{"Each lineup must have 9 players"}));
        EXPECT_TRUE(P.isShown());
        EXPECT_EQ(M.lbl_LF.caption(), "Before");
        EXPECT_EQ(M.tb_FieldPosition(6).text(), ".5");
    }
}

TEST_F(Defense, EndingsDecideThePositionsExactly) {
    home({line("L1", "LF", ".1"), line("L2", "LF", ".2"), line("Mid", "CF", ".3"), line("Low", "SS", ".4"),
          line("Small", "C", ".5"), line("Bat", "Pi", ".6"), line("Bat", "P", ".7")},
         {"L1_LF", "L2_LF", "Mid_CF", "Low_ss", "Small_c", "Bat_Pi", "X_DH", "Y_DH", "Z_DH"}, "Bat");
    Clear_Defense(g);
    M.lbl_RF.setCaption("");
    Home_Defense(g);
    EXPECT_EQ(M.lbl_LF.caption(), "L2");  // the later of two "_LF" entries
    EXPECT_EQ(M.tb_FieldPosition(6).text(), ".2");
    // No lineup entry ends in "_RF", so right field and box 8 stay empty.
    EXPECT_EQ(M.lbl_RF.caption(), "");
    EXPECT_EQ(M.tb_FieldPosition(8).text(), "");
    EXPECT_EQ(M.lbl_CF.caption(), "Mid");  // "_CF" is never a catcher
    EXPECT_EQ(M.lbl_Catch.caption(), "");  // "_c" and "_ss" put nobody on the field
    EXPECT_EQ(M.lbl_SS.caption(), "");
    EXPECT_EQ(M.lbl_Pitch.caption(), "Bat");
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".7");  // his pitching line gives it
}

TEST_F(Defense, VisitorsAndClearing) {
    // A visitor grid of one catcher line and one pitcher line, with the catcher and eight hitters
    // in the lineup.
    FillTeamGrid(P.MSFlexGrid1, ReadMasterData(line("Vic", "C", ".9") + "\r\n" + line("Vance", "P", ".8")));
    P.lb_Team1Players.clear();
    for (const char* e : {"Vic_C", "a_DH", "b_DH", "c_DH", "d_DH", "e_DH", "f_DH", "g_DH", "h_DH"})
        P.lb_Team1Players.addItem(e);
    P.lbl_VisPitcher.setCaption("Vance");
    Visitor_Defense(g);
    EXPECT_EQ(M.lbl_Catch.caption(), "Vic");
    EXPECT_EQ(M.tb_FieldPosition(1).text(), ".9");
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".8");
    Clear_Defense(g);
    for (const auto& c : field()) EXPECT_EQ(c, "");
    EXPECT_EQ(M.tb_FieldPosition(1).text(), ".9");  // the fielder index stays
}

}  // namespace
}  // namespace qlb
