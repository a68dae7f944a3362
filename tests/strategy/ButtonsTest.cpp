/*
 * Checks the five strategy buttons of the main window: which dialog each click opens in each base
 * state, whether a button's enabled look matches what its click does, the yellow marking of a
 * chosen play, the steal dialog's cleanup, and the captions and tooltips. The helper `opens`
 * clicks one button with every modal dialog answered by its bail-out label, so the click returns.
 * It then names whatever opened. The modal dialogs are known from the `shown` record; the bunt
 * dialog is modeless and is known from its shown state.
 */
#include "StrategyFixture.h"
#include "core/BBForm.h"
#include "core/Bunt.h"
#include "core/HitNRun.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "strategy/Strategy.h"

using namespace qlb;

namespace {

// Each call starts from an empty record and an unloaded bunt dialog, so a bunt dialog left open by
// an earlier click or test cannot be mistaken for this click's.
struct Buttons : StrategyTest {
    // The dialog a click of `button` opens (its name), "" when refused.
    std::string opens(CommandButton& button) {
        shown.clear();
        g.Bunt().unload();
        // Each modal dialog is answered by its own exit label, so the click returns with no play
        // committed and the next button starts from the same state.
        onModal([this](Form& f) {
            if (&f == static_cast<Form*>(&g.StealForm())) g.StealForm().lbl_DontSteal.Click();
            if (&f == static_cast<Form*>(&g.BBForm())) g.BBForm().lbl_BailOut.Click();
            if (&f == static_cast<Form*>(&g.HitNRun())) g.HitNRun().lbl_BailOut.Click();
            if (&f == static_cast<Form*>(&g.SqueezeBunt())) g.SqueezeBunt().lbl_BailOut.Click();
        });
        button.Click();
        // The responders are cleared so they don't answer dialogs opened later in the test body.
        t.platform.modalResponders.clear();
        // The bunt dialog is checked first, because it never enters the modal record.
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
        // A batter in the box decides what is offered beyond the bases: without one, in this table
        // only the steal opens.
        batterInTheBox(c.batterUp);
        EXPECT_EQ(opens(M.cmd_IntBB), c.bb);
        EXPECT_EQ(opens(M.Command1), c.sb);
        EXPECT_EQ(opens(M.Command4), c.hnr);
        EXPECT_EQ(opens(M.Command5), c.bunt);
        EXPECT_EQ(opens(M.Command6), c.sqz);
        // Whatever each click did, the steal button ends every case enabled.
        EXPECT_TRUE(M.Command1.enabled());
    }
    EXPECT_TRUE(programErrors().empty());
}

// A button looks live exactly when its click opens its dialog, over every
// base state and every moment of a plate appearance: a greyed button's click
// leaves everything as it was (its dialog included), a live one's opens.
TEST_F(Buttons, EachLooksLiveExactlyWhenItsClickActs) {
    struct Moment {
        const char* name;
        std::function<void()> enter;
    } moments[] = {
        {"batter up", [this] { batterInTheBox(true); }},
        {"between batters", [this] { batterInTheBox(false); }},
        {"pitch",
         [this] {
             batterInTheBox(true);
             M.lbl_Command1.setEnabled(false);
             M.Timer4.setEnabled(true);
         }},
        {"error wait",
         [this] {
             batterInTheBox(false);
             M.tmr_ERR_groundout.setEnabled(true);
         }},
        {"three outs",
         [this] {
             batterInTheBox(false);
             M.tb_OUTS.setText("3");
         }},
        {"game over",
         [this] {
             batterInTheBox(false);
             M.lbl_GameOver.setVisible(true);
         }},
    };
    // Undoes every moment's timer, outs and game-over changes before each button, so one button's
    // run cannot leak into the next. Bases and batter are set again after it.
    const auto leave = [this] {
        for (Timer* timer : {&M.Timer4, &M.tmr_ERR_groundout}) timer->setEnabled(false);
        M.tb_OUTS.setText("0");
        M.lbl_GameOver.setVisible(false);
    };
    // The look of the batter up and between batters, third-second-first.
    std::map<std::string, std::string> seen;
    const char* man[] = {".", "R"};
    for (const Moment& m : moments)
        for (int state = 0; state < 8; ++state) {
            // Bit 2 is third, bit 1 second, bit 0 first: state 5 (binary 101) gives "R", ".", "R",
            // the key "R.R".
            const char* third = man[state >> 2 & 1];
            const char* second = man[state >> 1 & 1];
            const char* first = man[state & 1];
            const std::string key = std::string(m.name) + " " + third + second + first;
            SCOPED_TRACE(key);
            std::string live;
            for (CommandButton* b : {&M.cmd_IntBB, &M.Command1, &M.Command4, &M.Command5, &M.Command6}) {
                leave();
                setBases(third, second, first);
                m.enter();
                // The look is recomputed from the state just set, not left from the previous
                // button.
                EnableStrategyButtons(g);
                const bool enabled = b->enabled();
                // `live` collects the enabled buttons' captions in the order BB, SB, HnR, Bunt,
                // Sqz, the order used by the expectations below.
                if (enabled) live += (live.empty() ? "" : " ") + b->caption();
                const Colour colour = b->backColor();
                // Snapshots taken before the click; for a greyed button the colour, the loaded
                // dialogs and the markers must all be unchanged by it.
                const bool hitNRunLoaded = g.HitNRun().isLoaded(), steal = g.StealForm().isLoaded();
                const std::string bases = markers();
                const std::string opened = opens(*b);
                // The core rule: enabled exactly when the click opened something.
                EXPECT_EQ(enabled, !opened.empty()) << b->caption() << " opened \"" << opened << "\"";
                if (!enabled) {
                    EXPECT_EQ(b->backColor(), colour) << b->caption();
                    EXPECT_EQ(g.HitNRun().isLoaded(), hitNRunLoaded) << b->caption();
                    EXPECT_EQ(g.StealForm().isLoaded(), steal) << b->caption();
                    EXPECT_EQ(markers(), bases);
                }
            }
            seen[key] = live;
        }
    leave();
    // The states the bases alone refuse.
    EXPECT_EQ(seen["batter up R.."], "BB Sqz");
    EXPECT_EQ(seen["batter up ..."], "BB Bunt");
    EXPECT_EQ(seen["batter up .RR"], "BB Bunt");
    EXPECT_EQ(seen["batter up R.R"], "BB Sqz");
    EXPECT_EQ(seen["batter up RRR"], "Sqz");
    EXPECT_EQ(seen["batter up ..R"], "BB SB HnR Bunt");
    EXPECT_EQ(seen["between batters ..."], "");
    EXPECT_EQ(seen["between batters .R."], "SB");
    EXPECT_EQ(seen["pitch ..R"], "");
    EXPECT_TRUE(programErrors().empty());
}

TEST_F(Buttons, AChosenPlayIsMarkedYellowWhileItsDialogIsOpen) {
    setBases(".", ".", "F");
    // The colour is read inside the responder, while the hit-and-run dialog is still open; hiding
    // the form lets the click return.
    Colour whileOpen = 0;
    onModal([&](Form& f) {
        whileOpen = M.Command4.backColor();
        f.hide();
    });
    M.Command4.Click();
    EXPECT_EQ(whileOpen, colours::Yellow);
    // The bunt dialog is modeless, so its yellow can be read after the click returns.
    M.Command5.Click();
    EXPECT_EQ(M.Command5.backColor(), colours::Yellow);
}

TEST_F(Buttons, TheBuntDialogLeavesTheMainWindowUsableAndASecondClickStartsAfresh) {
    M.Command5.Click();
    auto& B = g.Bunt();
    ASSERT_TRUE(B.isShown());
    EXPECT_FALSE(B.isModal());
    // 0.28 follows the default card; setting Text1(18) to ".300" makes the next click show 0.3, so
    // each click reads the card afresh.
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
    // Read inside the responder: the steal button is disabled while its dialog is open and enabled
    // again after "EXIT".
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
    // Text1(0) keeps its red, while the other cells set above all come back white.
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
    // Each button's caption is the word the look test above collects.
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->caption(), c.caption);
        EXPECT_EQ(c.button->toolTip(), c.tip);
    }
}
