/*
 * Handlers for the main window's hidden test controls: toggling the controls frame, starting
 * Timer2, zeroing the position boxes, and a random draw whose result is discarded. Each one runs
 * under guarded with its own error code.
 */
#include "ui/TestBench.h"

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"

namespace qlb {

void Command3_Click(Game& g) {
    guarded(g, "[ErrQLB001F-022]", [&] {
        auto& M = g.Main();
        M.frm_ctrls.setLeft(240);
        M.frm_ctrls.setTop(3240);
        M.frm_ctrls.setVisible(!M.frm_ctrls.visible());
    });
}

void cmd_G_out_Click(Game& g) {
    guarded(g, "[ErrQLB001F-010]", [&] {
        g.Main().Timer2.setEnabled(true);
        // Timer2 is enabled first, and its interval is set to 25 afterwards.
        g.Main().Timer2.setInterval(25);
    });
}

void Command7_Click(Game& g) {
    guarded(g, "[ErrQLB001F-191]", [&] {
        for (int i = 0; i <= 8; ++i) {
            auto& t = g.Main().tb_FieldPosition(i);
            // Only filled boxes 0 to 8 become "0"; empty boxes stay empty.
            if (!t.text().empty()) t.setText("0");
        }
    });
}

void cmd_Compute_Click(Game& g) {
    guarded(g, "[ErrQLB001F-178]", [&] {
        g.rng().reseedFromClock();
        g.rng().draw(50);
    });
}

}  // namespace qlb
