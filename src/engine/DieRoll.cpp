#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "forms/ErrorBox.h"

namespace qlb {

void Die_Roll(Game& g) {
    guarded(g, "[ErrQLB001F-085]", [&] {
        auto& M = g.Main();
        g.rng().reseedFromClock();
        const int die = g.rng().draw(5);
        put(M.tb_roll, die);
        put(M.tb_DieRoll_genNum, die);
        // The batter card decides three plate appearances in five. The mark
        // tells the stages that run after the ball lands which number set
        // applies; it is set whatever the card did, also after its error.
        if (die <= 3) {
            Batter_Stats(g);
            M.lbl_BatterStats.setBackColor(colours::CardMarkBlue);
        } else {
            Pitcher_Stats(g);
            M.lbl_PitcherStats.setBackColor(colours::CardMarkBlue);
        }
    });
}

void Batter_Reset(Game& g) {
    guarded(g, "[ErrQLB001F-095]", [&] {
        auto& M = g.Main();
        for (TextBox* t : {&M.tb_P_hit, &M.tb_P_2B, &M.tb_P_3B, &M.tb_P_HR, &M.tb_P_S, &M.tb_2B_range,
                           &M.tb_3B_range, &M.tb_HR_range, &M.tb_S_range, &M.tb_Sum0, &M.tb_Sum1, &M.tb_Sum2,
                           &M.tb_Sum3, &M.randnum, &M.tb_Hit_Upper_Range, &M.randnum_hit})
            t->setText("0");
    });
}

void cmd_G_out_reset_Click(Game& g) {
    guarded(g, "[ErrQLB001F-096]", [&] {
        auto& M = g.Main();
        M.tb_G_out.setText("1");
        M.Ob.setHeight(125);
        M.Ob.setWidth(125);
    });
}

void wireEngine(Game& g) {
    g.Main().cmd_G_out_reset.Click = [&g] { cmd_G_out_reset_Click(g); };
}

}  // namespace qlb
