/*
 * Reads the game's windows after each user action and reports anything that should never be seen
 * there, as a message, or nothing when all holds. Each check first steps aside while the state it
 * compares is not settled: the ball is moving, the game is over, or a window is not loaded. The
 * runner list, the base markers and the runner labels are indexed alike, 1 to 3 for third, second
 * and first. gameInvariants gathers the checks in one table, and finalState with firstDifference
 * snapshot and compare the frozen end-of-game display.
 */
#include "GameInvariants.h"

#include <set>

#include "core/Bunt.h"
#include "core/Game.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StatsForm.h"
#include "flow/PlayPhase.h"
#include "forms/NumberText.h"
#include "lineup/Entries.h"

namespace qlb {
namespace {

// Indexed like the runner list: entry 1 is third base, 2 second, 3 first; entry 0 is never named
// by a check.
const char* const kBaseNames[] = {"", "3rd", "2nd", "1st"};

// Both an empty text and "." count as no runner, so neither is ever compared for duplicates or
// membership.
bool listed(const std::string& runner) { return !runner.empty() && runner != "."; }

// Entry 0 yields nullptr; callers only pass 1 to 3, so the result is always dereferenceable there.
const Label* baseMarker(Main& M, int entry) {
    const Label* bases[] = {nullptr, &M.lbl_3B, &M.lbl_2B, &M.lbl_1B};
    return bases[entry];
}

const Label* runnerLabel(Main& M, int entry) {
    const Label* labels[] = {nullptr, &M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner};
    return labels[entry];
}

// The box score is the statistics window's: a window not loaded has none
// to compare (reading it would load it, which the game does not expect).
const StatsForm* boxScore(Game& g) { return g.StatsForm().isLoaded() ? &g.StatsForm() : nullptr; }

// Hits of one side in the batting part of its statistics grid: 1B, 2B, 3B, HR.
double battingHits(const Grid& grid) {
    // Row 0 holds headings and is skipped. For example, a row with 2 in the 1B column and 1 in the
    // HR column adds 3.
    double hits = 0;
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 4; c <= 7; ++c) hits += Val(grid.textMatrix(r, c));
    return hits;
}

}  // namespace

Broken runnerOnTwoBases(Game& g) {
    auto& M = g.Main();
    // A list of the wrong length is left to runnerListDisagreesWithMarkers, so each break is
    // reported once, under one name.
    if (M.lb_BaseRunner.listCount() != 4) return std::nullopt;  // the list check reports it
    std::set<std::string> seen;
    for (int i = 1; i <= 3; ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        // A failed insert means the same name was already seen on a lower-numbered base. For
        // example, ". | Ruiz | Ruiz" reports Ruiz.
        if (listed(runner) && !seen.insert(runner).second)
            return runner + " stands on two bases (runner list " + M.lb_BaseRunner.list(1) + " | " +
                   M.lb_BaseRunner.list(2) + " | " + M.lb_BaseRunner.list(3) + ")";
    }
    return std::nullopt;
}

bool ballMoving(Main& M) {
    // Any one of these timers enabled counts as the ball moving; they are the six the header
    // lists.
    for (const Timer* t : {&M.Timer1, &M.Timer2, &M.Timer4, &M.Timer6, &M.Timer7, &M.tmr_ERR_groundout})
        if (t->enabled()) return true;
    return false;
}

Broken runnerListDisagreesWithMarkers(Game& g) {
    auto& M = g.Main();
    // While the ball is in play the list already holds where the runners
    // will stand, the markers follow when it lands; the game's last out
    // leaves the runners listed and the bases cleared.
    if (ballMoving(M) || M.lbl_GameOver.visible()) return std::nullopt;
    // The shape of the list is only judged once the ball has settled.
    if (M.lb_BaseRunner.listCount() != 4)
        return "the runner list has " + std::to_string(M.lb_BaseRunner.listCount()) + " entries, not 4";
    for (int i = 1; i <= 3; ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        // A green marker is the only sign of an occupied base, so an occupied list slot must match
        // a green marker and vice versa.
        const bool green = baseMarker(M, i)->backColor() == colours::Green;
        if (listed(runner) != green)
            return std::string("runner list has '") + runner + "' on " + kBaseNames[i] + " but the base is " +
                   (green ? "green" : "empty");
        // The label must show the list text exactly, including "." or an empty text.
        if (runnerLabel(M, i)->caption() != runner)
            return std::string("runner label of ") + kBaseNames[i] + " shows '" + runnerLabel(M, i)->caption() +
                   "', the list '" + runner + "'";
    }
    return std::nullopt;
}

