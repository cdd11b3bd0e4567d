/*
 * Runs routines and delayed calls as tasks in one list. Suspending a task notes what it waits for,
 * and `runDue` wakes those whose moment has come. Stopping one merely marks it; it is freed at the
 * end of a pass, as are tasks whose owner is gone.
 */
#include "engine/time/scheduler.h"

#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"

namespace kerb {
namespace {

// Sums of frame times fall a hair short of the round figure they should reach.
constexpr double roundingSlack = 1e-5;  // seconds

}  // namespace

Scheduler& scheduler() { return runState<Scheduler>(); }

void WaitAwaiter::await_suspend(Routine::Handle routine) const {
    Task& task = *routine.promise().task;
    // An awaited routine shares its caller's task, so this handle may lie several routines deep.
    task.resumeAt = routine;
    scheduler().suspend(task, wait);
}

Routine physicsSeconds(float scaled) {
    // The slack keeps a quotient of 5.000001 at 5 steps instead of 6, while 2.5 still becomes 3.
    const double steps = std::ceil(scaled / time::stepLength - roundingSlack);
    for (double step = 0; step < steps; ++step) co_await nextPhysicsStep();
}

bool Job::running() const {
    const auto task = task_.lock();
    return task && !task->finished && task->owner;
}

void Job::stop() {
    if (const auto task = task_.lock()) task->finished = true;
}

// Runs the routine up to its first wait before returning.
Job Scheduler::start(Referent& owner, Routine routine) {
    // A copy, not a reference: the routine may start others when woken, and the list may then move
    // its elements.
    const auto task = tasks_.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->resumeAt = routine.handle_;
    routine.handle_.promise().task = task.get();
    task->routine = std::move(routine);
    wake(*task);
    return Job(task);
}

Job Scheduler::call(Referent& owner, float delay, float interval, std::function<void()> action) {
    const auto& task = tasks_.emplace_back(std::make_shared<Task>());
    task->owner = owner;
    task->call = std::move(action);
    task->interval = interval;
    suspend(*task, seconds(delay));
    return Job(task);
}

void Scheduler::stopAll(const Referent& owner, Kind kind) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner && bool(task->call) == (kind == Kind::Calls)) task->finished = true;
    }
}

void Scheduler::suspend(Task& task, Wait wait) const {
    const FrameClock& clock = frameClock();
    const bool timed = wait.kind == Wait::For::Seconds || wait.kind == Wait::For::RealSeconds;
    task.waitsFor = wait.kind;
    task.dueAt = (wait.kind == Wait::For::Seconds ? clock.now : clock.realNow) + wait.seconds - roundingSlack;
    // Timed waits count frames, the other kinds count passes, since several physics passes can
    // fall within one frame.
    task.waitingSince = timed ? clock.frameCount : pass_;
}

bool Scheduler::isDue(const Task& task, Moment moment) const {
    const FrameClock& clock = frameClock();
    // Strictly later, so that even a wait of 0 seconds lets a frame go by.
    const bool laterFrame = moment == Moment::Frame && clock.frameCount > task.waitingSince;
    switch (task.waitsFor) {
        case Wait::For::Seconds: return laterFrame && clock.now >= task.dueAt;
        case Wait::For::RealSeconds: return laterFrame && clock.realNow >= task.dueAt;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame && pass_ > task.waitingSince;
        case Wait::For::PhysicsStep: return moment == Moment::PhysicsStep && pass_ > task.waitingSince;
    }
    return false;
}

void Scheduler::wake(Task& task) {
    const Referent& owner = *task.owner;
    // Read before the task runs, because the task may destroy its owner and a fault report still
    // needs the type.
    const std::type_info& ownerType = typeid(owner);
    try {
        if (task.call) {
            // Set before the call, so that a repeating call that stops its own job stays stopped.
            task.finished = task.interval <= 0;
            // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
            // an interval of 0.5 and called at 1.1, it is next due at 1.5.
            task.dueAt += task.interval;
            task.call();
        } else {
            task.resumeAt.resume();
            if (!task.routine.handle_.done()) return;
            task.finished = true;
            // Rethrows what the routine threw, for the handler below to report.
            task.routine.await_resume();
        }
    } catch (const std::exception& error) {
        reportFault(className(ownerType) + (task.call ? ", in a delayed call" : ", in a routine"), error.what());
    }
}

void Scheduler::runDue(Moment moment) {
    ++pass_;
    // The count is taken beforehand, so tasks started during the pass wait for a later one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // by index: tasks start tasks
        Task& task = *tasks_[i];
        if (!task.finished && task.owner && isDue(task, moment)) wake(task);
    }
    // A stopped routine is only freed here, since it may have stopped itself while running.
    freeFinished();
}

void Scheduler::freeFinished() {
    std::erase_if(tasks_, [](const auto& task) { return task->finished || !task->owner; });
}

}  // namespace kerb
