#include "forms/Checkpoint.h"

#include <algorithm>

#include "forms/Runtime.h"

namespace qlb {

Checkpoint::Checkpoint(const std::vector<Form*>& forms) {
    windows_.reserve(forms.size());
    for (Form* f : forms) windows_.emplace_back(f, f->snapshot());
}

void Checkpoint::keep(Form& form, Control* control, Properties properties, int part) {
    // Only the last change of the same properties counts.
    std::erase_if(kept_, [&](const Kept& k) {
        return k.form == &form && k.control == control && k.properties == properties && k.part == part;
    });
    Kept k{&form, control, properties, part, {}, {}};
    if (control)
        k.state = control->state();
    else
        k.window = form.window();
    kept_.push_back(std::move(k));
}

bool Checkpoint::shownByTheChangesKept(const Form& form, Form::Window w) const {
    using namespace property;
    // Taken as Form::setWindow takes them: a window unloaded is hidden, and
    // one not loaded takes no showing.
    for (const Kept& k : kept_) {
        if (k.form != &form || k.control) continue;
        if (k.properties & Loaded) w.loaded = k.window.loaded;
        if (!w.loaded) w.visible = false;
        if ((k.properties & Shown) && w.loaded) w.visible = k.window.visible;
    }
    return w.loaded && w.visible;
}

void Checkpoint::putBack() const {
    for (const auto& [form, state] : windows_) {
        // A box waiting modally that the changes kept leave shown is one
        // opened meanwhile by someone else, who is still answering it.
        // Putting the window back would hide it, which ends its wait, and
        // its kept change would show it again with the wait over, over a
        // game going on under it: the window stays as it stands, waiting.
        // What it holds is put back all the same: a play may have written
        // into it (the box score while the statistics window is up).
        if (form->isModal() && shownByTheChangesKept(*form, state.window)) {
            Form::State holding = state;
            holding.window = form->window();
            form->restore(holding);
        } else {
            form->restore(state);
        }
    }
    for (const Kept& k : kept_) {
        if (!k.control) {
            k.form->takeProperties(k.window, k.properties);
            continue;
        }
        if (!k.form->isLoaded()) continue;
        k.control->takeProperties(k.state, k.properties, k.part);
        if (auto* o = k.form->runtime().observer(); o && k.control->kind() != Control::Kind::Timer)
            o->controlChanged(*k.control);
    }
}

}  // namespace qlb
