#include "BoxScoreProof.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/PlayPhase.h"
#include "forms/NumberText.h"
#include "stats/StatsGrid.h"

namespace qlb {
namespace {

const char* const kTeamNames[] = {"visitors", "home"};
const char* const kTeamsOwn[] = {"visitors'", "home"};

// While the batter's play is under way the side at bat may be one off
// (see the header), never more.
constexpr int kPlayUnderWay = 1;

bool listed(const std::string& runner) { return !runner.empty() && runner != "."; }

int listedRunners(Main& M) {
    int n = 0;
    for (int i = 1; i <= 3 && i < M.lb_BaseRunner.listCount(); ++i) n += listed(M.lb_BaseRunner.list(i));
    return n;
}

int markedRunners(Main& M) {
    int n = 0;
    for (const Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B}) n += b->backColor() == colours::Green;
    return n;
}

// 0 visitors, 1 home; -1 before the game has a side at bat.
int sideAtBat(Main& M) {
    const double side = Val(M.tb_AtBat.text());
    return side == 1 ? 0 : side == 2 ? 1 : -1;
}

std::string runningTimers(Main& M) {
    std::string s;
    for (const Timer* t : {&M.Timer4, &M.Timer1, &M.Timer2, &M.Timer6, &M.Timer7, &M.tmr_ERR_groundout})
        if (t->enabled()) s += " " + t->name();
    return s;
}

int whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

BoxScoreProof::BoxScoreProof(Game& game) : g(game) {
    auto& M = g.Main();
    auto outs = std::move(M.tb_OUTS.Change);
    M.tb_OUTS.Change = [this, outs] {
        outsChanged();
        if (outs) outs();
    };
    auto side = std::move(M.tb_AtBat.Change);
    M.tb_AtBat.Change = [this, side] {
        sideChanged();
        if (side) side();
    };
}

int BoxScoreProof::atBatSum(int team) {
    auto& S = g.StatsForm();
    if (!S.isLoaded()) return 0;
    const Grid& grid = team == 0 ? S.grd_VisStats : S.grd_HomeStats;
    double sum = 0;
    for (int r = 1; r < grid.rows(); ++r) sum += Val(grid.textMatrix(r, statcol::AB));
    return whole(sum);
}

int BoxScoreProof::plateAppearances(int team) {
    auto& S = g.StatsForm();
    int walks = 0;
    if (S.isLoaded()) {
        const Grid& grid = team == 0 ? S.grd_VisStats : S.grd_HomeStats;
        double sum = 0;
        for (int r = 1; r < grid.rows(); ++r) sum += Val(grid.textMatrix(r, statcol::BB));
        walks = whole(sum);
    }
    return atBatSum(team) + walks + ledger_.sacrifices[team] + ledger_.takenBack[team];
}

int BoxScoreProof::runs(int team) {
    auto& M = g.Main();
    return whole(Val((team == 0 ? M.lbl_VisitorScore : M.lbl_HomeScore).caption()));
}

// An at-bat count going down by one is a sacrifice's at-bat taken back.
void BoxScoreProof::formRestored(Form&) {
    if (!loading_) ledger_ = ledgerAtSettled_;
}

void BoxScoreProof::controlChanged(Control& c) {
    auto& S = g.StatsForm();
    const int team = &c == &S.grd_VisStats ? 0 : &c == &S.grd_HomeStats ? 1 : -1;
    if (team < 0) return;
    const int now = atBatSum(team);
    if (!loading_ && now == ledger_.atBats[team] - 1) ++ledger_.takenBack[team];
    ledger_.atBats[team] = now;
}

// Every out goes to the half under way and to the pitcher of the side in
// the field, and so does an out taken back; a half counts three outs at
// most. The sides change before the outs go back to 0.
void BoxScoreProof::outsChanged() {
    if (loading_) return;
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    const int now = std::min(3, whole(Val(M.tb_OUTS.text())));
    if (!ledger_.newHalf) {
        const int batting = sideAtBat(M);
        if (batting < 0) return;
        const int fielding = 1 - batting;
        const Label& pitcher = fielding == 1 ? P.lbl_HomePitcher : P.lbl_VisPitcher;
        ledger_.pitcherOuts[fielding][pitcher.caption()] += now - ledger_.outsInHalf;
        ledger_.outsInHalf = now;
    } else if (now == 0) {
        ledger_.newHalf = false;
        ledger_.outsInHalf = 0;
    }
}

// The change of sides at a third out: the half is proved once its last
// play has settled (the sides may change before the play's hub has charged
// the batter, and runs may follow).
void BoxScoreProof::sideChanged() {
    if (loading_) return;
    auto& M = g.Main();
    const int next = sideAtBat(M);
    if (next < 0 || ledger_.outsInHalf < 3) return;
    const int done = 1 - next;
    ledger_.closing = Ledger::Half{done, M.tb_INN_status.text() + M.tb_INN.text(),
                                   ledger_.halfStartPlateAppearances[done], ledger_.halfStartRuns[done],
                                   ledger_.settled};
    ++ledger_.finishedHalves[done];
    ledger_.halfStartPlateAppearances[next] = plateAppearances(next);
    ledger_.halfStartRuns[next] = runs(next);
    ledger_.newHalf = true;
}

// The half closed by the play that has just settled: the runners it left
// on base are those on base when the play began, plus the batter when it
// was his plate appearance, less its runs and the outs it needed.
std::optional<std::string> BoxScoreProof::closeHalf() {
    const Ledger::Half h = *ledger_.closing;
    ledger_.closing.reset();
    const Ledger::Settled& b = h.before;
    if (b.team != h.team) return std::nullopt;  // no moment between plays seen in this half
    const int charged = plateAppearances(h.team) - b.plateAppearances;
    const int scored = runs(h.team) - b.runs;
    const int left = b.onBase + charged - scored - (3 - b.outs);
    ledger_.leftOnBase[h.team] += std::max(0, left);
    const int pa = plateAppearances(h.team) - h.startPlateAppearances;
    const int r = runs(h.team) - h.startRuns;
    const std::string half = std::string("the ") + kTeamsOwn[h.team] + " half " + h.name + " (" +
                             std::to_string(pa) + " plate appearances, " + std::to_string(r) + " runs, " +
                             std::to_string(left) + " left on base, 3 outs): ";
    if (charged != 0 && charged != 1)
        return half + "its last play charged " + std::to_string(charged) + " plate appearances";
    if (left < 0 || left > 3)
        return half + "its last play began with " + std::to_string(b.onBase) + " on base and " +
               std::to_string(b.outs) + " out, charged " + std::to_string(charged) + " and scored " +
               std::to_string(scored);
    if (pa != r + left + 3) return half + "they do not add up";
    return std::nullopt;
}

// A game back at its start (a new game, a discarded one) starts a new ledger.
void BoxScoreProof::resetIfNewGame() {
    auto& M = g.Main();
    if (Val(M.tb_INN.text()) > 1 || M.tb_INN_status.text() == "B" || Val(M.tb_OUTS.text()) != 0 ||
        Val(M.tb_TOTAL_OUTS.text()) != 0 || runs(0) != 0 || runs(1) != 0 || listedRunners(M) != 0 ||
        M.lbl_GameOver.visible())
        return;
    for (int team : {0, 1}) {
        auto& S = g.StatsForm();
        if (!S.isLoaded()) continue;
        const Grid& grid = team == 0 ? S.grd_VisStats : S.grd_HomeStats;
        for (int r = 1; r < grid.rows(); ++r)
            if (Val(grid.textMatrix(r, statcol::AB)) != 0 || Val(grid.textMatrix(r, statcol::BB)) != 0) return;
    }
    ledger_ = Ledger{};
    ledgerAtSettled_ = ledger_;
    lost_ = false;
}

std::optional<std::string> BoxScoreProof::check() {
    if (loading_) return std::nullopt;
    resetIfNewGame();
    if (lost_) return std::nullopt;
    auto& M = g.Main();
    const PlayPhase phase = CurrentPlayPhase(g);
    if (phase == PlayPhase::NotSetUp) return std::nullopt;
    const bool over = phase == PlayPhase::GameOver;
    const bool ballDead = !M.Timer1.enabled() && !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() &&
                          !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled();
    const bool settled = over ? ballDead && !M.Timer3.enabled()
                              : phase == PlayPhase::BetweenBatters || phase == PlayPhase::BatterUp;
    const int batting = sideAtBat(M);
    if (batting < 0) return std::nullopt;
    if (settled) {
        // At-bats taken back count as sacrifices once their play is told;
        // a play undone takes them back itself.
        const std::size_t ticker = M.lb_ResultsTicker.text().size();
        for (int team : {0, 1}) {
            if (ticker != ledger_.tickerAtSettled) ledger_.sacrifices[team] += ledger_.takenBack[team];
            ledger_.takenBack[team] = 0;
        }
        ledger_.tickerAtSettled = ticker;
    }
    if (settled && ledger_.closing)
        if (auto broken = closeHalf()) return broken;

    for (int team : {0, 1}) {
        // A half whose third out is in a play still under way is proved
        // when the play settles.
        if (ledger_.closing && ledger_.closing->team == team) continue;
        const bool atBat = team == batting && !ledger_.newHalf;
        if (atBat && !settled && ledger_.outsInHalf == 3) continue;
        const int pa = plateAppearances(team);
        const int r = runs(team);
        const int onBase = !atBat ? 0 : settled ? listedRunners(M) : markedRunners(M);
        const int outs = 3 * ledger_.finishedHalves[team] + (atBat ? ledger_.outsInHalf : 0);
        const int accounted = r + ledger_.leftOnBase[team] + onBase + outs;
        const int ahead = pa - accounted;
        const bool underWay = atBat && !settled;
        const bool fine = ahead == 0 || (underWay && std::abs(ahead) <= kPlayUnderWay);
        if (!fine)
            return std::string("the ") + kTeamNames[team] + " have " + std::to_string(pa) +
                   " plate appearances (AB+BB+" +
                   std::to_string(ledger_.sacrifices[team] + ledger_.takenBack[team]) + " SAC) but " +
                   std::to_string(r) + " runs + " + std::to_string(ledger_.leftOnBase[team]) + " left on base + " +
                   std::to_string(onBase) + (settled ? " listed" : " marked") + " on base + " +
                   std::to_string(outs) + " outs = " + std::to_string(accounted) +
                   (underWay ? " (play under way:" + runningTimers(M) + ")" : "");
    }
    if (settled && !ledger_.newHalf)
        ledger_.settled = {batting, plateAppearances(batting), runs(batting), listedRunners(M), ledger_.outsInHalf};
    if (settled) ledgerAtSettled_ = ledger_;

    // Innings pitched: a pitcher's stint is written when he leaves the
    // mound, the last ones when "GAME OVER" has settled.
    auto& S = g.StatsForm();
    auto& P = g.PlayerDataForm();
    if (!S.isLoaded() || !settled) return std::nullopt;
    for (int team : {0, 1}) {
        const Grid& grid = team == 0 ? S.grd_VisStats : S.grd_HomeStats;
        const std::string current = (team == 0 ? P.lbl_VisPitcher : P.lbl_HomePitcher).caption();
        for (int r = 1; r < grid.rows(); ++r) {
            const std::string& name = grid.textMatrix(r, statcol::Pitcher);
            if (name.empty() || (name == current && !over)) continue;
            const double innings = Val(grid.textMatrix(r, statcol::IP));
            const auto made = ledger_.pitcherOuts[team].find(name);
            const int outs = made == ledger_.pitcherOuts[team].end() ? 0 : made->second;
            // Innings are kept to hundredths: 2.33 for seven outs.
            if (std::abs(innings * 3 - outs) > 0.05)
                return std::string("the ") + kTeamsOwn[team] + " pitcher " + name + " has " +
                       grid.textMatrix(r, statcol::IP) + " innings pitched for " + std::to_string(outs) +
                       " outs made while he was on the mound";
        }
    }
    return std::nullopt;
}

std::string BoxScoreProof::fingerprint() {
    auto& M = g.Main();
    std::string f;
    for (const Label* l : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit})
        f += l->caption() + "|";
    for (const TextBox* t : {&M.tb_INN, &M.tb_INN_status, &M.tb_AtBat, &M.tb_OUTS, &M.tb_TOTAL_OUTS})
        f += t->text() + "|";
    for (int i = 0; i < M.lb_BaseRunner.listCount(); ++i) f += M.lb_BaseRunner.list(i) + "|";
    for (int team : {0, 1})
        f += std::to_string(plateAppearances(team) - ledger_.sacrifices[team] - ledger_.takenBack[team]) + "|";
    return f;
}

void BoxScoreProof::setLedger(const Ledger& l) {
    ledger_ = l;
    ledgerAtSettled_ = l;
    for (int team : {0, 1}) ledger_.atBats[team] = atBatSum(team);
    ledger_.tickerAtSettled = g.Main().lb_ResultsTicker.text().size();
}

void BoxScoreProof::saved(const std::string& file) { saves_[file] = {fingerprint(), ledger_}; }

void BoxScoreProof::loading(bool on) {
    if (on && !loading_) beforeLoad_ = fingerprint();
    loading_ = on;
}

bool BoxScoreProof::loaded(const std::string& file) {
    const auto it = saves_.find(file);
    const std::string now = fingerprint();
    if (it != saves_.end() && now == it->second.first) {
        ledger_ = it->second.second;
        ledger_.tickerAtSettled = g.Main().lb_ResultsTicker.text().size();
    } else if (now != beforeLoad_) {
        lost_ = true;  // until a new game
        return false;
    }
    for (int team : {0, 1}) ledger_.atBats[team] = atBatSum(team);
    ledgerAtSettled_ = ledger_;
    return true;
}

}  // namespace qlb
