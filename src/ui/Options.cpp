/*
 * Handles the options window. Two check boxes switch the background of the fielders' and runners'
 * labels on the main window between transparent and opaque. A third check box shows or hides the
 * field's distance and wall labels, and two label buttons pick a text colour for the fielders or
 * the runners. Pick_Color returns -1 when the chooser yields nothing, and recolour then leaves the
 * labels alone. wireOptions connects these handlers and the hover looks; moving over the window's
 * background puts the three buttons' colours back.
 */
#include "ui/Options.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "forms/ErrorBox.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"
#include "ui/Startup.h"

namespace qlb {
namespace {

std::vector<Label*> defenceLabels(Main& M) {
    return {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd,
            &M.lbl_SS,    &M.lbl_LF,    &M.lbl_CF,  &M.lbl_RF};
}

std::vector<Label*> offenceLabels(Main& M) { return {&M.lbl_Batter, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner}; }

void setTransparent(const std::vector<Label*>& labels, bool transparent) {
    // A check value of 1 gives back style 0 (transparent). Any other value, such as 0 or 2, gives
    // 1.
    for (Label* l : labels) l->setBackStyle(transparent ? 0 : 1);
}

void recolour(Game& g, const std::vector<Label*>& labels) {
    // The chooser always starts on red (255, 0, 0), not on the labels' current colour.
    Colour c = Pick_Color(g, true, rgb(255, 0, 0));
    // On -1 every label keeps its colour; otherwise all of them get the same one.
    if (c == -1) return;
    for (Label* l : labels) l->setForeColor(c);
}

}  // namespace

void Check1_DoStuff(Game& g) {
    guarded(g, "[ErrQLB006F-001]", [&] {
        setTransparent(defenceLabels(g.Main()), g.OptionsForm().Check1.value() == 1);
    });
}

void Check2_DoStuff(Game& g) {
    guarded(g, "[ErrQLB006F-003]", [&] {
        setTransparent(offenceLabels(g.Main()), g.OptionsForm().Check2.value() == 1);
    });
}

void Check4_Click(Game& g) {
    guarded(g, "[ErrQLB006F-017]", [&] {
        auto& M = g.Main();
        auto& O = g.OptionsForm();
        for (Label* l : {&M.lbl_Lpole, &M.lbl_Rpole, &M.lbl_NormalField, &M.lbl_HomeToCF})
            l->setVisible(O.Check4.value() == 1);
        // The wall is seven top pieces (0..6) and eight bottom pieces (0..7), and all of them
        // follow the same check as the four labels above.
        for (int i = 0; i <= 6; ++i) M.lbl_TopWall(i).setVisible(O.Check4.value() == 1);
        for (int i = 0; i <= 7; ++i) M.lbl_BottomWall(i).setVisible(O.Check4.value() == 1);
    });
}

void lbl_DefenseColor_Click(Game& g) {
    guarded(g, "[ErrQLB006F-005]", [&] {
        recolour(g, defenceLabels(g.Main()));
    });
}

void lbl_OffenseColor_Click(Game& g) {
    guarded(g, "[ErrQLB006F-009]", [&] {
        auto& M = g.Main();
        // These are the same four labels as offenceLabels in another order; the order has no
        // effect, since every label gets one colour.
        recolour(g, {&M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter});
    });
}

Colour Pick_Color(Game& g, bool /*fullOpen*/, Colour initial) {
    // The chooser always opens fully expanded; custom colours are not kept.
    auto chosen = g.platform().chooseColour(initial);
    // An empty result from the chooser becomes -1, the value recolour tests for.
    return chosen ? *chosen : -1;
}

void wireOptions(Game& g) {
    auto& O = g.OptionsForm();
    // Check1_DoStuff and Check2_DoStuff carry guards of their own; a click wraps them in a second
    // guard with the click's code.
    O.Check1.Click = [&g] { guarded(g, "[ErrQLB006F-002]", [&] { Check1_DoStuff(g); }); };
    O.Check2.Click = [&g] { guarded(g, "[ErrQLB006F-004]", [&] { Check2_DoStuff(g); }); };
    O.Check4.Click = [&g] { Check4_Click(g); };
    O.lbl_DefenseColor.Click = [&g] { lbl_DefenseColor_Click(g); };
    O.lbl_OffenseColor.Click = [&g] { lbl_OffenseColor_Click(g); };
    wireLabelButton(g, O.lbl_DefenseColor,
                    {colours::White, false, false, true, "[ErrQLB006F-007]", "[ErrQLB006F-006]", "[ErrQLB006F-008]"});
    wireLabelButton(g, O.lbl_OffenseColor,
                    {colours::White, false, false, true, "[ErrQLB006F-015]", "[ErrQLB006F-014]", "[ErrQLB006F-016]"});
    // Label1 gets a hover colour only, with no pressed border and no hand cursor.
    wireLabelButton(g, O.Label1, {colours::White, false, false, false, "[ErrQLB006F-013]"});
    O.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB006F-011]", [&] {
            auto& O = g.OptionsForm();
            O.Label1.setBackColor(colours::ButtonFace);
            O.lbl_DefenseColor.setBackColor(colours::Grey);
            O.lbl_OffenseColor.setBackColor(colours::Grey);
        });
    };
}

}  // namespace qlb
