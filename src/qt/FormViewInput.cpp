// The user's mouse and drops, passed into the game.
#include "qt/FormView.h"

#include <QApplication>
#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

#include "forms/Grid.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/GridTable.h"
#include "qt/Kinds.h"
#include "qt/QtPlatform.h"

namespace qlb::qt {

using Kind = Control::Kind;

namespace {

// Packs the buttons into bits for the game's handlers: left 1, right 2, middle 4, so left and
// right held together give 3; other buttons add nothing.
int buttonCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

// Packs the modifiers the same way: Shift 1, Control 2, Alt 4, so Control with Alt gives 6.
int shiftCode(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

}  // namespace

// A point for the game is measured from the control's own corner, which is
// not its widget's where the view drew the control wider than the game has
// it (a label widened to its caption).
QPoint FormView::modelPoint(const Entry* target, QPoint global) const {
    // Without a control the point is taken in the window's client area.
    if (!target) return window_->client->mapFromGlobal(global);
    QWidget* w = target->widget;
    const Control& c = *target->control;
    // Example: a label the game places at x 100, widened so its widget starts at 80; a press 5
    // pixels into the widget gives 5 + 80 - 100 = -15.
    return w->mapFromGlobal(global) + w->pos() - QPoint(px(c.left()), px(c.top()));
}

FormView::Entry* FormView::entryAt(QObject* watched) const {
    // Null when the object is no control's input; callers then check for the client area.
    auto it = byInput_.find(watched);
    return it == byInput_.end() ? nullptr : it->second;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // While takesInput_ is set and refuses, returning true swallows the event, so the widget
        // does not react either.
        if (takesInput_ && !takesInput_()) return true;
        return mouseEvent(watched, static_cast<QMouseEvent*>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // The drag is ignored as well as swallowed, so nothing is dropped while input is refused.
        if (takesInput_ && !takesInput_()) {
            event->ignore();
            return true;
        }
        return dragEvent(watched, event);
    default: return false;
    }
}

bool FormView::mouseEvent(QObject* watched, QMouseEvent* event) {
    // Before a form is loaded or once the program ended, events go on to Qt untouched.
    if (!form_.isLoaded() || platform_.programEnded()) return false;
    Entry* source = entryAt(watched);
    if (!source && watched != window_->client) return false;

    // A disabled control, or one in a disabled container, gives its mouse to
    // what holds it: the nearest enabled container or the window.
    Entry* target = source;
    if (source) {
        // Each disabled level moves the target to its container's entry, or to null (the window)
        // when there is none; the walk runs to the outermost container, so the outermost disabled
        // level decides.
        for (Control* c = source->control; c; c = c->container()) {
            if (c->enabled()) continue;
            auto it = byControl_.find(c->container());
            target = c->container() && it != byControl_.end() ? it->second : nullptr;
        }
    }
    QWidget* targetWidget = target ? target->widget : window_->client;
    QPoint at = modelPoint(target, event->globalPosition().toPoint());
    // Pixel coordinates are multiplied by 15 for the handlers: a point at (10, 4) reaches them as
    // (150, 60).
    float x = float(at.x() * 15), y = float(at.y() * 15);
    int shift = shiftCode(event->modifiers());
    MouseHandler* down = target ? &target->control->MouseDown : &form_.MouseDown;
    MouseHandler* move = target ? &target->control->MouseMove : &form_.MouseMove;
    MouseHandler* up = target ? &target->control->MouseUp : &form_.MouseUp;
    std::function<void()>* click = target ? &target->control->Click : &form_.Click;
    std::function<void()>* dblClick = target ? &target->control->DblClick : &form_.DblClick;
    // The window's background clicks like a picture box.
    Kind kind = target ? target->control->kind() : Kind::PictureBox;
    bool clicks = clickOnRelease(kind);
    // Lists and grids take their selection from the game, not from Qt.
    bool ownSelection = target && target == source && (kind == Kind::ListBox || kind == Kind::Grid);
    // Consuming keeps Qt's widget from also handling the event: when it was redirected, landed on
    // the client area, belongs to a painted kind, or is on a list or grid whose selection the game
    // owns.
    bool consume = target != source || !source || painted(source->control->kind()) || ownSelection;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Records the target and place of the press, for the click test on release and the drag
        // distance on move.
        press_ = Press{target, true, false, -1, event->globalPosition().toPoint()};
        QModelIndex index;
        if (ownSelection) {
            QPoint inView = static_cast<QWidget*>(watched)->mapFromGlobal(press_.at);
            // A grid's fixed cells lie over the scrolled ones: the press is on
            // the cell the user sees.
            index = kind == Kind::Grid ? static_cast<GridTable*>(target->widget)->cellAt(inView)
                                       : static_cast<QAbstractItemView*>(target->widget)->indexAt(inView);
        }
        // Only a left press on an existing row takes this path; the break skips the MouseDown
        // further down, which is sent inside.
        if (kind == Kind::ListBox && ownSelection && index.isValid() && event->button() == Qt::LeftButton) {
            // A press selects the entry first, then MouseDown, then Click.
            press_.item = index.row();
            platform_.call([&] {
                auto& list = static_cast<ListBox&>(*target->control);
                // Read before selecting, so Click fires only when the selection moves: pressing
                // the row already chosen gives MouseDown alone.
                bool changed = list.listIndex() != index.row();
                list.selectWithoutClick(index.row());
                if (*down) (*down)(buttonCode(event->button()), shift, x, y);
                if (changed && list.Click) list.Click();
            });
            break;
        }
        // The grid takes the focus; only a cell outside the fixed rows and columns becomes
        // current, and MouseDown follows as for any control.
        if (kind == Kind::Grid && ownSelection && index.isValid()) {
            platform_.call([&] {
                auto& g = static_cast<Grid&>(*target->control);
                g.setFocus();
                if (index.row() >= g.fixedRows() && index.column() >= g.fixedCols()) {
                    g.setRow(index.row());
                    g.setCol(index.column());
                }
            });
        }
        platform_.call([&] {
            if (*down) (*down)(buttonCode(event->button()), shift, x, y);
        });
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Marked as a double click so the coming release does not fire Click too.
        press_ = Press{target, true, true, -1, event->globalPosition().toPoint()};
        platform_.call([&] {
            if (*dblClick) (*dblClick)();
        });
        break;
    case QEvent::MouseMove: {
        platform_.call([&] {
            if (*move) (*move)(buttonCode(event->buttons()), shift, x, y);
        });
        // A left drag from a pressed list row, moved at least the platform's drag distance, starts
        // one text drag: press_ is reset so later moves start no other.
        if (ownSelection && kind == Kind::ListBox && press_.active && press_.entry == target && press_.item >= 0 &&
            (event->buttons() & Qt::LeftButton) &&
            (event->globalPosition().toPoint() - press_.at).manhattanLength() >= QApplication::startDragDistance()) {
            press_ = Press{};
            auto& list = static_cast<ListBox&>(*target->control);
            // Checked again because the MouseMove handler has just run and may have unloaded the
            // form.
            if (form_.isLoaded() && list.autoDrag && list.listIndex() >= 0)
                runTextDrag(target->widget, list.list(list.listIndex()));
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // Read before press_ is reset: a click needs a press on the same target that was no double
        // click.
        bool wasClick = press_.active && press_.entry == target && !press_.doubleClick;
        press_ = Press{};
        platform_.call([&] {
            if (*up) (*up)(buttonCode(event->button()), shift, x, y);
        });
        // The release must also be inside the target's widget, so moving off before releasing
        // cancels the Click.
        if (wasClick && clicks && event->button() == Qt::LeftButton && form_.isLoaded() &&
            targetWidget->rect().contains(targetWidget->mapFromGlobal(event->globalPosition().toPoint())))
            platform_.call([&] {
                if (*click) (*click)();
            });
        break;
    }
    default: break;
    }
    if (consume) event->accept();
    return consume;
}

void FormView::userScrolled(Entry& e, int value) {
    // Scrolls the view makes itself, marked by updating, are not passed back to the game.
    if (e.updating || !synced_ || !form_.isLoaded()) return;
    if (e.control->kind() == Kind::ListBox) {
        auto& l = static_cast<ListBox&>(*e.control);
        if (value != l.topIndex()) platform_.call([&] { l.setTopIndex(value); });
        return;
    }
    // A grid's scroll bar counts the rows scrolled away beneath its fixed ones.
    auto& g = static_cast<Grid&>(*e.control);
    // Example: with 1 fixed row, scroll value 3 makes row 4 the top; a top at or past the row
    // count is not sent.
    int top = value + g.fixedRows();
    if (top != g.topRow() && top < g.rows()) platform_.call([&] { g.setTopRow(top); });
}

// The user gave a control the focus.
void FormView::focusMoved(QWidget* now) {
    // Only focus inside this view's window is passed on.
    if (!now || now->window() != window_ || !synced_ || !form_.isLoaded()) return;
    for (auto& e : entries_) {
        // The first entry whose widget is, or holds, the focused widget decides; the game is
        // called only when its active control differs.
        if (!e->widget || (e->widget != now && !e->widget->isAncestorOf(now))) continue;
        if (form_.activeControl() != e->control) platform_.call([&] { e->control->setFocus(); });
        return;
    }
}

void runTextDrag(QWidget* source, const std::string& text) {
    // Does nothing once the left button is up, so no drag starts after release.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    auto* mime = new QMimeData;
    mime->setText(qs(text));
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    // exec blocks in its own event loop until the drop ends, with copy as the default action.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool FormView::dragEvent(QObject* watched, QEvent* event) {
    if (!form_.isLoaded() || platform_.programEnded()) return false;
    Entry* source = entryAt(watched);
    if (!source && watched != window_->client) return false;
    // A list is a drag source only: it takes no drop, neither through the
    // game nor through the list widget's own item drops.
    if (source && source->control->kind() == Kind::ListBox) {
        event->ignore();
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    auto* slot = source ? &source->control->DragDrop : &form_.DragDrop;
    bool enabled = !source || source->widget->isEnabled();
    // With no DragDrop handler, a disabled control or no text, the drag is refused and the event
    // goes on to the widget; the form counts as enabled.
    if (!*slot || !enabled || !drop->mimeData()->hasText()) {
        event->ignore();
        return false;
    }
    drop->acceptProposedAction();
    // Entering and moving only accept the drag; the handler runs on the drop alone.
    if (event->type() != QEvent::Drop) return true;
    // The drop position is local to the watched widget, so it goes through global coordinates to
    // the control's corner, then is scaled by 15 like the mouse.
    QPoint at = modelPoint(source, static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint()));
    std::string text = ss(drop->mimeData()->text());
    platform_.call([&] {
        if (*slot) (*slot)(text, float(at.x() * 15), float(at.y() * 15));
    });
    return true;
}

}  // namespace qlb::qt
