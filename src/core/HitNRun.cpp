/*
 * Builds the hit-and-run dialog's face: a title, the caption of the chance and the yellow success
 * figure, "GO for it" and "EXIT", and five hidden working labels that the loop sets to "0".
 */
#include "core/HitNRun.h"

#include "core/StrategyLook.h"

namespace qlb {

HitNRun::HitNRun(Runtime& rt)
    : Dialog(rt, "HitNRun", kStrategyDialogWidth, 3000), Label2(*this, "Label2"), Label1(*this, "Label1"),
      lbl_SuccessValue(*this, "lbl_SuccessValue"), lbl_GoForIt(*this, "lbl_GoForIt"),
      lbl_BailOut(*this, "lbl_BailOut"), lbl_BatterSuccess(*this, "lbl_BatterSuccess"),
      lbl_PitcherSuccess(*this, "lbl_PitcherSuccess"), lbl_StealPct(*this, "lbl_StealPct"),
      lbl_ManRunning(*this, "lbl_ManRunning"), lbl_SuccessPctRaw(*this, "lbl_SuccessPctRaw") {
    setCaption("Hit & Run");
    designStrategyText(Label2, "HIT-N-RUN", 240, 495, Font{"Arial", 18, true});
    designStrategyText(Label1, "Hit-And-Run has a success chance of:", 900, 375, Font{"Arial", 11.25f, true});
    designStrategyText(lbl_SuccessValue, "0", 1380, 420, Font{"Arial", 15.75f, true});
    lbl_SuccessValue.setForeColor(colours::Yellow);
    designStrategyButton(lbl_GoForIt, "GO for it", 480, 2160);
    designStrategyButton(lbl_BailOut, "EXIT", 2520, 2160);
    lbl_BailOut.setForeColor(colours::DarkRed);
    // The five working fields are never shown and all start as "0", so a read before anything
    // writes them finds a number.
    for (Label* l : {&lbl_BatterSuccess, &lbl_PitcherSuccess, &lbl_StealPct, &lbl_ManRunning, &lbl_SuccessPctRaw}) {
        designHiddenField(*l);
        l->setCaption("0");
    }
    // The runner's field is the exception: it starts empty, replacing the "0" the loop just gave
    // it.
    lbl_ManRunning.setCaption("");
}

}  // namespace qlb
