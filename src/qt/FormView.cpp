#include "qt/FormView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include "forms/Grid.h"
#include "qt/Convert.h"
#include "qt/PaintedControl.h"
#include "qt/QtPlatform.h"

namespace qlb::qt {

using Kind = Control::Kind;

// The top-level widget of a window: an optional menu bar above the client
// area that holds the controls.
class FormWindow : public QWidget {
public:
    FormWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
        client = new QWidget(this);
        client->setMouseTracking(true);
        client->setAcceptDrops(true);
        // The window's colour is the client area's: the menu bar keeps the
        // desktop's own.
        client->setAutoFillBackground(true);
    }
    QWidget* client;
    QMenuBar* menuBar = nullptr;
    std::function<void()> onClose;
    std::function<void()> onUserMove;

    int menuHeight() const { return menuBar ? menuBar->sizeHint().height() : 0; }

protected:
    void closeEvent(QCloseEvent* e) override {
        // The game decides: its unload may refuse, or end the program.
        e->ignore();
        if (onClose) onClose();
    }
    void resizeEvent(QResizeEvent*) override {
        int top = menuHeight();
        if (menuBar) menuBar->setGeometry(0, 0, width(), top);
        client->setGeometry(0, top, width(), height() - top);
    }
    void moveEvent(QMoveEvent* e) override {
        if (e->spontaneous() && onUserMove) onUserMove();
    }
};

namespace {

// Marks the view's own writes into a widget, so that the widget's signals
// caused by them are not taken for the user's.
struct Updating {
    bool& flag;
    bool old;
    explicit Updating(bool& f) : flag(f), old(f) { flag = true; }
    ~Updating() { flag = old; }
};

bool painted(Kind k) {
    return k == Kind::Label || k == Kind::Shape || k == Kind::Image || k == Kind::PictureBox || k == Kind::Frame;
}

// Controls drawn on their container's surface; the others are windows of
// their own and lie above them, as in the game's toolkit.
bool graphical(Kind k) { return k == Kind::Label || k == Kind::Shape || k == Kind::Image || k == Kind::Line; }

// Controls whose Click comes from a press and release on them; lists, check
// and option buttons raise Click from their value, buttons from Qt.
bool clickOnRelease(Kind k) {
    return k == Kind::Label || k == Kind::Image || k == Kind::PictureBox || k == Kind::Frame ||
           k == Kind::TextBox || k == Kind::Grid;
}

int buttonCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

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

}  // namespace

FormView::FormView(Form& form, QtPlatform& platform, QWidget* mainWindow) : form_(form), platform_(platform) {
    build(mainWindow);
}

FormView::~FormView() { delete window_; }

QWidget* FormView::window() const { return window_; }

QWidget* FormView::widgetOf(const Control& c) const {
    auto it = byControl_.find(&c);
    return it == byControl_.end() ? nullptr : it->second->widget;
}

// ---------------------------------------------------------------------------
// Building

void FormView::build(QWidget* mainWindow) {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.borderless) flags = Qt::Tool | Qt::FramelessWindowHint;
    window_ = new FormWindow(mainWindow, flags);
    window_->setObjectName(qs(form_.name()));
    window_->client->installEventFilter(this);
    window_->onClose = [this] {
        if (takesInput_ && !takesInput_()) return;
        platform_.call([this] { form_.unload(); });
    };
    // The user (or the window manager, framing the window) moved it: the
    // game reads where its windows are.
    window_->onUserMove = [this] {
        if (!form_.isLoaded() || window_->isMaximized() || window_->isMinimized()) return;
        QPoint at = window_->pos();
        if (at != QPoint(px(form_.left()), px(form_.top())))
            platform_.call([&] { form_.move(float(at.x() * 15), float(at.y() * 15)); });
        if (form_.isLoaded()) applyGeometry();
    };

    for (Control* c : form_.controls()) {
        if (c->kind() == Kind::Timer || c->kind() == Kind::Line) continue;
        auto e = std::make_unique<Entry>();
        e->control = c;
        byControl_[c] = e.get();
        entries_.push_back(std::move(e));
    }
    for (auto& e : entries_)
        if (e->control->kind() != Kind::Menu) buildWidget(*e);
    // Containers may be declared after what they hold: place children last.
    for (auto& e : entries_) {
        if (!e->widget || !e->control->container()) continue;
        auto it = byControl_.find(e->control->container());
        if (it != byControl_.end() && it->second->widget) e->widget->setParent(it->second->widget);
    }
    stackLikeTheGame();
    buildMenus();
}

