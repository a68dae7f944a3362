#include <algorithm>
#include <string>

#include "core/CustMsgBoxStretch.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "running/Bases.h"
#include "running/Running.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

const std::string kCrLf = "\r\n";

// What differs between the three offers. The prompt's display factor only
// changes the percentage shown; the attempt applies its own draw factor, so
// the shown figure is not the exact chance.
struct StretchKind {
    StretchPrompt& (*window)(Game&);
    const char* windowNumber;  // of the prompt's own error codes
    const char* offerCode;
    double displayFactor;
    const char* into;
    double drawFactor;
    const char* safeText;
    const char* resultWord;
    const char* safeLine;
    const char* outText;
    const char* outLine;
};

const StretchKind kSingle{
    [](Game& g) -> StretchPrompt& { return g.CustMsgBoxStretch(); },
    "016", "[ErrQLB001F-004]", 1, "DOUBLE", 1,
    "He's SAFE with a DOUBLE!", "Double", " stretches it to a DOUBLE!",
    "He's OUT!", " is OUT trying to stretch the single!"};
const StretchKind kDouble{
    [](Game& g) -> StretchPrompt& { return g.CustMsgBoxStretch2B(); },
    "017", "[ErrQLB001F-005]", 0.75, "TRIPLE", 1.25,
    "He's SAFE with a TRIPLE!", "Triple", " stretches it to a TRIPLE!",
    "He's OUT!", " is OUT trying to stretch the double!"};
const StretchKind kTriple{
    [](Game& g) -> StretchPrompt& { return g.CustMsgBoxStretch3B(); },
    "018", "[ErrQLB001F-006]", 0.5, "HOMER", 1.5,
    "He's SAFE with an inside-the-park HOMER!", "HOME RUN!", " stretches it to an inside-the-park HOMER!",
    "He's OUT at the plate!", " is nailed at home plate; he's OUT trying to stretch the triple!"};

std::string code(const StretchKind& k, const char* procedure) {
    return std::string("[ErrQLB") + k.windowNumber + "F-" + procedure + "]";
}

void appendToTicker(Game& g, const std::string& text) {
    auto& ticker = g.Main().lb_ResultsTicker;
    ticker.setText(ticker.text() + text);
}

void scrollTicker(Game& g) {
    auto& ticker = g.Main().lb_ResultsTicker;
    ticker.setSelStart(static_cast<int>(ticker.text().size()));
}

// The chance of one stretch from a runner's batting line: his stolen bases
// against his times caught, in per mille.
void chanceFromRow(Game& g, const Grid& grid, int row) {
    auto& pct = g.Main().lbl_SafePct;
    const double sb = Val(grid.textMatrix(row, 15));
    double rate = 0.5;
    if (sb > 0) {
        const double attempts = sb + Val(grid.textMatrix(row, 16));
        if (attempts == 0) throw errors::divisionByZero();
        rate = sb / attempts;
    }
    pct.setCaption(numberText(rate));
    // A perfect record is taken for a good, not a certain, runner.
    if (Val(pct.caption()) == 1) pct.setCaption(numberText(0.75));
    pct.setCaption(Format(Val(pct.caption()), ".00"));
    pct.setCaption(numberText(Val(pct.caption()) * 1000));
}

void offer(Game& g, const StretchKind& k) {
    guarded(g, k.offerCode, [&] {
        auto& M = g.Main();
        Calc_Safe_Percentage(g);
        StretchPrompt& box = k.window(g);
        box.load();
        box.Label1.setCaption(M.Text1(0).text() + " has a " +
                              numberText(Val(M.lbl_SafePct.caption()) / 10 * k.displayFactor) + "%" +
                              " chance to stretch this into a " + k.into + "; do you want to attempt?");
        box.showModal();
        Center_Forms(g, M, M);
    });
}

// YES: one draw against the chance decides. The bases are put right by the
// stretch timer, after the hit's own base advancement has run.
void attempt(Game& g, const StretchKind& k) {
    guarded(g, code(k, "004").c_str(), [&] {
        auto& M = g.Main();
        k.window(g).unload();
        const int raw = g.rng().draw(999);
        M.tb_Stretch.setText(numberText(raw));
        const long long r = roundToLong(raw * k.drawFactor);
        const std::string runner = M.Text1(0).text();
        if (Val(M.lbl_SafePct.caption()) >= static_cast<double>(r)) {
            ShowCustMsgBox(g, k.safeText);
            Center_Forms(g, M, M);
            M.lbl_PureResult.setCaption(k.resultWord);
            M.Timer7.setEnabled(true);
            appendToTicker(g, kCrLf + "*" + runner + k.safeLine);
            scrollTicker(g);
        } else {
            ShowCustMsgBox(g, k.outText);
            Center_Forms(g, M, M);
            addOut(g);
            appendToTicker(g, kCrLf + "*" + runner + k.outLine);
            if (Val(M.tb_OUTS.text()) > 2)
                appendToTicker(g, kCrLf + "[" + "End " + M.tb_INN_status.text() + numberText(Val(M.tb_INN.text())) +
                                      "]" + " " + std::string(54, '='));
            scrollTicker(g);
            M.tb_RawHit.setText("OUT");
            M.Timer7.setEnabled(true);
        }
        M.lbl_StretchGenNum.setCaption(numberText(r));
    });
}

