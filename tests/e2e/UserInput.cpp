#include "UserInput.h"

#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "forms/Form.h"
#include "forms/Grid.h"

namespace qlb {
namespace {

using Kind = Control::Kind;

// Still there to take the next part of the gesture: a handler may have
// closed the window or disabled the control meanwhile.
bool stillThere(Game& g, const Control& c) { return c.owner().isShown() && clickable(g, c); }

void mouseDown(Control& c) {
    if (c.MouseDown) c.MouseDown(1, 0, c.width() / 2, c.height() / 2);
}

void mouseUp(Control& c) {
    if (c.MouseUp) c.MouseUp(1, 0, c.width() / 2, c.height() / 2);
}

// The release's effect: Click for the controls that click on release and for
// buttons; a new value (which raises Click) for check and option buttons.
void released(Control& c) {
    switch (c.kind()) {
    case Kind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.value() ? 0 : 1);
        break;
    }
    case Kind::OptionButton: static_cast<OptionButton&>(c).setValue(true); break;
    case Kind::ListBox:
    case Kind::ComboBox: break;  // lists click from their selection
    default:
        if (c.Click) c.Click();
    }
}

}  // namespace

bool takesInput(Game& g, const Form& form) {
    return &form != static_cast<const Form*>(&g.PlayerDataForm()) || g.PlayerDataForm().windowEnabled;
}

bool clickable(Game& g, const Control& c) {
    if (!c.owner().isShown() || !takesInput(g, c.owner())) return false;
    for (const Control* in = &c; in; in = in->container())
        if (!in->visible() || !in->enabled()) return false;
    return true;
}

void click(Game& g, Control& c) {
    if (c.kind() == Kind::Grid) {
        auto& grid = static_cast<Grid&>(c);
        if (grid.rows() > grid.fixedRows() && grid.cols() > grid.fixedCols()) {
            grid.setRow(grid.fixedRows());
            grid.setCol(grid.fixedCols());
        }
    }
    mouseDown(c);
    if (!stillThere(g, c)) return;
    mouseUp(c);
    if (stillThere(g, c)) released(c);
}

void doubleClick(Game& g, Control& c) {
    click(g, c);
    if (!stillThere(g, c)) return;
    if (c.DblClick) c.DblClick();
    if (stillThere(g, c)) mouseUp(c);
}

void pressEntry(Game& g, ListBox& list, int index) {
    const bool changed = list.listIndex() != index;
    {
        auto click = std::move(list.Click);
        list.Click = nullptr;
        list.setListIndex(index);
        list.Click = std::move(click);
    }
    mouseDown(list);
    if (changed && list.Click) list.Click();
    if (stillThere(g, list)) mouseUp(list);
}

void clickWindow(Form& form) {
    if (form.MouseDown) form.MouseDown(1, 0, 0, 0);
    if (!form.isShown()) return;
    if (form.MouseUp) form.MouseUp(1, 0, 0, 0);
    if (form.isShown() && form.Click) form.Click();
}

void chooseEntry(Game&, ListBox& combo, int index) {
    if (combo.kind() == Kind::ComboBox) static_cast<ComboBox&>(combo).setText(combo.list(index));
    combo.setListIndex(index);
}

}  // namespace qlb
