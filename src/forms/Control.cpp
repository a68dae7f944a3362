/*
 * Implements what every control shares and the setters of each kind. A getter or setter first
 * calls touch, which loads the owning window unless it is loaded already or being designed. A
 * setter returns early when the value is unchanged. Otherwise it reports the changed properties to
 * the window through changed, and only after that runs the control's Change or Click handler.
 * takeProperties and the takeOwn overrides put back chosen properties from a state built by
 * state(), and they raise no event.
 */
#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/RuntimeError.h"

namespace qlb {

Control::Control(Form& owner, Kind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
    // The window learns of the control in the base constructor, before the subclass part exists,
    // so the derived constructors' defaults are set after registration.
    owner_.registerControl(this);
}

void Control::touch() const {
    if (!owner_.isLoaded() && !owner_.designing()) owner_.load();
}

void Control::changed(Properties properties, int part) { owner_.controlChanged(*this, properties, part); }

void Control::takeProperties(const std::any& from, Properties properties, int part) {
    // Reads the common fields of `from` by setting it whole and copying s_, then restores the
    // current state. Only the properties named below cross over, and since setState runs no event
    // the round trip goes unseen.
    const std::any now = state();
    setState(from);
    const ControlState theirs = s_;
    setState(now);
    takeOwn(from, properties, part);
    using namespace property;
    if (properties & Left) s_.left = theirs.left;
    if (properties & Top) s_.top = theirs.top;
    if (properties & Width) s_.width = theirs.width;
    if (properties & Height) s_.height = theirs.height;
    if (properties & Visible) s_.visible = theirs.visible;
    if (properties & Enabled) s_.enabled = theirs.enabled;
    if (properties & BackColor) s_.backColor = theirs.backColor;
    if (properties & ForeColor) s_.foreColor = theirs.foreColor;
    if (properties & BackStyle) s_.backStyle = theirs.backStyle;
    if (properties & BorderStyle) s_.borderStyle = theirs.borderStyle;
    if (properties & Alignment) s_.alignment = theirs.alignment;
    if (properties & property::Font) s_.font = theirs.font;
    if (properties & ToolTip) s_.toolTip = theirs.toolTip;
    if (properties & MousePointer) s_.mousePointer = theirs.mousePointer;
}

void Control::takeOwn(const std::any& from, Properties properties, int) {
    // Without Content the kind's own fields stay. With it every own field comes from `from`, while
    // s_ is saved around setState so takeProperties can still choose the common fields.
    if (!(properties & property::Content)) return;
    const ControlState common = s_;
    setState(from);
    s_ = common;
}

void Control::setFocus() { owner_.setActiveControl(this); }

void Control::move(float left, float top) { move(left, top, s_.width, s_.height); }

void Control::move(float left, float top, float width, float height) {
    touch();
    using namespace property;
    // Only coordinates that differ are reported: moving from (0,0) to (0,120) at the same size
    // reports Top alone, and no difference reports nothing.
    const Properties moved = (s_.left != left ? Left : 0) | (s_.top != top ? Top : 0) |
                             (s_.width != width ? Width : 0) | (s_.height != height ? Height : 0);
    if (!moved) return;
    s_.left = left, s_.top = top, s_.width = width, s_.height = height;
    changed(moved);
}

bool Control::shownOnScreen() const {
    // One hidden container hides the control whatever its own Visible is. These walks read s_
    // directly and do not load the window.
    for (const Control* c = this; c; c = c->container_)
        if (!c->s_.visible) return false;
    return true;
}

float Control::absLeft() const {
    float x = 0;
    // Each left is relative to its container, so they add up: a control at 100 in a frame at 300
    // stands at 400 in the window.
    for (const Control* c = this; c; c = c->container_) x += c->s_.left;
    return x;
}

float Control::absTop() const {
    float y = 0;
    for (const Control* c = this; c; c = c->container_) y += c->s_.top;
    return y;
}

void Label::setCaption(std::string v) {
    touch();
    if (caption_ == v) return;
    caption_ = std::move(v);
    // The window is told before Change runs, so a handler already sees the new caption in place.
    changed(property::Content);
    if (Change) Change();
}

void TextBox::setText(std::string v) {
    touch();
    if (text_ == v) return;
    text_ = std::move(v);
    changed(property::Content);
    if (Change) Change();
}

const std::string& ListBox::list(int i) const {
    touch();
    if (i < 0 || i >= static_cast<int>(items_.size())) throw errors::invalidIndex();
    return items_[i];
}

void ListBox::setList(int i, std::string v) {
    touch();
    if (i < 0 || i >= static_cast<int>(items_.size())) throw errors::invalidIndex();
    items_[i] = std::move(v);
    changed(property::Content);
}

void ListBox::addItem(std::string v) {
    touch();
    items_.push_back(std::move(v));
    changed(property::Content);
}

void ListBox::addItem(std::string v, int at) {
    touch();
    // `at` may equal the count, which appends.
    if (at < 0 || at > static_cast<int>(items_.size())) throw errors::invalidCall();
    items_.insert(items_.begin() + at, std::move(v));
    const int was = listIndex_;
    // A selection at or after the insertion point moves with its entry: selected 2, inserting at
    // 1, gives 3 and adds Selection to the change. A selection of -1 never moves.
    if (listIndex_ >= at) ++listIndex_;
    changed(property::Content | (listIndex_ != was ? property::Selection : 0));
}

void ListBox::removeItem(int i) {
    touch();
    if (i < 0 || i >= static_cast<int>(items_.size())) throw errors::invalidCall();
    items_.erase(items_.begin() + i);
    const int was = listIndex_;
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    // Removing can leave the top past the end: with 3 entries and top 2, removing one makes the
    // top 1. An empty list gives 0.
    keepTopInList();
    changed(property::Content | (listIndex_ != was ? property::Selection : 0));
}

void ListBox::clear() {
    touch();
    items_.clear();
    const int was = listIndex_;
    listIndex_ = -1;
    topIndex_ = 0;
    changed(property::Content | (listIndex_ != was ? property::Selection : 0));
}

void ListBox::setTopIndex(int i) {
    touch();
    if (i < 0) throw errors::invalidCall();
    const int was = topIndex_;
    topIndex_ = i;
    // A value past the end is clamped to the last entry, and a top is reported only when it really
    // moved.
    keepTopInList();
    if (topIndex_ != was) changed(property::Selection);
}

bool ListBox::select(int i) {
    touch();
    if (i < -1 || i >= static_cast<int>(items_.size())) throw errors::invalidCall();
    // Returning false on no change lets setListIndex skip Click. Passing -1 clears the selection.
    if (listIndex_ == i) return false;
    listIndex_ = i;
    changed(property::Selection);
    return true;
}

void ListBox::setListIndex(int i) {
    if (select(i) && Click) Click();
}

void ListBox::selectWithoutClick(int i) { select(i); }

void ComboBox::setText(std::string v) {
    touch();
    if (text_ == v) return;
    text_ = std::move(v);
    changed(property::Content);
    if (Change) Change();
}

void CheckBox::setValue(int v) {
    touch();
    // Only 0, 1 and 2 are accepted, and Click runs only when the value changed.
    if (v < 0 || v > 2) throw errors::invalidCall();
    if (value_ == v) return;
    value_ = v;
    changed(property::Content);
    if (Click) Click();
}

void OptionButton::setValue(bool v) {
    touch();
    if (value_ == v) return;
    value_ = v;
    // Only setting True touches the others. Each other option button in the same container that
    // was on is turned off and reported, without its Click. Setting False can leave the group with
    // none on.
    if (v) {
        for (Control* c : owner().controls()) {
            if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed(property::Content);
            }
        }
    }
    changed(property::Content);
    if (v && Click) Click();
}

