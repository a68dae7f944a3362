// The change of sides at the third out, and the end of the game.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// EndOfGame does nothing before this inning. When the home side leads after a third out in this
// inning, it is also the column whose blank cell in row 1 of the line score gets a "0".
constexpr int kFirstDecidingInning = 9;
// ExtraInnings widens line-score columns 10 through 20 only, so an inning past 20 gets no column
// opened.
constexpr int kFirstExtraInning = 10, kLastLineScoreInning = 20;
constexpr float kInningWidth = 350;

// Reads the field with Val, adds n and writes it back, e.g. tb_TOTAL_OUTS "51" plus 3 becomes
// "54".
void addToNumber(TextBox& t, double n) { t.setText(numberText(Val(t.text()) + n)); }

// Only greys the base labels; the runner names are cleared separately by clearRunners.
void emptyBases(Main& M) {
    for (Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) b->setBackColor(colours::DarkGrey);
}

void clearRunners(Main& M) {
    M.lb_BaseRunner.clear();
    for (Label* l : {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}) l->setCaption(".");
    // Four "." entries mean no runners; "Next Up..." lights a base only for an entry other than
    // ".", with entries 3, 2 and 1 standing for first, second and third.
    for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
}

// Gives control back to "Next Up..." with "SWING" off for the first batter of the new half.
void startHalf(Game& g) {
    auto& M = g.Main();
    M.lb_PitcherOwnedRunner.clear();
    M.tb_OUTS.setText("0");
    M.tb_InningInProgress.setText("0");
    M.lbl_Batter.setCaption("");
    M.lbl_Command3.setEnabled(true);
    M.lbl_Command1.setEnabled(false);
}

// Both halves end alike up to the end-of-game check; true when play goes on.
bool closeHalf(Game& g, const char* nextSide) {
    auto& M = g.Main();
    M.tb_AtBat.setText(nextSide);
    addToNumber(M.tb_TOTAL_OUTS, 3);
    EndOfGame(g);
    emptyBases(M);
    return !M.lbl_GameOver.visible();
}

void endTop(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    if (!closeHalf(g, "2")) return;
    M.tb_INN_status.setText("B");
    // A "*" marks the side at bat; the visitors' caption is rebuilt from the team name to drop its
    // mark.
    M.lbl_HomeTeam.setCaption("*" + M.lbl_HomeTeam.caption());
    P.lbl_HomeTeam2.setCaption(M.lbl_HomeTeam.caption());
    M.lbl_VisitorTeam.setCaption(P.lbl_TeamName1.caption());
    P.lbl_VisitorTeam2.setCaption(P.lbl_TeamName1.caption());
    M.lbl_TeamAtBat.setCaption(M.lbl_HomeTeam.caption());
    LineupAtBat(g);
    clearRunners(M);
    Clear_Defense(g);
    Visitor_Defense(g);
    startHalf(g);
}

void endBottom(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    if (!closeHalf(g, "1")) return;
    // The inning goes up before ExtraInnings, so after the bottom of the 10th tb_INN reads 11 with
    // status "T" and column 11 opens.
    addToNumber(M.tb_INN, 1);
    M.tb_INN_status.setText("T");
    ExtraInnings(g);
    M.lbl_VisitorTeam.setCaption("*" + M.lbl_VisitorTeam.caption());
    P.lbl_VisitorTeam2.setCaption(M.lbl_VisitorTeam.caption());
    M.lbl_HomeTeam.setCaption(P.lbl_TeamName2.caption());
    P.lbl_HomeTeam2.setCaption(P.lbl_TeamName2.caption());
    M.lbl_TeamAtBat.setCaption(M.lbl_VisitorTeam.caption());
    LineupAtBat(g);
    clearRunners(M);
    Clear_Defense(g);
    Home_Defense(g);
    startHalf(g);
}

void gameOver(Game& g) {
    auto& M = g.Main();
    M.lbl_GameOver.setVisible(true);
    M.pbx_Controls.setEnabled(false);
    for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6}) b->setEnabled(false);
}

// Putting the selection start at the end of the text scrolls the ticker to its last line.
void scrollTicker(Main& M) { M.lb_ResultsTicker.setSelStart(static_cast<int>(M.lb_ResultsTicker.text().size())); }

void noGameInProgress(Main& M) {
    M.tb_GameInProgress.setText("0");
    M.tb_ItemIsOpen.setText("0");
}

}  // namespace

void WhosAtBat(Game& g) {
    guarded(g, "[ErrQLB001F-098]", [&] {
        auto& M = g.Main();
        // Once the game is over the half-inning stays as it ended.
        if (M.lbl_GameOver.visible()) return;
        if (Val(M.tb_OUTS.text()) > 2 && Val(M.tb_AtBat.text()) == 1) {
            endTop(g);
            // A game ended inside endTop leaves outs above two with tb_AtBat "2", so without this
            // return endBottom would run too. Otherwise startHalf has set outs to "0" and the next
            // test fails, so one call changes at most one half.
            if (M.lbl_GameOver.visible()) return;
        }
        if (Val(M.tb_OUTS.text()) > 2 && Val(M.tb_AtBat.text()) == 2) endBottom(g);
    });
}

void ExtraInnings(Game& g) {
    guarded(g, "[ErrQLB001F-202]", [&] {
        auto& M = g.Main();
        const double inning = Val(M.tb_INN.text());
        for (int k = kFirstExtraInning; k <= kLastLineScoreInning; ++k)
            if (M.tb_INN_status.text() == "T" && inning == k) g.StatsForm().grd_BoxScore.setColWidth(k, kInningWidth);
    });
}

void EndOfGame(Game& g) {
    guarded(g, "[ErrQLB001F-161]", [&] {
        auto& M = g.Main();
        const double inning = Val(M.tb_INN.text());
        if (inning < kFirstDecidingInning) return;
        const double visitors = Val(M.lbl_VisitorScore.caption()), home = Val(M.lbl_HomeScore.caption());
        // These are read afresh at each check, so a later check sees what an earlier one wrote.
        // Once the first block sets status "X", the two checks that need "B" cannot also fire.
        auto outs = [&] { return Val(M.tb_OUTS.text()); };
        auto totalOuts = [&] { return Val(M.tb_TOTAL_OUTS.text()); };
        auto code = [&] { return M.tb_INN_status.text(); };
        Grid& line = g.StatsForm().grd_BoxScore;

        // Home team ahead at a third out: the bottom half is not played.
        if (outs() > 2 && visitors < home) {
            gameOver(g);
            M.tb_OUTS.setText("3");
            M.tb_INN_status.setText("X");
            scrollTicker(M);
            noGameInProgress(M);
            // code() is "X" here already, so only the inning and the blank cell decide.
            if (code() == "X" && inning == kFirstDecidingInning && line.textMatrix(1, kFirstDecidingInning).empty())
                line.setTextMatrix(1, kFirstDecidingInning, "0");
        }
        // Walk-off: the home team goes ahead in a bottom half.
        if (totalOuts() > 50 && code() == "B" && visitors < home) {
            gameOver(g);
            scrollTicker(M);
            noGameInProgress(M);
        }
        // Visitors ahead once the home half is over.
        if (totalOuts() > 53 && code() == "B" && outs() > 2 && visitors > home) {
            gameOver(g);
            M.tb_OUTS.setText("3");
            noGameInProgress(M);
            scrollTicker(M);
            for (int k = kFirstDecidingInning; k <= kLastLineScoreInning; ++k)
                if (code() == "B" && inning == k && line.textMatrix(2, k).empty()) line.setTextMatrix(2, k, "0");
        }
    });
}

}  // namespace qlb
