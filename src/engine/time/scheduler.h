#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace kerb {

/// A routine or a delayed call, with the moment it is due.
struct Task {
    Ref<Referent> owner;
    Routine routine;
    std::coroutine_handle<> resumeAt;  // the innermost waiting routine
    std::function<void()> call;
    float interval = 0;  // scaled seconds between repeats; 0 calls once
    Wait::For waitsFor = Wait::For::Seconds;
    double dueAt = 0;
    long waitingSince = 0;  // the frame or pass in which the wait began; it never ends in the same one
    bool finished = false;
};

/// Wakes routines and makes delayed calls.
class Scheduler {
public:
    enum class Moment { Frame, EndOfFrame, PhysicsStep };
    enum class Kind { Routines, Calls };

    Job start(Referent& owner, Routine routine);
    Job call(Referent& owner, float delay, float interval, std::function<void()> action);
    void stopAll(const Referent& owner, Kind kind);
    void suspend(Task& task, Wait wait) const;
    void runDue(Moment moment);
    /// Frees the routines and calls that have stopped; never from inside one.
    void freeFinished();

private:
    bool isDue(const Task& task, Moment moment) const;
    void wake(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
    long pass_ = 0;
};

Scheduler& scheduler();

}  // namespace kerb
