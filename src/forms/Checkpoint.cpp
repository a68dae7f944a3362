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

void Checkpoint::putBack() const {
    for (const auto& [form, state] : windows_) form->restore(state);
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
