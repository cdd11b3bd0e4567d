#pragma once

#include <functional>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace kerb {

/// A list of listeners, called in the order they were added. They may add and remove listeners as they run.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the event lives. Capture `Ref`s, never pointers.
    void add(Listener listener) { entries_.push_back({std::move(listener), {}, false}); }

    /// Listens for as long as `owner` lives, so the listener may capture it.
    void add(Referent& owner, Listener listener) { entries_.push_back({std::move(listener), owner, true}); }

    /// `button.clicked.add(menu, &Menu::play)`.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void add(Owner& owner, Method method) {
        add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void remove(Referent& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void operator()(Args... args) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.orphaned(); });
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.orphaned()) guarded("a listener", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        Ref<Referent> owner;
        bool owned;

        bool orphaned() const { return owned && !owner; }
    };

    std::vector<Entry> entries_;
};

}  // namespace kerb