void wirePrompt(Game& g, const StretchKind& k) {
    StretchPrompt& box = k.window(g);
    box.lbl_Yes.Click = [&g, &k] { attempt(g, k); };
    box.lbl_No.Click = [&g, &k] {
        // The hit stands as drawn.
        guarded(g, code(k, "002").c_str(), [&] { k.window(g).unload(); });
    };
    const std::string yesMove = code(k, "005"), noMove = code(k, "003"), formMove = code(k, "001");
    // The error codes live in the handlers, which outlive this call.
    box.lbl_Yes.MouseMove = [&g, &box, yesMove](int, int, float, float) {
        guarded(g, yesMove.c_str(), [&] { box.lbl_Yes.setBackColor(colours::White); });
    };
    box.lbl_No.MouseMove = [&g, &box, noMove](int, int, float, float) {
        guarded(g, noMove.c_str(), [&] { box.lbl_No.setBackColor(colours::White); });
    };
    box.MouseMove = [&g, &box, formMove](int, int, float, float) {
        guarded(g, formMove.c_str(), [&] {
            box.lbl_Yes.setBackColor(colours::Grey);
            box.lbl_No.setBackColor(colours::Grey);
        });
    };
}

}  // namespace

void Calc_Safe_Percentage(Game& g) {
    guarded(g, "[ErrQLB001F-003]", [&] {
        auto& M = g.Main();
        // The runner nearest home; with the bases empty before the hit, the
        // batter on the base his hit reached.
        for (int i = 1; i < M.lb_BaseRunner.listCount(); ++i) {
            const std::string& entry = M.lb_BaseRunner.list(i);
            if (entry != "." && !entry.empty()) {
                M.tb_ManRunning.setText(entry);
                break;
            }
        }
        // Only the batting team's record counts: a namesake on the other
        // team must not decide the chance. A pitcher's pitching line shares
        // the name of his batting line but holds earned runs and home runs
        // where a batting line holds SB and CS, so it is passed over.
        const std::string& side = M.tb_AtBat.text();
        if (side != "1" && side != "2") return;
        const Grid& grid = side == "1" ? g.PlayerDataForm().MSFlexGrid1 : g.PlayerDataForm().MSFlexGrid2;
        const std::string& name = M.tb_ManRunning.text();
        const int last = std::min(49, grid.rows() - 1);
        for (int row = 1; row <= last; ++row)
            if (grid.textMatrix(row, 1) == name && grid.textMatrix(row, 3) != "P") chanceFromRow(g, grid, row);
    });
}

void Stretch_SingleToDouble(Game& g) { offer(g, kSingle); }
void Stretch_DoubleToTriple(Game& g) { offer(g, kDouble); }
void Stretch_TripleToHomer(Game& g) { offer(g, kTriple); }

void Timer7_Timer(Game& g) {
    guarded(g, "[ErrQLB001F-185]", [&] {
        auto& M = g.Main();
        // Also called by "Next Up..." to apply a correction still pending;
        // with nothing pending there is nothing to do.
        if (!M.Timer7.enabled()) return;
        // Stopped first: the correction belongs to this play only.
        M.Timer7.setEnabled(false);
        if (M.tb_RawHit.text() == "Single") Base_Move_StretchSingle(g);
        if (M.tb_RawHit.text() == "Double") Base_Move_StretchDouble(g);
        if (M.tb_RawHit.text() == "Triple") Base_Move_StretchTriple(g);
        if (M.tb_RawHit.text() == "OUT") ResetBases(g);
    });
}

void Base_Move_StretchSingle(Game& g) {
    guarded(g, "[ErrQLB001F-007]", [&] {
        auto& M = g.Main();
        shiftRunners(g);
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, true);
        paintBase(M.lbl_3B, false);
        showRunners(g);
    });
}

void Base_Move_StretchDouble(Game& g) {
    guarded(g, "[ErrQLB001F-008]", [&] {
        auto& M = g.Main();
        shiftRunners(g);
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, false);
        paintBase(M.lbl_3B, true);
        showRunners(g);
    });
}

void Base_Move_StretchTriple(Game& g) {
    guarded(g, "[ErrQLB001F-009]", [&] {
        auto& M = g.Main();
        shiftRunners(g);
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, false);
        paintBase(M.lbl_3B, false);
        showRunners(g);
        scoreRun(g);
        // The inside-the-park home run can end the game.
        EndOfGame(g);
    });
}

void ResetBases(Game& g) {
    guarded(g, "[ErrQLB001F-186]", [&] {
        auto& M = g.Main();
        M.lb_BaseRunner.clear();
        M.lbl_1Brunner.setCaption(".");
        M.lbl_2Brunner.setCaption(".");
        M.lbl_3Brunner.setCaption(".");
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(".");
        paintBase(M.lbl_1B, false);
        paintBase(M.lbl_2B, false);
        paintBase(M.lbl_3B, false);
    });
}

void wireErrorsAndStretches(Game& g) {
    auto& M = g.Main();
    M.Timer7.Tick = [&g] { PlayEvent(g, [&g] { Timer7_Timer(g); }); };
    M.tmr_ERR_groundout.Tick = [&g] { PlayEvent(g, [&g] { tmr_ERR_groundout_Timer(g); }); };
    wirePrompt(g, kSingle);
    wirePrompt(g, kDouble);
    wirePrompt(g, kTriple);
}

}  // namespace qlb
