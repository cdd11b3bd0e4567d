#pragma once

#include "engine/scene/component.h"

namespace kerb {

namespace physics {
class Body;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes along or about which a body may not move.
struct Locks {
    bool x = false, y = false, z = false;

    static constexpr Locks all() { return {true, true, true}; }
};

/// Moves its object by physics. Its shape is every live collider on the object and below it, down to the next body.
/// Setting the object's pose teleports the body. Fast bodies are swept, so they pass through nothing solid.
/// Small changes of pose, as when a rule corrects it every frame, leave its motion smooth.
/// Every setting may be made while the body sleeps in a template.
class RigidBody : public EngineComponent {
public:
    float drag = 0;  // per second: each step keeps 1 - drag × step of the velocity
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7;  // radians a second
    bool useGravity = true;
    bool interpolate = true;  // between steps the object shows a blend of the last two poses
    /// For one put down at rest: at its first step once enabled, it falls asleep if nothing in that step moves it,
    /// rather than after a second of standing still.
    bool startsAsleep = false;
    Locks lockPosition;  // the world's axes
    Locks lockRotation;  // the object's axes

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float mass() const;
    void setMass(float kilograms);
    /// A kinematic body follows its object, pushes others (but no body above it) and is not pushed.
    bool kinematic() const;
    void setKinematic(bool kinematic);
    /// In the object's frame. Until set, it is the centre of the colliders.
    Vec3 centreOfMass() const;
    void setCentreOfMass(Vec3 local);
    /// About the object's axes, kg·m². Until set, it follows from the colliders.
    Vec3 inertia() const;
    void setInertia(Vec3 inertia);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 point) const;
    float speed() const { return length(velocity()); }
    bool sleeping() const;
    void wake();

    // Forces act in the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force) { addForce(rotation() * force, mode); }
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { addTorque(rotation() * torque, mode); }
    /// Away from `centre`, fading to nothing at `radius`; `lift` lowers the apparent centre so that things fly up.
    void addExplosionForce(float force, Vec3 centre, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// Arrives with the next step, interpolated on the way.
    void moveTo(Vec3 position);
    void turnTo(Quat rotation);
    /// Moves it at once, without a break in its motion: for when the whole world is moved.
    void shift(Vec3 offset);

private:
    friend class physics::Body;

    void onEnable() override;
    void onDisable() override;
    void onTreeChange() override;

    std::unique_ptr<physics::Body> body_;
};

}  // namespace kerb
