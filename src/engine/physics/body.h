#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

namespace kerb::physics {

class Wheel;
struct Proxy;

/// The nearest enabled rigid body at or above an object.
Ref<RigidBody> bodyAbove(const Object& object);

/// The state behind a `RigidBody`.
class Body {
public:
    RigidBody& settings;
    float mass = 1;
    bool kinematic = false;
    std::optional<Vec3> givenCentre, givenInertia;
    Vec3 velocity, spin;  // of and about the centre of mass
    Vec3 kick, spinKick;  // what this step's forces add to those
    std::optional<Vec3> wantedPosition;
    std::optional<Quat> wantedRotation;
    std::vector<Proxy*> proxies;
    std::vector<Wheel*> wheels;
    float stillFor = 0;     // seconds
    bool arriving = false;  // enabled, and not yet stepped

    // Valid during a step.
    Vec3 centre;                            // of mass, in the world
    Vec3 inverseMass, inverseLocalInertia;  // zero where it is locked
    glm::mat3 inverseInertia{0};
    Vec3 travel;  // how far the step is about to carry it

    explicit Body(RigidBody& settings) : settings(settings) {}
    /// Null for a rigid body that is missing or not live.
    static Body* of(Ref<RigidBody> body) { return body && body->live() ? body->body_.get() : nullptr; }

    bool dynamic() const { return !kinematic; }
    bool asleep() const;
    /// Physics moves it in this step.
    bool simulated() const { return dynamic() && !asleep(); }
    void wake() { stillFor = 0; }
    const Pose& pose() const { return current_; }

    // Mass, in body_mass.cpp

    void noteNewShape() { measured_ = false, wake(); }
    Vec3 localCentre();
    Vec3 localInertia();

    // Keeping in line with the object, in body_pose.cpp

    /// Starts afresh from where the object is.
    void placeAtObject();
    /// Moves the object and every pose that is remembered of it.
    void carry(Vec3 offset);
    /// Takes over whatever the game has done to the object's pose.
    void adoptMoves();
    /// Puts the object `fraction` of the way through the last step. Bodies above it come first.
    void show(float fraction);
    /// Measures a kinematic body's motion over the frames since the last step.
    void measureFrameMotion();
    /// Begins a step with the moves that were asked for.
    void depart();

    // Motion, in body.cpp

    /// Once its first step is solved: puts one that `startsAsleep` to sleep if that step found it at rest.
    void arrive();
    void accelerate();
    Vec3 velocityAt(Vec3 point) const { return velocity + cross(spin, point - centre); }
    /// Moves it without changing its speed.
    void shift(const Pose& centrePose);
    void limitSpeeds();
    void advance();

private:
    struct Motion {
        Vec3 velocity, spin;
    };

    void measure();
    Motion motionSinceSighting(float seconds);

    Pose previous_, current_;  // of the object, before and after the last step
    Pose shown_;               // as the object last read back
    unsigned shownVersion_ = 0;
    bool gliding_ = false;  // the object is not yet at `current_`

    Pose sighted_;  // where a kinematic body was last measured
    double sightedAt_ = 0;
    Motion frameMotion_;

    bool measured_ = false;
    Vec3 shapeCentre_, inertiaPerKilogram_;
};

}  // namespace kerb::physics
