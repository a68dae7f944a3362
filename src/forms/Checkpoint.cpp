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
    Kept k{&form, control, properties, part, {}, {}, {}};
    if (control) {
        k.state = control->state();
    } else {
        k.window = form.window();
        if (form.isShown() && !loadedAtCheckpoint(form)) k.opened = form.snapshot();
    }
    kept_.push_back(std::move(k));
}

bool Checkpoint::loadedAtCheckpoint(const Form& form) const {
    const auto at = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.first == &form; });
    return at != windows_.end() && at->second.window.loaded;
}

const Form::State* Checkpoint::waitingBoxHolds(const Form& form, const Form::State& atCheckpoint) const {
    using namespace property;
    if (!form.isModal()) return nullptr;
    // The last change kept of its load or its showing tells, as it left the
    // window: a showing is made on a loaded window, though its load may not
    // be kept (a dialog the main window's docking loads on its timer).
    const auto last = std::find_if(kept_.rbegin(), kept_.rend(), [&](const Kept& k) {
        return k.form == &form && !k.control && (k.properties & (Loaded | Shown));
    });
    const Form::Window& w = last == kept_.rend() ? atCheckpoint.window : last->window;
    if (!w.loaded || !w.visible) return nullptr;
    // Not loaded at the checkpoint, it held nothing then: what it held as
    // it was opened is what is put back.
    return atCheckpoint.window.loaded ? &atCheckpoint : &last->opened.value();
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
        if (const Form::State* held = waitingBoxHolds(*form, state)) {
            Form::State holding = *held;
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
