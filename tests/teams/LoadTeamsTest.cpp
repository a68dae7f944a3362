/*
 * Exercises loading a visitor and a home team file and handing both over to the lineup editor by
 * calling the handlers lbl_LoadVisitor_Click, lbl_LoadHome_Click and lbl_SetLineups_Click
 * directly. Each open-file request takes the next entry queued in platform.openAnswers and is
 * recorded in platform.openRequests. Error boxes are recorded in platform.messages. Loads go
 * through loadVisitor and loadHome, and the tests then check grid cells, list items and label
 * captions. The hand-over needs both teams loaded first, because lbl_SetLineups only becomes
 * visible once both are.
 */
#include "TeamsFixture.h"
#include "core/StatsForm.h"

namespace qlb {
namespace {

using LoadTeams = TeamsTest;

// The order home, visitor, home matters because only the visitor load supplies a folder, and the
// second home request shows whether that folder carries over.
TEST_F(LoadTeams, VisitorDialogOpensInTheTeamsFolderWithTheFilters) {
    t.platform.openAnswers.push_back(std::nullopt);
    lbl_LoadHome_Click(g);  // before any visitor load: no folder given
    t.platform.openAnswers.push_back(std::nullopt);
    lbl_LoadVisitor_Click(g);
    t.platform.openAnswers.push_back(std::nullopt);
    lbl_LoadHome_Click(g);
    // Each click makes exactly one open request, even when it is cancelled, so three clicks give
    // three records in click order.
    ASSERT_EQ(t.platform.openRequests.size(), 3u);
    const auto& home1 = t.platform.openRequests[0];
    const auto& vis = t.platform.openRequests[1];
    const auto& home2 = t.platform.openRequests[2];
    EXPECT_EQ(vis.filter, "Comma-delim Files (*.csv)|*.csv| Text Files (*.txt)|*.txt");
    EXPECT_EQ(home1.filter, vis.filter);
    EXPECT_TRUE(home1.initialDir.empty());
    EXPECT_EQ(vis.initialDir, t.platform.folder / "teams");
    EXPECT_EQ(home2.initialDir, vis.initialDir);  // the dialog keeps the folder it was last given
}

TEST_F(LoadTeams, CancelChangesNothing) {
    // The bench is captured after a good load so that the cancelled load can be compared with it.
    // Grid column n holds field n-1, so column 2 is the team field.
    loadVisitor(sample("Quillembury.csv"));
    const auto bench = P.lb_Team1Roster.items();
    t.platform.openAnswers.push_back(std::nullopt);
    lbl_LoadVisitor_Click(g);
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 2), "Quillembury");
    EXPECT_EQ(P.lb_Team1Roster.items(), bench);
    EXPECT_TRUE(D.lbl_LoadedVisitor.visible());
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Quillembury");
    // lbl_SetLineups stays hidden because only the visitor side has been loaded.
    EXPECT_FALSE(D.lbl_SetLineups.visible());
}

// A path that does not exist fails the read. One message box appears, and the grid, bench and
// caption from the earlier load stay.
TEST_F(LoadTeams, AFileThatCannotBeReadLeavesTheTeamAsItWas) {
    loadVisitor(sample("Quillembury.csv"));
    const auto bench = P.lb_Team1Roster.items();
    loadVisitor(dir / "missing.csv");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), "Percival Swiftwater");
    EXPECT_EQ(P.lb_Team1Roster.items(), bench);
    EXPECT_EQ(D.lbl_LoadedVisitor.caption(), "Quillembury");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("[ErrQLB003F-005]"), std::string::npos);
    EXPECT_EQ(t.platform.messages[0].title, "Program Error");
}

// Loading the home file twice still leaves lbl_SetLineups hidden: it depends on both sides being
// loaded, not on how many loads there were.
TEST_F(LoadTeams, BothTeamsShowSetLineupsOnlyWhenBothAreLoaded) {
    loadHome(sample("Brindlemoor.csv"));
    loadHome(sample("Brindlemoor.csv"));
    EXPECT_TRUE(D.lbl_LoadedHome.visible());
    EXPECT_FALSE(D.lbl_SetLineups.visible());
    loadVisitor(sample("Quillembury.csv"));
    EXPECT_TRUE(D.lbl_SetLineups.visible());
    // The home caption is the team field of the home grid's first line.
    EXPECT_EQ(D.lbl_LoadedHome.caption(), P.MSFlexGrid2.textMatrix(1, 2));

    // Reopening: a fresh dialog. Teams not handed over are not kept: the
    // grids are as the opening found them.
    LoadTeamsForm_Label1_MouseDown(g);
    EXPECT_FALSE(D.lbl_LoadedVisitor.visible());
    EXPECT_FALSE(D.lbl_LoadedHome.visible());
    EXPECT_FALSE(D.lbl_SetLineups.visible());
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 2), "");
    EXPECT_TRUE(P.lb_Team2Roster.items().empty());
}

