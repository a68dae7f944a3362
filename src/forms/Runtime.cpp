#include "forms/Runtime.h"

#include "forms/RuntimeError.h"

namespace qlb {

void Runtime::runGameEvent(const std::function<void()>& event) {
    struct Running {
        int& events;
        explicit Running(int& e) : events(e) { ++events; }
        ~Running() { --events; }
    } running(gameEvents_);
    try {
        event();
    } catch (const GameStartedOver&) {
        // The event ends here; its caller (a timer, a click) goes on.
    }
}

}  // namespace qlb
