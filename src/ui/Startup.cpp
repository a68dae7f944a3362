/*
 * Sets up the main window at start-up, measures the screen and shuts the program down.
 * Main_Form_Load runs its steps inside guarded under one error code, then records the start-up
 * state. Each shutdown path unloads the windows that shutdownOrder names. Every path then ends in
 * endProgram, which marks the game ended and throws ProgramEnd, so control never comes back to the
 * line after the call.
 */
#include "ui/Startup.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "field/Field.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// The windows the shutdown unloads, in its order. Those a later part of the
// game adds (discard, load and steal dialogs) join this list there.
std::vector<Form*> shutdownOrder(Game& g) {
    // The outer loop over names fixes the order. A name matching no form adds nothing, and two
    // forms sharing a name are both added in g.forms() order.
    std::vector<Form*> order;
    for (const char* name : {"DiscardGameForm", "LoadTeamsForm", "OptionsForm", "PlayerDataForm", "StatsForm",
                             "StealForm"})
        for (Form* f : g.forms())
            if (f->name() == name) order.push_back(f);
    return order;
}

// The game is flagged ended before the throw, so whatever catches ProgramEnd finds the flag
// already set.
[[noreturn]] void endProgram(Game& g) {
    g.markEnded();
    throw ProgramEnd{};
}

}  // namespace

void Main_Form_Load(Game& g) {
    guarded(g, "[ErrQLB001F-105]", [&] {
        auto& M = g.Main();
        // lbl_PlayBall and lbl_GameOver share one position, top 7000 and left 6750.
        M.lbl_PlayBall.setTop(7000);
        M.lbl_PlayBall.setLeft(6750);
        M.lbl_GameOver.setTop(7000);
        M.lbl_GameOver.setLeft(6750);
        M.lbl_PitcherFatigue.setCaption(FormatText(M.lbl_PitcherFatigue.caption(), ".000"));
        // Each count box starts with the item count of its list as it stands before the lists
        // below are filled.
        M.tb_lb_IP_Visitor_count.setText(numberText(M.lb_IP_Visitor.listCount()));
        M.tb_lb_IP_Home_count.setText(numberText(M.lb_IP_Home.listCount()));
        M.tb_lb_IP_Home_ALL_count.setText(numberText(M.lb_IP_Home_ALL.listCount()));
        M.tb_lb_IP_Visitor_ALL_count.setText(numberText(M.lb_IP_Visitor_ALL.listCount()));
        M.tb_GameInProgress.setText("0");
        ScreenResolution(g);
        for (ListBox* l : {&M.lb_IP_Home, &M.lb_IP_Visitor}) {
            // list(0) is the item just added only when the list was empty beforehand; that entry
            // is then reformatted with ".00".
            l->addItem("0");
            l->setList(0, FormatText(l->list(0), ".00"));
        }
        for (const char* option : {"Lineups/Rosters", "Statistics", "Field Options", "Load ballpark photo",
                                   "Load ballpark layout", "Discard Game"})
            M.cmb_SelectOption.addItem(option);
        // The controls box and the launch button start disabled.
        M.pbx_Controls.setEnabled(false);
        M.cmd_PrepLaunch.setEnabled(false);
        Set_Headers(g);
        Set_Headers2(g);
        auto& P = g.PlayerDataForm();
        P.MSFlexGrid1.setColWidth(0, 300);
        P.MSFlexGrid2.setColWidth(0, 300);
        P.MSFlexGrid1.setColWidth(1, 1250);
        P.MSFlexGrid2.setColWidth(1, 1250);
        P.MSFlexGrid1.setColWidth(2, 950);
        P.MSFlexGrid2.setColWidth(2, 950);
        Transparent_Labels(g);
        M.frm_ctrls.setVisible(false);
        // The four "." entries make indices 0 to 3 exist; "." marks an empty slot, like the three
        // runner captions below.
        for (int i = 1; i <= 4; ++i) M.lb_BaseRunner.addItem(".");
        M.lbl_3Brunner.setCaption(".");
        M.lbl_2Brunner.setCaption(".");
        M.lbl_1Brunner.setCaption(".");
        M.lbl_Batter.setCaption(". ");
        // Each dialog is loaded and then hidden, so it exists from start-up without being shown.
        g.StatsForm().load();
        g.StatsForm().hide();
        g.OptionsForm().load();
        g.OptionsForm().hide();
        ShowStartUpPark(g);
    });
    // What a fresh program holds, whatever start-up met on its way.
    g.keepStartUpState();
}

std::string ScreenResolution(Game& g) {
    auto& M = g.Main();
    ScreenInfo s = g.platform().screen();
    // Whole-number division of the rounded values, kept in 16 bits.
    auto pixels = [](float twips, float perPixel) {
        long long d = roundToLong(perPixel);
        if (d == 0) throw errors::divisionByZero();
        return static_cast<int>(roundToShort(static_cast<double>(roundToLong(twips) / d)));
    };
    int w = pixels(s.widthTwips, s.twipsPerPixelX);
    int h = pixels(s.heightTwips, s.twipsPerPixelY);
    std::string res = std::to_string(w) + " X " + std::to_string(h);
    M.lbl_ScreenRes.setCaption(res);
    g.OptionsForm().lbl_ScreenRes.setCaption("Your current screen resolution is: " + res);
    // A width of exactly 1440 maximizes the window. A wider screen, such as 1920, gets a normal
    // window moved to 50,50 with size 21210 by 13470. A narrower one keeps its state and shows the
    // warning.
    if (w == 1440) M.setWindowState(WindowState::Maximized);
    if (w > 1440) {
        M.setWindowState(WindowState::Normal);
        M.move(50, 50, 21210, 13470);
    }
    if (w < 1440)
        g.platform().messageBox("Your screen resolution must be set to the minimum requirement of 1440 x 900",
                                mb::Critical, "Screen Resolution setting is incompatible.");
    return res;
}

void Transparent_Labels(Game& g) {
    guarded(g, "[ErrQLB001F-106]", [&] {
        auto& M = g.Main();
        // All thirteen position and runner labels get back style 0.
        for (Label* l : {&M.lbl_LF, &M.lbl_CF, &M.lbl_RF, &M.lbl_3rd, &M.lbl_SS, &M.lbl_2nd, &M.lbl_1st,
                         &M.lbl_Pitch, &M.lbl_Catch, &M.lbl_Batter, &M.lbl_1Brunner, &M.lbl_2Brunner,
                         &M.lbl_3Brunner})
            l->setBackStyle(0);
    });
}

// cancel is never set, and Main itself is not unloaded here, unlike the two exit paths below.
void Main_Form_Unload(Game& g, int& /*cancel*/) {
    guarded(g, "[ErrQLB001F-108]", [&] {
        for (Form* f : shutdownOrder(g)) f->unload();
    });
    endProgram(g);
}

// The other windows are unloaded first and Main last, then the program ends; ExitGame repeats this
// exactly under its own error code.
void mnu_Exit_Click(Game& g) {
    guarded(g, "[ErrQLB001F-147]", [&] {
        for (Form* f : shutdownOrder(g)) f->unload();
    });
    g.Main().unload();
    endProgram(g);
}

void ExitGame(Game& g) {
    guarded(g, "[ErrQLB001F-211]", [&] {
        for (Form* f : shutdownOrder(g)) f->unload();
    });
    g.Main().unload();
    endProgram(g);
}

// endProgram throws from inside guarded.
void End_Program(Game& g) {
    guarded(g, "[ErrQLB001F-165]", [&] { endProgram(g); });
}

}  // namespace qlb
