/*
 * Hands a component's requests on: switching and removal to the world, routines and timed calls to
 * the scheduler, which files them under this component so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace kerb {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    ++world().treeRevision;
    // Before creation the new value is only stored.
    if (created_) world().refreshActivity(*this);
}

void Component::remove() { world().doom(*this); }

Job Component::run(Routine routine) {
    if (!object_->active()) return {};
    // Lets stopRoutines skip the scheduler when no routine was started since the last stop.
    hasRoutines_ = true;
    return scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) scheduler().stopAll(*this, Scheduler::Kind::Routines);
}

// An interval of 0 stands for a single call.
Job Component::callAfter(float delay, std::function<void()> action) { return callEvery(delay, 0, std::move(action)); }

Job Component::callEvery(float firstDelay, float interval, std::function<void()> action) {
    return scheduler().call(*this, firstDelay, interval, std::move(action));
}

void Component::cancelCalls() { scheduler().stopAll(*this, Scheduler::Kind::Calls); }

void Component::reportHookFault(const std::exception& error) const {
    reportFault(className(typeid(*this)) + " on \"" + object_->path() + '"', error.what());
}

}  // namespace kerb
