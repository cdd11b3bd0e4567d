#pragma once

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"

namespace kerb::physics {

/// The state behind a `WheelCollider`: one ray, and three impulses that are solved with the body's other wheels.
/// Every force is taken at the speeds that it leads to, so no setting can make it overshoot.
class Wheel {
public:
    WheelCollider& settings;
    std::optional<WheelHit> hit;
    float spin = 0;                    // radians a second
    float angle = 0;                   // radians, after the last step
    float drop = 0, previousDrop = 0;  // metres below the mount
    Vec3 mount;

    explicit Wheel(WheelCollider& settings) : settings(settings) {}

    /// Casts the ray, and wakes the body for anything that would move it.
    void findGround(Body& body);
    /// `sprungMass` is its share of the body, in kilograms.
    void prepare(Body& body, float sprungMass);
    void applyGuess(Body& body);
    void solveSuspension(Body& body);
    void solveTyre(Body& body);
    void finish(Body& body);
    /// Forgets the ground.
    void lift();

private:
    /// One direction in which the ground pushes.
    struct Row {
        Vec3 direction, lever;  // the lever is the torque of a unit push
        Vec3 velocityGain, spinGain;
        float groundSpeed = 0;
        float mobility = 0;  // m/s gained for each N·s
        float impulse = 0;   // carried into the next step as a first guess

        void aim(Body& body, Vec3 point, Vec3 along, Vec3 groundVelocity);
        float speed(const Body& body) const {
            return dot(direction, body.velocity) + dot(lever, body.spin) - groundSpeed;
        }
        float speedWithout(const Body& body) const { return speed(body) - mobility * impulse; }
        void push(Body& body, float total);
    };

    /// A friction curve at the present slip.
    struct Grip {
        float give = 0;   // m/s of sliding for each unit of friction
        float limit = 0;  // friction available at this slip
        float peak = 0;
    };

    std::optional<Hit> castFrom(Vec3 point, const Body& body) const;
    /// On scenery, which is still there and has not moved or changed since it was found.
    bool onUnchangedGround() const;
    /// What it found and what is asked of it, as far as either moves the body.
    Vec4 state() const;
    /// Whether it would move the body, were that at rest.
    bool stirs() const;
    Vec2 slips(const Body& body) const;
    float spinAfter(float tyreImpulse) const;

    Row normal_, forward_, sideways_;
    Grip forwardGrip_, sidewaysGrip_;
    Body* ground_ = nullptr;  // during a step
    float radius_ = 0, travel_ = 0;
    float compression_ = 0;  // metres; beyond `travel_` it is on the bump stop
    float inertia_ = 0;
    float freeSpin_ = 0, brakeSpin_ = 0;  // with only the motor acting, and what the brake can take off
    float springImpulse_ = 0, damping_ = 0, leastSpeed_ = 0;
    Vec4 restingState_;                              // when it last woke the body
    std::pair<std::uint64_t, unsigned> groundSeen_;  // the serial and changes of the ground when it was found
};

void findGround(Body& body);
void solveWheels(Body& body);

}  // namespace kerb::physics
