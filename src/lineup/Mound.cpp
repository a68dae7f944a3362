// The mound: a pitcher dropped there becomes his team's current pitcher;
// before a game that sets the starters, during one it is a pitching change
// whose innings are booked for the pitcher who leaves.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "lineup/Entries.h"
#include "lineup/Lineup.h"
#include "lineup/SetUp.h"
#include "stats/Stats.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// What a mound drop touches for one team.
struct Side {
    ListBox& pitchers;
    Label& current;
    Grid& grid;
    TextBox& record;
    TextBox& fatigue;
    TextBox& previous;  // the pitcher whose innings the bookkeeping credits
};

Side visitorSide(Game& g) {
    auto& P = g.PlayerDataForm();
    return {P.lb_VisPitchers, P.lbl_VisPitcher, P.MSFlexGrid1, P.tb_pitcher1, g.Main().tb_VisFatigueCounter,
            P.tb_VisPreviousPitcher};
}

Side homeSide(Game& g) {
    auto& P = g.PlayerDataForm();
    return {P.lb_HomePitchers, P.lbl_HomePitcher, P.MSFlexGrid2, P.tb_pitcher2, g.Main().tb_HomeFatigueCounter,
            P.tb_HomePreviousPitcher};
}

// The replaced pitcher's row is marked in red: he cannot pitch again.
void markReplaced(Grid& grid, double record) {
    for (int r = 0; r < grid.rows(); ++r)
        if (Val(grid.textMatrix(r, 0)) == record)
            for (int c = 0; c < grid.cols(); ++c) grid.setCellBackColor(r, c, colours::Red);
}

// Returns whether the side's current pitcher changed.
bool takeMound(Game& g, Side s, const std::string& data) {
    if (data.empty()) throw RuntimeError{461, "Specified format doesn't match format of data"};
    s.pitchers.removeItem(s.pitchers.listIndex());
    std::string before = s.current.caption();
    std::string name = namePart(data);
    s.current.setCaption(name);
    if (gameFlag(g) != 0) {
        markReplaced(s.grid, Val(s.record.text()));
        // The innings go to the pitcher who actually leaves, also when the
        // change was not begun at his current-pitcher label (the window
        // opened from the option selector, a second change in one visit).
        if (name != before) s.previous.setText(before);
    }
    s.fatigue.setText("1");
    int row = pitcherRow(s.grid, name);
    if (row >= 0) s.record.setText(s.grid.textMatrix(row, 0));
    return name != before;
}

// What the bookkeeping of one team's pitching change touches.
struct Stint {
    int team;  // 1 visitors, 2 home
    ListBox& entry;
    ListBox& history;
    TextBox& result;
    TextBox& entryCount;
    TextBox& historyCount;
};

Stint visitorStint(Main& M) {
    return {1, M.lb_IP_Visitor, M.lb_IP_Visitor_ALL, M.tb_InningsPitched_Visitor, M.tb_lb_IP_Visitor_count,
            M.tb_lb_IP_Visitor_ALL_count};
}

Stint homeStint(Main& M) {
    return {2, M.lb_IP_Home, M.lb_IP_Home_ALL, M.tb_InningsPitched_Home, M.tb_lb_IP_Home_count,
            M.tb_lb_IP_Home_ALL_count};
}

// The innings a team has stood in the field so far. The innings clock counts
// them for the fielding team; the batting team has fielded whole halves
// only: the visitors every bottom half before this inning, the home team
// every top half up to this one.
std::string inningsInTheField(Main& M, int team) {
    const double atBat = Val(M.tb_AtBat.text());
    const bool fielding = (team == 2 && atBat == 1) || (team == 1 && atBat == 2);
    if (fielding) return M.tb_Innings.text();
    const double inning = Val(M.tb_INN.text());
    return FormatText(numberText(team == 1 ? inning - 1 : inning), ".00");
}

