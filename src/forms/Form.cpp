/*
 * Carries a window through its life. Reading or setting a property loads the window on demand,
 * load and unload run the game's handlers, and unload returns the controls to their design state.
 * Each real change goes to the runtime's observer and its PropertyChanged hook as a mask of
 * properties. finishDesign must run once after the controls register: it records the design state
 * and ends the design phase, during which nothing loads or is reported. snapshot, restore and
 * takeProperties set state without running events, then repaint the whole view.
 */
#include "forms/Form.h"

#include "forms/Runtime.h"
#include "forms/RuntimeError.h"
#include "forms/Timer.h"

namespace qlb {

Form::Form(Runtime& rt, std::string name, std::string caption)
    : rt_(rt), name_(std::move(name)), caption_(std::move(caption)) {}

// While the window is still being built nothing loads, so the constructor's own settings never run
// Form_Load. The const_cast lets const getters load too.
void Form::touch() const {
    if (!loaded_ && !designing_) const_cast<Form*>(this)->load();
}

// A change of the window itself reaches PropertyChanged with a null control and part -1.
void Form::changed(Properties properties) {
    if (auto* o = rt_.observer()) o->formChanged(*this);
    if (rt_.PropertyChanged) rt_.PropertyChanged(*this, nullptr, properties, -1);
}

// Nothing is reported during design; after it, PropertyChanged hears every control, timers
// included.
void Form::controlChanged(Control& c, Properties properties, int part) {
    if (designing_) return;
    // A timer has nothing to show.
    if (auto* o = rt_.observer(); o && c.kind() != Control::Kind::Timer) o->controlChanged(c);
    if (rt_.PropertyChanged) rt_.PropertyChanged(*this, &c, properties, part);
}

void Form::finishDesign() {
    for (Control* c : controls_) c->captureDesign();
    dCaption_ = caption_;
    dLeft_ = left_, dTop_ = top_, dWidth_ = width_, dHeight_ = height_;
    dState_ = state_;
    dBackColor_ = backColor_;
    designing_ = false;
}

Form::Window Form::window() const {
    return Window{loaded_, visible_, caption_, left_, top_, width_, height_, state_, backColor_, topmost_, activeControl_};
}

Form::State Form::snapshot() const {
    State state{window(), {}, ownState()};
    state.controls.reserve(controls_.size());
    for (const Control* c : controls_) state.controls.push_back(c->state());
    return state;
}

void Form::restore(const State& state) {
    // Everything first, then the view: the view sees no half-restored window.
    const bool wasLoaded = loaded_;
    // The state must come from snapshot of this window, with one entry per control in registration
    // order.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->setState(state.controls[i]);
    setWindow(state.window, ~Properties{0});
    setOwnState(state.own);
    // Timers depend on whether the window is loaded, so they restart only when restoring changed
    // that.
    if (loaded_ != wasLoaded) restartTimers();
    tellView();
}

void Form::takeProperties(const Window& from, Properties properties) {
    setWindow(from, properties);
    tellView();
}

void Form::setWindow(const Window& w, Properties properties) {
    using namespace property;
    // Loaded set this way runs neither Form_Load nor the unload handlers. Going unloaded resets
    // the controls and every window property but Loaded and Shown to design values, whatever the
    // mask says.
    if ((properties & Loaded) && w.loaded != loaded_) {
        loaded_ = w.loaded;
        if (!loaded_) {
            visible_ = modal_ = false;
            for (Control* c : controls_) c->restoreDesign();
            assignWindow(designWindow(), ~(Loaded | Shown));
        }
        restartTimers();
    }
    // While unloaded the design values stay; requested properties apply only to a loaded window.
    if (loaded_) assignWindow(w, properties);
}

void Form::assignWindow(const Window& w, Properties properties) {
    using namespace property;
    if (properties & Shown) {
        visible_ = w.visible;
        // Hiding also ends the modal flag; showing never sets it.
        modal_ = modal_ && visible_;
    }
    if (properties & Content) caption_ = w.caption;
    if (properties & Left) left_ = w.left;
    if (properties & Top) top_ = w.top;
    if (properties & Width) width_ = w.width;
    if (properties & Height) height_ = w.height;
    if (properties & Sizing) state_ = w.sizing;
    if (properties & BackColor) backColor_ = w.backColor;
    if (properties & Topmost) topmost_ = w.topmost;
    if (properties & Focus) activeControl_ = w.focus;
}

Form::Window Form::designWindow() const {
    return Window{false, false, dCaption_, dLeft_, dTop_, dWidth_, dHeight_, dState_, dBackColor_, false, nullptr};
}

void Form::restartTimers() {
    for (Control* c : controls_)
        if (c->kind() == Control::Kind::Timer) rt_.scheduler().restart(static_cast<Timer*>(c));
}

// The window first, then every control except timers, then formRestored to close the batch.
void Form::tellView() {
    auto* o = rt_.observer();
    if (!o) return;
    o->formChanged(*this);
    for (Control* c : controls_)
        if (c->kind() != Control::Kind::Timer) o->controlChanged(*c);
    o->formRestored(*this);
}

Control* Form::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Form::load() {
    if (loaded_ || loading_) return;
    // loaded_ is set before Form_Load runs, so property reads inside the handler do not load
    // again.
    loaded_ = true;
    loading_ = true;
    restartTimers();
    changed(property::Loaded);
    // Done clears loading_ however the function leaves, also when Form_Load throws; loaded_ then
    // stays true.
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
    // Form_Unload may cancel, or may already have left the window unloaded.
    if (cancel || !loaded_) return;
    loaded_ = false;
    visible_ = false;
    modal_ = false;
    topmost_ = false;
    activeControl_ = nullptr;
    for (Control* c : controls_) c->restoreDesign();
    assignWindow(designWindow(), ~(property::Loaded | property::Shown));
    changed(~Properties{0});
}

void Form::setActiveControl(Control* c) {
    touch();
    if (activeControl_ == c) return;
    activeControl_ = c;
    changed(property::Focus);
}

void Form::requestClose() {
    if (isShown() && CloseRequest) CloseRequest();
}

bool pressButton(Control* c) {
    if (!c || !c->owner().isShown()) return false;
    // One hidden or disabled link from the control up through its containers refuses the press.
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
    changed(property::Shown);
}

void Form::hide() {
    touch();
    if (!visible_) return;
    visible_ = false;
    modal_ = false;
    changed(property::Shown);
}

void Form::showModal() {
    touch();
    visible_ = true;
    modal_ = true;
    changed(property::Shown);
    // A start-over counted during the modal wait, while a game event is running, ends that event
    // with GameStartedOver once the wait returns.
    const unsigned startOvers = rt_.startOvers();
    {
        Runtime::ModalWait waiting(rt_);
        rt_.platform().runModal(*this);
    }
    modal_ = false;
    if (rt_.startOvers() != startOvers && rt_.inGameEvent()) throw GameStartedOver{};
}

void Form::move(float left, float top) { move(left, top, width_, height_); }

void Form::move(float left, float top, float width, float height) {
    touch();
    using namespace property;
    // Only edges that differ are reported: moving a window at (100, 200) to (100, 300) reports
    // just Top, and no change reports nothing.
    const Properties moved = (left_ != left ? Left : 0) | (top_ != top ? Top : 0) | (width_ != width ? Width : 0) |
                             (height_ != height ? Height : 0);
    if (!moved) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    changed(moved);
}

void Form::setWindowState(WindowState s) {
    touch();
    if (state_ == s) return;
    state_ = s;
    changed(property::Sizing);
}

void Form::setCaption(std::string c) {
    touch();
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(property::Content);
}

void Form::setBackColor(Colour c) {
    touch();
    if (backColor_ == c) return;
    backColor_ = c;
    changed(property::BackColor);
}

void Form::setTopmost(bool v) {
    touch();
    if (topmost_ == v) return;
    topmost_ = v;
    changed(property::Topmost);
}

}  // namespace qlb
