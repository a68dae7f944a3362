/*
 * Builds the squeeze-bunt dialog's controls: the title, the caption with its yellow chance value,
 * two label buttons and five hidden working fields. All of them are laid out with the shared
 * strategy-dialog helpers.
 */
#include "core/SqueezeBunt.h"

#include "core/StrategyLook.h"

namespace qlb {

// The dialog is 3000 high. The texts stack from 240 down to 1380, and both buttons sit at 2160.
SqueezeBunt::SqueezeBunt(Runtime& rt)
    : Dialog(rt, "SqueezeBunt", kStrategyDialogWidth, 3000), Label2(*this, "Label2"), Label1(*this, "Label1"),
      lbl_SuccessValue(*this, "lbl_SuccessValue"), lbl_GoForIt(*this, "lbl_GoForIt"),
      lbl_BailOut(*this, "lbl_BailOut"), lbl_SuccessPctRaw(*this, "lbl_SuccessPctRaw"),
      lbl_BatterSuccess(*this, "lbl_BatterSuccess"), lbl_PitcherSuccess(*this, "lbl_PitcherSuccess"),
      lbl_running(*this, "lbl_running"), lbl_genNum(*this, "lbl_genNum") {
    setCaption("Squeeze Bunt");
    designStrategyText(Label2, "SQUEEZE BUNT", 240, 495, Font{"Arial", 18, true});
    designStrategyText(Label1, "SQUEEZE has a success chance of:", 900, 375, Font{"Arial", 11.25f, true});
    designStrategyText(lbl_SuccessValue, "0", 1380, 420, Font{"Arial", 15.75f, true});
    lbl_SuccessValue.setForeColor(colours::Yellow);
    designStrategyButton(lbl_GoForIt, "GO for it", 480, 2160);
    designStrategyButton(lbl_BailOut, "EXIT", 2520, 2160);
    lbl_BailOut.setForeColor(colours::DarkRed);
    // Every working field starts hidden with "0", so a read before the squeeze code writes it
    // yields 0 rather than an empty text.
    for (Label* l : {&lbl_SuccessPctRaw, &lbl_BatterSuccess, &lbl_PitcherSuccess, &lbl_running, &lbl_genNum}) {
        designHiddenField(*l);
        l->setCaption("0");
    }
}

}  // namespace qlb
