#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace kerb {

/// Anything that a `Ref` can point at. It holds a slot for as long as it lives.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

protected:
    Referent();

private:
    template <class> friend class Ref;

    struct Slot {
        Referent* holder;
        std::uint32_t generation;  // rises when the holder dies, which empties every Ref to it
    };

    [[noreturn]] static void throwEmpty(const std::type_info& type);

    static Slot* slots_;  // slot 0 is never held, so an empty Ref needs no test of its own
    std::uint32_t slot_;
};

/// A safe reference: it reads as empty once its target is destroyed, and using an empty one is a fault.
/// `T` may be merely declared wherever the reference is only stored.
template <class T> class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) { target ? bind(*target) : void(); }
    template <std::derived_from<Referent> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) {
        bind(target);
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : slot_(other.slot_), generation_(other.generation_) {}

    /// The target, or null. Do not keep the pointer beyond the current call.
    T* get() const { return static_cast<T*>(holder()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) Referent::throwEmpty(typeid(T));
        return *target;
    }
    explicit operator bool() const { return holder() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.holder() == b.holder(); }

private:
    template <class> friend class Ref;

    Referent* holder() const {
        const Referent::Slot& slot = Referent::slots_[slot_];
        return slot.generation == generation_ ? slot.holder : nullptr;
    }

    void bind(const Referent& target) {
        slot_ = target.slot_;
        generation_ = Referent::slots_[slot_].generation;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T> Ref(T*) -> Ref<T>;
template <std::derived_from<Referent> T> Ref(T&) -> Ref<T>;

}  // namespace kerb
