/*
 * Keeps the run's services and the queue through which other threads hand work to the main thread.
 */
#include "services/backends/services.h"

#include "engine/core/run_state.h"

namespace kerb {

Services& services() { return runState<Services>(); }

void MainThreadQueue::post(float realDelay, std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    errands_.push_back({now_ + realDelay, std::move(work)});
}

// Takes the first due errand in posting order, and frees the lock before the work runs, so the
// work may itself post. An empty result ends the loop in run.
std::function<void()> MainThreadQueue::takeDue() {
    const std::scoped_lock lock(mutex_);
    const auto due = std::ranges::find_if(errands_, [this](const Errand& errand) { return errand.dueAt <= now_; });
    if (due == errands_.end()) return {};
    auto work = std::move(due->work);
    errands_.erase(due);
    return work;
}

void MainThreadQueue::run(float realSeconds) {
    {
        const std::scoped_lock lock(mutex_);
        now_ += realSeconds;
    }
    while (const auto work = takeDue()) guarded("a service's callback", work);
}

}  // namespace kerb
