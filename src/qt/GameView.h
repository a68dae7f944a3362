#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/Runtime.h"
#include "qt/GameClock.h"

class QWidget;

namespace qlb {
class Game;
class Form;
class Control;
}  // namespace qlb

namespace qlb::qt {

class FormView;
class QtPlatform;

// The whole game on screen: a view for every window, told of every change
// in the model, and the clock that runs the game's timers on real time.
class GameView : public FormObserver {
public:
    GameView(Game& game, QtPlatform& platform);
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Starts the game's timers on the real clock.
    void start();

    QWidget* windowOf(const Form& form) const;
    QWidget* widgetOf(const Control& control) const;

    void formChanged(Form& form) override;
    void controlChanged(Control& control) override;

private:
    Game& game_;
    QtPlatform& platform_;
    std::vector<std::unique_ptr<FormView>> views_;
    std::unordered_map<const Form*, FormView*> byForm_;
    GameClock clock_;
};

}  // namespace qlb::qt