// Closes the stint of the pitcher who leaves: his team's innings in the
// field now minus those when he took the mound.
void closeStint(Game& g, const Stint& s) {
    auto& M = g.Main();
    s.entry.addItem(inningsInTheField(M, s.team));
    s.result.setText(numberText(strictNumber(s.entry.list(1)) - strictNumber(s.entry.list(0))));
    s.entry.removeItem(0);
    s.entry.setList(0, FormatText(s.entry.list(0), ".00"));
    IP(g, s.team);
    s.history.addItem(s.result.text());
    s.entryCount.setText(numberText(s.entry.listCount()));
    s.historyCount.setText(numberText(s.history.listCount()));
}

// The side's DH entries become its pitcher's. A side without a pitcher yet
// keeps them (no nameless entry enters a lineup), and so does a lineup in
// which the pitcher already bats elsewhere (no player bats twice).
void pitcherTakesDHSlot(ListBox& lineup, const std::string& pitcher) {
    if (pitcher.empty()) return;
    for (const std::string& entry : lineup.items())
        if (namePart(entry) == pitcher && extensionOf(entry) != "DH") return;
    for (int i = 0; i < lineup.listCount(); ++i)
        if (extensionOf(lineup.list(i)) == "DH") lineup.setList(i, pitcher + "_DH");
}

}  // namespace

void lbl_P_OLEDragDrop(Game& g, const std::string& data) {
    guarded(g, "[ErrQLB008F-016]", [&] {
        // Before "Will pitchers be batting?" is answered a drop would lock
        // the question unanswered with the pitcher lists still closed.
        if (setUpStage(g) < SetUpStage::PitchersBatAnswered) return;
        // A pitching change waits for the play: one made under it would be
        // taken back with the play, or split from the innings it books.
        if (!PlayerDataMayShow(g)) return;
        auto& P = g.PlayerDataForm();
        auto& M = g.Main();
        P.Frame2.setEnabled(false);
        int changed = 0;
        if (P.lb_VisPitchers.listIndex() >= 0 && strictNumber(P.tb_Pitcher_LB_Selected.text()) == 1 &&
            takeMound(g, visitorSide(g), data))
            changed = 1;
        if (P.lb_HomePitchers.listIndex() >= 0 && strictNumber(P.tb_Pitcher_LB_Selected.text()) == 2 &&
            takeMound(g, homeSide(g), data))
            changed = 2;
        lbl_SetPitcher_Click(g, changed);
        if (gameFlag(g) == 999) {
            M.pbx_Controls.setEnabled(true);
            M.lbl_Command3.setEnabled(true);
        }
        // With pitchers batting, the DH slot is the current pitcher's turn at bat.
        if (P.Option1.value()) {
            for (auto [lineup, pitcher] : {std::pair{&P.lb_Team1Players, &P.lbl_VisPitcher},
                                           std::pair{&P.lb_Team2Players, &P.lbl_HomePitcher}})
                pitcherTakesDHSlot(*lineup, pitcher->caption());
        }
    });
}

void lbl_SetPitcher_Click(Game& g, int changedSide) {
    guarded(g, "[ErrQLB008F-060]", [&] {
        auto& P = g.PlayerDataForm();
        g.Main().lbl_Pitch.setCaption(P.lbl_HomePitcher.caption());
        P.MSFlexGrid1.setRow(1);
        P.MSFlexGrid1.setCol(P.MSFlexGrid1.fixedCols());
        P.MSFlexGrid1.setColSel(P.MSFlexGrid1.cols() - 1);
        P.MSFlexGrid1.setTopRow(1);
        P.MSFlexGrid2.setRow(1);
        P.MSFlexGrid2.setCol(P.MSFlexGrid2.fixedCols());
        P.MSFlexGrid2.setTopRow(1);
        Batter_Headers(g);
        if (strictNumber(P.tb_Initialize.text()) != 1) P.tb_Initialize.setText("1");
        Do_PlayerDataForm_Stuff(g, changedSide);
        Add_Vis_Pitcher(g);
        Add_Home_Pitcher(g);
    });
}

