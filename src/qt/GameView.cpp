/*
 * Builds one FormView per game form and maps each form to its view, so model changes reach the
 * right view. The constructor sets itself as the game's observer, replays forms already loaded,
 * then gives the clock and main window to the platform. Timers run only once start is called. The
 * destructor clears each of these before the views go.
 */
#include "qt/GameView.h"

#include "core/Game.h"
#include "core/PlayerDataForm.h"
#include "qt/FormView.h"
#include "qt/QtPlatform.h"

namespace qlb::qt {

GameView::GameView(Game& game, QtPlatform& platform)
    : game_(game), platform_(platform), clock_(game.scheduler(), platform) {
    QWidget* mainWindow = nullptr;
    for (Form* f : game_.forms()) {
        auto view = std::make_unique<FormView>(*f, platform_, mainWindow);
        // The first view's window is the main window, handed to every later view.
        if (!mainWindow) mainWindow = view->window();
        byForm_[f] = view.get();
        views_.push_back(std::move(view));
    }
    game_.setObserver(this);
    // A form loaded before the observer was set never reported, so each one is replayed once here.
    for (Form* f : game_.forms())
        if (f->isLoaded()) formChanged(*f);
    platform_.setClock(&clock_);
    platform_.setMainWindow(mainWindow);
    // The player data window takes no input while the game disables it.
    auto& playerData = game_.PlayerDataForm();
    byForm_[&playerData]->setTakesInput([&playerData] { return playerData.windowEnabled; });
    // Its lists start their drags from their handlers.
    game_.PlayerDataForm().StartDrag = [this](ListBox& source, const std::string& text) {
        if (QWidget* w = widgetOf(source)) runTextDrag(w, text);
    };
}

GameView::~GameView() {
    platform_.setClock(nullptr);
    platform_.setMainWindow(nullptr);
    game_.PlayerDataForm().StartDrag = nullptr;
    // Cleared only when no other observer has replaced this one.
    if (game_.observer() == this) game_.setObserver(nullptr);
    // The other windows belong to the main window's widget: they go first.
    while (!views_.empty()) views_.pop_back();
}

void GameView::start() { clock_.start(); }

QWidget* GameView::windowOf(const Form& form) const {
    auto it = byForm_.find(&form);
    return it == byForm_.end() ? nullptr : it->second->window();
}

QWidget* GameView::widgetOf(const Control& control) const {
    auto it = byForm_.find(&control.owner());
    return it == byForm_.end() ? nullptr : it->second->widgetOf(control);
}

void GameView::formChanged(Form& form) {
    auto it = byForm_.find(&form);
    if (it != byForm_.end()) it->second->formChanged();
    // The platform hears of every form change, even one for a form without a view.
    platform_.windowChanged();
}

void GameView::controlChanged(Control& control) {
    auto it = byForm_.find(&control.owner());
    if (it != byForm_.end()) it->second->controlChanged(control);
}

}  // namespace qlb::qt
