#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Bases.h"
#include "running/ErrorsBases.h"
#include "running/Running.h"
#include "stats/Stats.h"

namespace qlb {
namespace {

// A dropped fly ball by zone: the outfielder and what he did.
struct DroppedFly {
    const char* zone;
    Label Main::*fielder;
    int fielderIndex;
    const char* phrase;
};
constexpr DroppedFly kDroppedFly[] = {
    {"xLF", &Main::lbl_LF, 6, " couldn't keep the glove on it! 2 base error!"},
    {"LF", &Main::lbl_LF, 6, " drops the ball! 2 base error!"},
    {"LC", &Main::lbl_LF, 6, " gets turned around on the play! 2 base error!"},
    {"CFL", &Main::lbl_CF, 7, " can't hang on to it! 2 base error!"},
    {"CFR", &Main::lbl_CF, 7, " can't get the handle on it! 2 base error!"},
    {"RF", &Main::lbl_RF, 8, " MUFFS the play! 2 base error!"},
    {"xRF", &Main::lbl_RF, 8, " misjudges the ball! 2 base error!"},
};

// A dropped pop-up by infielder.
struct DroppedPopup {
    const char* position;
    const char* prefix;
    Label Main::*fielder;
    const char* phrase;
};
constexpr DroppedPopup kDroppedPopup[] = {
    {"3B", "Popup to 3B---", &Main::lbl_3rd, " misses the catch! 1 base error!"},
    {"SS", "Popup to SS---", &Main::lbl_SS, " drops the ball! 1 base error!"},
    {"2B", "Popup to 2B---", &Main::lbl_2nd, " stumbles on the play! 1 base error!"},
    {"1B", "Popup to 1B---", &Main::lbl_1st, " takes his eyes of the ball! 1 base error!"},
};

const DroppedFly* droppedFly(const std::string& zone) {
    for (const auto& row : kDroppedFly)
        if (zone == row.zone) return &row;
    return nullptr;
}

}  // namespace

void ERR_GO_1Base(Game& g) {
    guarded(g, "[ErrQLB001F-089]", [&] {
        auto& M = g.Main();
        // The ground-ball animation counts the batter's out when the ball
        // reaches the fielder; taking it back now leaves him safe.
        M.tb_OUTS.setText(numberText(Val(M.tb_OUTS.text()) - 1));
        M.tmr_ERR_groundout.setEnabled(true);
    });
}

void tmr_ERR_groundout_Timer(Game& g) {
    auto& M = g.Main();
    guarded(g, "[ErrQLB001F-209]", [&] {
        // Stopped first, so that whatever follows the error is charged once.
        M.tmr_ERR_groundout.setEnabled(false);
        M.lbl_TestFire.setBackColor(colours::Red);
        fielding::chargeError(g);
        // The safe-on-error mark can be gone when something repainted the
        // result cells meanwhile; then nobody moves.
        if (M.tb_Text1(4).backColor() != colours::Blue) return;
        // The run forced home with the bases loaded is owed to the error:
        // no run batted in, nothing charged to the pitcher.
        if (fielding::oneBaseMove(g)) raiseScore(g);
    });
    // The panel was disabled for the error; it comes back on every path, and
    // before the end-of-game check, which may take it away for good.
    guarded(g, "[ErrQLB001F-209]", [&] {
        M.pbx_Controls.setEnabled(true);
        EndOfGame(g);
    });
}

void ERR_Base_Move(Game& g) {
    guarded(g, "[ErrQLB001F-150]", [&] {
        g.Main().lbl_TestFire.setBackColor(colours::Red);
        if (fielding::oneBaseMove(g)) scoreRun(g);
    });
}

void ERR_Base_Move2(Game& g) {
    guarded(g, "[ErrQLB001F-151]", [&] {
        auto& M = g.Main();
        const BaseState before = readBases(g);
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, true);
        paintBase(M.lbl_3B, before.first);
        // Every runner two bases on: the runners on third and second leave
        // (entry 0 keeps the one from second), the one from first reaches
        // third, the batter second.
        M.lb_BaseRunner.removeItem(0);
        M.lb_BaseRunner.removeItem(0);
        M.lb_BaseRunner.addItem(M.Text1(0).text());
        M.lb_BaseRunner.addItem(".");
        showRunners(g);
        // Runs on a two-base error are not batted in.
        if (before.second) raiseScore(g);
        if (before.third) raiseScore(g);
    });
}

void ERR_Flyout(Game& g) {
    guarded(g, "[ErrQLB001F-152]", [&] {
        auto& M = g.Main();
        M.lbl_TestFire.setBackColor(colours::Red);
        fielding::chargeError(g);
        const DroppedFly* row = droppedFly(M.lbl_Hit_Loc.caption());
        if (!row) return;
        // During a strategy play the ticker line carries only the error.
        if (M.tb_HitNRun.text() != "0") M.lbl_Result_2.setCaption("");
        M.lbl_Result.setCaption((M.*(row->fielder)).caption() + row->phrase);
        ERR_Base_Move2(g);
    });
}

void ERR_Popout(Game& g) {
    guarded(g, "[ErrQLB001F-154]", [&] {
        auto& M = g.Main();
        fielding::chargeError(g);
        // A failed hit-and-run counts the runner doubled off second before
        // the flight; dropped, the pop-up doubles nobody off, and the
        // runner is moved on after this, so his out is taken back.
        const Colour mark = M.tb_HitNRun.backColor();
        if (M.tb_HitNRun.text() == "1" && (mark == colours::Yellow || mark == colours::Cyan))
            M.tb_OUTS.setText(numberText(Val(M.tb_OUTS.text()) - 1));
        for (const auto& row : kDroppedPopup) {
            if (M.tb_Popout_Loc.text() != row.position) continue;
            M.lbl_Result_2.setCaption(std::string(row.prefix) + (M.*(row.fielder)).caption() + row.phrase);
            // A hit-and-run moves its runners itself.
            if (M.tb_HitNRun.text() != "1") ERR_Base_Move(g);
            break;
        }
        ResultsTicker(g);
        // A run forced home counts at once: a walk-off ends the game here.
        EndOfGame(g);
    });
}

void ERR_Flyout_HitNRun(Game& g) {
    guarded(g, "[ErrQLB001F-205]", [&] {
        auto& M = g.Main();
        for (Label* card : {&M.lbl_BatterStats, &M.lbl_PitcherStats}) {
            if (card->backColor() != colours::CardMarkBlue || M.tb_GoFo.text() != "1") continue;
            const DroppedFly* row = droppedFly(M.lbl_Hit_Loc.caption());
            if (!row) continue;
            const int r = g.rng().draw(1000);
            if (Val(M.tb_FieldPosition(row->fielderIndex).text()) * 1000 < r) {
                M.tb_ERR.setText("1");
                ERR_Flyout(g);
            } else {
                addOut(g);
            }
        }
    });
}

void HitNRun_Popout_AltResult(Game& g) {
    guarded(g, "[ErrQLB001F-204]", [&] {
        auto& M = g.Main();
        const BaseState b = readBases(g);
        if (M.tb_HitNRun.backColor() != colours::Blue || !b.first || b.second || b.third) return;
        // The runner on first, off with the pitch, is doubled off.
        addOut(g);
        setRunners(g, {".", ".", ".", "."});
        showRunners(g);
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, false);
    });
}

}  // namespace qlb
