#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/Form.h"
#include "forms/RichTextBox.h"

class QAction;
class QMenu;
class QMouseEvent;
class QWidget;

namespace qlb::qt {

// Drags a text from `source` and returns when it is dropped or given up;
// the drop's handler has run by then. Only while the left button is held: a
// drag asked for without it ends at once.
void runTextDrag(QWidget* source, const std::string& text);

class QtPlatform;
class FormWindow;

// One window of the game on screen: a top-level widget holding a widget per
// control at the control's place (twips / 15), kept in step with the model
// and forwarding the user's mouse, clicks and drops into it.
//
// Nothing here reads a control while its window is unloaded, because
// reading would load it: the window is drawn afresh each time it loads.
class FormView : public QObject {
public:
    // `mainWindow` is the main window's widget, owner of every other window
    // (so dialogs stay above it); null for the main window itself.
    FormView(Form& form, QtPlatform& platform, QWidget* mainWindow);
    ~FormView() override;

    Form& form() const { return form_; }
    QWidget* window() const;
    QWidget* widgetOf(const Control& c) const;

    void formChanged();
    void controlChanged(Control& c);
    // Whether the window takes the user's input now (all of it: a window the
    // game disables as a whole); it takes it when none is given.
    void setTakesInput(std::function<bool()> takesInput) { takesInput_ = std::move(takesInput); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Control* control = nullptr;
        QWidget* widget = nullptr;  // the control's widget
        QWidget* input = nullptr;   // where its mouse events arrive
        QAction* action = nullptr;  // a menu item
        QMenu* menu = nullptr;      // a menu holding items
        bool updating = false;      // the view is writing the model into the widget
        // What a rich text box shows now, so that only what changed is
        // redrawn.
        std::string richText;
        std::vector<RichTextBox::Run> richRuns;
        int richCaret = -1;  // where the game last put its caret
    };
    // A press in progress on a control (or, with no control, the window).
    struct Press {
        Entry* entry = nullptr;
        bool active = false;
        bool doubleClick = false;
        int item = -1;
        QPoint at;
    };

    void build(QWidget* mainWindow);
    void buildWidget(Entry& e);
    void buildMenus();
    void stackLikeTheGame();

    void applyGeometry();
    void syncAll();
    void sync(Entry& e);
    QRect unclippedLabelRect(const Label& l, QRect r) const;
    void syncMenu(Entry& e);
    void syncList(Entry& e);
    void syncCombo(Entry& e);
    void syncGrid(Entry& e);
    void showTopRow(Entry& e);
    void showTopEntry(Entry& e);
    // The user scrolled a grid or a list: its first row or entry shown.
    void userScrolled(Entry& e, int value);
    // The keyboard focus as the game holds it, and the user's moves of it.
    void showFocus();
    void focusMoved(QWidget* now);
    void syncRichText(Entry& e);
    // Grids and rich text boxes change piece by piece, hundreds of times in
    // a row: they are drawn once, when the game returns to the event loop.
    void syncLater(Entry& e);
    void flushDeferred();

    bool mouseEvent(QObject* watched, QMouseEvent* event);
    bool dragEvent(QObject* watched, QEvent* event);
    Entry* entryAt(QObject* watched) const;
    QPoint modelPoint(const Entry* target, QPoint global) const;

    Form& form_;
    QtPlatform& platform_;
    FormWindow* window_ = nullptr;
    bool synced_ = false;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Control*, Entry*> byControl_;
    std::unordered_map<const QObject*, Entry*> byInput_;
    std::unordered_set<Entry*> deferred_;
    bool flushQueued_ = false;
    Press press_;
    Control* shownFocus_ = nullptr;
    std::function<bool()> takesInput_;
    // The window this one, a box, was shown above (see formChanged).
    QPointer<QWidget> owner_;
};

}  // namespace qlb::qt