void FormView::buildWidget(Entry& e) {
    Control& c = *e.control;
    QWidget* parent = window_->client;
    QWidget* w = nullptr;
    switch (c.kind()) {
    case Kind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        if (dynamic_cast<RichTextBox*>(&c)) {
            auto* edit = new QTextEdit(parent);
            edit->setReadOnly(true);
            edit->setAcceptRichText(false);
            e.input = edit->viewport();
            w = edit;
        } else if (t.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &e, edit] {
                if (e.updating) return;
                std::string text = ss(edit->toPlainText());
                platform_.call([&] { static_cast<TextBox&>(*e.control).setText(text); });
            });
            e.input = edit->viewport();
            w = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            connect(edit, &QLineEdit::textEdited, this, [this, &e](const QString& text) {
                if (e.updating) return;
                platform_.call([&] { static_cast<TextBox&>(*e.control).setText(ss(text)); });
            });
            w = edit;
        }
        break;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::NoFocus);
        e.input = list->viewport();
        w = list;
        break;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo, &QComboBox::activated, this, [this, &e, combo](int index) {
            if (e.updating || index < 0) return;
            std::string text = ss(combo->itemText(index));
            platform_.call([&] {
                auto& model = static_cast<ComboBox&>(*e.control);
                model.setText(text);
                model.setListIndex(index);
            });
            if (form_.isLoaded()) sync(e);
        });
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, &e](const QString& text) {
            if (e.updating) return;
            platform_.call([&] { static_cast<ComboBox&>(*e.control).setText(ss(text)); });
        });
        w = combo;
        break;
    }
    case Kind::Grid: {
        auto* table = new QTableWidget(parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->verticalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setDefaultSectionSize(px(240));
        table->horizontalHeader()->setMinimumSectionSize(1);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setFocusPolicy(Qt::NoFocus);
        table->setWordWrap(false);
        e.input = table->viewport();
        w = table;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(parent);
        box->setAutoFillBackground(true);
        connect(box, &QCheckBox::clicked, this, [this, &e](bool checked) {
            platform_.call([&] { static_cast<CheckBox&>(*e.control).setValue(checked ? 1 : 0); });
            if (form_.isLoaded()) sync(e);
        });
        w = box;
        break;
    }
    case Kind::OptionButton: {
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false);  // the game clears the others
        option->setAutoFillBackground(true);
        connect(option, &QRadioButton::clicked, this, [this, &e](bool checked) {
            if (checked) platform_.call([&] { static_cast<OptionButton&>(*e.control).setValue(true); });
            if (form_.isLoaded()) sync(e);
        });
        w = option;
        break;
    }
    case Kind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, &e] {
            platform_.call([&] {
                if (e.control->Click) e.control->Click();
            });
        });
        w = button;
        break;
    }
    default:
        if (painted(c.kind())) w = new PaintedControl(c, parent);
        break;
    }
    if (!w) return;
    w->setObjectName(qs(c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "")));
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->setMouseTracking(true);
    w->setAcceptDrops(true);
    w->hide();
    if (!e.input) e.input = w;
    e.input->setMouseTracking(true);
    e.input->setAcceptDrops(true);
    e.input->installEventFilter(this);
    e.widget = w;
    byInput_[e.input] = &e;
}

void FormView::stackLikeTheGame() {
    for (bool windowed : {false, true})
        for (auto& e : entries_)
            if (e->widget && graphical(e->control->kind()) != windowed) e->widget->raise();
}

