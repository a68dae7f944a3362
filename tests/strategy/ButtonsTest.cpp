#include "StrategyFixture.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"

using namespace qlb;

namespace {

struct Buttons : StrategyTest {
    // The dialog a click of `button` opens (its name), "" when refused.
    std::string opens(CommandButton& button) {
        shown.clear();
        g.Bunt().unload();
        onModal([this](Form& f) {
            if (&f == static_cast<Form*>(&g.StealForm())) g.StealForm().lbl_DontSteal.Click();
            if (&f == static_cast<Form*>(&g.BBForm())) g.BBForm().lbl_BailOut.Click();
            if (&f == static_cast<Form*>(&g.HitNRun())) g.HitNRun().lbl_BailOut.Click();
            if (&f == static_cast<Form*>(&g.SqueezeBunt())) g.SqueezeBunt().lbl_BailOut.Click();
        });
        button.Click();
        t.platform.modalResponders.clear();
        if (g.Bunt().isShown()) return "Bunt";
        return shown.empty() ? "" : shown.front();
    }
};

}  // namespace

// Between plays only the steal is offered: the intentional walk, like the
// plays for the swing, needs a batter in the box.
TEST_F(Buttons, EachOpensItsDialogOnlyInTheBaseStatesItFits) {
    struct Case {
        const char* third;
        const char* second;
        const char* first;
        bool batterUp;
        const char* bb;
        const char* sb;
        const char* hnr;
        const char* bunt;
        const char* sqz;
    } cases[] = {
        {"T", "S", "F", true, "", "", "", "", "SqueezeBunt"},
        {".", ".", ".", true, "BBForm", "", "", "Bunt", ""},
        {".", "S", "F", true, "BBForm", "", "", "Bunt", ""},
        {".", ".", "F", true, "BBForm", "StealForm", "HitNRun", "Bunt", ""},
        {".", "S", ".", false, "", "StealForm", "", "", ""},
        {"T", ".", ".", true, "BBForm", "", "", "", "SqueezeBunt"},
        {"T", ".", "F", false, "", "", "", "", ""},
    };
    rng().plan(1000, {500, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.third) + c.second + c.first + (c.batterUp ? " batter up" : " between plays"));
        setBases(c.third, c.second, c.first);
        batterInTheBox(c.batterUp);
        EXPECT_EQ(opens(M.cmd_IntBB), c.bb);
        EXPECT_EQ(opens(M.Command1), c.sb);
        EXPECT_EQ(opens(M.Command4), c.hnr);
        EXPECT_EQ(opens(M.Command5), c.bunt);
        EXPECT_EQ(opens(M.Command6), c.sqz);
        EXPECT_TRUE(M.Command1.enabled());
    }
    EXPECT_TRUE(programErrors().empty());
}

TEST_F(Buttons, AChosenPlayIsMarkedYellowWhileItsDialogIsOpen) {
    setBases(".", ".", "F");
    Colour whileOpen = 0;
    onModal([&](Form& f) {
        whileOpen = M.Command4.backColor();
        f.hide();
    });
    M.Command4.Click();
    EXPECT_EQ(whileOpen, colours::Yellow);
    M.Command5.Click();
    EXPECT_EQ(M.Command5.backColor(), colours::Yellow);
}

TEST_F(Buttons, TheBuntDialogLeavesTheMainWindowUsableAndASecondClickStartsAfresh) {
    M.Command5.Click();
    auto& B = g.Bunt();
    ASSERT_TRUE(B.isShown());
    EXPECT_FALSE(B.isModal());
    EXPECT_EQ(B.lbl_BatterSuccess.caption(), "0.28");
    // The batter card changes while the dialog is open; the next click shows
    // figures of the card as it is now.
    M.Text1(18).setText(".300");
    M.Command5.Click();
    EXPECT_TRUE(B.isShown());
    EXPECT_EQ(B.lbl_BatterSuccess.caption(), "0.3");
    EXPECT_EQ(M.Command5.backColor(), colours::Yellow);
}

TEST_F(Buttons, TheStealDialogAlwaysEndsWithTheStealButtonBackAndTheCardsWhite) {
    setBases(".", ".", "F");
    M.Text1(5).setBackColor(colours::Yellow);
    M.Text2(19).setBackColor(colours::Red);
    M.Text1(0).setBackColor(colours::Red);
    M.tb_Text1(5).setBackColor(colours::Yellow);
    M.tb_Text2(3).setBackColor(colours::Green);
    bool disabledWhileOpen = false;
    onModal([&](Form&) {
        disabledWhileOpen = !M.Command1.enabled();
        g.StealForm().lbl_DontSteal.Click();
    });
    rng().plan(1000, {1});
    M.Command1.Click();
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_TRUE(M.Command1.enabled());
    EXPECT_EQ(M.Text1(5).backColor(), colours::White);
    EXPECT_EQ(M.Text2(19).backColor(), colours::White);
    EXPECT_EQ(M.tb_Text1(5).backColor(), colours::White);
    EXPECT_EQ(M.tb_Text2(3).backColor(), colours::White);
    EXPECT_EQ(M.Text1(0).backColor(), colours::Red);  // the name keeps its colour
    // "EXIT" changes nothing else.
    EXPECT_EQ(markers(), "--G");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "");
}

TEST_F(Buttons, CaptionsAndTooltips) {
    struct Case {
        CommandButton* button;
        const char* caption;
        const char* tip;
    } cases[] = {{&M.cmd_IntBB, "BB", "Intentional walk"},
                 {&M.Command1, "SB", "Steal a base"},
                 {&M.Command4, "HnR", "Hit & Run"},
                 {&M.Command5, "Bunt", "Bunt or Sac Bunt"},
                 {&M.Command6, "Sqz", "Squeeze Play"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->caption(), c.caption);
        EXPECT_EQ(c.button->toolTip(), c.tip);
    }
}
