/*
 * Plays one seeded sample game to "GAME OVER" and writes each irregularity into `faults` as a
 * text, without stopping at the first. The constructor routes the game's own surprises into fault,
 * and setUp wraps the at-bat box's Change handler to count half-innings and check the outs. play
 * then runs plate appearances through runPlay, checking the bases after each, and ends with
 * checkFinal. tally only reads the ticker, so it can be called after play.
 */
#include "WholeGame.h"

#include <set>

#include "core/Game.h"
#include "core/Main.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

// The time allowed to one plate appearance, passed to playPlateAppearance.
constexpr Scheduler::Ms kPlayLimitMs = 120'000;

bool isGreen(const Label& base) { return base.backColor() == colours::Green; }

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // Counts matches that do not overlap, because the search resumes after each one: "aaaa" holds
    // "aa" twice.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

WholeGame::WholeGame(std::uint64_t seed) : game(seed), t(game.t) {
    // Every surprise the game reports is kept as a fault, with the play and the inning in front of
    // it.
    game.surprise = [this](const std::string& what) { fault(what); };
}

void WholeGame::fault(const std::string& what) {
    // The prefix reads, for example, "play 12, inning 7B: " before the text.
    faults.push_back("play " + std::to_string(game.plateAppearances) + ", inning " + t.g().Main().tb_INN.text() +
                     t.g().Main().tb_INN_status.text() + ": " + what);
}

bool WholeGame::setUp() {
    const bool ready = game.setUp();
    auto& M = t.g().Main();
    // The half-inning change switches sides with the outs still standing.
    auto before = M.tb_AtBat.Change;
    // The previous handler still runs after the check, so the game's own half-inning change is
    // kept. halves counts every Change of the box.
    M.tb_AtBat.Change = [this, before, &M] {
        ++halves;
        if (Val(M.tb_OUTS.text()) < 3) fault("side changed at " + M.tb_OUTS.text() + " outs");
        if (before) before();
    };
    return ready;
}

// One plate appearance, until the play is over: the panel back, no ball
// moving, no correction pending.
bool WholeGame::runPlay() {
    const int before = game.plateAppearances;
    const bool done = game.playPlateAppearance(kPlayLimitMs);
    // Mirrors the game's count, so the limit of 1000 in play counts plate appearances, not loop
    // turns.
    plays = game.plateAppearances;
    stretchOffers = game.stretchOffers;
    if (done) return true;
    // An unchanged count means no batter came up; otherwise the batter came up but the play never
    // finished.
    fault(game.plateAppearances == before ? "\"Next Up...\" put no batter in the box" : "the play never ended");
    return false;
}

void WholeGame::checkBases(const char* when) {
    auto& M = t.g().Main();
    // Entries 1 to 3 hold the runners on third, second and first, in the order of `bases` and
    // `labels`.
    if (M.lb_BaseRunner.listCount() != 4) {
        fault(std::string(when) + ": runner list of " + std::to_string(M.lb_BaseRunner.listCount()) + " entries");
        return;
    }
    const Label* bases[] = {&M.lbl_3B, &M.lbl_2B, &M.lbl_1B};
    const Label* labels[] = {&M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner};
    std::set<std::string> onBase;
    for (int i = 1; i <= 3; ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        // "." or an empty entry means the base is empty, and a green base must then not be shown.
        const bool listed = runner != "." && !runner.empty();
        if (listed != isGreen(*bases[i - 1]))
            fault(std::string(when) + ": runner list entry " + std::to_string(i) + " '" + runner +
                  "' disagrees with its base colour");
        if (labels[i - 1]->caption() != runner)
            fault(std::string(when) + ": runner label " + std::to_string(i) + " '" + labels[i - 1]->caption() +
                  "' is not the list's '" + runner + "'");
        // A name already in the set means the same runner is listed on two bases.
        if (listed && !onBase.insert(runner).second) fault(std::string(when) + ": " + runner + " on two bases");
    }
}

