// State that outlives scenes but not the run: tearing the engine down resets all of it.
#pragma once

#include <functional>
#include <memory>

namespace kerb {

/// Has `reset` called once when the run ends, latest first.
void atRunEnd(std::function<void()> reset);
void endRun();

/// A static variable that starts every run afresh, value-initialised on first use:
/// `static inline RunLocal<int> resumes;` and then `++*resumes`.
template <class T> class RunLocal {
public:
    T& operator*() { return value_ ? *value_ : create(); }
    T* operator->() { return &**this; }

private:
    T& create() {
        value_ = new T();
        atRunEnd([this] {
            delete value_;
            value_ = nullptr;
        });
        return *value_;
    }

    T* value_ = nullptr;  // not a smart pointer: a static's destructor would race the other statics
};

/// The run's one `T`, made on first use.
template <class T> T& runState() {
    static constinit RunLocal<T> state;
    return *state;
}

}  // namespace kerb
