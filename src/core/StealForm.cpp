/*
 * Builds the steal dialog on the shared strategy look. The title and the runner's name come first,
 * then the caption and the yellow SAFE chance. The chance the attempt uses and the draw are hidden
 * working fields, and two label buttons close the dialog.
 */
#include "core/StealForm.h"

#include "core/StrategyLook.h"

namespace qlb {

// The texts stack at 240, 900, 1290 and 1680, and the buttons at 2340, within a height of 3135.
StealForm::StealForm(Runtime& rt)
    : Dialog(rt, "StealForm", kStrategyDialogWidth, 3135), Label2(*this, "Label2"),
      lbl_ManStealing(*this, "lbl_ManStealing"), Label1(*this, "Label1"), lbl_StealPctRaw(*this, "lbl_StealPctRaw"),
      lbl_StealPct(*this, "lbl_StealPct"), tb_RandNumSteal(*this, "tb_RandNumSteal"),
      lbl_AttemptSteal(*this, "lbl_AttemptSteal"), lbl_DontSteal(*this, "lbl_DontSteal") {
    setCaption("Steal");
    designStrategyText(Label2, "STEAL A BASE", 240, 495, Font{"Arial", 18, true});
    designStrategyText(lbl_ManStealing, "", 900, 375, Font{"Arial", 12, true});
    designStrategyText(Label1, "has a SAFE chance of:", 1290, 375, Font{"Arial", 11.25f, true});
    designStrategyText(lbl_StealPctRaw, "0", 1680, 420, Font{"Arial", 15.75f, true});
    lbl_StealPctRaw.setForeColor(colours::Yellow);
    // Both working fields start hidden at "0", so they read as 0 until the steal code writes them.
    designHiddenField(lbl_StealPct);
    lbl_StealPct.setCaption("0");
    designHiddenField(tb_RandNumSteal);
    tb_RandNumSteal.setText("0");
    designStrategyButton(lbl_AttemptSteal, "GO for it", 480, 2340);
    designStrategyButton(lbl_DontSteal, "EXIT", 2520, 2340);
    lbl_DontSteal.setForeColor(colours::DarkRed);
}

}  // namespace qlb
