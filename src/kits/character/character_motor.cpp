#include "kits/character/character_motor.h"

#include "engine/anim/animator.h"
#include "engine/anim/ragdoll.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr LayerMask footing = layers::scenery | LayerMask{layers::vehicle, layers::trafficCar};
constexpr float probeHeight = 1, probeRadius = 0.14f;  // of the sphere that feels for the ground
constexpr float steepestGround = 0.6f;                 // the least upward share of its normal
constexpr float settleRate = 24;                       // per second, to the height of the ground
constexpr float gravity = 19;                          // twice the world's: a true jump feels like the moon
constexpr float onTheLevel = 0.002f;                   // metres
constexpr float strollingSpeed = 2;                    // m/s
constexpr int stepsOnTrust = 3;
constexpr float airControl = 0.25f;
constexpr float fallShowsAfter = 0.12f, hardLandingAfter = 0.35f;  // seconds in the air
constexpr float reelSeconds = 0.3f;
constexpr float maxLegTurn = 105;   // degrees; beyond it the feet go backwards
constexpr float fastestFling = 16;  // m/s

}  // namespace

void CharacterMotor::onCreate() {
    body_ = get<RigidBody>();
    capsule_ = get<Collider>();
    animator_ = get<Animator>();
    health_ = get<Health>();
    health_->damaged.add(*this, &CharacterMotor::flinch);
}

void CharacterMotor::onEnable() {
    if (const Ref pedometer = get<Pedometer>()) pedometer->setEnabled(false);
}

void CharacterMotor::onDisable() {
    // The legs still follow when something else moves the body, as on the way to a car's door.
    if (const Ref pedometer = get<Pedometer>()) pedometer->setEnabled(true);
    wantedVelocity = facing = {};
    grounded_ = true;
    airTime_ = 0;
    body_->setVelocity({});
    animator_->legTurn = 0;
    animator_->setBool("OnGround", true);
    animator_->setFloat("Speed", 0);
    animator_->cancelTriggers();
}

void CharacterMotor::jump() {
    if (!grounded_ || dead() || haltedFor_ > 0) return;
    body_->setVelocity(withY(body_->velocity(), std::sqrt(2 * gravity * jumpHeight)));
    grounded_ = false;
    airTime_ = fallShowsAfter;
}

void CharacterMotor::onPhysicsStep() {
    if (collapsed_ || body_->kinematic()) return;
    const Vec3 wanted = haltedFor_ > 0 ? Vec3() : flattened(wantedVelocity);
    const Vec3 velocity = body_->velocity();
    if (wanted == Vec3(0) && grounded_ && body_->sleeping()) return;

    const float grip = acceleration * (grounded_ ? 1 : airControl);
    body_->setVelocity(withY(moveTowards(flattened(velocity), wanted, grip * time::delta()), followGround(velocity.y)));
}

float CharacterMotor::followGround(float verticalSpeed) {
    // A walker keeps hold of the ground down a step; a faller meets it only where this step will take it.
    const float below = grounded_ ? stepHeight : -verticalSpeed * time::delta();
    const float toSoles = probeHeight - probeRadius;
    // Most steps are on the level, which a ray can tell for far less than the sphere; a stroller need not even ask
    // each time.
    if (std::exchange(trustedSteps_, std::max(trustedSteps_ - 1, 0)) > 0 && grounded_) return 0;
    const auto underfoot =
        grounded_ ? physics::raycast(position() + axis::up * stepHeight, axis::down, 2 * stepHeight, {footing})
                  : std::nullopt;
    if (underfoot && std::abs(underfoot->distance - stepHeight) < onTheLevel) {
        trustedSteps_ = body_->speed() < strollingSpeed ? stepsOnTrust : 0;
        return 0;
    }

    std::optional<Hit> ground;
    if (below >= 0) {
        ground = physics::sphereCast(position() + axis::up * probeHeight, probeRadius, axis::down, toSoles + below,
                                     {footing});
    }
    const bool onEdge = ground && ground->normal.y < steepestGround && !grounded_ && ground->distance > toSoles;
    grounded_ = ground && !onEdge;
    if (!grounded_) return verticalSpeed - gravity * time::delta();
    const float rise = toSoles - ground->distance;
    return std::abs(rise) < onTheLevel ? 0 : rise * settleRate;
}

