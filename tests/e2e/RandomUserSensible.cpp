// The sensible user: closes every dialog through its own close, sets a game
// up as the load dialog and the editor ask, waits for a play to end, uses
// Ctrl+F12 when nothing else is usable, then "Next Up..." and "SWING";
// after "GAME OVER" he looks at the statistics and discards the game.
#include <algorithm>

#include "GameInvariants.h"
#include "RandomUser.h"
#include "UserInput.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"

namespace qlb {
namespace {

// Steps the sensible user gets to move the game on: a few dialogs to close,
// a set-up, "Next Up...", "SWING" and the waits of one play.
constexpr int kRecoverySteps = 60;

}  // namespace

bool RandomUser::playRunning() { return ballMoving(M); }

RandomUser::Choice RandomUser::goWith(const std::string& option) {
    return {"choose '" + option + "' and GO", [this, option] {
                auto& combo = M.cmb_SelectOption;
                for (int i = 0; i < combo.listCount(); ++i)
                    if (combo.list(i) == option && clickable(g, combo)) chooseEntry(g, combo, i);
                if (combo.text() == option && clickable(g, M.cmd_GO)) click(g, M.cmd_GO);
            }};
}

RandomUser::Choice RandomUser::sensibleChoice() {
    if (!modals.empty()) {
        if (auto c = sensibleInModal(*modals.back())) return *c;
        return ctrlF12();
    }
    if (playRunning() && waitsInARow < 3) {
        ++waitsInARow;
        return {"wait for the play to end", [this] { t.clock().runUntil([this] { return !playRunning(); }, 10'000); }};
    }
    waitsInARow = 0;
    auto& P = g.PlayerDataForm();
    if (P.isShown()) {
        if (!P.windowEnabled) return ctrlF12();
        if (auto c = sensibleInEditor()) return *c;
    }
    for (Form* f : reachableWindows())
        if (f != &M && f != &P) return {"close " + f->name() + " through its own close", [f] { f->requestClose(); }};
    if (M.lbl_GameOver.visible()) return goWith(statsSeenAfterGameOver ? "Discard Game" : "Statistics");
    if (P.lbl_VisPitcher.caption().empty() || P.lbl_HomePitcher.caption().empty())
        return {"menu New Game", [this] {
                    if (M.mnu_GameSetup.Click) M.mnu_GameSetup.Click();
                    if (M.mnu_LoadTeams.visible() && M.mnu_LoadTeams.enabled()) M.mnu_LoadTeams.Click();
                }};
    if (clickable(g, M.lbl_Command1)) return clickOn(M.lbl_Command1);
    if (!fieldOptionsAsWanted() && clickable(g, M.lbl_Command3) && chance() < 0.3) return goWith("Field Options");
    if (clickable(g, M.lbl_Command3)) return clickOn(M.lbl_Command3);
    return ctrlF12();
}

bool RandomUser::fieldOptionsAsWanted() {
    const auto& O = g.OptionsForm();
    return (O.Check3.value() == 1) == wantsBallSticking && (O.Check4.value() == 1) == wantsFieldTools;
}

std::optional<RandomUser::Choice> RandomUser::sensibleInModal(Form& form) {
    auto& L = g.LoadTeamsForm();
    if (&form == static_cast<Form*>(&L)) {
        if (!L.lbl_LoadedVisitor.visible()) return clickOn(L.lbl_LoadVisitor);
        if (!L.lbl_LoadedHome.visible()) return clickOn(L.lbl_LoadHome);
        if (clickable(g, L.lbl_SetLineups)) return clickOn(L.lbl_SetLineups);
    }
    if (&form == static_cast<Form*>(&g.DiscardGameForm()))
        return clickOn(M.lbl_GameOver.visible() ? g.DiscardGameForm().lbl_Yes : g.DiscardGameForm().lbl_No);
    if (auto* prompt = dynamic_cast<StretchPrompt*>(&form)) return clickOn(chance() < 0.5 ? prompt->lbl_Yes : prompt->lbl_No);
    if (&form == static_cast<Form*>(&g.PlayerDataForm())) return sensibleInEditor();
    auto& O = g.OptionsForm();
    if (&form == static_cast<Form*>(&O)) {
        if ((O.Check3.value() == 1) != wantsBallSticking && clickable(g, O.Check3)) return clickOn(O.Check3);
        if ((O.Check4.value() == 1) != wantsFieldTools && clickable(g, O.Check4)) return clickOn(O.Check4);
    }
    if (!form.CloseRequest) return std::nullopt;
    return Choice{"close " + form.name() + " through its own close", [&form] { form.requestClose(); }};
}

// The editor: the pitchers-bat question (mostly NO), both starting pitchers onto the
// mound, then its close box (which checks the lineups and hands them back).
std::optional<RandomUser::Choice> RandomUser::sensibleInEditor() {
    auto& P = g.PlayerDataForm();
    if (!P.windowEnabled) return std::nullopt;
    if (!P.Option1.value() && !P.Option2.value()) {
        // Pitchers bat now and then; mostly when a team file has no "Pi"
        // lines, so that its pitchers bat from their "P" lines, and often
        // when one holds values too small for a number on its "Pi" lines.
        const double yes = pitchersBatFromPLines() ? 0.7 : tooSmallInPlay() ? 0.4 : 0.1;
        OptionButton& answer = chance() < yes ? P.Option1 : P.Option2;
        if (clickable(g, answer)) return clickOn(answer);
    }
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        const Label& current = pitchers == &P.lb_VisPitchers ? P.lbl_VisPitcher : P.lbl_HomePitcher;
        if (!current.caption().empty() || pitchers->listCount() == 0 || !clickable(g, *pitchers)) continue;
        const int i = below(pitchers->listCount());
        return Choice{"drag " + describe(*pitchers) + " entry " + std::to_string(i) + " '" + pitchers->list(i) +
                          "' onto the mound",
                      [this, pitchers, i, &P] {
                          pressEntry(g, *pitchers, i);
                          if (clickable(g, P.lbl_P) && pitchers->listIndex() >= 0)
                              P.lbl_P.DragDrop(pitchers->list(pitchers->listIndex()), 0, 0);
                      }};
    }
    return clickOn(P.Label5);
}

void RandomUser::checkNoTrap(const char* when) {
    struct Sensible {
        bool& on;
        explicit Sensible(bool& b) : on(b) { on = true; }
        ~Sensible() { on = false; }
    } sensible(sensibleOnly);
    recoveryAt = history.size();
    note(std::string("--- the sensible user takes over (") + when + ")");
    const bool overAtStart = M.lbl_GameOver.visible();
    const int pitchesAtStart = pitches;
    for (int i = 0; i < kRecoverySteps; ++i) {
        if (discardedAfterGameOver) return;
        if (!overAtStart && M.lbl_GameOver.visible()) return;
        if (pitches > pitchesAtStart && !playRunning() && M.lb_ResultsTicker.text().size() > tickerAtSwing) return;
        step();
        checkGame();
        t.clock().advance(50);
        checkGame();
    }
    trapped(std::string(when) + ": a sensible user gets nowhere in " + std::to_string(kRecoverySteps) + " steps");
}

// Names the trap by what holds the user, and says what he sees.
void RandomUser::trapped(const std::string& how) {
    std::string shown;
    for (Form* f : g.forms())
        if (f->isShown()) shown += " " + f->name() + (f->isModal() ? " (modal)" : "");
    auto& P = g.PlayerDataForm();
    const bool over = M.lbl_GameOver.visible();
    trapAt = !modalShownAt.empty() ? modalShownAt.front() : P.isShown() ? editorShownAt : recoveryAt;
    if (P.isShown() && editorWasShown) trapAt = std::min(trapAt, editorShownAt);
    const bool editorModal = std::find(modals.begin(), modals.end(), static_cast<Form*>(&P)) != modals.end();
    std::string kind = P.isShown() && !P.windowEnabled ? "the player data window shown and disabled"
                       : P.isShown() || editorModal    ? "the player data window cannot be closed"
                       : !modals.empty()               ? modals.back()->name() + " cannot be closed"
                       : over                          ? "GAME OVER cannot be left"
                       : !clickable(g, M.lbl_Command3) && !clickable(g, M.lbl_Command1)
                           ? "\"Next Up...\" and \"SWING\" stay unusable"
                           : "no plate appearance gets played";
    if (over && P.isShown()) kind += " after GAME OVER";
    fail("trap: " + kind, how + "; shown:" + shown + "; Next Up " +
                              (clickable(g, M.lbl_Command3) ? "enabled" : "unusable") + ", SWING " +
                              (clickable(g, M.lbl_Command1) ? "enabled" : "unusable") + ", GO " +
                              (clickable(g, M.cmd_GO) ? "enabled" : "unusable"));
}

}  // namespace qlb
