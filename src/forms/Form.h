#pragma once
#include <functional>
#include <string>
#include <vector>

#include "forms/Colour.h"
#include "forms/Control.h"

namespace qlb {

class Runtime;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A window: its controls, its place and its life cycle. A window exists from
// program start; "loaded" is what the game's load/unload change. Touching a
// control of an unloaded window loads it (running Form_Load); unloading
// returns every control to its design state.
class Form {
public:
    Form(Runtime& rt, std::string name, std::string caption = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    Runtime& runtime() const { return rt_; }
    const std::string& name() const { return name_; }

    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    void load();
    // Runs Form_QueryUnload and Form_Unload (either may cancel), then
    // returns every control to its design state.
    void unload();
    void show();
    void hide();
    // Shows the window modally and returns when it is hidden or unloaded.
    void showModal();
    // Shown on screen; asking does not load the window.
    bool isShown() const { return loaded_ && visible_; }
    bool isModal() const { return loaded_ && visible_ && modal_; }

    float left() const { touch(); return left_; }
    float top() const { touch(); return top_; }
    float width() const { touch(); return width_; }
    float height() const { touch(); return height_; }
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    void setLeft(float v) { move(v, top_); }
    void setTop(float v) { move(left_, v); }
    void setWidth(float v) { move(left_, top_, v, height_); }
    void setHeight(float v) { move(left_, top_, width_, v); }
    WindowState windowState() const { touch(); return state_; }
    void setWindowState(WindowState s);
    const std::string& caption() const { touch(); return caption_; }
    void setCaption(std::string c);
    Colour backColor() const { touch(); return backColor_; }
    void setBackColor(Colour c);
    // A dialog of the game's own look: no title bar, no border, not in the
    // task bar. Fixed at design.
    bool borderless = false;
    // Kept above the other windows (the player data window).
    bool topmost() const { return topmost_; }
    void setTopmost(bool v);

    // The control with the keyboard focus while the window is active
    // (nullptr: none); the game gives it (SetFocus) and so does the user.
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* c);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;

    // The buttons Enter and Escape press while the window is active (a
    // dialog's default and cancel buttons); none unless the window names them.
    Control* defaultButton = nullptr;
    Control* cancelButton = nullptr;
    // The user asks the window system to close the shown window (its
    // title-bar close, Alt+F4). The window never unloads itself on that
    // request: CloseRequest runs the window's own way of closing, and a
    // window without one ignores the request.
    void requestClose();
    // Enter and Escape: press the default or the cancel button when it is
    // there to be pressed; false when nothing was pressed.
    bool pressDefault();
    bool pressCancel();

    // Events
    std::function<void()> Form_Load;
    std::function<void(int& cancel)> Form_QueryUnload;
    std::function<void(int& cancel)> Form_Unload;
    std::function<void()> CloseRequest;
    MouseHandler MouseMove, MouseDown, MouseUp;
    std::function<void()> Click, DblClick;
    std::function<void(const std::string& data, float x, float y)> DragDrop;

    // What every control of the window holds now. Restoring it puts each
    // control back without running its events and tells the view: a step
    // that failed half way is taken back whole.
    struct State {
        std::vector<std::any> controls;
    };
    State snapshot() const;
    void restore(const State& state);

    // Everything the window is and holds: whether it is loaded and shown,
    // its own properties, what its controls hold and its timers' settings.
    struct Record {
        bool loaded = false, visible = false, topmost = false;
        std::string caption;
        float left = 0, top = 0, width = 0, height = 0;
        WindowState state = WindowState::Normal;
        Colour backColor = 0;
        Control* activeControl = nullptr;
        State controls;
        std::vector<std::pair<bool, int>> timers;  // enabled and interval, in control order
    };
    Record record() const;
    // Puts the window back as recorded, running none of its events: no
    // load or unload, no change. A modal wait on a window put back hidden
    // ends. Timers count their interval afresh only where their settings
    // change.
    void putBack(const Record& r);
    // Puts back what its controls hold and its timers' settings only: the
    // window stays where, and as, it is shown.
    void putBackContents(const Record& r);

    // Called once after construction: what the controls hold now is their
    // design state.
    void finishDesign();
    bool designing() const { return designing_; }

    // Control registration and change notification (used by Control).
    void registerControl(Control* c) { controls_.push_back(c); }
    void controlChanged(Control& c);

protected:
    void touch() const;
    void changed();
    // Design-time sizes (the constructor of a window sets these).
    void designGeometry(float left, float top, float width, float height) {
        left_ = left, top_ = top, width_ = width, height_ = height;
    }

private:
    // Unloaded, every control back in its design state.
    void discard();

    Runtime& rt_;
    std::string name_;
    std::string caption_, dCaption_;
    float left_ = 0, top_ = 0, width_ = 6000, height_ = 4000;
    float dLeft_ = 0, dTop_ = 0, dWidth_ = 6000, dHeight_ = 4000;
    WindowState state_ = WindowState::Normal, dState_ = WindowState::Normal;
    Colour backColor_ = colours::ButtonFace, dBackColor_ = colours::ButtonFace;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool topmost_ = false;
    Control* activeControl_ = nullptr;
    bool designing_ = true;
    std::vector<Control*> controls_;
};

// Clicks `c` when the user could click it now: its window shown, the control
// and every container holding it visible and enabled. False when it could not.
bool pressButton(Control* c);

}  // namespace qlb