Broken outsOutOfRange(Game& g) {
    auto& M = g.Main();
    const double outs = Val(M.tb_OUTS.text());
    // Three outs is still valid: the inning-ending out is shown before the sides change.
    if (outs >= 0 && outs <= 3) return std::nullopt;
    // A booted ground ball takes the batter's out back until the rolling
    // ball, on arrival, adds it again.
    if (outs == -1 && M.tmr_ERR_groundout.enabled()) return std::nullopt;
    return "outs show '" + M.tb_OUTS.text() + "'";
}

Broken batterUpWithThreeOuts(Game& g) {
    auto& M = g.Main();
    // Only judged while SWING is enabled and the game is not over; three or more outs with SWING
    // enabled is the break.
    if (M.lbl_GameOver.visible() || !M.lbl_Command1.enabled() || Val(M.tb_OUTS.text()) < 3) return std::nullopt;
    return "\"SWING\" is enabled with " + M.tb_OUTS.text() + " outs";
}

Broken batterOnBase(Game& g) {
    auto& M = g.Main();
    if (M.lbl_GameOver.visible() || !M.lbl_Command1.enabled() || M.lb_BaseRunner.listCount() != 4)
        return std::nullopt;
    // The batter's name is compared with each base. An empty name never matches, because listed
    // rejects it.
    const std::string& batter = M.Text1(0).text();
    for (int i = 1; i <= 3; ++i)
        if (listed(batter) && M.lb_BaseRunner.list(i) == batter)
            return batter + " is up to bat and on " + kBaseNames[i];
    return std::nullopt;
}

Broken runnerNotOfTheBattingTeam(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    if (ballMoving(M) || M.lbl_GameOver.visible() || !P.isLoaded()) return std::nullopt;
    const double atBat = Val(M.tb_AtBat.text());
    // tb_AtBat 1 selects the visitors' data and 2 the home data; any other value skips the check.
    if ((atBat != 1 && atBat != 2) || M.lb_BaseRunner.listCount() != 4) return std::nullopt;
    // His team's data, not its lineup: a relieved batting pitcher, or a pinch
    // runner replaced again in the same plate appearance, stays on base.
    const Grid& team = atBat == 1 ? P.MSFlexGrid1 : P.MSFlexGrid2;
    for (int i = 1; i <= 3; ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        if (!listed(runner)) continue;
        bool ofTheTeam = false;
        // Column 1 of each data row, from row 1 on, holds a player's name; the scan is linear and
        // exact-match.
        for (int r = 1; r < team.rows(); ++r) ofTheTeam = ofTheTeam || team.textMatrix(r, 1) == runner;
        if (!ofTheTeam)
            return runner + " on " + kBaseNames[i] + " is no player of the team at bat (" +
                   (atBat == 1 ? "visitors" : "home") + ")";
    }
    return std::nullopt;
}

Broken lineScoreDisagreesWithScoreboard(Game& g) {
    const StatsForm* S = boxScore(g);
    if (!S) return std::nullopt;
    auto& M = g.Main();
    // Ties each line-score row to that side's scoreboard labels: row 1 to the visitors, row 2 to
    // home.
    struct Side {
        int row;
        const char* who;
        const Label *runs, *hits, *errors;
    } sides[] = {{1, "visitors", &M.lbl_VisitorScore, &M.lbl_VisHit, &M.lbl_VisitorErrors},
                 {2, "home", &M.lbl_HomeScore, &M.lbl_HomeHit, &M.lbl_HomeErrors}};
    const Grid& box = S->grd_BoxScore;
    for (const Side& s : sides) {
        const std::string who = s.who;
        // Columns 21, 22 and 23 hold runs, hits and errors, and columns 1 to 20 the innings. The
        // comparison is numeric, so "3" and "3.0" agree.
        if (Val(box.textMatrix(s.row, 21)) != Val(s.runs->caption()))
            return who + " runs: line score " + box.textMatrix(s.row, 21) + ", scoreboard " + s.runs->caption();
        if (Val(box.textMatrix(s.row, 22)) != Val(s.hits->caption()))
            return who + " hits: line score " + box.textMatrix(s.row, 22) + ", scoreboard " + s.hits->caption();
        if (Val(box.textMatrix(s.row, 23)) != Val(s.errors->caption()))
            return who + " errors: line score " + box.textMatrix(s.row, 23) + ", scoreboard " + s.errors->caption();
        double innings = 0;
        // For example, innings 1, 0 and 2 with the rest blank sum to 3, which must equal the runs
        // label.
        for (int c = 1; c <= 20; ++c) innings += Val(box.textMatrix(s.row, c));
        if (innings != Val(s.runs->caption()))
            return who + " innings add up to " + numberText(innings) + ", the scoreboard has " + s.runs->caption();
    }
    return std::nullopt;
}

