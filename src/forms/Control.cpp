#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/RuntimeError.h"

namespace qlb {

Control::Control(Form& owner, Kind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
    owner_.registerControl(this);
}

void Control::touch() const {
    if (!owner_.isLoaded() && !owner_.designing()) owner_.load();
}

void Control::changed() { owner_.controlChanged(*this); }

void Control::setFocus() { owner_.setActiveControl(this); }

void Control::move(float left, float top) {
    touch();
    if (s_.left == left && s_.top == top) return;
    s_.left = left;
    s_.top = top;
    changed();
}

void Control::move(float left, float top, float width, float height) {
    touch();
    if (s_.left == left && s_.top == top && s_.width == width && s_.height == height) return;
    s_.left = left, s_.top = top, s_.width = width, s_.height = height;
    changed();
}

bool Control::shownOnScreen() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->s_.visible) return false;
    return true;
}

float Control::absLeft() const {
    float x = 0;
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
    changed();
    if (Change) Change();
}

void TextBox::setText(std::string v) {
    touch();
    if (text_ == v) return;
    text_ = std::move(v);
    changed();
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
    changed();
}

void ListBox::addItem(std::string v) {
    touch();
    items_.push_back(std::move(v));
    changed();
}

void ListBox::addItem(std::string v, int at) {
    touch();
    if (at < 0 || at > static_cast<int>(items_.size())) throw errors::invalidCall();
    items_.insert(items_.begin() + at, std::move(v));
    if (listIndex_ >= at) ++listIndex_;
    changed();
}

void ListBox::removeItem(int i) {
    touch();
    if (i < 0 || i >= static_cast<int>(items_.size())) throw errors::invalidCall();
    items_.erase(items_.begin() + i);
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    keepTopInList();
    changed();
}

void ListBox::clear() {
    touch();
    items_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    changed();
}

void ListBox::setTopIndex(int i) {
    touch();
    if (i < 0) throw errors::invalidCall();
    const int was = topIndex_;
    topIndex_ = i;
    keepTopInList();
    if (topIndex_ != was) changed();
}

void ListBox::setListIndex(int i) {
    touch();
    if (i < -1 || i >= static_cast<int>(items_.size())) throw errors::invalidCall();
    if (listIndex_ == i) return;
    listIndex_ = i;
    changed();
    if (Click) Click();
}

void ComboBox::setText(std::string v) {
    touch();
    if (text_ == v) return;
    text_ = std::move(v);
    changed();
    if (Change) Change();
}

void CheckBox::setValue(int v) {
    touch();
    if (v < 0 || v > 2) throw errors::invalidCall();
    if (value_ == v) return;
    value_ = v;
    changed();
    if (Click) Click();
}

void OptionButton::setValue(bool v) {
    touch();
    if (value_ == v) return;
    value_ = v;
    if (v) {
        for (Control* c : owner().controls()) {
            if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed();
            }
        }
    }
    changed();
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
    const auto& [base, e] = std::any_cast<const StateWith<Extra>&>(a);
    Control::setState(base);
    shape_ = e.shape, borderWidth_ = e.borderWidth, fillStyle_ = e.fillStyle;
    borderColor_ = e.borderColor, fillColor_ = e.fillColor;
}

Menu::Menu(Form& f, std::string name, std::string caption, Menu* parent, int index)
    : Control(f, Kind::Menu, std::move(name), index), caption_(std::move(caption)), parent_(parent) {}

}  // namespace qlb
