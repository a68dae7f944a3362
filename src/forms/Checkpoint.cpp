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
        if ((properties & property::Shown) && form.isShown()) k.opened = form.snapshot();
    }
    kept_.push_back(std::move(k));
}

std::optional<Checkpoint::WaitingBox> Checkpoint::waitingBox(const Form& form,
                                                             const Form::State& atCheckpoint) const {
    using namespace property;
    if (!form.isModal()) return std::nullopt;
    // The last change kept of its load or its showing tells, as it left the
    // window: a showing is made on a loaded window, though its load may not
    // be kept (a dialog the main window's docking loads on its timer).
    const auto last = std::find_if(kept_.rbegin(), kept_.rend(), [&](const Kept& k) {
        return k.form == &form && !k.control && (k.properties & (Loaded | Shown));
    });
    const Form::Window& w = last == kept_.rend() ? atCheckpoint.window : last->window;
    if (!w.loaded || !w.visible) return std::nullopt;
    // Held since the checkpoint, it holds what it held then with every
    // change kept since. Not loaded then, or closed since (the same box
    // opened again, or another in its window), it held nothing of that: what
    // it held as it was last opened is what is put back, and only the
    // changes kept after that.
    const bool closedSince = std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.form == &form && !k.control && (k.properties & Loaded) && !k.window.loaded;
    });
    if (atCheckpoint.window.loaded && !closedSince) return WaitingBox{&atCheckpoint, 0};
    return WaitingBox{&last->opened.value(), static_cast<std::size_t>(last.base() - kept_.begin())};
}

void Checkpoint::putBack() const {
    // The boxes left waiting, each with the first change kept put back into it.
    std::vector<std::pair<const Form*, std::size_t>> waiting;
    for (const auto& [form, state] : windows_) {
        // A box waiting modally that the changes kept leave shown is one
        // opened meanwhile by someone else, who is still answering it.
        // Putting the window back would hide it, which ends its wait, and
        // its kept changes would show it again with the wait over, over a
        // game going on under it, or close it for good when he closed it
        // once before: the window stays as it stands, waiting, and where it
        // stands. What it holds is put back all the same: a play may have
        // written into it (the box score while the statistics window is up).
        if (const auto box = waitingBox(*form, state)) {
            Form::State holding = *box->holds;
            holding.window = form->window();
            form->restore(holding);
            waiting.emplace_back(form, box->keptFrom);
        } else {
            form->restore(state);
        }
    }
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        const Kept& k = kept_[i];
        const auto box = std::find_if(waiting.begin(), waiting.end(), [&](const auto& w) { return w.first == k.form; });
        // A waiting box's window stands as it is, and what it held before it
        // was last opened is no longer what it holds.
        if (box != waiting.end() && (!k.control || i < box->second)) continue;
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
