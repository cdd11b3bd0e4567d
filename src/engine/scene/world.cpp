// Waking, enabling and ticking components. Their end is in world_destruction.cpp.
#include "engine/scene/world.h"

#include "engine/core/run_state.h"
#include "engine/scene/find.h"

namespace kerb {

World& world() { return runState<World>(); }

Object& World::createObject(std::string name, Object* parent) {
    Object& object = *(parent ? parent->children_ : roots).emplace_back(new Object(std::move(name)));
    object.parent_ = parent;
    // Reads `parent_`, so it must come after that is set.
    object.branch_ = object.startOfBranch();
    object.unfinished_ = constructionDepth_ > 0;
    if (object.unfinished_) unfinished_.push_back(object);
    object.active_ = !object.unfinished_ && (!parent || parent->active_);
    ++objectCount;
    return object;
}

// Only the outermost end wakes anything. Objects that died while being built read as empty and are
// skipped. The flags of all are cleared before the first refresh, so that a waking parent can take
// its children with it, wherever they stand in the list.
void World::endConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Object*> built;
    for (const Ref<Object>& object : std::exchange(unfinished_, {})) {
        if (!object) continue;
        object->unfinished_ = false;
        built.push_back(object.get());
    }
    refreshActivity(built);
}

// Settles the flags of the subtree and gathers the components concerned, parents first, for the
// hooks that follow. The walk stops where the state stays the same: a child that is switched off
// stays asleep under a waking parent, with all below it.
void World::updateFlags(Object& object, Components& affected) {
    const bool active = object.activeSelf_ && !object.unfinished_ && (!object.parent_ || object.parent_->active_);
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->stopRoutines();
        affected.push_back(*component);
    }
    for (const auto& child : object.children_) updateFlags(*child, affected);
}

void World::refreshActivity(const std::vector<Object*>& tops) {
    Components affected;
    for (Object* top : tops) updateFlags(*top, affected);

    // All of a kind are created before any is enabled, so that an enable hook finds every static instance set.
    // Hooks may switch objects again, so each step looks afresh at what is due.
    for (const bool engineComponents : {true, false}) {
        // The components with `wakesFirst_` are created and enabled before any other is created.
        for (const auto& component : affected) {
            if (component->wakesFirst_ == engineComponents) create(*component);
        }
        for (const auto& component : affected) {
            if (component->wakesFirst_ == engineComponents) updateLiveness(*component);
        }
    }
}

void World::refreshActivity(Component& component) {
    create(component);
    updateLiveness(component);
}

void World::create(Component& component) {
    if (component.created_ || !component.object_->active_ || component.object_->doomed()) return;
    // Set before the hook runs, so that a hook which leads back here does not create the component
    // twice.
    component.created_ = true;
    createdClasses.insert(&typeid(component));
    component.send(&Component::onCreate);
}

void World::updateLiveness(Component& component) {
    const bool wanted = component.created_ && component.enabled_ && component.object_->active_;
    if (wanted == component.live_) return;
    // A doomed component can still go from live to not live, and so gets its disable hook, but it
    // cannot become live again.
    if (wanted && (component.doomed_ || component.object_->doomed())) return;

    // Changed before the hook runs, so that a nested call compares with the new state.
    component.live_ = wanted;
    if (wanted) {
        awaitingStart_.push_back(component);
    } else {
        unseat(component);
    }
    component.send(wanted ? &Component::onEnable : &Component::onDisable);
}

void World::startPending() {
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {  // by index: start hooks wake more components
        Component* component = awaitingStart_[i].get();
        // A component switched off while it waits is passed over unstarted; enabling it again
        // queues it again.
        if (!component || !component->live_ || component->object_->doomed()) continue;
        if (!std::exchange(component->started_, true)) component->send(&Component::onStart);
        // The start hook may have disabled its own component, so this asks again.
        if (component->live_) seat(*component);
    }
    awaitingStart_.clear();
}

void World::seat(Component& component) {
    // A component enabled, disabled and enabled again before it starts is queued twice; the second
    // time it already has its seats.
    if (std::exchange(component.seated_, true)) return;
    for (int phase = 0; phase < phaseCount; ++phase) {
        if (!component.hasHook(Hook(phase))) continue;
        component.seats_[phase] = int(phases_[phase].size());
        phases_[phase].push_back(&component);
    }
}

void World::unseat(Component& component) {
    if (!std::exchange(component.seated_, false)) return;
    for (int phase = 0; phase < phaseCount; ++phase) {
        // Leaves a gap instead of erasing, so that the seat numbers of the others stay right and a
        // phase under way is not shifted.
        if (component.hasHook(Hook(phase))) phases_[phase][component.seats_[phase]] = nullptr;
    }
}

void World::runPhase(Hook phase) {
    constexpr void (Component::* hooks[phaseCount])() = {&Component::onPhysicsStep, &Component::onFrame,
                                                         &Component::onAnimate, &Component::onLateFrame,
                                                         &Component::onEndOfFrame};
    // Components woken in one phase thus start before the next phase runs, whichever it is.
    startPending();

    // Nobody is seated while the phase runs, so the gaps can be closed on the way.
    auto& seats = phases_[int(phase)];
    int taken = 0;
    for (Component*& seat : seats) {
        Component* component = std::exchange(seat, nullptr);
        if (!component) continue;
        // Closes gaps in order: with A, a gap and C, A stays at 0, C moves to 1 and the list
        // shrinks to 2. The new seat is written before the hook runs, so that a hook which
        // disables its own component clears the right place; that gap goes in the next run.
        component->seats_[int(phase)] = taken;
        seats[taken++] = component;
        component->send(hooks[int(phase)]);
    }
    seats.resize(taken);
}

void World::notifyTreeChange(Object& top, bool wholeTree) {
    if (!top.active_) return;
    // The search returns a list of its own, so hooks may change the tree during the loop. `live_`
    // is read at each turn because an earlier hook may have disabled a later component.
    for (const auto& component : wholeTree ? top.getAllInChildren<Component>() : top.getAll<Component>()) {
        if (component->live_) component->send(&Component::onTreeChange);
    }
}

void World::broadcast(void (Component::*hook)(bool), bool value) {
    for (const auto& component : findAll<Component>()) {
        // Disabled components hear this too, as long as they have been created. An earlier hook
        // may have ended a later component, hence the test for empty.
        if (component && component->created_) component->send(hook, value);
    }
}

}  // namespace kerb
