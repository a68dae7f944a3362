#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "field/Field.h"
#include "forms/ErrorBox.h"

namespace qlb {

// Two chances in six a fly ball, three a ground ball, one a pop-up, whatever
// the cards say; the code tells the later stages which kind of out it is.
void GoFo_RandNum(Game& g) {
    guarded(g, "[ErrQLB001F-090]", [&] {
        auto& M = g.Main();
        g.rng().reseedFromClock();
        put(M.tb_GoFo, g.rng().draw(6));
        const double k = num(M.tb_GoFo);
        // The bare word is copied before the placing operation extends or
        // replaces the play text.
        if (k == 1 || k == 2) {
            M.lbl_Result.setCaption("Flyball");
            M.lbl_PureResult.setCaption(M.lbl_Result.caption());
            Flyout_Loc(g);
            Coordinates_Flyout(g);
        } else if (k >= 3 && k <= 5) {
            M.lbl_Result.setCaption("Groundball");
            M.lbl_PureResult.setCaption(M.lbl_Result.caption());
            Groundout_Location(g);
        } else if (k == 6) {
            M.tb_PopoutStatus.setText("1");
            M.lbl_PureResult.setCaption("Popfly");
            Coordinates_Popout(g);
        }
    });
}

}  // namespace qlb
