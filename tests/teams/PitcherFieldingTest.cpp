#include "TeamsFixture.h"
#include "core/Main.h"

namespace qlb {
namespace {

// A home pitcher who also bats: his batting line ("Pi") stands below his
// pitching line ("P") with another fielding percentage.
struct PitcherFielding : TeamsTest {
    void SetUp() override {
        TeamsTest::SetUp();
        Items vis = nine("v");
        vis.push_back(line("vAce", "P", ".940"));
        Items home = nine("h");
        home.push_back(line("hAce", "P", ".970"));
        home.push_back(line("hAce", "Pi", ".111"));
        loadVisitor(file("v.csv", vis));
        loadHome(file("h.csv", home));
        lbl_SetLineups_Click(g);
    }
};

TEST_F(PitcherFielding, HisPitchingLineGivesThePercentageOnTheMoundAndAtNextUp) {
    P.Option1.setValue(true);
    dragPitcherToMound(P, P.lb_VisPitchers, 0);
    dragPitcherToMound(P, P.lb_HomePitchers, 0);
    EXPECT_EQ(M.lbl_Pitch.caption(), "hAce");
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".970");
    P.Label5.Click();
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".970");
    M.lbl_Command3.Click();
    EXPECT_EQ(M.Text1(0).text(), "vC");  // the first batter is in the box
    EXPECT_EQ(M.lbl_Pitch.caption(), "hAce");
    EXPECT_EQ(M.tb_FieldPosition(0).text(), ".970");
    EXPECT_TRUE(t.platform.messages.empty());
}

// Either order of the two lines, and a pitcher without a pitching line,
// who keeps the last line carrying his name.
TEST_F(PitcherFielding, TheFieldingTeamReaderPrefersThePitchingLine) {
    struct Case {
        Items lines;
        const char* expected;
    };
    const Case cases[] = {
        {{line("Bat", "P", ".7"), line("Bat", "Pi", ".6")}, ".7"},
        {{line("Bat", "Pi", ".6"), line("Bat", "P", ".7")}, ".7"},
        {{line("Bat", "Pi", ".6"), line("Bat", "DH", ".5")}, ".5"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const auto& l : c.lines) text += l + "\r\n";
        FillTeamGrid(P.MSFlexGrid2, ReadMasterData(text));
        P.lb_Team2Players.clear();
        for (int i = 0; i < 9; ++i) P.lb_Team2Players.addItem("X" + std::to_string(i) + "_DH");
        P.lbl_HomePitcher.setCaption("Bat");
        Home_Defense(g);
        EXPECT_EQ(M.tb_FieldPosition(0).text(), c.expected);
    }
}

}  // namespace
}  // namespace qlb
