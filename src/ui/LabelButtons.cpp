/*
 * Gives labels the look of buttons. wireLabelButton installs a MouseMove that applies the hover
 * colour and the hand cursor. When the look asks for it, it also installs a MouseDown and a
 * MouseUp that set and clear a single border. Each handler runs under the error guard only when
 * the look carries a code for it. wireShellLabelButtons applies this to the main window's command
 * labels and the message boxes' answers, and it sets the background MouseMove handlers that put
 * their colours back.
 */
#include "ui/LabelButtons.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "forms/ErrorBox.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

template <class Body>
void maybeGuarded(Game& g, const char* code, Body&& body) {
    // A null code runs the body unguarded, so its exceptions reach the caller.
    if (code)
        guarded(g, code, body);
    else
        body();
}

}  // namespace

void wireLabelButton(Game& g, Label& b, const LabelButtonLook& look) {
    // The look is copied into each closure. The label and the game are held by reference and must
    // outlive the label's events.
    b.MouseMove = [&g, &b, look](int, int, float, float) {
        maybeGuarded(g, look.moveCode, [&] {
            // handFirst only decides whether the cursor comes before or after the colour; with
            // hand false, neither cursor call runs.
            if (look.hand && look.handFirst) Set_Mouse_Cursor(g, IDC_HAND);
            if (look.hover != -1) b.setBackColor(look.hover);
            if (look.hand && !look.handFirst) Set_Mouse_Cursor(g, IDC_HAND);
        });
    };
    // Without pressedBorder, MouseDown and MouseUp are left as they were, so handlers assigned
    // earlier survive.
    if (!look.pressedBorder) return;
    b.MouseDown = [&g, &b, look](int, int, float, float) {
        maybeGuarded(g, look.downCode, [&] { b.setBorderStyle(1); });
    };
    b.MouseUp = [&g, &b, look](int, int, float, float) {
        maybeGuarded(g, look.upCode, [&] { b.setBorderStyle(0); });
    };
}

void wireShellLabelButtons(Game& g) {
    auto& M = g.Main();
    wireLabelButton(g, M.lbl_Command3,
                    {colours::LightGrey, true, true, true, "[ErrQLB001F-104]", "[ErrQLB001F-135]", "[ErrQLB001F-136]"});
    // With a hover of -1, lbl_Command1 keeps its colour and shows only the hand cursor.
    wireLabelButton(g, M.lbl_Command1, {-1, true, false, true, "[ErrQLB001F-203]", "[ErrQLB001F-099]", "[ErrQLB001F-100]"});
    // Leaving the labels for pbx_Controls resets only lbl_Command3, the one label whose hover
    // changes its colour.
    M.pbx_Controls.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB001F-173]", [&] { g.Main().lbl_Command3.setBackColor(colours::Grey); });
    };

    // The message boxes: hover and reset of the close box and the answers.
    auto& box = g.CustMsgBox();
    wireLabelButton(g, box.Label2, {colours::White, false, false, false, "[ErrQLB013F-003]"});
    box.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB013F-001]", [&] { g.CustMsgBox().Label2.setBackColor(colours::ButtonFace); });
    };
    auto& err = g.CustMsgBoxERR();
    wireLabelButton(g, err.Label2, {colours::White, false, false, false, "[ErrQLB015F-003]"});
    err.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB015F-001]", [&] { g.CustMsgBoxERR().Label2.setBackColor(colours::ButtonFace); });
    };
    auto& bin = g.CustMsgBoxBinary();
    wireLabelButton(g, bin.lbl_Yes, {colours::White, false, false, false, "[ErrQLB014F-006]"});
    wireLabelButton(g, bin.lbl_No, {colours::White, false, false, false, "[ErrQLB014F-003]"});
    bin.MouseMove = [&g](int, int, float, float) {
        guarded(g, "[ErrQLB014F-001]", [&] {
            g.CustMsgBoxBinary().lbl_Yes.setBackColor(colours::Grey);
            g.CustMsgBoxBinary().lbl_No.setBackColor(colours::Grey);
        });
    };
}

}  // namespace qlb