TEST_F(LoadTeams, BenchComesFromLines10To32) {
    Items lines = nine("s");
    lines.push_back(line("Pitcher10", "p"));  // line 10: lower-case p is a bench item
    lines.push_back(line("NoPos", ""));       // 11: no extension, no item
    lines.push_back("");                      // 12: an empty record, no item
    lines.push_back(line("Batting", "Pi"));   // 13
    lines.push_back(line("Ace", "P"));        // 14: pitchers are not on the bench
    lines.push_back("Short,Reds,C");          // 15: a line that stops after its position
    while (lines.size() < 32) lines.push_back(line("Bench" + std::to_string(lines.size() + 1), "LF"));
    lines.push_back(line("Line33", "RF"));
    loadVisitor(file("v.csv", lines));
    ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
    const Items& bench = P.lb_Team1Roster.items();
    ASSERT_EQ(bench.size(), 3u + 17u);
    EXPECT_EQ(bench[0], "Pitcher10_p");
    EXPECT_EQ(bench[1], "Batting_Pi");
    // The short line still yields an item because its position field, the third, is present.
    EXPECT_EQ(bench[2], "Short_C");
    EXPECT_EQ(bench[3], "Bench16_LF");
    EXPECT_EQ(bench.back(), "Bench32_LF");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(15, 4), "");  // the short line's statistics are empty cells

    // A second load replaces the bench instead of adding to it.
    loadVisitor(file("v2.csv", team("w")));
    // The second file gives no bench items, so an empty list shows that the old items were cleared
    // rather than kept.
    EXPECT_EQ(P.lb_Team1Roster.listCount(), 0);
}

// The file is written with bare LF line ends. Reading hDH in row 9 shows all nine lines were
// split, and column 20 holds the last of the twenty fields.
TEST_F(LoadTeams, LinuxLineEndsReadAsLines) {
    loadHome(file("lf.csv", team("h"), "\n"));
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(1, 1), "hC");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(9, 1), "hDH");
    EXPECT_EQ(P.MSFlexGrid2.textMatrix(1, 20), ".950");
}

// Padding the visitor file to 21 lines sets lbl_DataConfirm to 1. A home load of the same lines
// and a later short visitor file both leave it at 1, so it neither counts again nor resets.
TEST_F(LoadTeams, VisitorFileWithA21stPlayerCountsOnce) {
    Items lines = team("v");
    while (lines.size() < 21) lines.push_back(line("x" + std::to_string(lines.size()), "LF"));
    loadVisitor(file("v.csv", lines));
    EXPECT_EQ(M.lbl_DataConfirm.caption(), "1");
    loadHome(file("h.csv", lines));  // the home loader does not count
    loadVisitor(file("short.csv", team("v")));
    EXPECT_EQ(M.lbl_DataConfirm.caption(), "1");
}

// --- The hand-over ------------------------------------------------------------

struct HandOver : TeamsTest {
    // Visitor first, then home; the hand-over tests need both loaded before lbl_SetLineups_Click.
    void loadBoth(const Items& vis, const Items& home) {
        loadVisitor(file("v.csv", vis));
        loadHome(file("h.csv", home));
    }
};

TEST_F(HandOver, SoundFilesFillTheListsAndShowTheEditor) {
    Items vis = team("v");
    vis.insert(vis.begin() + 9, line("vAce", "P"));  // line 10, before the starter
    vis.push_back(line("vCloser", "P"));
    loadBoth(vis, team("h"));
    lbl_SetLineups_Click(g);

    EXPECT_FALSE(D.isShown());
    EXPECT_TRUE(P.isShown());
    EXPECT_TRUE(t.platform.messages.empty());
    // The hand-over writes Batter into the title cell of both grids, which a load leaves empty.
    for (Grid* grid : {&P.MSFlexGrid1, &P.MSFlexGrid2}) EXPECT_EQ(grid->textMatrix(0, 1), "Batter");
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"vC_C", "v1B_1B", "v2B_2B", "v3B_3B", "vSS_SS", "vLF_LF", "vCF_CF",
                                                "vRF_RF", "vDH_DH"}));
    EXPECT_EQ(P.lb_VisPitchers.items(), (Items{"vAce_P", "vStarter_P", "vCloser_P"}));
    EXPECT_EQ(P.lb_Team2Players.listCount(), 9);
    EXPECT_EQ(P.lb_HomePitchers.items(), Items{"hStarter_P"});
    // The visitor's name is shown with a leading asterisk on these labels, the home name without
    // one.
    EXPECT_EQ(M.lbl_VisitorTeam.caption(), "*Reds");
    EXPECT_EQ(M.lbl_HomeTeam.caption(), "Reds");
    EXPECT_EQ(P.lbl_VisitorTeam2.caption(), "*Reds");
    EXPECT_EQ(g.StatsForm().grd_BoxScore.textMatrix(1, 0), "Reds");
    EXPECT_EQ(g.StatsForm().lbl_HomeTeamPitch.caption(), "Reds");
}

