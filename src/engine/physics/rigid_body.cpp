/*
 * Puts the public face of a rigid body on a `physics::Body`, which holds the state. Enabling
 * places that body at its object, adds it to the simulation and has the colliders below look for
 * their body again; disabling undoes this. Forces are turned into changes of velocity at once and
 * gather in `kick` and `spinKick`, while `moveTo` and `turnTo` leave a wanted pose, all for the
 * next step. Whatever changes the motion also wakes the body.
 */
#include "engine/physics/simulation.h"

namespace kerb {
namespace {

constexpr float leastMass = 1e-4f;  // kilograms

/// Has the colliders below a body look again at which body they belong to.
void rehomeColliders(const Object& object) {
    for (const Ref<Collider>& collider : object.getAllInChildren<Collider>(Search::All)) {
        physics::Proxy* proxy = physics::Proxy::of(*collider);
        if (!proxy) continue;
        proxy->setBody(nullptr);
        physics::space().noteChange(*proxy);
    }
}

/// Has the body's own colliders take it in afresh, as they must when it turns kinematic or back. Those of a body
/// below it keep to theirs, so the rest of its tree, which a car has plenty of, need not be searched.
void rehomeOwnColliders(physics::Body& body) {
    // Loops over a copy, because `setBody(nullptr)` takes the proxy out of `body.proxies`.
    for (physics::Proxy* proxy : std::vector(body.proxies)) {
        proxy->setBody(nullptr);
        physics::space().noteChange(*proxy);
    }
}

bool scalesWithMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

// With a step of 0.02 s and a mass of 2 kg, 100 adds 1 m/s as a `Force`, 2 as an `Acceleration`,
// 50 as an `Impulse` and 100 as a `VelocityChange`.
float durationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? time::stepLength : 1;
}

}  // namespace

RigidBody::RigidBody(float mass) : body_(std::make_unique<physics::Body>(*this)) { setMass(mass); }
RigidBody::~RigidBody() = default;

void RigidBody::onEnable() {
    body_->placeAtObject();
    body_->noteNewShape();
    body_->arriving = true;
    physics::simulation().add(*body_);
    rehomeColliders(object());
}

void RigidBody::onDisable() {
    // Forces still waiting are dropped, so they do not act when the body is enabled again.
    body_->kick = body_->spinKick = {};
    physics::simulation().remove(*body_);
    while (!body_->proxies.empty()) body_->proxies.back()->setBody(nullptr);  // some may have just moved out
    rehomeColliders(object());
}

void RigidBody::onTreeChange() { physics::simulation().noteTreeChange(); }

float RigidBody::mass() const { return body_->mass; }
// The lower limit lets the force methods divide by the mass without a check.
void RigidBody::setMass(float kilograms) { body_->mass = std::max(kilograms, leastMass); }

bool RigidBody::kinematic() const { return body_->kinematic; }

void RigidBody::setKinematic(bool kinematic) {
    // Setting the same value again must not stop the body, so this returns before the velocities
    // are cleared.
    if (std::exchange(body_->kinematic, kinematic) == kinematic) return;
    body_->velocity = body_->spin = body_->kick = body_->spinKick = {};
    if (!live()) return;
    body_->placeAtObject();
    rehomeOwnColliders(*body_);
}

Vec3 RigidBody::centreOfMass() const { return body_->localCentre(); }
void RigidBody::setCentreOfMass(Vec3 local) { body_->givenCentre = local; }
Vec3 RigidBody::inertia() const { return body_->localInertia(); }
void RigidBody::setInertia(Vec3 inertia) { body_->givenInertia = glm::max(inertia, leastMass); }

Vec3 RigidBody::velocity() const { return body_->velocity; }

void RigidBody::setVelocity(Vec3 velocity) {
    // Setting the velocity it already has does not wake a sleeping body, so callers may repeat a
    // value every frame.
    if (body_->dynamic() && std::exchange(body_->velocity, velocity) != velocity) wake();
}

Vec3 RigidBody::angularVelocity() const { return body_->spin; }

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (body_->dynamic() && std::exchange(body_->spin, velocity) != velocity) wake();
}

Vec3 RigidBody::velocityAt(Vec3 point) const {
    // The arm runs from the centre of mass, not the object's origin. A spin of (0, 2, 0) at a
    // point 3 metres along x adds (0, 0, -6).
    return body_->velocity + cross(body_->spin, point - object().pose().toWorld(centreOfMass()));
}

bool RigidBody::sleeping() const { return body_->asleep(); }
void RigidBody::wake() { body_->wake(); }

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic() || force == Vec3(0)) return;
    body_->kick += force * (durationOf(mode) / (scalesWithMass(mode) ? mass() : 1));
    wake();
}

void RigidBody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    // Every mode becomes an impulse, so that the push and the turn agree. A `VelocityChange` of 3
    // on 2 kg becomes 6, which `addForce` divides back to 3.
    const Vec3 impulse = force * (durationOf(mode) * (scalesWithMass(mode) ? 1 : mass()));
    addForce(impulse, ForceMode::Impulse);
    addTorque(cross(point - object().pose().toWorld(centreOfMass()), impulse), ForceMode::Impulse);
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (kinematic() || torque == Vec3(0)) return;
    // Inertia is given about the object's axes, so the torque is divided there, axis by axis, and
    // turned back to the world. The other modes ignore inertia.
    if (scalesWithMass(mode)) torque = rotation() * (object().directionToLocal(torque) / inertia());
    body_->spinKick += torque * durationOf(mode);
    wake();
}

void RigidBody::addExplosionForce(float force, Vec3 centre, float radius, float lift, ForceMode mode) {
    const Vec3 own = object().pose().toWorld(centreOfMass());
    // With a radius of 10, a body 4 metres away gets 0.6 of the force and one beyond 10 gets none.
    // Without a radius the force does not fade.
    const float share = radius > 0 ? clamp01(1 - distance(own, centre) / radius) : 1;
    const Vec3 away = normalised(own - centre + axis::up * lift);
    // Pushing a little off centre, on the side of the blast, sets the body tumbling.
    const float girth = std::sqrt(length(inertia()) / mass()) / 2;
    addForceAt((away == Vec3(0) ? axis::up : away) * (force * share), moveTowards(own, centre, girth), mode);
}

void RigidBody::moveTo(Vec3 position) {
    if (!isFinite(position)) return reportFault(object().path(), "a position that is not finite");
    // Only the wish is stored, so of several calls before a step the last one counts.
    body_->wantedPosition = position;
    wake();
}

void RigidBody::shift(Vec3 offset) { live() ? body_->carry(offset) : object().move(offset); }

void RigidBody::turnTo(Quat rotation) {
    if (!isFinite(rotation)) return reportFault(object().path(), "a rotation that is not finite");
    body_->wantedRotation = glm::normalize(rotation);
    wake();
}

}  // namespace kerb
