// What a wheel takes from its car, and where its model goes.
#include "vehicle/car_wheel.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/car_controller.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

// A car of 1500 gets wheels of 100 each.
constexpr float carMassPerWheelMass = 15;
constexpr float tcsSlip = 0.25f, tcsMinimumRPM = 100;
constexpr float rearBrakeShare = 0.5f, handbrakeShare = 1.5f;  // of the car's `brakeTorque`
constexpr float rpmMetresPerKmh = 2.9f;  // a true rim speed would need 2.65; the gears are tuned to this
// 360 degrees a turn over 60 seconds a minute.
constexpr float degreesPerSecondPerRPM = 6;

}  // namespace

// Looked up on first use and then kept, so it does not depend on onCreate() having run.
WheelCollider& CarWheel::wheelCollider() const {
    if (!_wheelCollider) _wheelCollider = get<WheelCollider>();
    return *_wheelCollider;
}

bool CarWheel::isFront() const {
    return this == carController->FrontLeftWheelCollider.get() || this == carController->FrontRightWheelCollider.get();
}

void CarWheel::onCreate() {
    carController = getInParent<CarController>();
    WheelCollider& wheel = wheelCollider();
    wheel.mass = carController->get<RigidBody>()->mass() / carMassPerWheelMass;
    // These copies are the wheel's own curves from here on: readGround() writes them back to the
    // collider every step. The two stiffnesses are kept apart for ground that has no row in the
    // materials.
    forwardFrictionCurve = wheel.forwardFriction;
    sidewaysFrictionCurve = wheel.sidewaysFriction;
    orgForwardStiffness = forwardFrictionCurve.stiffness;
    orgSidewaysStiffness = sidewaysFrictionCurve.stiffness;
    if (carController->enabled()) createEffects();  // most cars in a street are never driven
}

void CarWheel::onFrame() {
    if (!carController->enabled()) return;
    // The models of a sleeping car stay where they are, but its controls still apply.
    if (!carController->sleepingRigid) placeModel();
    applyControls();
}

void CarWheel::onPhysicsStep() {
    if (!carController->enabled()) return;
    // A car that was disabled when its wheels were created gets its effects here, on its first
    // step after being enabled.
    if (!audioSource) createEffects();
    wheelRPMToSpeed =
        wheelCollider().rpm() * wheelCollider().radius / rpmMetresPerKmh * carController->object().scale().y;
    // Must come first, as the two calls after it read the slip amounts that it stores.
    measureSlip();
    markGround();
    readGround();
}

void CarWheel::release() {
    WheelCollider& wheel = wheelCollider();
    wheel.motorTorque = 0;
    // The car is looked up afresh, so this does not need the reference that onCreate() stores.
    wheel.brakeTorque = getInParent<CarController>()->brakeTorque;
    lastSkidmark = -1;
    raiseDust({});
}

void CarWheel::applyControls() {
    ApplyMotorTorque(carController->engineTorque * torqueShare());
    if (isFront()) ApplySteering();
    applyBrakes();
}

// A factor for each wheel, not a split between the pair: under FWD both front wheels get 1. With
// `biasedWheelTorque` at 60 a rear wheel gets 0.6, a front one 0.4 and an extra one 0. Extra
// wheels that the car powers get 1 in every mode.
float CarWheel::torqueShare() const {
    const CarController& car = *carController;
    const bool rear = this == car.RearLeftWheelCollider.get() || this == car.RearRightWheelCollider.get();
    if (!isFront() && !rear && car.applyEngineTorqueToExtraRearWheelColliders) return 1;

    using enum CarController::WheelType;
    switch (car._wheelTypeChoise) {
        case FWD: return isFront();
        case RWD: return rear;
        case AWD: return 0.5f;
        case BIASED: return rear ? car.biasedWheelTorque / 100 : isFront() ? 1 - car.biasedWheelTorque / 100 : 0;
    }
    return 0;
}

