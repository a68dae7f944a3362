// Building a window's widgets from its controls.
#include "qt/FormView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/GridTable.h"
#include "qt/Kinds.h"
#include "qt/PaintedControl.h"
#include "qt/QtPlatform.h"

namespace qlb::qt {

using Kind = Control::Kind;

namespace {

// Some styles open a combo box's list over the box, lined up on the entry
// shown, so the entries sit elsewhere each time it opens. The game's
// drop-down lists open below the box, the entries always in one place.
class DropBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* dropBelowStyle() {
    static QPointer<DropBelowStyle> style;
    if (!style) {
        style = new DropBelowStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

FormView::FormView(Form& form, QtPlatform& platform, QWidget* mainWindow) : form_(form), platform_(platform) {
    build(mainWindow);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

FormView::~FormView() { delete window_; }

QWidget* FormView::window() const { return window_; }

QWidget* FormView::widgetOf(const Control& c) const {
    auto it = byControl_.find(&c);
    return it == byControl_.end() ? nullptr : it->second->widget;
}

void FormView::build(QWidget* mainWindow) {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.borderless) flags = Qt::Tool | Qt::FramelessWindowHint;
    window_ = new FormWindow(mainWindow, flags);
    window_->setObjectName(qs(form_.name()));
    window_->client->installEventFilter(this);
    window_->onClose = [this] { platform_.call([this] { form_.requestClose(); }); };
    window_->onKey = [this](int key) {
        if (takesInput_ && !takesInput_()) return false;
        bool pressed = false;
        platform_.call([&] { pressed = key == Qt::Key_Escape ? form_.pressCancel() : form_.pressDefault(); });
        return pressed;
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
            edit->setUndoRedoEnabled(false);  // only the game writes it
            e.input = edit->viewport();
            w = edit;
        } else if (t.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setReadOnly(t.locked);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &e, edit] {
                if (e.updating) return;
                std::string text = ss(edit->toPlainText());
                platform_.call([&] { static_cast<TextBox&>(*e.control).setText(text); });
            });
            e.input = edit->viewport();
            w = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setReadOnly(t.locked);
            connect(edit, &QLineEdit::textEdited, this, [this, &e](const QString& text) {
                if (e.updating) return;
                platform_.call([&] { static_cast<TextBox&>(*e.control).setText(ss(text)); });
            });
            w = edit;
        }
        // A locked field never holds the keyboard: no caret, and the keys
        // go where they mean something.
        if (t.locked) w->setFocusPolicy(Qt::NoFocus);
        break;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::NoFocus);
        // Where the list is scrolled is the game's (its first entry shown),
        // moved by the user's scrolling alone: an entry selected does not
        // scroll it, and a scroll kept by the widget while its window was
        // hidden does not outlive the list the game emptied.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setAutoScroll(false);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, &e](int value) { userScrolled(e, value); });
        connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this, &e] {
            if (synced_ && form_.isLoaded()) showTopEntry(e);
        });
        e.input = list->viewport();
        w = list;
        break;
    }
    case Kind::ComboBox: {
        // A drop-down list: it offers its entries, it takes no typing. It
        // takes the keyboard only when the user clicks it, so keys typed
        // during a game never pick an option unseen.
        auto* combo = new QComboBox(parent);
        combo->setFocusPolicy(Qt::ClickFocus);
        combo->setStyle(dropBelowStyle());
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
        w = combo;
        break;
    }
    case Kind::Grid: {
        auto* table = new GridTable(parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->verticalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setDefaultSectionSize(px(240));
        table->horizontalHeader()->setMinimumSectionSize(1);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        // A click gives a grid the focus (through the game, on the press).
        table->setFocusPolicy(Qt::ClickFocus);
        table->setWordWrap(false);
        // A cell's text is cut at its edge, as the game's grid draws it.
        table->setTextElideMode(Qt::ElideNone);
        // The user's scrolling is the grid's first visible row.
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, &e](int value) { userScrolled(e, value); });
        // The table learns how far it scrolls only once laid out.
        connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this, &e] {
            if (synced_ && form_.isLoaded()) showTopRow(e);
        });
        e.input = table->viewport();
        w = table;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(parent);
        // Buttons fill with the button colour: these with the control's own.
        box->setBackgroundRole(QPalette::Window);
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
        option->setBackgroundRole(QPalette::Window);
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

}  // namespace qlb::qt
