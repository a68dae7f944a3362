#include "forms/Runtime.h"

#include "forms/RuntimeError.h"

namespace qlb {

void Runtime::runGameEvent(const std::function<void()>& event) {
    const bool outermost = eventsSinceWait_ == 0;
    struct Running {
        int& events;
        explicit Running(int& e) : events(e) { ++events; }
        ~Running() { --events; }
    } running(eventsSinceWait_);
    try {
        event();
    } catch (const GameStartedOver&) {
        // The event ends here; its caller (the view, a modal wait) goes on.
        if (!outermost) throw;
    }
}

}  // namespace qlb
