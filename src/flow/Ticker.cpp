// The end-of-play hub, the results ticker and the hidden play log, and the
// end of a steal attempt.
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "forms/Utf8.h"
#include "running/Running.h"
#include "stats/Stats.h"

namespace qlb {
namespace {

constexpr Colour kTickerColour = rgb(239, 235, 61);
constexpr int kRecolouredLength = 1000;
const std::string kLineBreak = "\r\n";

bool occupied(const Label& base) { return base.backColor() == colours::Green; }

void appendToTicker(Main& M, const std::string& line) {
    M.lb_ResultsTicker.setText(M.lb_ResultsTicker.text() + kLineBreak + line);
}

void appendToPlayLog(Main& M) {
    M.tb_ResultsTracker.setText(M.tb_ResultsTracker.text() + "__" + M.lbl_Result.caption() + kLineBreak);
}

void scrollTicker(Main& M) { M.lb_ResultsTicker.setSelStart(charCount(M.lb_ResultsTicker.text())); }

// One time in ten a hit with the bases empty may be stretched by a base.
void offerStretch(Game& g) {
    auto& M = g.Main();
    struct Offer {
        const char* hit;
        void (*stretch)(Game&);
    };
    static constexpr Offer kOffers[] = {{"Single", Stretch_SingleToDouble},
                                        {"Double", Stretch_DoubleToTriple},
                                        {"Triple", Stretch_TripleToHomer}};
    for (const Offer& o : kOffers) {
        if (occupied(M.lbl_1B) || occupied(M.lbl_2B) || occupied(M.lbl_3B)) continue;
        if (M.tb_RawHit.text() != o.hit) continue;
        g.rng().reseedFromClock();
        if (g.rng().draw(10) == 1) o.stretch(g);
    }
}

// A steal is credited to the runner when he stood alone on first or on
// second and the batter card's team is the batting side's.
void creditStolenBase(Game& g) {
    auto& M = g.Main();
    auto& S = g.StatsForm();
    const double side = Val(M.tb_AtBat.text());
    if (side != 1 && side != 2) return;
    const bool first = occupied(M.lbl_1B), second = occupied(M.lbl_2B);
    if (occupied(M.lbl_3B) || first == second) return;
    const Label& team = side == 1 ? S.lbl_VisTeam : S.lbl_HomeTeam;
    if (team.caption() != M.Text1(1).text()) return;
    Grid& grid = side == 1 ? S.grd_VisStats : S.grd_HomeStats;
    const Label& runner = first ? M.lbl_1Brunner : M.lbl_2Brunner;
    IncrementStatsCell(grid, FindStatsRow(grid, 1, runner.caption()), 8);
}

}  // namespace

std::string CollapseBlankLines(const std::string& text) {
    const std::string doubled = kLineBreak + kLineBreak;
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(doubled, at)) != std::string::npos; at = hit + doubled.size())
        out.append(text, at, hit - at).append(kLineBreak);
    return out.append(text, at, std::string::npos);
}

std::string SeparatorLine(Game& g) {
    auto& M = g.Main();
    return "******************************************* [End " + M.tb_INN_status.text() +
           numberText(Val(M.tb_INN.text())) + "] *******************************************";
}

void lb_ResultsTicker_Change(Game& g) {
    guarded(g, "[ErrQLB001F-192]", [&] {
        auto& T = g.Main().lb_ResultsTicker;
        T.setText(CollapseBlankLines(T.text()));
    });
}

void ResultsTicker(Game& g) {
    // Told now: from here the recovery key finishes the play.
    PlayTold(g);
    bool handedBack = false;
    guarded(g, "[ErrQLB001F-156]", [&] {
        auto& M = g.Main();
        auto& T = M.lb_ResultsTicker;
        T.setSelStart(0);
        T.setSelLength(kRecolouredLength);
        T.setSelColor(kTickerColour);
        appendToTicker(M, "* " + M.lbl_Result_2.caption() + M.lbl_Result.caption());
        T.setText(CollapseBlankLines(T.text()));
        appendToPlayLog(M);
        if (strictNumber(M.tb_OUTS.text()) > 2) appendToTicker(M, SeparatorLine(g));
        offerStretch(g);
        M.tb_Popout_Loc.setText("");
        AddBatterStat(g);
        AddPitcherStat(g);
        VisitorAtBat(g);
        HomeAtBat(g);
        scrollTicker(M);
        M.lbl_Command3.setEnabled(true);
        // A run scored before the play reached the hub may have ended the
        // game, and the final innings then keep the lineup window disabled.
        if (!M.lbl_GameOver.visible()) g.PlayerDataForm().windowEnabled = true;
        WhosAtBat(g);
        for (CommandButton* b : {&M.Command4, &M.Command5, &M.Command6}) b->setBackColor(colours::ButtonFace);
        SacBunt_RemoveAtBat(g);
        LineupAtBat(g);
        // Runs scored before the play reached the hub (ground-ball outs,
        // errors, bunts) may have ended the game.
        EndOfGame(g);
        handedBack = true;
    });
    // Every play ends here: a hub that failed still ends it.
    if (!handedBack) EndPlayAfterError(g);
}

void ResultsTicker_StolenBase(Game& g) {
    guarded(g, "[ErrQLB001F-160]", [&] {
        auto& M = g.Main();
        appendToTicker(M, "*" + M.lbl_Result.caption());
        appendToPlayLog(M);
        if (strictNumber(M.tb_OUTS.text()) > 2) appendToTicker(M, SeparatorLine(g));
        scrollTicker(M);
        M.lbl_Result.setCaption("");
        creditStolenBase(g);
    });
}

}  // namespace qlb