void FormView::buildMenus() {
    std::unordered_set<const Control*> holders;
    for (auto& e : entries_)
        if (e->control->kind() == Kind::Menu)
            if (Menu* parent = static_cast<Menu*>(e->control)->parentMenu()) holders.insert(parent);
    for (auto& e : entries_) {
        if (e->control->kind() != Kind::Menu) continue;
        auto& m = static_cast<Menu&>(*e->control);
        Entry* self = e.get();
        if (!m.parentMenu()) {
            if (!window_->menuBar) {
                window_->menuBar = new QMenuBar(window_);
                window_->menuBar->setNativeMenuBar(false);
            }
            self->menu = window_->menuBar->addMenu(QString());
            self->action = self->menu->menuAction();
            // Opening a menu is its Click.
            connect(self->menu, &QMenu::aboutToShow, this, [this, self] {
                platform_.call([self] {
                    if (self->control->Click) self->control->Click();
                });
            });
            continue;
        }
        auto parent = byControl_.find(m.parentMenu());
        if (parent == byControl_.end() || !parent->second->menu) continue;
        QMenu* into = parent->second->menu;
        if (holders.count(&m)) {
            self->menu = into->addMenu(QString());
            self->action = self->menu->menuAction();
        } else {
            self->action = into->addAction(QString());
            connect(self->action, &QAction::triggered, this, [this, self] {
                platform_.call([self] {
                    if (self->control->Click) self->control->Click();
                });
            });
        }
    }
}

// ---------------------------------------------------------------------------
// Keeping in step

void FormView::formChanged() {
    if (!form_.isLoaded()) {
        synced_ = false;
        dirtyGrids_.clear();
        if (window_->isVisible()) window_->hide();
        return;
    }
    if (!synced_) {
        synced_ = true;
        syncAll();
    }
    QString title = qs(form_.caption());
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
    QPalette p = window_->client->palette();
    p.setColor(QPalette::Window, toQColor(form_.backColor()));
    if (p != window_->client->palette()) window_->client->setPalette(p);

    bool onTop = window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop != form_.topmost()) window_->setWindowFlag(Qt::WindowStaysOnTopHint, form_.topmost());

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
    if (state == WindowState::Maximized && !window_->isMaximized())
        window_->showMaximized();
    else if (state == WindowState::Minimized && !window_->isMinimized())
        window_->showMinimized();
    else if (state == WindowState::Normal && (window_->isMaximized() || window_->isMinimized()))
        window_->showNormal();
    else if (!window_->isVisible())
        window_->show();
}

void FormView::applyGeometry() {
    if (form_.windowState() != WindowState::Normal) return;
    // The window's size includes its title bar and borders, once the window
    // manager has framed it.
    QSize frame = window_->frameGeometry().size() - window_->size();
    QPoint at(px(form_.left()), px(form_.top()));
    QSize size(px(form_.width()) - frame.width(), px(form_.height()) - frame.height());
    if (window_->pos() != at) window_->move(at);
    if (window_->size() != size) window_->resize(size);
}

void FormView::controlChanged(Control& c) {
    if (!synced_ || !form_.isLoaded()) return;
    auto it = byControl_.find(&c);
    if (it == byControl_.end()) return;
    if (c.kind() == Kind::Grid)
        scheduleGrid(*it->second);
    else
        sync(*it->second);
}

void FormView::syncAll() {
    for (auto& e : entries_) sync(*e);
}

