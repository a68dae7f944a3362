#include "EditorFixture.h"

using namespace qlb;

// Lists are drag sources only: drops go to the position labels and the mound.
TEST_F(EditorTest, NoListOfAnyWindowTakesADrop) {
    for (Form* f : g.forms())
        for (const Control* c : f->controls())
            if (c->kind() == Control::Kind::ListBox) {
                EXPECT_FALSE(c->DragDrop) << f->name() << "." << c->name();
            }

    // A lineup entry dragged onto the visiting pitchers list: nothing moves.
    answer(false);
    fill(P.lb_VisPitchers, {"Vp1_P", "Vp2_P"});
    P.lb_VisPitchers.setListIndex(1);
    fill(P.lb_Team1Players, {"A_C", "B_C"});
    fill(P.lb_Team1Roster, {"R_1B"});
    P.lbl_VisPitcher.setCaption("Vp0");
    drag(P.lb_Team1Players, 1, &P.lb_VisPitchers);
    EXPECT_EQ(P.lb_VisPitchers.items(), (Items{"Vp1_P", "Vp2_P"}));
    EXPECT_EQ(P.lb_Team1Players.items(), (Items{"A_C", "B_C"}));
    EXPECT_EQ(P.lb_Team1Roster.items(), Items{"R_1B"});
    EXPECT_EQ(P.lbl_VisPitcher.caption(), "Vp0");
    EXPECT_TRUE(t.platform.modalsShown.empty());
}