// Each case pairs a visitor and a home file and says whether the hand-over accepts their
// positions. Matching is exact, so lower case, mixed case and a trailing blank are refused.
TEST_F(HandOver, ExtensionCheck) {
    struct Case {
        const char* name;
        Items vis, home;
        bool sound;
    };
    Items ssLower = team("v");
    ssLower[2] = line("v2", "ss");
    Items trailing = team("h");
    trailing[0] = line("hC", "C ");
    Items dhSmall = team("h");
    dhSmall[1] = line("h1B", "Dh");
    Items longHome = team("h");
    for (int i = 0; i < 20; ++i) longHome.push_back(line("hx" + std::to_string(i), "LF"));
    longHome.push_back(line("hBad", "XX"));  // row 31, beyond the visitor file's ten
    // Skipped: a line without an extension, and one without a name (on
    // line 33, held in the grid only) whose extension would be reported.
    Items noExtension = team("v");
    noExtension.push_back("vNoPos,Reds,");
    while (noExtension.size() < 32) noExtension.push_back("");
    noExtension.push_back(",Reds,XX");
    Items allKinds = team("v");
    allKinds.push_back(line("vP", "P"));
    allKinds.push_back(line("vP", "Pi"));
    const std::vector<Case> cases = {
        {"good files", team("v"), team("h"), true},
        {"\"ss\" on a visitor line", ssLower, team("h"), false},
        {"\"C \" with a trailing blank", team("v"), trailing, false},
        {"\"Dh\" on home line 2", team("v"), dhSmall, false},
        {"bad home row beyond the visitor file", team("v"), longHome, false},
        {"lines without extension or name pass", noExtension, team("h"), true},
        {"P and Pi pass", allKinds, team("h"), true},
    };
    // The cases share this game: a failure resets it, the next case loads anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the shown messages and hiding the editor keeps an earlier case's result from
        // satisfying this one.
        shown.clear();
        P.hide();
        loadBoth(c.vis, c.home);
        closeModals(1);
        lbl_SetLineups_Click(g);
        if (c.sound) {
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(P.isShown());
            // A sound case raises no modal box, so the queued responder is unused; clearing it
            // keeps it from answering a later case.
            t.platform.modalResponders.clear();
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0],
                      "Improper or missing player extension found in one or both master data files. Check master "
                      "data file for these teams and correct the error. Valid player extensions are: P, Pi, C, 1B, "
                      "2B, 3B, SS, LF, CF, RF, DH");
            EXPECT_FALSE(P.isShown());
        }
        // In both outcomes the load dialog ends hidden.
        EXPECT_FALSE(D.isShown());
    }
}

// The first pair is handed over and editor state is then set as if pitchers had been committed. A
// second load and hand-over must reset that state rather than carry it over.
TEST_F(HandOver, NewTeamsAfterPitchersWereSetStartFresh) {
    loadBoth(team("v"), team("h"));
    lbl_SetLineups_Click(g);
    // The editor has committed starting pitchers for the first teams.
    P.tb_Initialize.setText("1");
    P.lbl_VisPitcher.setCaption("oldAce");
    P.tb_pitcher1.setText("12");
    P.lb_Team1Players.addItem("oldGuy_DH");
    M.pbx_Controls.setEnabled(true);
    Grid& box = g.StatsForm().grd_VisStats;
    // A stale pitcher name goes into column 11 of the last box-score row, and after the new
    // hand-over no row may still hold it.
    box.setTextMatrix(box.rows() - 1, 11, "oldAce");

    loadBoth(team("w"), team("k"));
    lbl_SetLineups_Click(g);
    EXPECT_FALSE(M.pbx_Controls.enabled());
    for (int r = 0; r < g.StatsForm().grd_VisStats.rows(); ++r)
        EXPECT_NE(g.StatsForm().grd_VisStats.textMatrix(r, 11), "oldAce");
    EXPECT_EQ(P.tb_Initialize.text(), "0");
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "");
    // oldGuy_DH was appended as a tenth item. The rebuilt list has exactly the nine w batters,
    // starting at wC_C.
    EXPECT_EQ(P.lb_Team1Players.list(0), "wC_C");
    EXPECT_EQ(P.lb_Team1Players.listCount(), 9);
    EXPECT_EQ(P.lb_Team2Players.list(8), "kDH_DH");
    EXPECT_EQ(P.MSFlexGrid1.textMatrix(1, 1), "wC");
}

}  // namespace
}  // namespace qlb
