// Keeping a window's widgets in step with the game.
#include "qt/FormView.h"

#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "forms/Grid.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/GridTable.h"
#include "qt/QtPlatform.h"
#include "ui/About.h"

namespace qlb::qt {

using Kind = Control::Kind;

namespace {

// Marks the view's own writes into a widget, so that the widget's signals
// caused by them are not taken for the user's.
struct Updating {
    bool& flag;
    bool old;
    explicit Updating(bool& f) : flag(f), old(f) { flag = true; }
    ~Updating() { flag = old; }
};

Qt::Alignment textAlign(Align a) {
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

Qt::Alignment gridAlign(int a) {
    if (a >= 0 && a <= 2) return Qt::AlignLeft | Qt::AlignVCenter;
    if (a >= 3 && a <= 5) return Qt::AlignHCenter | Qt::AlignVCenter;
    if (a >= 6 && a <= 8) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void applyLook(QWidget* w, const Control& c, QPalette::ColorRole back, QPalette::ColorRole fore) {
    QPalette p = w->palette();
    p.setColor(back, toQColor(c.backColor()));
    p.setColor(fore, toQColor(c.foreColor()));
    if (p != w->palette()) w->setPalette(p);
    QFont f = toQFont(c.font());
    if (f != w->font()) w->setFont(f);
}

template <class W>
void syncItems(W* w, const std::vector<std::string>& items) {
    bool same = w->count() == int(items.size());
    for (int i = 0; same && i < w->count(); ++i) same = w->itemText(i) == qs(items[std::size_t(i)]);
    if (same) return;
    w->clear();
    for (const auto& s : items) w->addItem(qs(s));
}

// QListWidget has no itemText/addItem(QString) pair like QComboBox: adapt it.
struct ListAdapter {
    QListWidget* w;
    int count() const { return w->count(); }
    QString itemText(int i) const { return w->item(i)->text(); }
    void clear() { w->clear(); }
    void addItem(const QString& s) { w->addItem(s); }
};

// A 2-pixel border on every side and an 18-pixel title bar: the frame the
// windows were laid out for, within which their lowest and rightmost
// controls show whole.
const QSize kDesignFrame(2 + 2, 18 + 2 + 2);
// What of a titled window's corner stays on the screen at least.
const QSize kOnScreen(120, 30);

}  // namespace

void FormView::formChanged() {
    if (!form_.isLoaded()) {
        synced_ = false;
        deferred_.clear();
        if (window_->isVisible()) window_->hide();
        return;
    }
    if (!synced_) {
        synced_ = true;
        syncAll();
    }
    // A window without a caption carries the game's name, not the
    // executable's that the window system would show.
    QString title = qs(form_.caption().empty() ? std::string(kAppTitle) : form_.caption());
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
    QPalette p = window_->client->palette();
    p.setColor(QPalette::Window, toQColor(form_.backColor()));
    if (p != window_->client->palette()) window_->client->setPalette(p);

    // A box (a dialog, or any window shown modally) belongs to the window
    // the user has before him as it comes up, and stands above it: above
    // the player data window too, which is kept on top of the main window
    // and would otherwise hide it. Chosen as it is shown, for as long as it
    // is shown.
    bool box = window_->parentWidget() && (form_.borderless || form_.isModal());
    if (form_.isShown() && !window_->isVisible())
        owner_ = box ? platform_.dialogParent() : nullptr;
    if (owner_ == window_) owner_ = nullptr;
    bool onTop = form_.topmost() || keptOnTop(owner_);
    if (keptOnTop(window_) != onTop) window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);

    WindowState state = form_.windowState();
    applyGeometry();
    if (!form_.isShown()) {
        if (window_->isVisible()) window_->hide();
        return;
    }
    Qt::WindowModality modality = form_.isModal() ? Qt::ApplicationModal : Qt::NonModal;
    if (window_->windowModality() != modality) {
        if (window_->isVisible()) window_->hide();
        window_->setWindowModality(modality);
    }
    bool wasVisible = window_->isVisible();
    // The window system keeps a dialog above the window it is transient
    // for, also when that one is raised. Only a frameless dialog is made
    // before it is shown for this: a titled window would be placed without
    // its frame, and is no dialog to the window system anyway; staying on
    // top is what keeps it up.
    if (!wasVisible && owner_ && form_.borderless) {
        window_->winId();
        if (QWindow* own = owner_->windowHandle()) window_->windowHandle()->setTransientParent(own);
    }
    if (state == WindowState::Maximized && !window_->isMaximized())
        window_->showMaximized();
    else if (state == WindowState::Minimized && !window_->isMinimized())
        window_->showMinimized();
    else if (state == WindowState::Normal && (window_->isMaximized() || window_->isMinimized()))
        window_->showNormal();
    else if (!window_->isVisible())
        window_->show();
    // A window the game puts up takes the keyboard, so that Escape and Enter
    // reach it: window managers do not all give it to a frameless tool
    // window (the bunt dialog).
    if (!wasVisible && state != WindowState::Minimized) window_->activateWindow();
    showFocus();
}

void FormView::applyGeometry() {
    if (form_.windowState() != WindowState::Normal) return;
    // The game's size of a titled window is its outer size with the frame its
    // windows were laid out for; the rest is the client area (menu bar
    // included), whatever frame the window manager then draws around it.
    QSize frame = form_.borderless ? QSize(0, 0) : kDesignFrame;
    QPoint at(px(form_.left()), px(form_.top()));
    QSize size(px(form_.width()) - frame.width(), px(form_.height()) - frame.height());
    if (window_->size() != size) window_->resize(size);
    if (!form_.borderless) {
        // A titled window keeps its title bar on the screen, where the user
        // can reach its close box and move it.
        QRect screen = window_->screen()->availableGeometry();
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - kOnScreen.width())));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - kOnScreen.height())));
    }
    window_->placeFrame(at);
}

