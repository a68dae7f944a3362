#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qlb::qt {

// The signals by which the system asks a program to end (SIGTERM at logout
// or shutdown, SIGHUP when its terminal goes, SIGINT at Ctrl+C, SIGQUIT)
// end it as the game's own Exit does, so nothing it made is left behind.
// A signal may come in the middle of anything, where no Qt or game code
// may run: its handler only writes a byte into a pipe, and `end` runs on
// the event loop when the pipe is read, in a modal wait too. While one
// lives, its handlers are installed; afterwards the signals end the
// program as they would without it.
class EndingSignals : public QObject {
public:
    explicit EndingSignals(std::function<void()> end);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void received();

    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qlb::qt
