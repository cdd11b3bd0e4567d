#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace kerb {

struct Task;

/// What a routine is waiting for; see `seconds` and its siblings below.
struct Wait {
    enum class For { Seconds, RealSeconds, EndOfFrame, PhysicsStep };
    For kind = For::Seconds;
    float seconds = 0;
};

/// A timed routine: a coroutine that `Component::run` starts, or that another routine awaits.
/// Take its arguments by value, and never make one of a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() { handle_ ? handle_.destroy() : void(); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct WaitAwaiter : std::suspend_always {
    Wait wait;
    void await_suspend(Routine::Handle routine) const;
};

inline WaitAwaiter operator co_await(Wait wait) { return {{}, wait}; }

inline Wait seconds(float scaled) { return {Wait::For::Seconds, scaled}; }
inline Wait realSeconds(float real) { return {Wait::For::RealSeconds, real}; }
inline Wait nextFrame() { return realSeconds(0); }
inline Wait endOfFrame() { return {Wait::For::EndOfFrame}; }
inline Wait nextPhysicsStep() { return {Wait::For::PhysicsStep}; }

/// Waits out that much game time counted in physics steps, for work that the steps do: `seconds` ends on the first
/// frame after, which at a low frame rate can be most of a frame late.
Routine physicsSeconds(float scaled);

/// A handle to a running routine or a pending call. Letting go of it stops nothing.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<Task> task_;
};

}  // namespace kerb