void FormView::controlChanged(Control& c) {
    if (!synced_ || !form_.isLoaded()) return;
    auto it = byControl_.find(&c);
    if (it == byControl_.end()) return;
    if (c.kind() == Kind::Grid)
        syncLater(*it->second);
    else
        sync(*it->second);
}

void FormView::syncAll() {
    for (auto& e : entries_) sync(*e);
}

// A one-line label drawn over the picture (a fielder's name) is widened to
// its caption, around its own place, so a long name is not cut off.
QRect FormView::unclippedLabelRect(const Label& l, QRect r) const {
    if (l.wordWrap || l.backStyle() != 0) return r;
    int textWidth = QFontMetrics(toQFont(l.font())).horizontalAdvance(qs(l.caption())) + 4;
    if (textWidth <= r.width()) return r;
    int extra = textWidth - r.width();
    if (l.alignment() == Align::Center) r.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else if (l.alignment() == Align::Right) r.adjust(-extra, 0, 0, 0);
    else r.adjust(0, 0, extra, 0);
    return r;
}

void FormView::sync(Entry& e) {
    Control& c = *e.control;
    if (c.kind() == Kind::Menu) return syncMenu(e);
    if (c.kind() == Kind::Grid) return syncGrid(e);
    QWidget* w = e.widget;
    if (!w) return;
    QRect r(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
    if (c.kind() == Kind::Label) r = unclippedLabelRect(static_cast<const Label&>(c), r);
    if (w->geometry() != r) w->setGeometry(r);
    if (w->isHidden() == c.visible()) w->setVisible(c.visible());
    if (w->testAttribute(Qt::WA_Disabled) == c.enabled()) w->setEnabled(c.enabled());
    QString tip = qs(c.toolTip());
    if (w->toolTip() != tip) w->setToolTip(tip);
    if (c.mousePointer() == 99 && w->cursor().shape() != Qt::PointingHandCursor) w->setCursor(Qt::PointingHandCursor);
    Updating u(e.updating);

    switch (c.kind()) {
    case Kind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        applyLook(w, c, QPalette::Base, QPalette::Text);
        if (dynamic_cast<RichTextBox*>(&c)) {
            syncLater(e);
            break;
        }
        QString text = qs(t.text());
        if (t.multiLine) {
            auto* edit = static_cast<QPlainTextEdit*>(w);
            if (edit->toPlainText() != text) edit->setPlainText(text);
            edit->setFrameShape(t.borderStyle() == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        } else {
            auto* edit = static_cast<QLineEdit*>(w);
            if (edit->text() != text) {
                // Keep the caret where the user is typing; a text the game
                // writes is shown from its start.
                int at = edit->hasFocus() ? std::min<int>(edit->cursorPosition(), int(text.size())) : 0;
                edit->setText(text);
                edit->setCursorPosition(at);
            }
            edit->setAlignment(textAlign(t.alignment()) | Qt::AlignVCenter);
            edit->setFrame(t.borderStyle() == 1);
        }
        break;
    }
    case Kind::ListBox: syncList(e); break;
    case Kind::ComboBox: syncCombo(e); break;
    case Kind::CheckBox: {
        auto& b = static_cast<CheckBox&>(c);
        auto* box = static_cast<QCheckBox*>(w);
        applyLook(w, c, QPalette::Window, QPalette::WindowText);
        QString caption = qt::caption(b.caption());
        if (box->text() != caption) box->setText(caption);
        Qt::CheckState state = b.value() == 1 ? Qt::Checked : b.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        if (box->checkState() != state) box->setCheckState(state);
        break;
    }
    case Kind::OptionButton: {
        auto& o = static_cast<OptionButton&>(c);
        auto* option = static_cast<QRadioButton*>(w);
        applyLook(w, c, QPalette::Window, QPalette::WindowText);
        QString caption = qt::caption(o.caption());
        if (option->text() != caption) option->setText(caption);
        if (option->isChecked() != o.value()) option->setChecked(o.value());
        break;
    }
    case Kind::CommandButton: {
        auto* button = static_cast<QPushButton*>(w);
        // Its face carries meaning (a committed strategy is yellow); its
        // caption keeps the desktop's colours, greyed while disabled.
        QPalette p = button->palette();
        p.setColor(QPalette::Button, toQColor(c.backColor()));
        if (p != button->palette()) button->setPalette(p);
        QFont f = toQFont(c.font());
        if (button->font() != f) button->setFont(f);
        QString caption = qt::caption(static_cast<CommandButton&>(c).caption());
        if (button->text() != caption) button->setText(caption);
        break;
    }
    default: w->update(); break;
    }
}

void FormView::syncMenu(Entry& e) {
    if (!e.action) return;
    auto& m = static_cast<Menu&>(*e.control);
    QString caption = qt::caption(m.caption());
    bool separator = m.caption() == "-";
    if (e.action->isSeparator() != separator) e.action->setSeparator(separator);
    if (e.action->text() != caption) e.action->setText(caption);
    if (e.menu) e.menu->setTitle(caption);
    if (!e.menu) {
        e.action->setCheckable(m.checked());
        e.action->setChecked(m.checked());
    }
    e.action->setEnabled(m.enabled());
    e.action->setVisible(m.visible());
}

void FormView::syncList(Entry& e) {
    auto& l = static_cast<ListBox&>(*e.control);
    auto* list = static_cast<QListWidget*>(e.widget);
    applyLook(list, l, QPalette::Base, QPalette::Text);
    ListAdapter a{list};
    syncItems(&a, l.items());
    int index = l.listIndex();
    if (list->currentRow() != index) {
        if (index < 0) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentRow(index);
        }
    }
    showTopEntry(e);
}

