#include "forms/Form.h"

#include "forms/Runtime.h"
#include "forms/RuntimeError.h"
#include "forms/Timer.h"

namespace qlb {

Form::Form(Runtime& rt, std::string name, std::string caption)
    : rt_(rt), name_(std::move(name)), caption_(std::move(caption)) {}

void Form::touch() const {
    if (!loaded_ && !designing_) const_cast<Form*>(this)->load();
}

void Form::changed() {
    if (auto* o = rt_.observer()) o->formChanged(*this);
}

void Form::controlChanged(Control& c) {
    if (designing_) return;
    if (auto* o = rt_.observer()) o->controlChanged(c);
}

void Form::finishDesign() {
    for (Control* c : controls_) c->captureDesign();
    dCaption_ = caption_;
    dLeft_ = left_, dTop_ = top_, dWidth_ = width_, dHeight_ = height_;
    dState_ = state_;
    dBackColor_ = backColor_;
    designing_ = false;
}

Form::State Form::snapshot() const {
    State state;
    state.controls.reserve(controls_.size());
    for (const Control* c : controls_) state.controls.push_back(c->state());
    return state;
}

void Form::restore(const State& state) {
    // Every control first, then the view: the view sees no half-restored window.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->setState(state.controls[i]);
    for (Control* c : controls_) controlChanged(*c);
    if (auto* o = rt_.observer()) o->formRestored(*this);
}

Form::Record Form::record() const {
    Record r{loaded_, visible_, topmost_, caption_, left_, top_, width_, height_, state_, backColor_,
             activeControl_, snapshot(), {}};
    for (const Control* c : controls_)
        if (c->kind() == Control::Kind::Timer) {
            const auto* t = static_cast<const Timer*>(c);
            r.timers.emplace_back(t->enabled(), t->interval());
        }
    return r;
}

void Form::putBack(const Record& r) {
    if (!r.loaded) {
        if (loaded_) discard();
        return;
    }
    // Loaded first, so that the view draws the controls put back; hidden
    // last, once there is nothing left to draw.
    const bool loading = !loaded_;
    loaded_ = true;
    if (loading)
        for (Control* c : controls_)
            if (c->kind() == Control::Kind::Timer) rt_.scheduler().restart(static_cast<Timer*>(c));
    putBackContents(r);
    caption_ = r.caption;
    left_ = r.left, top_ = r.top, width_ = r.width, height_ = r.height;
    state_ = r.state;
    backColor_ = r.backColor;
    topmost_ = r.topmost;
    visible_ = r.visible;
    modal_ = false;
    changed();
}

void Form::putBackContents(const Record& r) {
    restore(r.controls);
    std::size_t next = 0;
    for (Control* c : controls_)
        if (c->kind() == Control::Kind::Timer) {
            auto* t = static_cast<Timer*>(c);
            t->setInterval(r.timers[next].second);
            t->setEnabled(r.timers[next].first);
            ++next;
        }
    activeControl_ = r.activeControl;
    changed();
}

Control* Form::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Form::load() {
    if (loaded_ || loading_) return;
    loaded_ = true;
    loading_ = true;
    for (Control* c : controls_)
        if (c->kind() == Control::Kind::Timer) rt_.scheduler().restart(static_cast<Timer*>(c));
    changed();
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{loading_};
    if (Form_Load) Form_Load();
}

void Form::unload() {
    if (!loaded_) return;
    int cancel = 0;
    if (Form_QueryUnload) Form_QueryUnload(cancel);
    if (cancel) return;
    if (Form_Unload) Form_Unload(cancel);
    if (cancel || !loaded_) return;
    discard();
}

void Form::discard() {
    loaded_ = false;
    visible_ = false;
    modal_ = false;
    topmost_ = false;
    activeControl_ = nullptr;
    for (Control* c : controls_) c->restoreDesign();
    caption_ = dCaption_;
    left_ = dLeft_, top_ = dTop_, width_ = dWidth_, height_ = dHeight_;
    state_ = dState_;
    backColor_ = dBackColor_;
    changed();
}

void Form::setActiveControl(Control* c) {
    touch();
    if (activeControl_ == c) return;
    activeControl_ = c;
    changed();
}

void Form::requestClose() {
    if (isShown() && CloseRequest) CloseRequest();
}

bool pressButton(Control* c) {
    if (!c || !c->owner().isShown()) return false;
    for (const Control* in = c; in; in = in->container())
        if (!in->visible() || !in->enabled()) return false;
    if (!c->Click) return false;
    c->Click();
    return true;
}

bool Form::pressDefault() { return pressButton(defaultButton); }

bool Form::pressCancel() { return pressButton(cancelButton); }

void Form::show() {
    touch();
    if (visible_) return;
    visible_ = true;
    changed();
}

void Form::hide() {
    touch();
    if (!visible_) return;
    visible_ = false;
    modal_ = false;
    changed();
}

void Form::showModal() {
    touch();
    visible_ = true;
    modal_ = true;
    changed();
    const unsigned startOvers = rt_.startOvers();
    rt_.platform().runModal(*this);
    modal_ = false;
    if (rt_.startOvers() != startOvers && rt_.inGameEvent()) throw GameStartedOver{};
}

void Form::move(float left, float top) { move(left, top, width_, height_); }

void Form::move(float left, float top, float width, float height) {
    touch();
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    changed();
}

void Form::setWindowState(WindowState s) {
    touch();
    if (state_ == s) return;
    state_ = s;
    changed();
}

void Form::setCaption(std::string c) {
    touch();
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed();
}

void Form::setBackColor(Colour c) {
    touch();
    if (backColor_ == c) return;
    backColor_ = c;
    changed();
}

void Form::setTopmost(bool v) {
    touch();
    if (topmost_ == v) return;
    topmost_ = v;
    changed();
}

}  // namespace qlb
