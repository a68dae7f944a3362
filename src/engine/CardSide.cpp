/*
 * Binds the two cards' at-bat fields of the main window into CardSide views, so one set of stages
 * can run on either card. Each view holds references into the given Main and must not outlive it.
 */
#include "engine/CardSide.h"

namespace qlb {

// The flag is false for the batter card. The walk and strikeout cells are tb_Text1(4) and (5),
// apart from the four hit cells 0 to 3.
CardSide batterSide(Main& M) {
    return CardSide{false,
                    M.tb_P_hit, M.tb_P_2B, M.tb_P_3B, M.tb_P_HR, M.tb_P_S,
                    M.tb_2B_range, M.tb_3B_range, M.tb_HR_range, M.tb_S_range,
                    M.tb_Sum0, M.tb_Sum1, M.tb_Sum2, M.tb_Sum3,
                    M.tb_SO, M.tb_BB, M.tb_SO_range, M.tb_BB_range, M.tb_Out, M.tb_Out_range,
                    M.randnum, M.tb_Hit_Upper_Range, M.randnum_hit,
                    M.tb_BB_SO_SUM, M.tb_Out_SUM, M.tb_bb_so_randnum,
                    M.lbl_HitStatus, M.lbl_Out,
                    {&M.tb_Text1(0), &M.tb_Text1(1), &M.tb_Text1(2), &M.tb_Text1(3)},
                    M.tb_Text1(4), M.tb_Text1(5)};
}

// The pitcher card has no walk or strikeout cells of its own: a walk paints
// its triple cell yellow, a strikeout its home-run cell red.
CardSide pitcherSide(Main& M) {
    // The flag is true, which the stages read to mark the pitcher card. The walk and strikeout
    // cells are the same controls as hit cells 2 and 3.
    return CardSide{true,
                    M.tb_P_hit2, M.tb_P_2B2, M.tb_P_3B2, M.tb_P_HR2, M.tb_P_S2,
                    M.tb_2B_range2, M.tb_3B_range2, M.tb_HR_range2, M.tb_S_range2,
                    M.tb_Sum0_2, M.tb_Sum1_2, M.tb_Sum2_2, M.tb_Sum3_2,
                    M.tb_SO2, M.tb_BB2, M.tb_SO_range2, M.tb_BB_range2, M.tb_Out2, M.tb_Out_range2,
                    M.randnum_P, M.tb_Hit_Upper_Range2, M.randnum_hit2,
                    M.tb_BB_SO_SUM2, M.tb_Out_SUM2, M.tb_bb_so_randnum2,
                    M.lbl_HitStatus2, M.lbl_Out2,
                    {&M.tb_Text2(0), &M.tb_Text2(1), &M.tb_Text2(2), &M.tb_Text2(3)},
                    M.tb_Text2(2), M.tb_Text2(3)};
}

}  // namespace qlb
