// "SWING", the at-bat start at the end of the pitch, and the game poller.
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "flow/Flow.h"
#include "flow/FlowInternal.h"
#include "flow/PlayPhase.h"
#include "forms/Checkpoint.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"
#include "strategy/Strategy.h"
#include "ui/Dialogs.h"
#include "ui/Startup.h"

namespace qlb {
namespace {

bool hasBlankField(const ControlArray<TextBox>& card) {
    for (int i = 0; i < 20; ++i)
        if (card(i).text().empty()) return true;
    return false;
}

void missingData(Game& g, const char* advice) {
    g.platform().messageBox(std::string("Batter or Pitcher data above contains a blank cell or cells.\r\n\r\n"
                                        "Blank cells are invalid.\r\n\r\n") +
                                advice + "\r\n\r\nThe program will now reset.",
                            mb::OkOnly | mb::Critical, "Missing data");
    Discard_New(g);
}

void missingExtension(Game& g) {
    g.platform().messageBox(
        "One of your players in the batting order is missing a valid extension.\r\nFix this error in the master "
        "data file.",
        mb::OkOnly | mb::Critical, g.Main().caption());  // no title of its own: the program's
}

// Short texts compared in line: this runs every millisecond.
bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The innings clock for an inning and an outs text: (inning - 1) + outs / 3
// (outs / 3 alone up to the first inning) as a plain number, then that text
// with two decimals. The poller asks every millisecond and the two fields
// change a few times an inning, so the last answer is kept; nothing watches
// the clock field, so writing the finished text alone is the same.
const std::string& inningsClock(const std::string& inningText, const std::string& outsText) {
    struct Last {
        bool valid = false;
        std::string inning, outs, clock;
    };
    static Last last;
    if (last.valid && sameText(last.inning, inningText) && sameText(last.outs, outsText)) return last.clock;
    const double inning = Val(inningText);
    const double outs = Val(outsText);
    const double clock = inning > 1 ? (inning - 1) + outs / 3 : outs / 3;
    last = {true, inningText, outsText, FormatText(numberText(clock), ".00")};
    return last.clock;
}

}  // namespace

void lbl_Command1_Click(Game& g) {
    guarded(g, "[ErrQLB001F-039]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        // The game as the click finds it: a play its own error box breaks
        // is undone to this.
        Checkpoint atClick(g.forms());
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        const ScreenInfo screen = g.platform().screen();
        for (Shape* s : {&M.Ob, &M.Ob2}) {
            s->setWidth(kBallPixels * screen.twipsPerPixelX);
            s->setHeight(kBallPixels * screen.twipsPerPixelY);
        }
        if (hasBlankField(M.Text1)) {
            missingData(g, "Try reloading the teams. Correct missing data in the master data file if necessary.");
            return;
        }
        if (hasBlankField(M.Text2)) {
            missingData(g, "Try reloading the teams. Correct this in the master data file if necessary.");
            return;
        }
        // A title row carded as a player: the lineup entry has no valid extension.
        if (M.Text2(0).text() == "Batter" || M.Text1(0).text() == "Batter") {
            missingExtension(g);
            return;
        }
        for (const Grid* grid : {&P.MSFlexGrid2, &P.MSFlexGrid1}) {
            if (grid->textMatrix(1, 2).empty()) {
                ShowCustMsgBoxERR(g, "A team grid is missing data. Team data not found. Program will close.");
                ExitGame(g);
            }
        }
        M.Timer1.setInterval(30);
        M.sta.setText("0");
        M.stv.setText("18");
        for (TextBox* t : {&M.tb_L_R, &M.tb_PopoutType, &M.tb_FlyoutType, &M.tb_ToTi_Add, &M.tb_ItsaHit,
                           &M.tb_DeepFlyout})
            t->setText("0");
        M.lbl_HomerLoc.setCaption("0");
        M.tb_DeepHomer.setText("0");
        KeepPlayAtSwing(g, std::move(atClick));
        M.cmd_IntBB.setEnabled(false);
        M.lbl_Command1.setEnabled(false);
        M.Timer4.setEnabled(true);
        Pitch_Aim(g);
    });
}

void Start(Game& g) {
    guarded(g, "[ErrQLB001F-040]", [&] {
        Die_Roll(g);
        g.Main().lbl_Batter.setCaption("");
    });
}

void Timer3_Timer(Game& g) {
    guarded(g, "[ErrQLB001F-181]", [&] {
        auto& M = g.Main();
        const std::string& clock = inningsClock(M.tb_INN.text(), M.tb_OUTS.text());
        if (!sameText(M.tb_Innings.text(), clock)) M.tb_Innings.setText(clock);
        // A run that ends the game as a ground ball is fielded comes before
        // the batter's out, which the ball's arrival counts: the final
        // innings wait for the last play to land.
        // A play an error box broke is undone before the end of the game
        // is read from it.
        SettlePlay(g);
        if (M.lbl_GameOver.visible() && !playStillLanding(M)) {
            CalcIP_Final(g);
            M.Timer3.setEnabled(false);
            // The final innings disable the player data window, and a
            // disabled window cannot be closed: it goes now, so that the
            // statistics and "Discard Game" stay within reach. GO, which a
            // look-up from the batting order holds until that window's close
            // box gives it back, comes back with it: no look-up opens again.
            if (g.PlayerDataForm().isShown()) g.PlayerDataForm().hide();
            M.cmd_GO.setEnabled(true);
        }
        // The key hands control back to "Next Up..."; the play it
        // interrupts ends first, so none of it happens under the next batter.
        if (g.platform().ctrlF12Pressed()) RecoverPlay(g);
        // Whatever moved the play on, the strategy buttons look it.
        EnableStrategyButtons(g);
    });
}

}  // namespace qlb
