#include "WholeGame.h"

#include <set>

#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "lineup/Lineup.h"

namespace qlb {
namespace {

constexpr Scheduler::Ms kPlayLimitMs = 120'000;

bool isGreen(const Label& base) { return base.backColor() == colours::Green; }

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

WholeGame::WholeGame(std::uint64_t seed) : t(std::make_unique<SeededRng>(seed)), answers(seed ^ 0x5eed) {}

void WholeGame::fault(const std::string& what) {
    faults.push_back("play " + std::to_string(plays) + ", inning " + t.g().Main().tb_INN.text() +
                     t.g().Main().tb_INN_status.text() + ": " + what);
}

// Every modal window the game shows is answered as a user would: a stretch
// prompt YES or NO at random, a message box closed with its "X".
void WholeGame::keepAnsweringModals() {
    Game& g = t.g();
    while (t.platform.modalResponders.size() < 4)
        t.platform.modalResponders.push_back([this, &g](Form& f) {
            if (auto* prompt = dynamic_cast<StretchPrompt*>(&f)) {
                ++stretchOffers;
                (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
            } else if (&f == static_cast<Form*>(&g.CustMsgBox())) {
                g.CustMsgBox().Label2.Click();
            } else if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
                fault("error box: " + g.CustMsgBoxERR().Label1.caption());
                g.CustMsgBoxERR().Label2.Click();
            } else {
                fault("unexpected modal window " + f.name());
                f.hide();
            }
        });
}

void WholeGame::setUp() {
    Game& g = t.g();
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    t.start();
    t.platform.openAnswers.push_back(t.platform.folder / "teams" / "Brindlemoor.csv");
    t.platform.openAnswers.push_back(t.platform.folder / "teams" / "Quillembury.csv");
    t.platform.modalResponders.push_back([&g](Form&) {
        auto& L = g.LoadTeamsForm();
        L.lbl_LoadVisitor.Click();
        L.lbl_LoadHome.Click();
        L.lbl_SetLineups.Click();
    });
    M.mnu_LoadTeams.Click();
    // Designated hitters: the lineups the files start with stand as they are.
    P.Option2.setValue(true);
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        const std::string starter = pitchers->list(0);
        pressListEntry(*pitchers, 0);
        P.lbl_P.DragDrop(starter, 0, 0);
    }
    keepAnsweringModals();
    P.Label5.Click();
    // The half-inning change switches sides with the outs still standing.
    auto before = M.tb_AtBat.Change;
    M.tb_AtBat.Change = [this, before, &M] {
        ++halves;
        if (Val(M.tb_OUTS.text()) < 3) fault("side changed at " + M.tb_OUTS.text() + " outs");
        if (before) before();
    };
}

// One plate appearance: "Next Up...", "SWING", then virtual time until the
// play is over: the panel back, no ball moving, no correction pending.
bool WholeGame::runPlay() {
    Game& g = t.g();
    auto& M = g.Main();
    keepAnsweringModals();
    M.lbl_Command3.Click();
    if (!M.lbl_Command1.enabled()) {
        fault("\"Next Up...\" put no batter in the box");
        return false;
    }
    M.lbl_Command1.Click();
    ++plays;
    const bool done = t.clock().runUntil(
        [&] {
            if (M.lbl_GameOver.visible()) return !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled();
            return M.pbx_Controls.enabled() && M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                   !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() && !M.Timer7.enabled() &&
                   !M.tmr_ERR_groundout.enabled();
        },
        kPlayLimitMs);
    if (!done) fault("the play never ended");
    return done;
}

void WholeGame::checkBases(const char* when) {
    auto& M = t.g().Main();
    if (M.lb_BaseRunner.listCount() != 4) {
        fault(std::string(when) + ": runner list of " + std::to_string(M.lb_BaseRunner.listCount()) + " entries");
        return;
    }
    const Label* bases[] = {&M.lbl_3B, &M.lbl_2B, &M.lbl_1B};
    const Label* labels[] = {&M.lbl_3Brunner, &M.lbl_2Brunner, &M.lbl_1Brunner};
    std::set<std::string> onBase;
    for (int i = 1; i <= 3; ++i) {
        const std::string& runner = M.lb_BaseRunner.list(i);
        const bool listed = runner != "." && !runner.empty();
        if (listed != isGreen(*bases[i - 1]))
            fault(std::string(when) + ": runner list entry " + std::to_string(i) + " '" + runner +
                  "' disagrees with its base colour");
        if (labels[i - 1]->caption() != runner)
            fault(std::string(when) + ": runner label " + std::to_string(i) + " '" + labels[i - 1]->caption() +
                  "' is not the list's '" + runner + "'");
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
        if (Val(box.textMatrix(s.row, 21)) != Val(s.runs->caption()))
            fault(who + " line score R " + box.textMatrix(s.row, 21) + " vs scoreboard " + s.runs->caption());
        if (Val(box.textMatrix(s.row, 22)) != Val(s.hits->caption()))
            fault(who + " line score H " + box.textMatrix(s.row, 22) + " vs scoreboard " + s.hits->caption());
        if (Val(box.textMatrix(s.row, 23)) != Val(s.errors->caption()))
            fault(who + " line score E " + box.textMatrix(s.row, 23) + " vs scoreboard " + s.errors->caption());
        double innings = 0;
        for (int c = 1; c <= 20; ++c) innings += Val(box.textMatrix(s.row, c));
        if (innings != Val(s.runs->caption()))
            fault(who + " innings add up to " + numberText(innings) + ", not " + s.runs->caption());
    }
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
    setUp();
    auto& M = t.g().Main();
    if (!M.pbx_Controls.enabled() || !M.lbl_Command3.enabled()) {
        fault("the game could not be set up");
        return false;
    }
    // No game takes a thousand plate appearances.
    while (!M.lbl_GameOver.visible() && plays < 1000) {
        if (!runPlay()) return false;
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
