/*
 * Drives a game of the two sample teams through the handlers a user triggers. setUpSampleTeams
 * queues the file answers and a load dialog responder before the menu click that needs them.
 * SampleGame keeps modal responders topped up so that each window a play shows is answered.
 * Stretch prompts are answered from its own generator, and error boxes and unexpected windows are
 * reported through surprise. playPlateAppearance clicks "Next Up..." and "SWING", then advances
 * virtual time until playIsOver.
 */
#include "SampleGame.h"

#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "lineup/Lineup.h"

namespace qlb {

std::filesystem::path sampleTeamFile(const std::string& fileName) {
    return std::filesystem::path(QLB_ASSETS_DIR) / "teams" / fileName;
}

void dragPitcherToMound(PlayerDataForm& P, ListBox& pitchers, int index) {
    // The entry's text is read before the press, and the drop carries that text to the mound
    // label.
    const std::string text = pitchers.list(index);
    pressListEntry(pitchers, index);
    P.lbl_P.DragDrop(text, 0, 0);
}

void setUpSampleTeams(TestGame& t, const std::function<void()>& answerPrompts) {
    Game& g = t.g();
    auto& P = g.PlayerDataForm();
    t.start();
    // From the program's teams folder, where a saved game looks for them.
    t.platform.openAnswers.push_back(t.platform.folder / "teams" / "Brindlemoor.csv");
    t.platform.openAnswers.push_back(t.platform.folder / "teams" / "Quillembury.csv");
    // Runs when the load dialog is shown modally, and sets lineups only after both teams are
    // loaded.
    t.platform.modalResponders.push_back([&g](Form&) {
        auto& L = g.LoadTeamsForm();
        L.lbl_LoadVisitor.Click();
        L.lbl_LoadHome.Click();
        L.lbl_SetLineups.Click();
    });
    g.Main().mnu_LoadTeams.Click();
    // Designated hitters: the lineups the files start with stand as they are.
    P.Option2.setValue(true);
    dragPitcherToMound(P, P.lb_VisPitchers, 0);
    dragPitcherToMound(P, P.lb_HomePitchers, 0);
    // Responders armed here must be queued before Label5's click shows the windows that follow.
    answerPrompts();
    P.Label5.Click();
}

void recordAndCloseModals(TestGame& t, int n, std::vector<std::string>& shown) {
    Game& g = t.g();
    for (int i = 0; i < n; ++i)
        t.platform.modalResponders.push_back([&g, &shown](Form& f) {
            // The error box is told apart by address. It is recorded by its message and closed
            // with its Label2; any other window is recorded by name and hidden.
            if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
                shown.push_back(g.CustMsgBoxERR().Label1.caption());
                g.CustMsgBoxERR().Label2.Click();
            } else {
                shown.push_back(f.name());
                f.hide();
            }
        });
}

SampleGame::SampleGame(std::uint64_t seed)
    : t(std::make_unique<SeededRng>(seed)), g(t.g()), M(g.Main()), answers(seed ^ 0x5eed) {}

SampleGame::SampleGame(std::unique_ptr<Rng> rng, std::uint64_t answersSeed)
    : t(std::move(rng)), g(t.g()), M(g.Main()), answers(answersSeed) {}

bool SampleGame::over() const { return M.lbl_GameOver.visible(); }

bool SampleGame::playIsOver() const {
    const bool corrected = !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled();
    // Once "GAME OVER" shows, the panel and "Next Up..." do not return, so only the pending
    // corrections decide.
    if (over()) return corrected;
    // "Next Up..." back, or the batter in the box again after his play was
    // undone.
    return corrected && M.pbx_Controls.enabled() && (M.lbl_Command3.enabled() || M.lbl_Command1.enabled()) &&
           !M.Timer1.enabled() && !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled();
}

// A window shown takes the next responder; a few in reserve cover every
// window one play can show.
void SampleGame::keepAnsweringModals() {
    // Topping up to four, rather than appending, keeps repeated calls from growing the queue.
    while (t.platform.modalResponders.size() < 4)
        t.platform.modalResponders.push_back([this](Form& f) {
            if (auto* prompt = dynamic_cast<StretchPrompt*>(&f)) {
                ++stretchOffers;
                (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
            } else if (&f == static_cast<Form*>(&g.CustMsgBox())) {
                g.CustMsgBox().Label2.Click();
            } else if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) {
                if (surprise) surprise("error box: " + g.CustMsgBoxERR().Label1.caption());
                g.CustMsgBoxERR().Label2.Click();
            } else {
                if (surprise) surprise("unexpected modal window " + f.name());
                f.hide();
            }
        });
}

bool SampleGame::setUp() {
    setUpSampleTeams(t, [this] { keepAnsweringModals(); });
    return M.pbx_Controls.enabled() && M.lbl_Command3.enabled();
}

bool SampleGame::playPlateAppearance(Scheduler::Ms limitMs) {
    keepAnsweringModals();
    // When "SWING" is already enabled (the batter of an undone play back in the box), "Next Up..."
    // is not pressed.
    if (!M.lbl_Command1.enabled()) M.lbl_Command3.Click();
    if (!M.lbl_Command1.enabled()) return false;
    M.lbl_Command1.Click();
    ++plateAppearances;
    // The result is false when the limit passes before playIsOver holds.
    return t.clock().runUntil([this] { return playIsOver(); }, limitMs);
}

}  // namespace qlb
