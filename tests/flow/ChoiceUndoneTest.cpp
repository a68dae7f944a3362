// A play's dialog left open across "SWING", "GO for it" pressed in it
// while the pitch is on its way, and the pitch broken by its own error box:
// the play is undone to the game at "SWING", and what the user did in the
// dialog meanwhile stays as one whole choice. The pitch no longer takes a
// play, so his "GO for it" closed the dialog and nothing more: its button
// no longer shows the play chosen, unless the play was committed before
// "SWING" and is still to come.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayEndFixture.h"
#include "PlayFaults.h"
#include "WholeState.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"

using namespace qlb;

namespace {

struct OpenDialog {
    const char* name;
    const char* third;
    const char* first;
    const char* window;
    const char* button;  // its key in the whole state
    bool modal;
    bool committedBefore;  // "GO for it" before "SWING", then the dialog opened again
};

void PrintTo(const OpenDialog& c, std::ostream* os) { *os << c.name; }

const OpenDialog kDialogs[] = {
    {"Bunt", ".", ".", "Bunt", "Main.Command5", false, false},
    {"BuntCommittedBefore", ".", ".", "Bunt", "Main.Command5", false, true},
    {"HitAndRun", ".", "Runner", "HitNRun", "Main.Command4", true, false},
    {"Squeeze", "Runner", ".", "SqueezeBunt", "Main.Command6", true, false},
};

std::string replaced(std::string entry, const std::string& from, const std::string& to) {
    const std::size_t at = entry.find(from);
    if (at == std::string::npos) return entry + " (no " + from + ")";
    return entry.replace(at, from.size(), to);
}

struct DialogAcrossSwing : PlannedGame {
    PlayFaults faults{g};
    WholeState atSwing;

    Form& dialog(const OpenDialog& c) {
        if (std::string(c.window) == "Bunt") return g.Bunt();
        if (std::string(c.window) == "HitNRun") return g.HitNRun();
        return g.SqueezeBunt();
    }
    Label& goForIt(const OpenDialog& c) {
        if (std::string(c.window) == "Bunt") return g.Bunt().lbl_GoForIt;
        if (std::string(c.window) == "HitNRun") return g.HitNRun().lbl_GoForIt;
        return g.SqueezeBunt().lbl_GoForIt;
    }
    CommandButton& button(const OpenDialog& c) {
        if (std::string(c.window) == "Bunt") return M.Command5;
        if (std::string(c.window) == "HitNRun") return M.Command4;
        return M.Command6;
    }
    // "SWING" with the dialog open, "GO for it" as the ball is pitched, and
    // the pitch's next tick broken.
    void swingGoAndBreak(const OpenDialog& c) {
        atSwing = wholeState(g);
        planStrikeout();
        swing();
        game.t.clock().advance(20);
        ASSERT_TRUE(M.Timer4.enabled());
        goForIt(c).MouseDown(1, 0, 0, 0);
        faults.arm(M.Timer4, 1);
        ASSERT_TRUE(runUntil([&] { return !faults.armed() && !M.WholePlay; }));
    }
};

class ADialogLeftOpenAcrossSwing : public ::testing::TestWithParam<OpenDialog> {};

TEST_P(ADialogLeftOpenAcrossSwing, StaysAWholeChoiceWhenThePitchIsUndone) {
    const OpenDialog& c = GetParam();
    DialogAcrossSwing t;
    ASSERT_TRUE(t.start());
    t.g.setObserver(&t.faults);
    setBases(t.M, c.third, ".", c.first);
    t.nextUp();
    t.game.t.clock().advance(1'500);  // "PLAY BALL!" gone
    if (c.committedBefore) {
        t.button(c).Click();
        t.goForIt(c).MouseDown(1, 0, 0, 0);
        ASSERT_EQ(t.M.tb_HitNRun.text(), "777");
    }
    // The user acts through the modal dialogs as if the window system let
    // his clicks through to the main window.
    if (c.modal) t.game.t.platform.modalResponders.push_back([&](Form&) { t.swingGoAndBreak(c); });
    t.button(c).Click();
    if (!c.modal) t.swingGoAndBreak(c);
    ASSERT_EQ(t.programErrors().size(), 1u);
    t.game.t.platform.messages.clear();

    // The game at "SWING" with his choice: the dialog closed, and the button
    // marked only for a play committed before.
    WholeState expected = t.atSwing;
    ASSERT_EQ(expected.at(c.button).find("back=" + std::to_string(colours::Yellow)) == std::string::npos, false);
    expected[c.window] = replaced(expected.at(c.window), c.modal ? "shown=1 modal=1" : "shown=1 modal=0",
                                  "shown=0 modal=0");
    if (!c.committedBefore)
        expected[c.button] = replaced(expected.at(c.button), "back=" + std::to_string(colours::Yellow),
                                      "back=" + std::to_string(colours::ButtonFace));
    EXPECT_EQ(differences(expected, wholeState(t.g)), "");
    EXPECT_EQ(t.M.tb_HitNRun.text(), c.committedBefore ? "777" : "0");
    t.g.setObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ADialogLeftOpenAcrossSwing, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<OpenDialog>& info) { return std::string(info.param.name); });

}  // namespace