Broken boxScoreDisagreesWithScoreboard(Game& g) {
    const StatsForm* S = boxScore(g);
    if (!S) return std::nullopt;
    auto& M = g.Main();
    // Each side's total of 1B to HR over all batters must equal that side's scoreboard hit count.
    const double vis = battingHits(S->grd_VisStats), home = battingHits(S->grd_HomeStats);
    if (vis != Val(M.lbl_VisHit.caption()))
        return "visitors' batters have " + numberText(vis) + " hits in the box score, the scoreboard " +
               M.lbl_VisHit.caption();
    if (home != Val(M.lbl_HomeHit.caption()))
        return "home batters have " + numberText(home) + " hits in the box score, the scoreboard " +
               M.lbl_HomeHit.caption();
    return std::nullopt;
}

Broken lineupCorrupted(Game& g) {
    auto& P = g.PlayerDataForm();
    // The lineups hold placeholders until the set-up is done: both starting
    // pitchers on the mound.
    if (!P.isLoaded() || P.lbl_VisPitcher.caption().empty() || P.lbl_HomePitcher.caption().empty())
        return std::nullopt;
    for (const bool visitors : {true, false}) {
        const ListBox& lineup = visitors ? P.lb_Team1Players : P.lb_Team2Players;
        const Grid& team = visitors ? P.MSFlexGrid1 : P.MSFlexGrid2;
        const std::string who = visitors ? "visitors'" : "home";
        std::set<std::string> names;
        for (const std::string& entry : lineup.items()) {
            // An entry whose name part comes out empty is reported before any duplicate or
            // membership test.
            const std::string name = namePart(entry);
            if (name.empty()) return "the " + who + " lineup holds the nameless entry '" + entry + "'";
            if (!names.insert(name).second) return "the " + who + " lineup holds " + name + " twice";
            bool ofTheTeam = false;
            // Membership is checked against the same team's data grid as in
            // runnerNotOfTheBattingTeam, not against the other lineup.
            for (int r = 1; r < team.rows(); ++r) ofTheTeam = ofTheTeam || team.textMatrix(r, 1) == name;
            if (!ofTheTeam) return "the " + who + " lineup holds " + name + ", who is not in the team's data";
        }
    }
    return std::nullopt;
}

Broken programErrorShown(Game& g) {
    // Any nonzero count of "Program Error" boxes shown so far breaks this check.
    if (g.programErrorsShown() == 0) return std::nullopt;
    return std::to_string(g.programErrorsShown()) + " \"Program Error\" box(es) shown";
}

