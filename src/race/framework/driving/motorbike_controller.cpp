/*
 * Sets up a two-wheeled racing machine and keeps it upright. setUp is given the front wheel first
 * and the rear second, and the drive, which takes the last wheel, counts on that order. Wheel
 * models and handlebars follow the colliders, while the lean goes into the chassis alone and roll
 * is taken out of the body.
 */
#include "race/framework/driving/motorbike_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace kerb::Pelto {
namespace {

constexpr float degreesPerSecondPerRpm = 6;
constexpr float rollTolerance = 1;  // degrees; righting the body is a teleport, so it is not done for less

}  // namespace

Motorbike_Controller::Motorbike_Controller() {
    engineTorque = brakeTorque = 1000;
    boost = 2000;
    brakeForce = 8000;
    maxReverseSpeed = 10;
    downforce = 100;
    steerHelper = 0.5f;
}

void Motorbike_Controller::onStart() {
    setUp({.wheelMass = 150, .spring = 60000, .damper = 4500, .steerFadeSpeed = 3, .helperShare = 1},
          {{frontWheelTransform, frontWheelCollider}, {rearWheelTransform, rearWheelCollider}});
    rigid->lockRotation.z = true;
    rigid->maxAngularSpeed = 2;
    if (handlebars) handlebarsRest_ = handlebars->localRotation();
}

const WheelCollider& Motorbike_Controller::gearWheel() const { return *rearWheelCollider; }

void Motorbike_Controller::alignWheelModels() {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelCollider& wheel = *wheels[i].collider;
        // At 100 rpm a step of 0.02 s adds 12 degrees; wrapping at 360 keeps the sum small.
        spin_[i] = wrap(spin_[i] + wheel.rpm() * degreesPerSecondPerRpm * time::delta(), 360);
        wheels[i].model->setLocalAngles({spin_[i], wheel.steerAngle, 0});
    }
    if (handlebars) handlebars->setLocalRotation(handlebarsRest_ * euler(0, frontWheelCollider->steerAngle, 0));
}

void Motorbike_Controller::stabilise() {
    if (!chassis || playingBack) return;
    const float turning = object().directionToLocal(rigid->angularVelocity()).y;
    // Half a radian a second asks for 30 degrees at the default leanAmount; a whole one asks for
    // 60, and the clamp stops the lean at 40.
    const float wanted = leanAmount * (velocityDir.z > 0 ? -turning : turning);
    lean = clamp(lerp(lean, wanted, leanDamping * time::delta()), -maxLeanAngle, maxLeanAngle);
    chassis->setLocalAngles({0, chassis->localAngles().y, lean});

    const Vec3 angles = object().angles();
    // deltaAngle goes the short way round, so a roll of 359.5 counts as half a degree and is left.
    if (std::abs(deltaAngle(0, angles.z)) > rollTolerance) object().setAngles({angles.x, angles.y, 0});
}

}  // namespace kerb::Pelto
