#include "ui/Dialogs.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "forms/RuntimeError.h"

#include <cmath>

namespace qlb {

void ShowCustMsgBox(Game& g, const std::string& text) {
    auto& box = g.CustMsgBox();
    box.load();
    box.setText(text);
    box.showModal();
}

void ShowCustMsgBoxERR(Game& g, const std::string& text) {
    auto& box = g.CustMsgBoxERR();
    box.load();
    box.setText(text);
    box.showModal();
}

void Center_Forms(Game& g, Form& /*frm*/, Form& /*host*/) {
    for (Form* w : g.dialogSet()) CenterOverMain(g, *w);
}

void CenterOverMain(Game& g, Form& w) {
    auto& M = g.Main();
    // Reading W's width loads it when it is not loaded; a window whose load
    // is under way is moved, not loaded again.
    float mainLeft = M.left();
    float mainWidth = M.width();
    float wWidth = w.width();
    float mainTop = M.top();
    float mainHeight = M.height();
    float wHeight = w.height();
    float top = (mainHeight - wHeight) / 2.0f + mainTop;
    float left = (mainWidth - wWidth) / 2.0f + mainLeft;
    if (!std::isfinite(top) || !std::isfinite(left)) throw errors::overflow();
    w.move(left, top);
}

void Set_Mouse_Cursor(Game& g, long cursorId) {
    if (cursorId == IDC_HAND) g.platform().setHandCursor();
}

}  // namespace qlb