Broken playShownChosenNotPending(Game& g) {
    auto& M = g.Main();
    if (!M.isLoaded()) return std::nullopt;
    const PlayPhase phase = CurrentPlayPhase(g);
    const bool batterUp = phase == PlayPhase::BatterUp;
    // Both the flight phase and the wait for runners count as a play running.
    const bool playRunning = phase == PlayPhase::BallInPlay || phase == PlayPhase::RunnersWaiting;
    const double mode = Val(M.tb_HitNRun.text());
    struct Play {
        const CommandButton& button;
        double mode;
        const Form& dialog;
    } plays[] = {{M.Command4, 1, g.HitNRun()}, {M.Command5, 777, g.Bunt()}, {M.Command6, 555, g.SqueezeBunt()}};
    for (const Play& p : plays) {
        const bool yellow = p.button.backColor() == colours::Yellow;
        // A play counts as chosen while its dialog is open or the play mode holds its code: 1
        // hit-and-run, 777 bunt, 555 squeeze.
        const bool chosen = p.dialog.isShown() || mode == p.mode;
        // Between batters nothing is pending, whatever is chosen.
        const bool pending = batterUp || playRunning ? chosen : false;
        // Ctrl+F12 passes over a batter and leaves what was chosen for him
        // until "Next Up...", its button lit.
        const bool passedOver = !batterUp && !playRunning && yellow && chosen;
        // The check accepts three cases: a lit button exactly when pending, an unlit button during
        // a running play, or a passed-over batter's lit choice. For example, between batters with
        // mode 777 and Bunt lit, the check passes; with mode 0 and Bunt lit, it reports.
        if (yellow == pending || (playRunning && !yellow) || passedOver) continue;
        return "\"" + p.button.caption() + "\" " + (yellow ? "shows" : "does not show") + " its play chosen, " +
               "its dialog " + (p.dialog.isShown() ? "open" : "closed") + ", the play mode " + M.tb_HitNRun.text() +
               (batterUp ? ", the batter up" : playRunning ? ", a play running" : ", no batter up");
    }
    return std::nullopt;
}

const std::vector<NamedCheck>& gameInvariants() {
    // Built once on the first call; the order here is the order in which the checks run and
    // report.
    static const std::vector<NamedCheck> checks = {
        {"runner on two bases", runnerOnTwoBases},
        {"runner list and base markers disagree", runnerListDisagreesWithMarkers},
        {"outs out of range", outsOutOfRange},
        {"batter up with three outs", batterUpWithThreeOuts},
        {"batter on base", batterOnBase},
        {"runner not of the team at bat", runnerNotOfTheBattingTeam},
        {"line score and scoreboard disagree", lineScoreDisagreesWithScoreboard},
        {"box score and scoreboard disagree", boxScoreDisagreesWithScoreboard},
        {"lineup corrupted", lineupCorrupted},
        {"program error", programErrorShown},
        {"play shown chosen not pending", playShownChosenNotPending},
    };
    return checks;
}

std::string finalState(Game& g) {
    auto& M = g.Main();
    std::string s;
    auto line = [&s](const std::string& what, const std::string& value) { s += what + ": " + value + "\n"; };
    // Base markers are recorded with their colour, since green alone marks an occupied base.
    for (const Label* l : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit, &M.lbl_VisitorErrors,
                           &M.lbl_HomeErrors, &M.lbl_3B, &M.lbl_2B, &M.lbl_1B})
        line(l->name(), l->caption() + (l->backColor() == colours::Green ? " (green)" : ""));
    // Starts from entry 0, unlike the checks, so the whole list is frozen.
    for (int i = 0; i < M.lb_BaseRunner.listCount(); ++i) line("runner " + std::to_string(i), M.lb_BaseRunner.list(i));
    line("outs", M.tb_OUTS.text());
    line("ticker", M.lb_ResultsTicker.text());
    // The figures, not the titles: closing the statistics window writes the
    // team names over the grids.
    if (const StatsForm* S = boxScore(g))
        for (const Grid* grid : {&S->grd_BoxScore, &S->grd_VisStats, &S->grd_HomeStats})
            for (int r = 1; r < grid->rows(); ++r) {
                std::string row;
                // Column 0 and row 0 are skipped; each cell ends in "|", so an empty cell still
                // shows its place.
                for (int c = 1; c < grid->cols(); ++c) row += grid->textMatrix(r, c) + "|";
                line(grid->name() + " row " + std::to_string(r), row);
            }
    return s;
}

std::string firstDifference(const std::string& before, const std::string& now) {
    size_t at = 0;
    while (at < before.size() && at < now.size() && before[at] == now[at]) ++at;
    // Searching from at-1 keeps a difference at a newline inside its own line. For example, with
    // "ab\n" and "abc\n", at is 2, and the search finds the line start at 0, not the newline at 2.
    const size_t from = before.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = from == std::string::npos ? 0 : from + 1;
    // Both texts share the prefix up to at, so start is valid in each. When no newline follows,
    // find returns npos and substr takes the rest of the text.
    auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "was '" + lineAt(before) + "', now '" + lineAt(now) + "'";
}

}  // namespace qlb
