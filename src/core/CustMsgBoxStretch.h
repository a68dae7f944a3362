#pragma once
#include "core/Dialog.h"

namespace qlb {

// The offer to stretch a hit by one base: a question and YES/NO label
// buttons in the message boxes' look. One window per hit type, so that each
// keeps its own error codes and the dialog set its order.
class StretchPrompt : public Dialog {
public:
    StretchPrompt(Runtime& rt, std::string name);
    Label Label1, lbl_Yes, lbl_No;
};

// After a single: into a double.
class CustMsgBoxStretch : public StretchPrompt {
public:
    explicit CustMsgBoxStretch(Runtime& rt) : StretchPrompt(rt, "CustMsgBoxStretch") {}
};

// After a double: into a triple.
class CustMsgBoxStretch2B : public StretchPrompt {
public:
    explicit CustMsgBoxStretch2B(Runtime& rt) : StretchPrompt(rt, "CustMsgBoxStretch2B") {}
};

// After a triple: into an inside-the-park home run.
class CustMsgBoxStretch3B : public StretchPrompt {
public:
    explicit CustMsgBoxStretch3B(Runtime& rt) : StretchPrompt(rt, "CustMsgBoxStretch3B") {}
};

}  // namespace qlb
