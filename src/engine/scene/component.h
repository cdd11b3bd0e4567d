#pragma once

#include <array>

#include "engine/core/fault.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace kerb {

class Collider;
struct Contact;

/// The hooks that the engine sends only to classes that override them. The first five are the frame's phases.
enum class Hook {
    PhysicsStep,
    Frame,
    Animate,
    LateFrame,
    EndOfFrame,
    Trigger,
    TriggerStay,
    Contact,
    ContactStay,
    Move
};
inline constexpr int phaseCount = 5;

/// Behaviour on an object. Override the hooks you need, privately; the others cost nothing.
class Component : public Referent {
public:
    Object& object() const { return *object_; }
    bool hasTag(std::string_view tag) const { return object_->hasTag(tag); }
    Vec3 position() const { return object_->position(); }
    Quat rotation() const { return object_->rotation(); }
    template <class T> Ref<T> get() const { return object_->get<T>(); }
    template <class T> Ref<T> getInParent() const { return object_->getInParent<T>(); }
    template <class T> Ref<T> getInChildren(Search search = Search::Active) const {
        return object_->getInChildren<T>(search);
    }

    /// This component's own switch.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an active object: between `onEnable` and `onDisable`.
    bool live() const { return live_; }
    /// Takes this component, not its object, away at the end of the frame.
    void remove();
    bool hasHook(Hook hook) const { return hooks_ >> int(hook) & 1; }

    /// Runs a routine up to its first wait. It ends when the object is deactivated, not when the component
    /// is disabled; on an inactive object it does not start.
    Job run(Routine routine);
    void stopRoutines();
    /// Calls `action` after scaled seconds, even if the object is inactive by then.
    Job callAfter(float delay, std::function<void()> action);
    Job callEvery(float firstDelay, float interval, std::function<void()> action);
    void cancelCalls();

    /// Once, when the object is first active, enabled or not. Everything built with it already stands.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first phase that finds the component live.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// Between the frame and the late frame, where skeletons take their pose.
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    virtual void onEndOfFrame() {}
    virtual void onDisable() {}
    /// Only after `onCreate`. Whatever is destroyed in the same sweep is still there.
    virtual void onDestroy() {}
    /// The object or one above it has a new parent, or the object has a new layer. Only while live.
    virtual void onTreeChange() {}
    /// The object has moved for the first time since its pose was last read. Only while live; just take note.
    virtual void onMove() {}

    // These reach the collider's object and its rigid body's object, disabled components included.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerLeave(Collider&) {}
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactLeave(const Contact&) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

    /// Calls a hook, turning anything it throws into a fault.
    template <class Method, class... Args> void send(Method hook, Args&&... args) {
        try {
            (this->*hook)(args...);
        } catch (const std::exception& error) {
            reportHookFault(error);
        }
    }

private:
    friend class World;
    friend class Object;
    friend class EngineComponent;

    void reportHookFault(const std::exception& error) const;

    Object* object_ = nullptr;
    std::array<int, phaseCount> seats_{};  // where it sits in each phase's list
    unsigned hooks_ = 0;
    bool enabled_ = true, live_ = false, created_ = false, started_ = false, seated_ = false, doomed_ = false;
    bool wakesFirst_ = false, hasRoutines_ = false;
};

/// A building block such as a body or a sound source. It is live before the game's components wake,
/// so that their create hooks can use it.
class EngineComponent : public Component {
protected:
    EngineComponent() { wakesFirst_ = true; }
};

template <class T> constexpr unsigned hooksOf() {
    // An override either changes the member's class or, being private, hides it from us.
#define KERB_OVERRIDES(hook) !requires { requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; }
    const bool overridden[] = {
        KERB_OVERRIDES(onPhysicsStep), KERB_OVERRIDES(onFrame),
        KERB_OVERRIDES(onAnimate),     KERB_OVERRIDES(onLateFrame),
        KERB_OVERRIDES(onEndOfFrame),  KERB_OVERRIDES(onTriggerEnter) || KERB_OVERRIDES(onTriggerLeave),
        KERB_OVERRIDES(onTriggerStay), KERB_OVERRIDES(onContactEnter) || KERB_OVERRIDES(onContactLeave),
        KERB_OVERRIDES(onContactStay), KERB_OVERRIDES(onMove),
    };
#undef KERB_OVERRIDES
    unsigned hooks = 0, bit = 0;
    for (const bool has : overridden) hooks |= unsigned(has) << bit++;
    return hooks;
}

}  // namespace kerb
