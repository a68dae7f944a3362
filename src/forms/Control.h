#pragma once
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "forms/Colour.h"
#include "forms/Properties.h"

namespace qlb {

class Form;

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left = 0, Right = 1, Center = 2 };

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// The state every control shares. Positions and sizes are twips; a control
// inside a container is placed relative to that container.
struct ControlState {
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    Colour backColor = colours::ButtonFace;
    Colour foreColor = colours::ButtonText;
    int backStyle = 1;    // 0 transparent, 1 opaque
    int borderStyle = 0;  // 0 none, 1 fixed single
    Align alignment = Align::Left;
    Font font;
    std::string toolTip;
    int mousePointer = 0;  // 0 default, 99 custom (hand)
    bool operator==(const ControlState&) const = default;
};

// Base of every control: owned by one window, named as the game names it,
// optionally an element of a control array (index >= 0). Reading or writing
// a property of a control whose window is not loaded loads the window first.
class Control {
public:
    enum class Kind { Label, TextBox, ListBox, ComboBox, Grid, Timer, Shape, Image, PictureBox,
                      CheckBox, OptionButton, Frame, CommandButton, Menu, Line };

    Control(Form& owner, Kind kind, std::string name, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& owner() const { return owner_; }
    // The frame or picture box holding this control (nullptr: the window).
    Control* container() const { return container_; }
    void setContainer(Control* c) { container_ = c; }

    float left() const { touch(); return s_.left; }
    float top() const { touch(); return s_.top; }
    float width() const { touch(); return s_.width; }
    float height() const { touch(); return s_.height; }
    void setLeft(float v) { set(property::Left, s_.left, v); }
    void setTop(float v) { set(property::Top, s_.top, v); }
    void setWidth(float v) { set(property::Width, s_.width, v); }
    void setHeight(float v) { set(property::Height, s_.height, v); }
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    void setGeometry(float left, float top, float width, float height) { move(left, top, width, height); }

    bool visible() const { touch(); return s_.visible; }
    void setVisible(bool v) { set(property::Visible, s_.visible, v); }
    bool enabled() const { touch(); return s_.enabled; }
    void setEnabled(bool v) { set(property::Enabled, s_.enabled, v); }
    Colour backColor() const { touch(); return s_.backColor; }
    void setBackColor(Colour v) { set(property::BackColor, s_.backColor, v); }
    Colour foreColor() const { touch(); return s_.foreColor; }
    void setForeColor(Colour v) { set(property::ForeColor, s_.foreColor, v); }
    int backStyle() const { touch(); return s_.backStyle; }
    void setBackStyle(int v) { set(property::BackStyle, s_.backStyle, v); }
    int borderStyle() const { touch(); return s_.borderStyle; }
    void setBorderStyle(int v) { set(property::BorderStyle, s_.borderStyle, v); }
    Align alignment() const { touch(); return s_.alignment; }
    void setAlignment(Align v) { set(property::Alignment, s_.alignment, v); }
    const Font& font() const { touch(); return s_.font; }
    void setFont(const Font& f) { set(property::Font, s_.font, f); }
    void setFont(std::string name, float size, bool bold = false) { setFont(Font{std::move(name), size, bold}); }
    const std::string& toolTip() const { touch(); return s_.toolTip; }
    void setToolTip(std::string v) { set(property::ToolTip, s_.toolTip, std::move(v)); }
    int mousePointer() const { touch(); return s_.mousePointer; }
    void setMousePointer(int v) { set(property::MousePointer, s_.mousePointer, v); }

    // Gives this control the keyboard focus of its window.
    void setFocus();

    // Visible on screen: itself and every container visible.
    bool shownOnScreen() const;
    // Left/top relative to the window, containers added.
    float absLeft() const;
    float absTop() const;

    // Events, assigned by the behaviour that owns them.
    std::function<void()> Click, DblClick;
    MouseHandler MouseDown, MouseMove, MouseUp;
    // Drag and drop: a drop of a text onto this control.
    std::function<void(const std::string& data, float x, float y)> DragDrop;

    // Design state: captured once after the window's construction, restored
    // when the window is unloaded.
    virtual void captureDesign() { d_ = s_; }
    virtual void restoreDesign() { s_ = d_; }
    // What the control holds now, kept so that a step can be taken back
    // whole. Putting it back runs none of the control's events: what it puts
    // back was consistent as it stood. The window tells the view.
    virtual std::any state() const { return s_; }
    virtual void setState(const std::any& a) { s_ = std::any_cast<const ControlState&>(a); }
    // Puts back from a state of this control the properties named, leaving
    // the others as they stand (`part`: the one cell of a grid, or -1). No
    // event runs.
    void takeProperties(const std::any& from, Properties properties, int part);
    // (A picture is the user's, loaded from a file whatever runs: it is not
    // part of a control's state and stays as it is.)
    // A subclass's state: its base's, then its own fields.
    template <class... T>
    using StateWith = std::tuple<std::any, T...>;

protected:
    void touch() const;
    // Tells the window which properties changed (`part`: the cell of a grid
    // whose text or colour alone changed, else -1).
    void changed(Properties properties, int part = -1);
    template <class T, class V>
    void set(Properties properties, T& field, V&& v) {
        touch();
        if (field == v) return;
        field = std::forward<V>(v);
        changed(properties);
    }
    // The properties of the control's own kind (what it holds, its
    // selection, its running) taken from `from`; the common ones are put
    // back by takeProperties. By default all of a kind's own fields are its
    // content.
    virtual void takeOwn(const std::any& from, Properties properties, int part);
    ControlState s_, d_;

private:
    Form& owner_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
};

// Label: a caption; Change runs inside the assignment when it really changes.
class Label : public Control {
public:
    Label(Form& f, std::string name, int index = -1) : Control(f, Kind::Label, std::move(name), index) {
        s_.backColor = colours::ButtonFace;
    }
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v);
    bool autoSize = false;
    bool wordWrap = true;
    std::function<void()> Change;
    void captureDesign() override { Control::captureDesign(); dCaption_ = caption_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = dCaption_; }
    std::any state() const override { return StateWith<std::string>{Control::state(), caption_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_) = std::any_cast<const StateWith<std::string>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, dCaption_;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, int index = -1) : Control(f, Kind::TextBox, std::move(name), index) {
        s_.backColor = colours::WindowBackground;
        s_.foreColor = colours::WindowText;
        s_.borderStyle = 1;
    }
    const std::string& text() const { touch(); return text_; }
    void setText(std::string v);
    bool multiLine = false;
    // Shown, not edited: the game writes the text, the user can neither type
    // into it nor give it the keyboard focus. Fixed at design.
    bool locked = false;
    std::function<void()> Change;
    void captureDesign() override { Control::captureDesign(); dText_ = text_; }
    void restoreDesign() override { Control::restoreDesign(); text_ = dText_; }
    std::any state() const override { return StateWith<std::string>{Control::state(), text_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, text_) = std::any_cast<const StateWith<std::string>&>(a);
        Control::setState(base);
    }

private:
    std::string text_, dText_;
};

