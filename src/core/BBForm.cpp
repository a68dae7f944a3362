/*
 * Lays out the intentional-walk dialog at the strategy dialogs' width, 3000 high: a question, a
 * large "BB", and GO/EXIT buttons on one row.
 */
#include "core/BBForm.h"

#include "core/StrategyLook.h"

namespace qlb {

BBForm::BBForm(Runtime& rt)
    : Dialog(rt, "BBForm", kStrategyDialogWidth, 3000), Label1(*this, "Label1"), Label2(*this, "Label2"),
      lbl_GoForIt(*this, "lbl_GoForIt"), lbl_BailOut(*this, "lbl_BailOut") {
    setCaption("Intentional Walk");
    designStrategyText(Label1, "Issue an INTENTIONAL WALK?", 360, 375, Font{"Arial", 12, true});
    designStrategyText(Label2, "BB", 900, 975, Font{"Arial", 36, true});
    designStrategyButton(lbl_GoForIt, "GO for it", 480, 2160);
    designStrategyButton(lbl_BailOut, "EXIT", 2520, 2160);
    // Only EXIT gets its own text colour.
    lbl_BailOut.setForeColor(colours::DarkRed);
}

}  // namespace qlb