void FormView::showTopEntry(Entry& e) {
    auto& l = static_cast<ListBox&>(*e.control);
    QScrollBar* bar = static_cast<QListWidget*>(e.widget)->verticalScrollBar();
    Updating u(e.updating);
    if (bar->value() != l.topIndex()) bar->setValue(l.topIndex());
}

void FormView::syncCombo(Entry& e) {
    auto& c = static_cast<ComboBox&>(*e.control);
    auto* combo = static_cast<QComboBox*>(e.widget);
    applyLook(combo, c, QPalette::Base, QPalette::Text);
    // The design text shows in the empty box as a text, not as a hint.
    QPalette p = combo->palette();
    p.setColor(QPalette::PlaceholderText, toQColor(c.foreColor()));
    if (p != combo->palette()) combo->setPalette(p);
    syncItems(combo, c.items());
    // The entry the game holds chosen, or none: then the game's own text
    // (the design text) shows in the empty box.
    QString text = qs(c.text());
    int index = c.listIndex();
    if (index >= 0 && combo->itemText(index) != text) index = -1;
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    if (combo->placeholderText() != text) combo->setPlaceholderText(text);
}

void FormView::syncLater(Entry& e) {
    deferred_.insert(&e);
    if (flushQueued_) return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] { flushDeferred(); });
}