void CharacterMotor::turn(Vec3 direction) {
    const float heading = headingOf(object().forward());
    const float left = lengthSquared(flattened(direction)) > 1e-4f ? deltaAngle(heading, headingOf(direction)) : 0;
    if (std::abs(left) < 0.2f) return;
    // The last few degrees are eased.
    const float step = std::min(turnSpeed * time::delta(), std::abs(left) * easeRate(20, time::delta()));
    object().setRotation(euler(0, heading + sign(left) * step, 0));
}

void CharacterMotor::onFrame() {
    if (dead() != collapsed_) collapsed_ ? standUp() : collapse();
    push_ = {};
    if (collapsed_ || time::delta() == 0) return;
    haltedFor_ -= time::delta();
    reelingFor_ -= time::delta();
    turn(facing != Vec3(0) ? facing : haltedFor_ > 0 ? Vec3() : wantedVelocity);
    animateLegs();
    if (footsteps) playFootsteps();
}

void CharacterMotor::animateLegs() {
    const Vec3 travel = object().directionToLocal(flattened(body_->velocity()));
    float speed = length(travel), legTurn = 0;
    if (facing != Vec3(0) && speed > 0.3f) {
        legTurn = deltaAngle(0, headingOf(travel));
        if (std::abs(legTurn) > maxLegTurn) legTurn = deltaAngle(180, legTurn), speed = -speed;
    }
    animator_->legTurn = moveTowards(animator_->legTurn, 0.8f * legTurn, 400 * time::delta());
    animator_->setFloat("Speed", speed, 0.07f);
    animator_->setFloat("Jump", body_->velocity().y);
    animator_->setBool("OnGround", grounded_ || airTime_ < fallShowsAfter);

    if (grounded_ && airTime_ > hardLandingAfter) {
        if (length(wantedVelocity) < 1) animator_->setTrigger("Land");
        if (footsteps) footsteps->playOneShot(footsteps->clip, 1.5f);
    }
    airTime_ = grounded_ ? 0 : airTime_ + time::delta();
}

void CharacterMotor::playFootsteps() {
    const int footfalls = int(2 * animator_->normalisedTime() + 0.8f);  // a foot lands a tenth into each half cycle
    const float speed = std::abs(animator_->getFloat("Speed"));
    if (std::exchange(footfalls_, footfalls) == footfalls || !grounded_ || speed < 0.6f) return;
    footsteps->pitch = dice().range(0.85f, 1.15f);
    footsteps->playOneShot(footsteps->clip, lerp(0.4f, 1, speed / 6));
}

void CharacterMotor::onContactEnter(const Contact& contact) {
    // Should this prove fatal, the body goes with what hit it, and up over the bonnet.
    const Vec3 blow = flattened(contact.relativeVelocity);
    if (contact.other.body()) push_ = clampLength(blow + axis::up * (0.4f * length(blow)), fastestFling);
}

void CharacterMotor::flinch(const Damage& damage) {
    push_ = damage.push;
    if (!live() || reeling()) return;
    if (!damage.hitReaction) return;
    if (hurtSound) audio::playAt(hurtSound, position(), 0.6f);
    if (staggers) animator_->cancelTriggers();
    animator_->setTrigger("Hit");
    if (!staggers) return;
    reelingFor_ = reelSeconds;
    halt(reelSeconds);
    body_->addForce(flattened(damage.push) * 0.7f, ForceMode::VelocityChange);
}

void CharacterMotor::collapse() {
    collapsed_ = true;
    const Vec3 velocity = push_ != Vec3(0) ? push_ : body_->velocity() - object().forward();
    capsule_->setEnabled(false);
    body_->setKinematic(true);
    get<Ragdoll>()->goLimp(velocity);
}

void CharacterMotor::standUp() {
    collapsed_ = false;
    get<Ragdoll>()->recover();
    body_->setKinematic(false);
    capsule_->setEnabled(true);
}

void StepsDown::onLateFrame() {
    constexpr float speed = 1.5f;  // m/s
    if (object().parent()) return;
    if (const auto ground = physics::raycast(position() + axis::up * probeHeight, axis::down, 4, {layers::scenery})) {
        object().setPosition(moveTowards(position(), ground->point, speed * time::delta()));
    }
}

}  // namespace kerb