// A list of texts with a selected index (-1: none). Setting the selected
// index from code raises Click, as a user's selection does.
class ListBox : public Control {
public:
    ListBox(Form& f, std::string name, int index = -1, Kind k = Kind::ListBox) : Control(f, k, std::move(name), index) {
        s_.backColor = colours::WindowBackground;
        s_.foreColor = colours::WindowText;
    }
    int listCount() const { touch(); return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;
    void setList(int i, std::string v);
    void addItem(std::string v);
    void addItem(std::string v, int at);
    void removeItem(int i);
    void clear();
    int listIndex() const { touch(); return listIndex_; }
    void setListIndex(int i);
    // Selects an entry without the list's click reaction: the press that
    // the view hands on as its own events (select, mouse-down, then the
    // click when the selection changed).
    void selectWithoutClick(int i);
    const std::vector<std::string>& items() const { touch(); return items_; }
    // The entry shown first, the list scrolled past those before it: the
    // user's scrolling moves it, emptying the list puts it back to the top.
    // One past the entries shows the last entry first.
    int topIndex() const { touch(); return topIndex_; }
    void setTopIndex(int i);
    // Drags its selected entry by itself when the mouse moves with the button
    // held (other lists start their drags from their own handlers). Fixed at
    // design.
    bool autoDrag = false;
    void captureDesign() override {
        Control::captureDesign();
        dItems_ = items_;
        dIndex_ = listIndex_;
        dTop_ = topIndex_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        items_ = dItems_;
        listIndex_ = dIndex_;
        topIndex_ = dTop_;
    }
    std::any state() const override {
        return StateWith<std::vector<std::string>, int, int>{Control::state(), items_, listIndex_, topIndex_};
    }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, items_, listIndex_, topIndex_) =
            std::any_cast<const StateWith<std::vector<std::string>, int, int>&>(a);
        Control::setState(base);
    }

