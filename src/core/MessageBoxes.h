#pragma once
#include <string>

#include "core/Dialog.h"

namespace qlb {

// A one-button box: its text in Label1, its close box "X" in Label2. It
// shows its text whole (setText).
class OneButtonBox : public Dialog {
public:
    Label Label1, Label2;
    // The text, and the box sized to hold it whole, about its centre and
    // within the screen: its design size while the text fits in it; taller
    // for a longer text, and wider too where the text would stand taller
    // than wide, up to the screen. Long paths wrap (Platform::textSize).
    void setText(const std::string& text);

protected:
    // Label1's design place in twips; the box is 6015 by 2415.
    OneButtonBox(Runtime& rt, std::string name, float textLeft, float textTop, float textWidth, float textHeight);

private:
    float textLeft_, textTop_, textWidth_, textHeight_;
};

// One-button box for the outcome of a play the user called.
class CustMsgBox : public OneButtonBox {
public:
    explicit CustMsgBox(Runtime& rt);
};

// One-button box for refusals, validation errors and the fatal team error.
class CustMsgBoxERR : public OneButtonBox {
public:
    explicit CustMsgBoxERR(Runtime& rt);
};

// YES/NO prompt; loaded and centred with the other dialogs, never shown.
class CustMsgBoxBinary : public Dialog {
public:
    explicit CustMsgBoxBinary(Runtime& rt);
    Label Label1, lbl_Yes, lbl_No;
    bool UnloadHostForm() const { return false; }
};

}  // namespace qlb
