/*
 * Handles the riding, balance, tyre and siren effects of a motorbike. The rider's animation and
 * the balancing both read BikeControl: one turns its speed and steering into animator parameters
 * and limb goals, the other turns its wheels' ground contact into a levelling torque. Skid marks
 * come from a wheel's ground hit, each linked to the one before. The police lights count through a
 * repeating pattern and share one audio source for their siren.
 */
#include "openworld/vehicles/bike_parts.h"

#include "engine/anim/animator.h"
#include "engine/anim/ragdoll.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "kits/tags.h"
#include "openworld/player_type.h"
#include "openworld/vehicles/bike_control.h"

namespace kerb {
namespace {

constexpr float longestBump = 0.2f;  // seconds
constexpr float leanFromSpeed = 50, footUpFromSpeed = 30;
constexpr float headOn = 0.6f;                              // cosine
constexpr float freePitch = 15;                             // degrees
constexpr float levellingSpring = 14, levellingDamper = 3;  // per second squared, per second
constexpr int flashSteps = 12, litSteps = 8;

}  // namespace

void BikeAnimation::onCreate() {
    animator_ = getInChildren<Animator>();
    seat_ = player->localPose();
}

void BikeAnimation::onFrame() {
    staySeated();
    const BikeControl& bike = *myBike;
    // Above the threshold the lean copies the steering at once; otherwise it fades by 10 a second,
    // so 5 is gone in half a second. grounded still holds the previous frame's value here.
    lean_ = bike.speed > leanFromSpeed && grounded ? bike.steer : moveTowards(lean_, 0, 10 * time::delta());
    // With frames of 0.1 s, the first one off the ground gives 0.1 and still counts as grounded;
    // the second gives 0.2 and no longer does.
    airborneFor_ = bike.grounded ? 0 : airborneFor_ + time::delta();
    grounded = airborneFor_ < longestBump;

    const float speed = bike.currentGear == 0 && bike.Backward ? -bike.speed : bike.speed;
    animator_->setFloat("speed", speed);
    animator_->setFloat("right", lean_);
    animator_->setBool("grounded", grounded);
    holdOn(speed);
}

// Runs every frame, so a rider who went limp or was detached is soon back in the saddle. seat_ is
// relative to the parent, so the parent must be set before the pose.
void BikeAnimation::staySeated() {
    if (const Ref<Ragdoll> ragdoll = animator_->get<Ragdoll>(); ragdoll && ragdoll->limp()) ragdoll->recover();
    animator_->setEnabled(true);
    player->setParent(myBike->bikeSetting.MainBody);
    player->setLocalPose(seat_);
}

void BikeAnimation::holdOn(float speed) {
    const auto hold = [&](Limb limb, Ref<Object> point, bool holds) {
        Animator::Goal& goal = animator_->goal(limb);
        goal.target = point;
        goal.positionWeight = goal.rotationWeight = holds && ikActive ? 1 : 0;
    };
    // Backing up at 5 arrives as -5 and frees the right hand and right foot; the left hand stays
    // on. The margin of 1 keeps a slight roll backwards from doing so.
    const bool forwards = speed > -1;
    hold(Limb::LeftHand, IKPoints.leftHand, true);
    hold(Limb::RightHand, IKPoints.rightHand, forwards);
    hold(Limb::RightFoot, IKPoints.rightFoot, forwards);
    hold(Limb::LeftFoot, IKPoints.leftFoot, speed > footUpFromSpeed);
}

void BikeBalance::onCreate() { bike_ = get<BikeControl>(); }

void BikeBalance::onPhysicsStep() {
    const auto planted = [](const WheelComponent& wheel) { return wheel.collider->grounded(); };
    if (std::ranges::all_of(bike_->wheels, planted)) return;

    RigidBody& body = *bike_->myRigidbody;
    const float pitch = std::atan2(-object().forward().y, object().up().y);  // radians, nose down
    // Only the part beyond 15 degrees drives the spring: 40 degrees nose down leaves 25, or 0.44
    // rad, and about -6.1 rad/s². Within 15 degrees this is zero and just the damper acts.
    const float tooSteep = moveTowards(pitch, 0, radians(freePitch));
    const float pitchRate = dot(body.angularVelocity(), object().right());
    body.addLocalTorque(axis::right * (-levellingSpring * tooSteep - levellingDamper * pitchRate),
                        ForceMode::Acceleration);
}

/// Stopped by a wall, the heavy wheels would spin on and drive the bike up it.
void BikeBalance::onContactStay(const Contact& contact) {
    // A cosine of 0.6 is about 53 degrees, and the absolute value admits walls behind as well as
    // ahead. The ground under a level bike gives about 0 and is ignored.
    if (std::abs(dot(contact.points.at(0).normal, object().forward())) < headOn) return;
    for (const WheelComponent& wheel : bike_->wheels) wheel.collider->matchSpeed();
}

void RiddenBike::mark(bool ridden) {
    const Ref<PlayerType> type = getInParent<PlayerType>();
    type->object().tag = ridden ? tags::player : tags::vehicle;
    type->_playerType = ridden ? PlayerTypeEnum::Bike : PlayerTypeEnum::None;
    type->isInPlayerUse = ridden;
}

void WheelSkidmarks::onStart() {
    wheel_ = get<WheelCollider>();
    body_ = getInParent<RigidBody>();
    skidmarks_ = findFirst<Skidmarks>();
    if (!wheel_) log::warning("WheelCollider not found on: {}", object().name);
    if (!body_) log::warning("No Rigidbody found on skidCaller: {}", object().name);
    if (!skidmarks_) log::warning("No Skidmarks object found. Skidmarks will not be drawn.");
    // onPhysicsStep uses all three without checking them, so it may run only when each was found.
    setEnabled(wheel_ && body_ && skidmarks_);
}

void WheelSkidmarks::onPhysicsStep() {
    const auto& hit = wheel_->groundHit();
    if (!hit || std::abs(hit->sidewaysSlip) <= startSlipValue) {
        // Forgetting the last mark makes the next slide begin a new strip instead of joining on to
        // the old one.
        lastSkidmark_ = SkidMarkRing::noMark;
        return;
    }
    // Two steps of travel along the ground: at 20 m/s and 0.02 s a step, the mark lies 0.8 m ahead
    // of the contact point.
    const Vec3 ahead = projectOnPlane(body_->velocity(), hit->normal) * (2 * time::delta());
    lastSkidmark_ =
        skidmarks_->AddSkidMark(hit->point + ahead, hit->normal, std::abs(hit->sidewaysSlip) * 0.5f, lastSkidmark_);
}

void PoliceLights::onCreate() {
    chooseSiren();
    policeAudioSource->play();
}

void PoliceLights::onFrame() {
    if (!activeLight) {
        // The old mute value is false only in the first frame after switching off, so one new clip
        // is drawn then, ready for the next time.
        if (!std::exchange(policeAudioSource->mute, true)) chooseSiren();
        return show(false, false);
    }
    policeAudioSource->mute = false;
    if (!policeAudioSource->playing()) policeAudioSource->play();

    // The timer restarts at 1 without carrying a remainder, so there is at most one step a frame:
    // 20 a second needs at least 20 frames a second.
    timer_ = moveTowards(timer_, 0, time * time::delta());
    if (timer_ > 0) return;
    timer_ = 1;
    step_ = step_ % flashSteps + 1;
    // Steps 2, 4, 6 and 8 darken the lamps between flashes. Steps 9 to 12 change nothing, as step
    // 8 has left them dark.
    if (step_ <= litSteps) show(step_ == 1 || step_ == 3, step_ == 5 || step_ == 7);
}

void PoliceLights::chooseSiren() {
    if (!policeAudioClips.empty()) policeAudioSource->clip = dice().pick(policeAudioClips);
}

void PoliceLights::show(bool red, bool blue) {
    for (const auto& lamp : RedLights) lamp->glow = red;
    for (const auto& lamp : BlueLights) lamp->glow = blue;
}

}  // namespace kerb
