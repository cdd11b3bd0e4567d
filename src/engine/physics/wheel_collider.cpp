/*
 * Turns settings into grip values and ties each collider to the `Wheel` that holds its moving
 * state. Enabling sets the spin and drop first and only then joins the simulation; disabling lifts
 * the wheel before leaving it. The queries read what the last step left behind, and the drawn pose
 * is blended between steps.
 */
#include "engine/physics/simulation.h"
#include "engine/physics/wheel.h"
#include "engine/time/frame_clock.h"

namespace kerb {
namespace {

constexpr float mostGrip = 4;
constexpr float mostStiffness = 1000;

}  // namespace

float FrictionCurve::operator()(float slip) const {
    slip = std::abs(slip);
    const float settledSlip = asymptoteSlip > extremumSlip ? asymptoteSlip : 2 * extremumSlip;
    // With the default forward curve, slip 0.2 is half of 0.4 and gives 1 - 0.5² = 0.75. An
    // extremum at zero slip skips this branch, so nothing is divided by zero.
    const float value = slip < extremumSlip
                            ? extremumValue * (1 - square(1 - slip / extremumSlip))
                            : smoothStep(extremumValue, asymptoteValue, inverseLerp(extremumSlip, settledSlip, slip));
    return clamp(value * std::min(stiffness, mostStiffness), 0, mostGrip);
}

WheelCollider::WheelCollider() : wheel_(std::make_unique<physics::Wheel>(*this)) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::onEnable() {
    matchSpeed();  // a vehicle that changes wheels on the move must not find them standing still
    wheel_->drop = wheel_->previousDrop = suspensionDistance * (1 - suspension.targetPosition);
    physics::simulation().add(*wheel_);
}

void WheelCollider::onDisable() {
    wheel_->lift();
    physics::simulation().remove(*wheel_);
}

void WheelCollider::onTreeChange() { physics::simulation().noteTreeChange(); }

float WheelCollider::rpm() const { return wheel_->spin * 60 / (2 * pi); }

void WheelCollider::matchSpeed() {
    const Ref<RigidBody> own = body();
    wheel_->spin = own && radius > 0 ? dot(own->velocity(), object().forward()) / radius : 0;
}

const std::optional<WheelHit>& WheelCollider::groundHit() const {
    // The hit outlives the step, so its collider may be gone by the time someone asks.
    if (wheel_->hit && !wheel_->hit->collider) wheel_->lift();  // destroyed since the step
    return wheel_->hit;
}

Pose WheelCollider::worldPose() const {
    const float fraction = frameClock().inStep ? 1 : frameClock().stepFraction();
    const float drop = lerp(wheel_->previousDrop, wheel_->drop, fraction);
    // No earlier angle is kept, so the part of the step not yet shown is turned back at the
    // present spin.
    const float angle = wheel_->angle - wheel_->spin * time::stepLength * (1 - fraction);
    return {object().pointToWorld(centre) - object().up() * drop, rotation() * euler(degrees(angle), steerAngle, 0)};
}

Ref<RigidBody> WheelCollider::body() const { return body_.of(object()); }

}  // namespace kerb