void FormView::flushDeferred() {
    flushQueued_ = false;
    auto dirty = std::move(deferred_);
    deferred_.clear();
    if (!synced_ || !form_.isLoaded()) return;
    for (Entry* e : dirty) {
        if (e->control->kind() == Kind::Grid)
            syncGrid(*e);
        else
            syncRichText(*e);
    }
}

void FormView::syncGrid(Entry& e) {
    deferred_.erase(&e);
    auto& g = static_cast<Grid&>(*e.control);
    auto* table = static_cast<GridTable*>(e.widget);
    QRect r(px(g.left()), px(g.top()), px(g.width()), px(g.height()));
    if (table->geometry() != r) table->setGeometry(r);
    if (table->isHidden() == g.visible()) table->setVisible(g.visible());
    if (table->testAttribute(Qt::WA_Disabled) == g.enabled()) table->setEnabled(g.enabled());
    applyLook(table, g, QPalette::Base, QPalette::Text);
    Updating u(e.updating);

    int rows = g.rows(), cols = g.cols();
    if (table->rowCount() != rows) table->setRowCount(rows);
    if (table->columnCount() != cols) table->setColumnCount(cols);
    for (int col = 0; col < cols; ++col) {
        int w = px(g.colWidth(col));
        if (table->columnWidth(col) != w) table->setColumnWidth(col, w);
    }
    int fixedRows = g.fixedRows(), fixedCols = g.fixedCols();
    table->setFixed(fixedRows, fixedCols);
    QColor back = toQColor(g.backColor());
    QColor fixedBack = toQColor(colours::ButtonFace);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            QTableWidgetItem* item = table->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table->setItem(row, col, item);
            }
            QString text = qs(g.textMatrix(row, col));
            if (item->text() != text) item->setText(text);
            bool fixed = row < fixedRows || col < fixedCols;
            Colour own = g.cellBackColor(row, col);
            QColor want = own != 0 ? toQColor(own) : fixed ? fixedBack : back;
            if (item->background().style() == Qt::NoBrush || item->background().color() != want)
                item->setBackground(want);
            Qt::Alignment align = fixed ? (Qt::AlignLeft | Qt::AlignVCenter) : gridAlign(g.colAlignment(col));
            if (item->textAlignment() != int(align)) item->setTextAlignment(align);
        }
    }
    // A selection is drawn highlighted when it spans more than the current
    // cell alone, and with highlight 2 only while the grid has the focus.
    table->clearSelection();
    bool focused = form_.activeControl() == &g;
    if ((g.highLight() == 1 || (g.highLight() == 2 && focused)) && rows > 0 && cols > 0) {
        int r1 = std::min(g.row(), g.rowSel()), r2 = std::max(g.row(), g.rowSel());
        int c1 = std::min(g.col(), g.colSel()), c2 = std::max(g.col(), g.colSel());
        bool oneCell = r1 == r2 && c1 == c2;
        if (!oneCell && r1 >= fixedRows && c1 >= fixedCols && r2 < rows && c2 < cols)
            table->setRangeSelected(QTableWidgetSelectionRange(r1, c1, r2, c2), true);
    }
    showTopRow(e);
}

// The scroll bar counts the rows scrolled away; the first of them lies
// beneath the fixed rows, so the first visible row comes after those.
void FormView::showTopRow(Entry& e) {
    auto& g = static_cast<Grid&>(*e.control);
    QScrollBar* bar = static_cast<GridTable*>(e.widget)->verticalScrollBar();
    int value = std::max(0, g.topRow() - g.fixedRows());
    Updating u(e.updating);
    if (bar->value() != value) bar->setValue(value);
}

void FormView::showFocus() {
    Control* active = form_.activeControl();
    if (active != shownFocus_) {
        Control* was = std::exchange(shownFocus_, active);
        // The grids whose highlight follows the focus.
        for (auto& e : entries_)
            if (e->control->kind() == Kind::Grid) syncLater(*e);
        // The game took the keyboard from a control: the window holds it,
        // and no control takes the keys until the user gives it one again
        // (the window comes back to none after a dialog on top closes).
        QWidget* held = window_->focusWidget();
        QWidget* from = was && !active ? widgetOf(*was) : nullptr;
        if (held && from && (held == from || from->isAncestorOf(held))) held->clearFocus();
    }
    QWidget* w = active ? widgetOf(*active) : nullptr;
    if (w && window_->isVisible() && w->isVisible() && window_->focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
}


}  // namespace qlb::qt