void FormView::sync(Entry& e) {
    Control& c = *e.control;
    if (c.kind() == Kind::Menu) return syncMenu(e);
    if (c.kind() == Kind::Grid) return syncGrid(e);
    QWidget* w = e.widget;
    if (!w) return;
    QRect r(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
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
        QString text = qs(t.text());
        if (dynamic_cast<RichTextBox*>(&c)) {
            syncRichText(e);
        } else if (t.multiLine) {
            auto* edit = static_cast<QPlainTextEdit*>(w);
            if (edit->toPlainText() != text) edit->setPlainText(text);
            edit->setReadOnly(t.locked);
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
            edit->setReadOnly(t.locked);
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

void FormView::syncRichText(Entry& e) {
    auto& rich = static_cast<RichTextBox&>(*e.control);
    auto* edit = static_cast<QTextEdit*>(e.widget);
    const std::string& text = rich.text();
    std::vector<RichTextBox::Run> runs = rich.runs();
    if (text != e.richText || runs != e.richRuns) {
        e.richText = text;
        e.richRuns = runs;
        edit->clear();
        QTextCursor cursor(edit->document());
        QTextCharFormat format;
        for (const auto& run : runs) {
            format.setForeground(toQColor(run.colour));
            QString piece = QString::fromUtf8(text.data() + run.start, run.length);
            piece.remove(QChar('\r'));
            cursor.insertText(piece, format);
        }
    }
    // The game moves the selection to the newest line: keep it in sight.
    QTextCursor at(edit->document());
    at.setPosition(std::min(rich.selStart(), edit->document()->characterCount() - 1));
    edit->setTextCursor(at);
    edit->ensureCursorVisible();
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
}

void FormView::syncCombo(Entry& e) {
    auto& c = static_cast<ComboBox&>(*e.control);
    auto* combo = static_cast<QComboBox*>(e.widget);
    applyLook(combo, c, QPalette::Base, QPalette::Text);
    syncItems(combo, c.items());
    if (combo->currentIndex() != c.listIndex()) combo->setCurrentIndex(c.listIndex());
    QString text = qs(c.text());
    if (combo->currentText() != text) combo->setEditText(text);
}

void FormView::scheduleGrid(Entry& e) {
    // A grid changes cell by cell, hundreds of times in a row: draw it once
    // when the game returns to the event loop.
    dirtyGrids_.insert(&e);
    if (gridFlushQueued_) return;
    gridFlushQueued_ = true;
    QTimer::singleShot(0, this, [this] { flushGrids(); });
}

void FormView::flushGrids() {
    gridFlushQueued_ = false;
    auto dirty = std::move(dirtyGrids_);
    dirtyGrids_.clear();
    if (!synced_ || !form_.isLoaded()) return;
    for (Entry* e : dirty) syncGrid(*e);
}

void FormView::syncGrid(Entry& e) {
    dirtyGrids_.erase(&e);
    auto& g = static_cast<Grid&>(*e.control);
    auto* table = static_cast<QTableWidget*>(e.widget);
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
    table->clearSelection();
    if (g.highLight() != 0 && rows > 0 && cols > 0) {
        int r1 = std::min(g.row(), g.rowSel()), r2 = std::max(g.row(), g.rowSel());
        int c1 = std::min(g.col(), g.colSel()), c2 = std::max(g.col(), g.colSel());
        if (r1 >= fixedRows && c1 >= fixedCols && r2 < rows && c2 < cols)
            table->setRangeSelected(QTableWidgetSelectionRange(r1, c1, r2, c2), true);
    }
    int top = g.topRow();
    if (top != e.lastTopRow) {
        e.lastTopRow = top;
        table->verticalScrollBar()->setValue(std::max(0, top - fixedRows));
    }
}

// ---------------------------------------------------------------------------
// Events into the game

FormView::Entry* FormView::entryAt(QObject* watched) const {
    auto it = byInput_.find(watched);
    return it == byInput_.end() ? nullptr : it->second;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (takesInput_ && !takesInput_()) return true;
        return mouseEvent(watched, static_cast<QMouseEvent*>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (takesInput_ && !takesInput_()) {
            event->ignore();
            return true;
        }
        return dragEvent(watched, event);
    default: return false;
    }
}

bool FormView::mouseEvent(QObject* watched, QMouseEvent* event) {
    if (!form_.isLoaded() || platform_.programEnded()) return false;
    Entry* source = entryAt(watched);
    if (!source && watched != window_->client) return false;

    // A disabled control, or one in a disabled container, gives its mouse to
    // what holds it: the nearest enabled container or the window.
    Entry* target = source;
    if (source) {
        for (Control* c = source->control; c; c = c->container()) {
            if (c->enabled()) continue;
            auto it = byControl_.find(c->container());
            target = c->container() && it != byControl_.end() ? it->second : nullptr;
        }
    }
    QWidget* targetWidget = target ? target->widget : window_->client;
    QPoint at = targetWidget->mapFromGlobal(event->globalPosition().toPoint());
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
    bool consume = target != source || !source || painted(source->control->kind()) || ownSelection;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        press_ = Press{target, true, false, -1, event->globalPosition().toPoint()};
        QModelIndex index;
        if (ownSelection) {
            auto* view = static_cast<QAbstractItemView*>(target->widget);
            index = view->indexAt(static_cast<QWidget*>(watched)->mapFromGlobal(press_.at));
        }
        if (kind == Kind::ListBox && ownSelection && index.isValid() && event->button() == Qt::LeftButton) {
            // A press selects the entry first, then MouseDown, then Click.
            press_.item = index.row();
            platform_.call([&] {
                auto& list = static_cast<ListBox&>(*target->control);
                bool changed = list.listIndex() != index.row();
                {
                    auto click = std::move(list.Click);
                    list.Click = nullptr;
                    struct Restore {
                        ListBox& list;
                        std::function<void()>& click;
                        ~Restore() { list.Click = std::move(click); }
                    } restore{list, click};
                    list.setListIndex(index.row());
                }
                if (*down) (*down)(buttonCode(event->button()), shift, x, y);
                if (changed && list.Click) list.Click();
            });
            break;
        }
        if (kind == Kind::Grid && ownSelection && index.isValid()) {
            platform_.call([&] {
                auto& g = static_cast<Grid&>(*target->control);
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
        press_ = Press{target, true, true, -1, event->globalPosition().toPoint()};
        platform_.call([&] {
            if (*dblClick) (*dblClick)();
        });
        break;
    case QEvent::MouseMove: {
        platform_.call([&] {
            if (*move) (*move)(buttonCode(event->buttons()), shift, x, y);
        });
        if (ownSelection && kind == Kind::ListBox && press_.active && press_.entry == target && press_.item >= 0 &&
            (event->buttons() & Qt::LeftButton) &&
            (event->globalPosition().toPoint() - press_.at).manhattanLength() >= QApplication::startDragDistance()) {
            press_ = Press{};
            auto& list = static_cast<ListBox&>(*target->control);
            if (form_.isLoaded() && list.autoDrag && list.listIndex() >= 0)
                runTextDrag(target->widget, list.list(list.listIndex()));
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        bool wasClick = press_.active && press_.entry == target && !press_.doubleClick;
        press_ = Press{};
        platform_.call([&] {
            if (*up) (*up)(buttonCode(event->button()), shift, x, y);
        });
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

void runTextDrag(QWidget* source, const std::string& text) {
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    auto* mime = new QMimeData;
    mime->setText(qs(text));
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool FormView::dragEvent(QObject* watched, QEvent* event) {
    if (!form_.isLoaded() || platform_.programEnded()) return false;
    Entry* source = entryAt(watched);
    if (!source && watched != window_->client) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    auto* slot = source ? &source->control->DragDrop : &form_.DragDrop;
    bool enabled = !source || source->widget->isEnabled();
    if (!*slot || !enabled || !drop->mimeData()->hasText()) {
        event->ignore();
        return false;
    }
    drop->acceptProposedAction();
    if (event->type() != QEvent::Drop) return true;
    QWidget* w = source ? source->widget : window_->client;
    QPoint at = w->mapFromGlobal(static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint()));
    std::string text = ss(drop->mimeData()->text());
    platform_.call([&] {
        if (*slot) (*slot)(text, float(at.x() * 15), float(at.y() * 15));
    });
    return true;
}

}  // namespace qlb::qt
