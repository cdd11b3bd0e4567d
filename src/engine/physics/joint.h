#pragma once

#include "engine/scene/component.h"

namespace kerb {

class RigidBody;

namespace physics {
class Solver;
}

/// How far one axis of a joint may move from where it woke: metres or degrees.
struct Freedom {
    float low = 0, high = 0;

    static constexpr Freedom locked() { return {}; }
    static constexpr Freedom free() { return {1, -1}; }
    static constexpr Freedom within(float limit) { return {-limit, limit}; }
};

/// Ties its object's rigid body to another, or to the world. Every axis starts locked: free one for a hinge,
/// limit the three turning ones for a shoulder. Set the fields before it wakes, or toggle it afterwards.
class Joint : public EngineComponent {
public:
    Ref<RigidBody> connectedBody;  // the two do not collide
    Vec3 anchor;                   // in the object's frame, whose axes are the joint's
    std::array<Freedom, 3> sliding;
    std::array<Freedom, 3> turning;
    float turningSpring = 0;  // N·m a radian, back to the waking pose
    float turningDamper = 0;

private:
    friend class physics::Solver;

    void onEnable() override;
    void onDisable() override;

    Pose ownFrame_, connectedFrame_;  // the anchor as each side saw it on waking
};

}  // namespace kerb
