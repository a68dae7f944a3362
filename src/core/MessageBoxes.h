#pragma once
#include "core/Dialog.h"

namespace qlb {

// One-button box for the outcome of a play the user called.
class CustMsgBox : public Dialog {
public:
    explicit CustMsgBox(Runtime& rt);
    Label Label1, Label2;
};

// One-button box for refusals, validation errors and the fatal team error.
class CustMsgBoxERR : public Dialog {
public:
    explicit CustMsgBoxERR(Runtime& rt);
    Label Label1, Label2;
};

// YES/NO prompt; loaded and centred with the other dialogs, never shown.
class CustMsgBoxBinary : public Dialog {
public:
    explicit CustMsgBoxBinary(Runtime& rt);
    Label Label1, lbl_Yes, lbl_No;
    bool UnloadHostForm() const { return false; }
};

}  // namespace qlb
