#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace kerb {

namespace physics {
class Wheel;
}

/// Grip against slip: it rises to the extremum, then settles at the asymptote. Values are friction coefficients.
/// Grip never exceeds 4, and an asymptote that does not lie beyond the extremum is reached at twice its slip.
struct FrictionCurve {
    float extremumSlip = 0.4f, extremumValue = 1;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
    float stiffness = 1;  // scales both values

    float operator()(float slip) const;
};

struct SuspensionSpring {
    float spring = 35000;         // N/m
    float damper = 4500;          // N·s/m
    float targetPosition = 0.5f;  // where it rests under its share of the weight: 0 fully extended, 1 fully compressed
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    Vec3 forward, sideways;  // of the tyre, along the ground
    float force = 0;         // load, N
    float forwardSlip =
        0;  // positive when spinning, negative when locking; about 1 for a wheel that does all the sliding
    float sidewaysSlip = 0;  // sideways speed over rolling speed, positive when sliding to the right; -1..1
};

/// A sprung wheel of the rigid body above it. It hangs from `centre` by up to `suspensionDistance`.
/// It rolls on whatever its layer meets, except bodies far lighter than its own, and its rim never outruns
/// the body by more than 30 m/s. Any field may change at any time.
class WheelCollider : public EngineComponent {
public:
    Vec3 centre;
    float radius = 0.35f;
    float mass = 20;
    float dampingRate = 0.25f;  // N·m·s against the spin
    float suspensionDistance = 0.2f;
    float forceHeight = 0;  // tyre forces act this far above the ground; higher means less body roll
    SuspensionSpring suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};
    float motorTorque = 0;  // N·m
    float brakeTorque = 0;  // N·m
    float steerAngle = 0;

    WheelCollider();
    ~WheelCollider() override;

    float rpm() const;
    /// Sets it turning as fast as its body is moving.
    void matchSpeed();
    bool grounded() const { return groundHit().has_value(); }
    const std::optional<WheelHit>& groundHit() const;
    /// Where to draw the wheel: travel, steering and spin included.
    Pose worldPose() const;
    Ref<RigidBody> body() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onTreeChange() override;

    std::unique_ptr<physics::Wheel> wheel_;
    physics::BodyAbove body_;
};

}  // namespace kerb