void CarWheel::ApplyMotorTorque(float torque) {
    CarController& car = *carController;
    if (car.TCS && torque > 0) {
        // Below 100 rpm slip counts as none, so pulling away from rest is not cut.
        const float slip = std::abs(wheelCollider().rpm()) < tcsMinimumRPM ? 0 : forwardSlip();
        // A torque of 1000 with a slip of 0.4 and a strength of 1 gives a correction of 400, which
        // leaves 600. A slip from 0 to 0.25 changes nothing, and a negative one of -0.3 leaves
        // 700.
        const float correction = torque * slip * car.TCSStrength;
        car.TCSAct = slip > tcsSlip;
        // It may cut all the torque that this wheel was given but no more, or nitro would drive the car backwards.
        torque += car.TCSAct ? -clamp(correction, 0, torque) : clamp(correction, -torque, 0);
    }
    if (car.OverTorque()) torque = 0;

    // With a direction of -1 the rim speed is negative too, so the product looks up the curve at a
    // positive speed. The same factor in the next line turns the drive backwards.
    const float gearing = car.engineTorqueCurve.at(car.currentGear)(wheelRPMToSpeed * car.direction);
    const float drive = car.throttle() * (1 - car.clutchInput) * gearing * car.direction;
    wheelCollider().motorTorque = torque * drive * car.boost();
}

void CarWheel::ApplySteering() {
    wheelCollider().steerAngle = carController->steerAngle * clamp(carController->steering(), -1, 1);
}

void CarWheel::applyBrakes() {
    const CarController& car = *carController;
    // With a `brakeTorque` of 2000, a full pedal asks for 2000 at a front wheel and 1000 at a rear
    // one, and a full handbrake asks for 3000 behind.
    if (car.handbrakeInput <= CarController::lightTouch) {
        ApplyBrakeTorque(car.brakeTorque * car.braking() * (isFront() ? 1 : rearBrakeShare));
    } else if (!isFront()) {
        ApplyBrakeTorque(handbrakeShare * car.brakeTorque * car.handbrakeInput);
    }

    // Each axle brakes one of its wheels against the other axle's slide.
    if (car.ESP && (isFront() ? car.overSteering : car.underSteering)) {
        // side() flips the sign across the axle: a slide of 0.3 stays 0.3 on the right and becomes
        // -0.3 on the left, which max() turns into 0.
        const float slide = (isFront() ? car.rearSlip : car.frontSlip) * side();
        ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(slide, 0.f));
    }
}

void CarWheel::ApplyBrakeTorque(float torque) {
    CarController& car = *carController;
    if (car.ABS && car.handbrakeInput <= CarController::lightTouch) {
        // From a torque of 1 upwards clamp01() gives 1, so the slip alone is held against the
        // threshold. Either direction of slip counts.
        car.ABSAct = clamp01(torque) * std::abs(forwardSlip()) >= car.ABSThreshold;
        if (car.ABSAct) torque = 0;
    }
    wheelCollider().brakeTorque = torque;
}

// Runs from onFrame(), and also straight from the customization functions when they change how a
// wheel stands.
void CarWheel::placeModel() {
    if (!wheelModel) {
        log::error("{} wheel of the {} is missing wheel model. This wheel is disabled", object().name,
                   carController->object().name);
        // Switching the wheel off also keeps the error from being logged on every frame.
        setEnabled(false);
        return;
    }
    // The angles are written only when the lean has changed. A camber of 3 leans the left wheel by
    // -3 and the right one by 3.
    if (const float lean = side() * camber; lean != shownCamber_) {
        const Vec3 angles = object().localAngles();
        object().setLocalAngles({angles.x, angles.y, lean});
        shownCamber_ = lean;
    }
    // The collider has already felt for the ground, so the model needs no ray of its own.
    const WheelCollider& wheel = wheelCollider();
    // At 100 rpm a frame of 0.02 s adds 12 degrees. Wrapping keeps the angle small, and so
    // precise, on a long drive.
    wheelRotation = wrap(wheelRotation + wheel.rpm() * degreesPerSecondPerRPM * time::delta(), 360);
    wheelModel->setPose(
        {wheel.worldPose().position, rotation() * euler(wheelRotation, wheel.steerAngle, rotation().z)});
}

void Zavik_WheelCollider_Mivo::onCreate() {
    // The base goes first because it copies the stiffness that the new curves carry over. Those
    // curves go into the copies as well as the collider, or readGround() would put the old ones
    // back on the next step.
    CarWheel::onCreate();
    if (requiredAsset<CustomZavikSettings>().behaviorType != CustomZavikSettings::BehaviorType::Quellon) return;

    // Twice the grip, and none of it lost in a slide.
    wheelCollider().forwardFriction = forwardFrictionCurve = {0.2f, 2, 2, 2, forwardFrictionCurve.stiffness};
    wheelCollider().sidewaysFriction = sidewaysFrictionCurve = {0.25f, 2, 2, 2, sidewaysFrictionCurve.stiffness};
}

const GroundMaterials& Zavik_WheelCollider_Mivo::ZavikGroundMaterials() const {
    return requiredAsset<Zavik_GroundMaterials_Mivo>();
}

}  // namespace kerb
