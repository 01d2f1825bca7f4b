#include "window/handler_queue.h"

#include <utility>

namespace setvora {

void HandlerQueue::Run(std::function<void()> handler) {
    held_.push_back(std::move(handler));
    if (running_) return;
    running_ = true;
    try {
        while (!held_.empty()) {
            const std::function<void()> next = std::move(held_.front());
            held_.pop_front();
            next();
        }
    } catch (...) {
        // The program has ended or failed: nothing held is handled any more.
        held_.clear();
        running_ = false;
        throw;
    }
    running_ = false;
}

}  // namespace setvora