protected:
    void takeOwn(const std::any& from, Properties properties, int part) override;

private:
    // False when the entry was selected already.
    bool select(int i);
    void keepTopInList() { topIndex_ = std::min(topIndex_, std::max(0, static_cast<int>(items_.size()) - 1)); }
    std::vector<std::string> items_, dItems_;
    int listIndex_ = -1, dIndex_ = -1;
    int topIndex_ = 0, dTop_ = 0;
};

// The option selector: a drop-down list. The user picks one of its entries
// and the text becomes that entry; only the game writes any other text
// (its design text, shown until the first choice).
class ComboBox : public ListBox {
public:
    ComboBox(Form& f, std::string name, int index = -1) : ListBox(f, std::move(name), index, Kind::ComboBox) {}
    const std::string& text() const { touch(); return text_; }
    void setText(std::string v);
    std::function<void()> Change;
    void captureDesign() override { ListBox::captureDesign(); dText_ = text_; }
    void restoreDesign() override { ListBox::restoreDesign(); text_ = dText_; }
    std::any state() const override { return StateWith<std::string>{ListBox::state(), text_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, text_) = std::any_cast<const StateWith<std::string>&>(a);
        ListBox::setState(base);
    }

protected:
    void takeOwn(const std::any& from, Properties properties, int part) override;

private:
    std::string text_, dText_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int index = -1) : Control(f, Kind::CheckBox, std::move(name), index) {}
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v) { set(property::Content, caption_, std::move(v)); }
    int value() const { touch(); return value_; }
    // Setting a different value raises Click, as the user's click does.
    void setValue(int v);
    void captureDesign() override { Control::captureDesign(); d_caption = caption_; dValue_ = value_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = d_caption; value_ = dValue_; }
    std::any state() const override { return StateWith<std::string, int>{Control::state(), caption_, value_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_, value_) = std::any_cast<const StateWith<std::string, int>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, d_caption;
    int value_ = 0, dValue_ = 0;
};

// Option buttons in the same container exclude each other.
class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int index = -1) : Control(f, Kind::OptionButton, std::move(name), index) {}
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v) { set(property::Content, caption_, std::move(v)); }
    bool value() const { touch(); return value_; }
    // Setting True clears the others of its container and raises Click.
    void setValue(bool v);
    void captureDesign() override { Control::captureDesign(); dCaption_ = caption_; dValue_ = value_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = dCaption_; value_ = dValue_; }
    std::any state() const override { return StateWith<std::string, bool>{Control::state(), caption_, value_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_, value_) = std::any_cast<const StateWith<std::string, bool>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, dCaption_;
    bool value_ = false, dValue_ = false;
};

// Frames and picture boxes hold other controls.
class Frame : public Control {
public:
    Frame(Form& f, std::string name, int index = -1, Kind k = Kind::Frame) : Control(f, k, std::move(name), index) {}
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v) { set(property::Content, caption_, std::move(v)); }
    void captureDesign() override { Control::captureDesign(); dCaption_ = caption_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = dCaption_; }
    std::any state() const override { return StateWith<std::string>{Control::state(), caption_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_) = std::any_cast<const StateWith<std::string>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, dCaption_;
};

