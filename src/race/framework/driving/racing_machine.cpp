/*
 * Turns the driver's inputs into wheel torques, body forces and velocity changes, for cars and
 * motorbikes alike. Frames update the gears, wheel models, tyre slip and currentSpeed; physics
 * steps do the driving. Within a step, drive sets torques and brakes from the reversing flag,
 * speed limit and velocityDir that the step before left, and renews the first two only afterwards.
 * limitSpeed then caps the velocity. Nitro acts partly by raising topSpeed, from which the next
 * step's limit is taken.
 */
#include "race/framework/driving/racing_machine.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "kits/layers.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float coastingDrag = 250;  // N
constexpr float creepSpeed = 0.01f;  // m/s; braking below it means reversing
constexpr float handbrakeBite = 0.1f, brakeLightBite = 0.3f;
constexpr float sharpestHelpedTurn = 10;  // degrees a step; beyond that it is a spin or a respawn
constexpr float slipstreamSpeed = 40;

}  // namespace

void RacingMachine::setUp(const Build& build, std::vector<Wheel> all) {
    build_ = build;
    wheels = std::move(all);
    rigid = get<RigidBody>();
    rigid->setCentreOfMass(centerOfMass);
    rigid->drag = 0.01f;
    rigid->angularDrag = 0;
    for (Wheel& wheel : wheels) {
        wheel.tyre = wheel.collider->get<Wheels>();
        wheel.tyre->SetupWheelCollider(build.wheelMass, build.spring, build.damper);
    }
    driftScorer = get<DriftPointController>();
    // burnNitro rebuilds topSpeed from this cached value on each step, so a later change to
    // topSpeed alone would not last while nitro is enabled.
    topspeedCache = speedLimit = topSpeed;
    // Without this start value, the first helped step would take the whole heading for a turn.
    currentRotation = object().angles().y;
    setUpEffects();
}

void RacingMachine::onFrame() {
    shiftGears();
    alignWheelModels();
    watchWheelSpin();
    measureSpeed(rigid->speed());
}

void RacingMachine::onPhysicsStep() {
    if (controllable) drive();
    limitSpeed();
    rigid->addLocalForce(axis::down * downforce * rigid->speed());
    stabilise();
    velocityDir = object().directionToLocal(rigid->velocity());
}

void RacingMachine::drive() {
    for (const Wheel& wheel : drivenWheels()) {
        // In reverse the brake pedal is the throttle: brakeInput 0.5 with engineTorque 800 gives
        // -400 N·m. Above the limit the torque is left for limitSpeed to clear.
        if (currentSpeed <= speedLimit)
            wheel.collider->motorTorque = engineTorque * (reversing ? -brakeInput : motorInput);
        wheel.collider->sidewaysFriction.stiffness = traction + 1;
    }
    steer();
    brake();
    helpSteering();

    reversing = brakeInput > 0 && velocityDir.z <= creepSpeed;
    speedLimit = reversing ? maxReverseSpeed : topSpeed;
    if (currentSpeed < speedLimit && motorInput > 0) rigid->addLocalForce(axis::forward * boost);
    if (enableSlipstream) followSlipstream();
    if (enableNitro) burnNitro();
}

void RacingMachine::steer() {
    // The lock shrinks evenly to half: with 30 degrees and steerFadeSpeed 1, 22.5 remain at half
    // the top speed and 15 from the top speed on.
    const float currentSteerAngle =
        maxSteerAngle * (1 - 0.5f * clamp01(currentSpeed / (build_.steerFadeSpeed * topSpeed)));
    for (const Wheel& front : std::span(wheels).first(wheels.size() / 2)) {
        front.collider->steerAngle = clamp(steerInput * currentSteerAngle, -maxSteerAngle, maxSteerAngle);
    }
}

void RacingMachine::brake() {
    // Clearing every wheel first lets go of last step's brakes, the handbrake's included.
    for (const Wheel& wheel : wheels) wheel.collider->brakeTorque = 0;
    if (!reversing && brakeInput > 0 && handbrakeInput < handbrakeBite) {
        // The body force is the same however lightly the pedal is pressed; only the wheel torque
        // follows brakeInput.
        rigid->addLocalForce(axis::back * brakeForce);
        for (const Wheel& wheel : drivenWheels()) {
            wheel.collider->brakeTorque = brakeInput * brakeTorque;
            wheel.collider->motorTorque = 0;
        }
    }
    applyHandbrake();
    // The drag opposes the motion, so it stops at 1 m/s rather than push a nearly still vehicle
    // back and forth.
    if (motorInput == 0 && brakeInput == 0 && rigid->speed() > 1) {
        rigid->addLocalForce((velocityDir.z >= creepSpeed ? axis::back : axis::forward) * coastingDrag);
    }
    show(brakelightGroup, brakeInput > brakeLightBite);
}

void RacingMachine::helpSteering() {
    if (!std::ranges::all_of(wheels, [](const Wheel& wheel) { return wheel.collider->grounded(); })) return;
    const float yaw = object().angles().y;
    // The new yaw is stored even when the turn proves too sharp, so one jump does not block the
    // steps after it. With steerHelper 0.8 and helperShare 1, a turn of 2 degrees swings the
    // velocity by 1.6.
    const float turn = deltaAngle(std::exchange(currentRotation, yaw), yaw);
    if (std::abs(turn) >= sharpestHelpedTurn) return;
    rigid->setVelocity(angleAxis(turn * steerHelper * build_.helperShare, axis::up) * rigid->velocity());
}

void RacingMachine::followSlipstream() {
    if (currentSpeed <= slipstreamSpeed || motorInput <= 0) return;
    const Vec3 eye = position() + axis::up * slipstreamRayHeight;
    const auto hit = physics::raycast(eye, object().forward(), slipstreamRayLength, {.ignore = object()});
    if (hit && Statistics::of(*hit->collider) && hit->collider->object().layer() != layers::ignoreCollision) {
        rigid->addLocalForce(axis::forward * slipstreamStrength, ForceMode::Acceleration);
    }
}

void RacingMachine::burnNitro() {
    const bool burning = usingNitro && nitroCapacity > 0 && motorInput > 0;
    topSpeed = topspeedCache + (burning ? nitroAddedSpeed : 0);
    // Holding nitro without throttle, or with an empty tank, neither burns nor refills. At the
    // default rates a full tank lasts 4 seconds and takes 10 to refill.
    if (burning) {
        nitroCapacity = moveTowards(nitroCapacity, 0, nitroDepletionRate * time::delta());
        rigid->addLocalForce(axis::forward * nitroStrength, ForceMode::Acceleration);
    } else if (!usingNitro) {
        nitroCapacity = moveTowards(nitroCapacity, 1, nitroRegenerationRate * time::delta());
    }
    showNitro(burning);
}

void RacingMachine::limitSpeed() {
    if (currentSpeed <= speedLimit || playingBack) return;
    // The direction is kept and only the length cut; the division turns the display unit into m/s,
    // so a limit of 180 at 3.6 units per m/s becomes 50.
    rigid->setVelocity(normalised(rigid->velocity()) * speedLimit / unitsPerMps());
    for (const Wheel& wheel : drivenWheels()) wheel.collider->motorTorque = 0;
}

}  // namespace kerb::Pelto