void Shape::captureDesign() {
    Control::captureDesign();
    dExtra_ = {shape_, borderWidth_, fillStyle_, borderColor_, fillColor_};
}

void Shape::restoreDesign() {
    Control::restoreDesign();
    shape_ = dExtra_.shape, borderWidth_ = dExtra_.borderWidth, fillStyle_ = dExtra_.fillStyle;
    borderColor_ = dExtra_.borderColor, fillColor_ = dExtra_.fillColor;
}

std::any Shape::state() const {
    return StateWith<Extra>{Control::state(), Extra{shape_, borderWidth_, fillStyle_, borderColor_, fillColor_}};
}

void Shape::setState(const std::any& a) {
    // Expects the tuple layout that state() builds. Any other type in `a` makes std::any_cast
    // throw std::bad_any_cast.
    const auto& [base, e] = std::any_cast<const StateWith<Extra>&>(a);
    Control::setState(base);
    shape_ = e.shape, borderWidth_ = e.borderWidth, fillStyle_ = e.fillStyle;
    borderColor_ = e.borderColor, fillColor_ = e.fillColor;
}

void ListBox::takeOwn(const std::any& from, Properties properties, int) {
    const auto& [common, items, index, top] =
        std::any_cast<const StateWith<std::vector<std::string>, int, int>&>(from);
    if (properties & property::Content) items_ = items;
    if (properties & property::Selection) listIndex_ = index, topIndex_ = top;
    // Taking Content alone can leave the old selection beyond the new entries: taking 2 entries
    // while entry 4 is selected clears it to -1. The top is clamped the same way.
    if (listIndex_ >= static_cast<int>(items_.size())) listIndex_ = -1;
    keepTopInList();
}

void ComboBox::takeOwn(const std::any& from, Properties properties, int part) {
    // A ComboBox state holds its ListBox state as the first element, which the list part unpacks.
    // The text moves only with Content.
    const auto& [list, text] = std::any_cast<const StateWith<std::string>&>(from);
    ListBox::takeOwn(list, properties, part);
    if (properties & property::Content) text_ = text;
}

Menu::Menu(Form& f, std::string name, std::string caption, Menu* parent, int index)
    : Control(f, Kind::Menu, std::move(name), index), caption_(std::move(caption)), parent_(parent) {}

}  // namespace qlb
