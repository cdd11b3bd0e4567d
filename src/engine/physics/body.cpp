/*
 * Carries a body through one step of physics. `accelerate` brings the centre and the inverse mass
 * and inertia up to date, then turns gravity, kicks and drag into speed. It also clears `travel`,
 * which must be filled in before `advance` moves the pose by it, turns the body about its centre
 * of mass and counts how long it has been still. Enough stillness puts it to sleep, and
 * `accelerate` then leaves its speed alone until it wakes.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace kerb::physics {
namespace {

constexpr float dt = time::stepLength;
constexpr float sleepDelay = 1;      // seconds
constexpr float stillSpeed = 0.03f;  // metres and radians a second
constexpr float topSpeed = 500;      // m/s

// One for a free axis and zero for a locked one, to be multiplied in.
Vec3 freeAxes(Locks locks) { return {!locks.x, !locks.y, !locks.z}; }

}  // namespace

Ref<RigidBody> bodyAbove(const Object& object) {
    const Ref<RigidBody> own = object.get<RigidBody>();
    if (own && own->enabled()) return own;
    return object.parent() ? bodyAbove(*object.parent()) : nullptr;
}

Ref<RigidBody> BodyAbove::of(const Object& object) const {
    // Only the tree's revision is compared, not the object, so one `BodyAbove` must be asked about
    // the same object each time.
    if (revision_ != world().treeRevision) {
        body_ = bodyAbove(object);
        revision_ = world().treeRevision;
    }
    return body_;
}

bool Body::asleep() const { return dynamic() && stillFor >= sleepDelay; }

void Body::arrive() {
    // The flag is cleared whatever the other conditions say, so a body gets this chance once per
    // arrival.
    if (!std::exchange(arriving, false) || !settings.startsAsleep || !simulated()) return;
    // At rest, it would keep so slow for as long as it takes to fall asleep; anything quicker is left to move.
    constexpr float restingSpeed = stillSpeed * dt / sleepDelay;
    if (length(velocity) >= restingSpeed || length(spin) >= restingSpeed) return;
    stillFor = sleepDelay;
    velocity = spin = {};
}

void Body::accelerate() {
    centre = current_.toWorld(kinematic ? Vec3() : localCentre());
    travel = {};
    if (kinematic) return;

    inverseMass = freeAxes(settings.lockPosition) / mass;
    // Zero on a locked axis acts like infinite inertia: no push can turn the body about it.
    inverseLocalInertia = freeAxes(settings.lockRotation) / localInertia();
    const glm::mat3 axes = glm::mat3_cast(current_.rotation);
    // Scaling the columns and multiplying by the transpose turns the inverse inertia from the
    // body's axes to the world's, so it has to be redone as the body turns.
    const glm::mat3 scaled(axes[0] * inverseLocalInertia.x, axes[1] * inverseLocalInertia.y,
                           axes[2] * inverseLocalInertia.z);
    inverseInertia = scaled * glm::transpose(axes);
    if (asleep()) return;

    if (settings.useGravity) velocity += gravity * dt;
    // `exchange` uses each kick up, so it counts for one step. The clamp lets strong drag stop the
    // body but not reverse it.
    velocity = (velocity + std::exchange(kick, {})) * clamp01(1 - settings.drag * dt);
    spin = (spin + std::exchange(spinKick, {})) * clamp01(1 - settings.angularDrag * dt);
    limitSpeeds();
}

void Body::shift(const Pose& centrePose) {
    centre = centrePose.position;
    current_ = {centre - centrePose.rotation * localCentre(), centrePose.rotation};
}

void Body::limitSpeeds() {
    if (!isFinite(velocity) || !isFinite(spin)) {
        reportFault(settings.object().path(), "a velocity that is not finite");
        velocity = spin = {};
    }
    velocity = clampLength(velocity * freeAxes(settings.lockPosition), topSpeed);
    // Rotation locks apply to the body's own axes, so the spin is turned into them and back.
    // Position locks apply to the world's.
    const Vec3 localSpin = glm::conjugate(current_.rotation) * spin * freeAxes(settings.lockRotation);
    spin = clampLength(current_.rotation * localSpin, settings.maxAngularSpeed);
}

void Body::advance() {
    const float turnRate = length(spin);
    current_.position += travel * freeAxes(settings.lockPosition);
    // Also keeps the division by `turnRate` away from zero.
    if (turnRate > 1e-6f) {
        const Vec3 arm = current_.rotation * localCentre();
        const Quat turn = glm::angleAxis(turnRate * dt, spin / turnRate);
        // The pose is that of the object's origin, which must swing around the centre of mass.
        // With the centre 1 metre along x, a half turn about y moves the origin 2 metres along x
        // and leaves the centre in place.
        current_ = {current_.position + (arm - turn * arm), glm::normalize(turn * current_.rotation)};
    }
    gliding_ = true;

    stillFor = length(velocity) < stillSpeed && turnRate < stillSpeed ? stillFor + dt : 0;
    if (asleep()) velocity = spin = {};
}

}  // namespace kerb::physics
