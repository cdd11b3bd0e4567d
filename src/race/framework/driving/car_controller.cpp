/*
 * Adds to the shared racing machine what a four-wheeled car needs: which axle drives, how the
 * wheel models and steering wheel follow the colliders, a handbrake on the rear, and forces
 * against body roll. The base class holds the wheel list that is set up at the start, and the
 * overrides here index into it by position.
 */
#include "race/framework/driving/car_controller.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/scoring/drift_point_controller.h"

namespace kerb::Pelto {
namespace {

constexpr float turnInTorque = 5000;  // N·m at full lock and full throttle
constexpr float turnInSpeed = 5;
constexpr float steeringWheelRatio = -2, steeringWheelRate = 5;

/// 0 fully compressed, 1 hanging.
float travel(const WheelCollider& wheel) {
    if (!wheel.grounded()) return 1;
    // The ground point lies below the wheel's centre, hence the minus. With the ground 0.5 m down,
    // a radius of 0.35 and a suspension distance of 0.2, the result is (0.5 - 0.35) / 0.2 = 0.75.
    return (-wheel.object().pointToLocal(wheel.groundHit()->point).y - wheel.radius) / wheel.suspensionDistance;
}

}  // namespace

void Car_Controller::onStart() {
    // A drift race takes away the steering and traction aids and forces rear drive, whatever the
    // car was set to.
    if (RaceManager::instance && RaceManager::instance->_raceType == RaceType::Drift) {
        steerHelper = traction = 0;
        if (_propulsion == Propulsion::FWD) log::info("Setting propulsion to RWD for the drift race");
        _propulsion = Propulsion::RWD;
    }
    if (steeringWheel) steeringWheelRest_ = steeringWheel->localRotation();
    // The order is front left, front right, rear left, rear right. drivenWheels takes the first or
    // last two, and onFrame reads the last, so a reordering here would change both.
    setUp({.wheelMass = 50, .spring = 25000, .damper = 2000, .steerFadeSpeed = 2, .helperShare = 0.5f},
          {{FL_Wheel, FL_WheelCollider},
           {FR_Wheel, FR_WheelCollider},
           {RL_Wheel, RL_WheelCollider},
           {RR_Wheel, RR_WheelCollider}});
}

void Car_Controller::onFrame() {
    RacingMachine::onFrame();
    // The rear right wheel alone decides this, while drifting is judged by the rear left one.
    onPenaltySurface = wheels.back().tyre->wheelOnPenaltySurface;
    if (!driftScorer) return;
    const std::optional<WheelHit>& hit = RL_WheelCollider->groundHit();
    driftScorer->drifting = hit && std::abs(hit->sidewaysSlip) > sidewaySlipLimit;
}

std::span<RacingMachine::Wheel> Car_Controller::drivenWheels() {
    return _propulsion == Propulsion::FWD ? std::span(wheels).first(2) : std::span(wheels).last(2);
}

const WheelCollider& Car_Controller::gearWheel() const { return *FL_WheelCollider; }

void Car_Controller::alignWheelModels() {
    for (const Wheel& wheel : wheels) wheel.model->setPose(wheel.collider->worldPose());
    if (!steeringWheel) return;
    // Turned from the rest pose, so errors do not build up: 30 degrees at the road wheel asks for
    // -60 here.
    const Quat turned = steeringWheelRest_ * euler(0, 0, steeringWheelRatio * FL_WheelCollider->steerAngle);
    steeringWheel->setLocalRotation(slerp(steeringWheel->localRotation(), turned, steeringWheelRate * time::delta()));
}

void Car_Controller::applyHandbrake() {
    // Without handbrake input the rear wheels keep the brake torque they already have.
    if (handbrakeInput > 0)
        RL_WheelCollider->brakeTorque = RR_WheelCollider->brakeTorque = handbrakeInput * handbrakeTourque;
}

void Car_Controller::stabilise() {
    resistRoll(*FL_WheelCollider, *FR_WheelCollider);
    resistRoll(*RL_WheelCollider, *RR_WheelCollider);
    // Helps the car into a bend only with both rear wheels down and above the speed limit for it.
    // Half lock at full throttle gives 2500 N·m.
    if (RL_WheelCollider->grounded() && RR_WheelCollider->grounded() && currentSpeed > turnInSpeed) {
        rigid->addLocalTorque(axis::up * steerInput * motorInput * turnInTorque);
    }
}

void Car_Controller::resistRoll(const WheelCollider& left, const WheelCollider& right) {
    // With travel 0.25 on the left and 0.75 on the right, the force is -0.5 * 8000 = -4000 N. The
    // left side is then pushed up by 4000 N and the right side down by as much, which levels the
    // body. A wheel in the air counts as 1 and receives no force itself.
    const Vec3 force = object().up() * (travel(left) - travel(right)) * antiRollAmount;
    if (left.grounded()) rigid->addForceAt(-force, left.position());
    if (right.grounded()) rigid->addForceAt(force, right.position());
}

}  // namespace kerb::Pelto