void Do_PlayerDataForm_Stuff(Game& g, int changedSide) {
    guarded(g, "[ErrQLB008F-022]", [&] {
        auto& P = g.PlayerDataForm();
        auto& M = g.Main();
        // Innings are booked once the game has had its first batter, for the
        // side whose pitcher was replaced, be it in the field or at bat: a
        // pitcher who leaves while his team bats has pitched too.
        if (!M.Text2(0).text().empty()) {
            if (changedSide == 1) closeStint(g, visitorStint(M));
            if (changedSide == 2) closeStint(g, homeStint(M));
        }
        M.lbl_Pitch.setCaption(P.lbl_HomePitcher.caption());
        double v = Val(P.tb_pitcher1.text()), h = Val(P.tb_pitcher2.text());
        if (v == 0 && h == 0) M.pbx_Controls.setEnabled(false);
        if (v > 0 && h > 0) M.pbx_Controls.setEnabled(true);
        double atBat = strictNumber(M.tb_AtBat.text());
        if (atBat == 1) M.lbl_Pitch.setCaption(P.lbl_HomePitcher.caption());
        if (atBat == 2) M.lbl_Pitch.setCaption(P.lbl_VisPitcher.caption());
        const Grid& grid = atBat == 2 ? P.MSFlexGrid1 : P.MSFlexGrid2;
        int row = pitcherRow(grid, M.lbl_Pitch.caption());
        if (row >= 0) M.tb_FieldPosition(0).setText(grid.textMatrix(row, 20));
    });
}

void lbl_HomePitcher_Click(Game& g) {
    guarded(g, "[ErrQLB008F-011]", [&] {
        auto& P = g.PlayerDataForm();
        P.tb_HomePreviousPitcher.setText(P.lbl_HomePitcher.caption());
        g.Main().tb_FindSelection.setText(P.lbl_HomePitcher.caption());
        Return_CurrentHomePitcher(g);
        for (ListBox* l : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster,
                           &P.lb_VisPitchers, &P.lb_HomePitchers})
            l->setListIndex(-1);
    });
}

void lbl_VisPitcher_MouseDown(Game& g) {
    guarded(g, "[ErrQLB008F-078]", [&] {
        auto& P = g.PlayerDataForm();
        P.tb_VisPreviousPitcher.setText(P.lbl_VisPitcher.caption());
        g.Main().tb_FindSelection.setText(P.lbl_VisPitcher.caption());
        Return_CurrentVisPitcher(g);
        for (ListBox* l : {&P.lb_Team1Players, &P.lb_Team2Players, &P.lb_Team1Roster, &P.lb_Team2Roster,
                           &P.lb_VisPitchers, &P.lb_HomePitchers})
            l->setListIndex(-1);
    });
}

namespace {

// Rows 1 to 32 only, where the mound drop searches 49, and the last row
// with the name wins: the pitcher's batting line when it stands below his
// pitching line. Nothing calls these look-ups.
void findPitcherRecord(const Grid& grid, const std::string& pitcher, TextBox& record) {
    for (int row = 1; row <= 32; ++row)
        if (grid.textMatrix(row, 1) == pitcher) record.setText(grid.textMatrix(row, 0));
}

}  // namespace

void Find_VisPitcherRecord(Game& g) {
    guarded(g, "[ErrQLB008F-018]", [&] {
        auto& P = g.PlayerDataForm();
        findPitcherRecord(P.MSFlexGrid1, P.lbl_VisPitcher.caption(), P.tb_pitcher1);
    });
}

void Find_HomePitcherRecord(Game& g) {
    guarded(g, "[ErrQLB008F-020]", [&] {
        auto& P = g.PlayerDataForm();
        findPitcherRecord(P.MSFlexGrid2, P.lbl_HomePitcher.caption(), P.tb_pitcher2);
    });
}

}  // namespace qlb
