#pragma once

#include <set>

#include "engine/scene/component.h"

namespace kerb {

/// Owns every object and takes components through their life. Only the engine talks to it.
class World {
public:
    std::vector<std::unique_ptr<Object>> roots;
    std::set<const std::type_info*> createdClasses;  // of every component created so far
    int objectCount = 0;
    /// Changes whenever a component comes, goes or is switched on or off, or an object changes parent.
    unsigned treeRevision = 1;

    Object& createObject(std::string name, Object* parent);
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();

    /// Brings the objects' active flags, and their components, in line with their switches.
    void refreshActivity(const std::vector<Object*>& tops);
    /// Creates, enables or disables one component, whichever is due.
    void refreshActivity(Component& component);
    void notifyTreeChange(Object& top, bool wholeTree);

    void doom(Object& object, float delay);
    void doom(Component& component);
    void sweepDoomed();
    /// Destroys the scene now; `evenKept` takes what would outlive a load as well.
    void clear(bool evenKept);

    /// Starts the components that are waiting to, then calls one phase's hook on all that have it.
    void runPhase(Hook phase);
    void startPending();
    /// Sends an application event to every component on an active object.
    void broadcast(void (Component::*hook)(bool), bool value);

private:
    using Components = std::vector<Ref<Component>>;

    struct Fuse {
        Ref<Object> object;
        double burnsOutAt;  // scaled seconds
    };

    void updateFlags(Object& object, Components& affected);
    void create(Component& component);
    void updateLiveness(Component& component);
    void seat(Component& component);
    void unseat(Component& component);
    void retire(const Components& components);

    std::array<std::vector<Component*>, phaseCount> phases_;  // a vacated seat is null until the phase next runs
    Components awaitingStart_, doomedComponents_;
    std::vector<Ref<Object>> unfinished_, doomedObjects_;
    std::vector<Fuse> fuses_;
    int constructionDepth_ = 0;
};

World& world();

}  // namespace kerb
