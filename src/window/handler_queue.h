#pragma once
// Runs the window's event handlers one at a time. A handler that waits (for the
// simulator's configure command, or on a message box) lets the window's
// messages be dispatched meanwhile, so a close request or a click could start
// another handler in the middle of it. Such an event is held instead, and
// handled once the running handler has returned, as if it had arrived then.

#include <deque>
#include <functional>

namespace setvora {

class HandlerQueue {
public:
    // Runs `handler` now, or, while another handler runs, after it and after
    // the events held before this one.
    void Run(std::function<void()> handler);

private:
    std::deque<std::function<void()>> held_;
    bool running_ = false;
};

}  // namespace setvora