// A picture box: a container that can show a picture file.
class PictureBox : public Frame {
public:
    PictureBox(Form& f, std::string name, int index = -1) : Frame(f, std::move(name), index, Kind::PictureBox) {}
    const std::string& picture() const { touch(); return picture_; }
    void setPicture(std::string path) { set(property::Content, picture_, std::move(path)); }
    void captureDesign() override { Frame::captureDesign(); dPicture_ = picture_; }
    void restoreDesign() override { Frame::restoreDesign(); picture_ = dPicture_; }

private:
    std::string picture_, dPicture_;
};

class Image : public Control {
public:
    Image(Form& f, std::string name, int index = -1) : Control(f, Kind::Image, std::move(name), index) {}
    const std::string& picture() const { touch(); return picture_; }
    void setPicture(std::string path) { set(property::Content, picture_, std::move(path)); }
    bool stretch = false;
    void captureDesign() override { Control::captureDesign(); dPicture_ = picture_; }
    void restoreDesign() override { Control::restoreDesign(); picture_ = dPicture_; }

private:
    std::string picture_, dPicture_;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int index = -1) : Control(f, Kind::CommandButton, std::move(name), index) {}
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v) { set(property::Content, caption_, std::move(v)); }
    void captureDesign() override { Control::captureDesign(); dCaption_ = caption_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = dCaption_; }
    std::any state() const override { return StateWith<std::string>{Control::state(), caption_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_) = std::any_cast<const StateWith<std::string>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, dCaption_;
};

// A shape: rectangle, oval or circle with an outline and an optional fill.
class Shape : public Control {
public:
    enum Form_ { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };
    Shape(Form& f, std::string name, int index = -1) : Control(f, Kind::Shape, std::move(name), index) {
        s_.backStyle = 0;
    }
    int shape() const { touch(); return shape_; }
    void setShape(int v) { set(property::Content, shape_, v); }
    Colour borderColor() const { touch(); return borderColor_; }
    void setBorderColor(Colour v) { set(property::Content, borderColor_, v); }
    int borderWidth() const { touch(); return borderWidth_; }  // pixels
    void setBorderWidth(int v) { set(property::Content, borderWidth_, v); }
    Colour fillColor() const { touch(); return fillColor_; }
    void setFillColor(Colour v) { set(property::Content, fillColor_, v); }
    int fillStyle() const { touch(); return fillStyle_; }  // 0 solid, 1 transparent
    void setFillStyle(int v) { set(property::Content, fillStyle_, v); }
    void captureDesign() override;
    void restoreDesign() override;
    std::any state() const override;
    void setState(const std::any& a) override;

private:
    struct Extra {
        int shape = 0, borderWidth = 1, fillStyle = 1;
        Colour borderColor = colours::Black, fillColor = colours::Black;
    };
    int shape_ = 0, borderWidth_ = 1, fillStyle_ = 1;
    Colour borderColor_ = colours::Black, fillColor_ = colours::Black;
    Extra dExtra_;
};

// A menu item; top-level items have no parent.
class Menu : public Control {
public:
    Menu(Form& f, std::string name, std::string caption, Menu* parent = nullptr, int index = -1);
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string v) { set(property::Content, caption_, std::move(v)); }
    bool checked() const { touch(); return checked_; }
    void setChecked(bool v) { set(property::Content, checked_, v); }
    Menu* parentMenu() const { return parent_; }
    void captureDesign() override { Control::captureDesign(); dCaption_ = caption_; dChecked_ = checked_; }
    void restoreDesign() override { Control::restoreDesign(); caption_ = dCaption_; checked_ = dChecked_; }
    std::any state() const override { return StateWith<std::string, bool>{Control::state(), caption_, checked_}; }
    void setState(const std::any& a) override {
        std::any base;
        std::tie(base, caption_, checked_) = std::any_cast<const StateWith<std::string, bool>&>(a);
        Control::setState(base);
    }

private:
    std::string caption_, dCaption_;
    bool checked_ = false, dChecked_ = false;
    Menu* parent_;
};

}  // namespace qlb
