// What keeps the body level and pointing the way it is steered. The wheels see to ABS and TCS themselves.
#include "engine/physics/rigid_body.h"
#include "vehicle/anti_roll.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"

namespace kerb {
namespace {

constexpr float yawRatePerSteer = 3;        // degrees a second that the helper aims at, for each degree of lock
constexpr float widestExplainedSteer = 45;  // degrees
constexpr float yawFollowRate = 20;         // per second
constexpr float fullHelpSpeed = 10;         // m/s
constexpr float spinPerDegree = 0.02f;      // rad/s a step, for each degree of steering that the body lags by
constexpr float teleportYaw = 10;           // degrees in one step: the car was turned, it did not turn

}  // namespace

void CarController::applyAntiRoll() {
    const WheelCollider& frontLeft = FrontLeftWheelCollider->wheelCollider();
    const WheelCollider& frontRight = FrontRightWheelCollider->wheelCollider();
    const WheelCollider& rearLeft = RearLeftWheelCollider->wheelCollider();
    const WheelCollider& rearRight = RearRightWheelCollider->wheelCollider();
    tieWheels(frontLeft, frontRight, antiRollFrontHorizontal);
    tieWheels(rearLeft, rearRight, antiRollRearHorizontal);
    tieWheels(frontLeft, rearLeft, antiRollVertical);
    tieWheels(frontRight, rearRight, antiRollVertical);
}

void CarController::helpSteering() {
    const auto grounded = [](const Ref<CarWheel>& wheel) { return wheel->wheelCollider().grounded(); };
    if (!std::ranges::all_of(allWheelColliders, grounded)) return;

    // Turn the body until its yaw rate matches the steering.
    const float forward = forwardVelocity();
    const float velocityAngle = degrees(rigid->angularVelocity().y) * clamp(forward, -1, 1);
    const float explained = clamp(velocityAngle / yawRatePerSteer, -widestExplainedSteer, widestExplainedSteer);
    velocityDirection = lerp(velocityDirection, explained, yawFollowRate * time::stepLength);
    const float shortfall = FrontLeftWheelCollider->wheelCollider().steerAngle - velocityDirection;
    const float spin =
        steerHelperAngularVelStrength * shortfall * spinPerDegree * clamp(forward / fullHelpSpeed, -1, 1);
    rigid->addLocalTorque(axis::up * spin, ForceMode::VelocityChange);

    // And let the velocity come round with it.
    const float yaw = object().angles().y;
    const float turned = deltaAngle(std::exchange(oldRotation, yaw), yaw);
    if (std::abs(turned) < teleportYaw && !sleepingRigid) {
        rigid->setVelocity(angleAxis(turned * 0.5f * steerHelperLinearVelStrength, axis::up) * rigid->velocity());
    }
}

void CarController::helpTraction() {
    const Vec3 up = object().up();
    const Vec3 travel = normalised(projectOnPlane(rigid->velocity(), up));
    const float slideSide = -dot(up, cross(object().forward(), travel));
    const float counterSteeringGrip = 1 - clamp01(tractionHelperStrength * std::abs(rigid->angularVelocity().y));

    // Front tyres that bite hard into a counter-steer would throw the car into a slide the other way.
    for (const Ref<CarWheel>& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
        const bool counterSteering = slideSide * wheel->wheelCollider().steerAngle < 0;
        wheel->tractionHelpedSidewaysStiffness = counterSteering ? counterSteeringGrip : 1;
    }
}

void CarController::checkESP() {
    frontSlip = FrontLeftWheelCollider->sidewaysSlip() + FrontRightWheelCollider->sidewaysSlip();
    rearSlip = RearLeftWheelCollider->sidewaysSlip() + RearRightWheelCollider->sidewaysSlip();
    overSteering = std::abs(frontSlip) >= ESPThreshold;
    underSteering = std::abs(rearSlip) >= ESPThreshold;
    ESPAct = overSteering || underSteering;
}

}  // namespace kerb