void WholeGame::checkFinal() {
    auto& M = t.g().Main();
    auto& S = t.g().StatsForm();
    if (Val(M.tb_INN.text()) < 9) fault("the game ended before the ninth");
    if (M.tb_GameInProgress.text() != "0") fault("the game is still in progress");
    // Over by one of the three rules: the home team ahead after a top half
    // ("X") or in a bottom half, or the visitors ahead after a full bottom half.
    const double v = Val(M.lbl_VisitorScore.caption()), h = Val(M.lbl_HomeScore.caption());
    const std::string& half = M.tb_INN_status.text();
    // For example, 4-5 in half "B" ends the game at any number of outs, while 5-4 in "B" ends it
    // only at 3 outs.
    const bool byRule = (half == "X" && h > v) || (half == "B" && h > v) ||
                        (half == "B" && v > h && M.tb_OUTS.text() == "3");
    if (!byRule) fault("game over at " + numberText(v) + "-" + numberText(h) + " in half " + half);
    if (M.pbx_Controls.enabled()) fault("the play panel is still enabled");
    struct Side {
        int row;
        const Label *runs, *hits, *errors;
    } sides[] = {{1, &M.lbl_VisitorScore, &M.lbl_VisHit, &M.lbl_VisitorErrors},
                 {2, &M.lbl_HomeScore, &M.lbl_HomeHit, &M.lbl_HomeErrors}};
    for (const auto& s : sides) {
        const auto& box = S.grd_BoxScore;
        const std::string who = s.row == 1 ? "visitors" : "home";
        // In the box score, row 1 is the visitors and row 2 the home team. Columns 21 to 23 hold
        // R, H and E.
        if (Val(box.textMatrix(s.row, 21)) != Val(s.runs->caption()))
            fault(who + " line score R " + box.textMatrix(s.row, 21) + " vs scoreboard " + s.runs->caption());
        if (Val(box.textMatrix(s.row, 22)) != Val(s.hits->caption()))
            fault(who + " line score H " + box.textMatrix(s.row, 22) + " vs scoreboard " + s.hits->caption());
        if (Val(box.textMatrix(s.row, 23)) != Val(s.errors->caption()))
            fault(who + " line score E " + box.textMatrix(s.row, 23) + " vs scoreboard " + s.errors->caption());
        double innings = 0;
        // Columns 1 to 20 are the innings, and their sum must equal the runs.
        for (int c = 1; c <= 20; ++c) innings += Val(box.textMatrix(s.row, c));
        if (innings != Val(s.runs->caption()))
            fault(who + " innings add up to " + numberText(innings) + ", not " + s.runs->caption());
    }
    // Any message box the platform recorded during the game counts as a fault.
    for (const auto& m : t.platform.messages) fault("message box: " + m.text);
}

WholeGame::Tally WholeGame::tally() const {
    const std::string& ticker = t.game->Main().lb_ResultsTicker.text();
    Tally n;
    n.groundErrors = occurrences(ticker, "Runner safe at 1st");
    n.droppedFlies = occurrences(ticker, " 2 base error!");
    n.droppedPopups = occurrences(ticker, " 1 base error!");
    n.stretchesSafe = occurrences(ticker, " stretches it to ");
    n.stretchesOut = occurrences(ticker, " trying to stretch the ");
    for (const char* hit : {"single!", "double!", "triple!"})
        n.stretchThirdOuts += occurrences(ticker, std::string(" trying to stretch the ") + hit + "\r\n[End ");
    return n;
}

bool WholeGame::play() {
    auto& M = t.g().Main();
    if (!setUp()) {
        fault("the game could not be set up");
        return false;
    }
    // No game takes a thousand plate appearances.
    while (!M.lbl_GameOver.visible() && plays < 1000) {
        if (!runPlay()) return false;
        // The play that ends the game is left to checkFinal.
        if (!M.lbl_GameOver.visible()) checkBases("after the play");
    }
    if (!M.lbl_GameOver.visible()) {
        fault("no \"GAME OVER\" after 1000 plays");
        return false;
    }
    // A poller tick writes the final innings pitched.
    t.clock().advance(10);
    checkFinal();
    return true;
}

}  // namespace qlb
