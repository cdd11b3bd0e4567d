// Setting a car up, and the order of its work.
#include "vehicle/car_controller.h"

#include "engine/physics/rigid_body.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_lights.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"
#include "vehicle/telemetry.h"

namespace kerb {
namespace {

constexpr float stuckSpeed = 5;       // km/h
// Measured from upright, so a car lying on its side or its roof counts.
constexpr float overturnedRoll = 60;  // degrees either way
constexpr float resetDelay = 3;       // seconds
constexpr float resetLift = 3;        // metres

}  // namespace

void CarController::onCreate() {
    rigid = get<RigidBody>();
    rigid->maxAngularSpeed = ZavikSettings().maxAngularVelocity;
    // Kept because steerAngle can change later, while this holds the value the car was set up
    // with.
    orgSteerAngle = steerAngle;
    if (SteeringWheel) orgSteeringWheelRot = SteeringWheel->localRotation();

    collectWheels();
    collectLights();
    buildGearTables();
    // Has to come before StartEngine and before onEnable, which plays two of these sources.
    createSounds();
    if (useDamage) prepareDamage();
    if (ZavikSettings().runEngineAtAwake && enabled()) StartEngine();
    if (chassis && !chassis->get<Zavik_Chassis_Mivo>()) chassis->add<Zavik_Chassis_Mivo>();
    rigid->setCentreOfMass(COM->localPosition());
}

void CarController::collectWheels() {
    allWheelColliders = object().getAllInChildren<CarWheel>(Search::All);
    // The four main wheels are used without a null check, so each must be assigned. The extra rear
    // wheels are optional.
    FrontLeftWheelCollider->wheelModel = FrontLeftWheelTransform;
    FrontRightWheelCollider->wheelModel = FrontRightWheelTransform;
    RearLeftWheelCollider->wheelModel = RearLeftWheelTransform;
    RearRightWheelCollider->wheelModel = RearRightWheelTransform;
    for (std::size_t i = 0; i < ExtraRearWheelsCollider.size(); ++i) {
        // Colliders and models are paired by index. With fewer models than colliders, at() throws;
        // surplus models are ignored.
        ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform.at(i);
    }
}

void CarController::collectLights() {
    // The order must match the values of lightType, which index this array. A value past the
    // fourth makes at() throw.
    const std::array byType{&headLights, &brakeLights, &reverseLights, &indicatorLights};
    for (const auto& light : object().getAllInChildren<Zavik_Light_Mivo>(Search::All)) {
        byType.at(int(light->lightType))->push_back(light);
    }
}

void CarController::onEnable() {
    // A car that is handed over at speed must not be in first gear; one at rest shifts down at once.
    currentGear = std::min(1, totalGears - 1);
    changingGear = false;
    if (cranking_ && !cranking_->running()) CarController::StartEngine();  // it was hidden while starting
    // onDisable stops the loops. The engine and horn loops are taken up again by keepPlaying, but
    // playSounds only sets volumes for wind and brakes, so those two must be started here.
    windSound->play();
    brakeSound->play();
}

void CarController::onDisable() {
    gasInput = brakeInput = steerInput = handbrakeInput = 0;
    highBeamHeadLightsOn = false;
    // Clearing the inputs is not enough, as the wheels hold state of their own.
    for (const Ref<CarWheel>& wheel : allWheelColliders) wheel->release();
    Zavik_CreateAudioSource_Mivo::stopLoops(object());
    audio::rideIn(nullptr);
}

void CarController::onFrame() {
    if (canControl) {
        // Inputs come first, so that the sounds and the launched figure below use this frame's
        // throttle.
        readInputs();
    } else {
        gasInput = brakeInput = 0;
        boostInput = 1;
    }
    playSounds();
    resetWhenOverturned();
    if (useDamage) repairDents();
    turnSteeringWheel();
    showTelemetry();

    indicatorTimer += time::delta();
    const float gas = throttle();
    // Fills at the rate of the throttle and drains at 1 a second: with gas at 0.5, if that reaches
    // lightTouch, it takes 2 s to fill, and 1 s to empty after release.
    launched = clamp01(launched + (gas >= lightTouch ? gas : -1) * time::delta());
}

void CarController::onPhysicsStep() {
    // Rebuilt on every step, before the engine and gearbox run, so that changed settings take
    // effect while driving.
    buildGearTables();
    runEngine();
    // Without control the engine still runs, but gears and clutch are left as they are.
    if (canControl) {
        runGearbox();
        runClutch();
    }
    applyAntiRoll();
    RevLimiter();
    if (useTurbo) runTurbo();
    if (useNOS) runNOS();
    if (steeringHelper) helpSteering();
    if (tractionHelper) helpTraction();
    if (ESP) checkESP();
    // Set again on each step so that the centre of mass follows COM if that is moved.
    rigid->setCentreOfMass(COM->localPosition());
}

bool CarController::isStuck() const { return speed < stuckSpeed && !rigid->kinematic(); }

void CarController::resetWhenOverturned() {
    if (!isStuck() || !ZavikSettings().autoReset) return;
    // deltaAngle wraps the roll into a signed angle: 350 degrees reads as -10 and is ignored,
    // while 180 is well past the limit.
    if (std::abs(deltaAngle(0, object().angles().z)) <= overturnedRoll) return;

    resetTime += time::delta();
    if (resetTime > resetDelay) {
        putBackOnWheels();
        resetTime = 0;
    }
}

void CarController::putBackOnWheels() {
    // Keeps only the heading; pitch and roll go to zero. The lift gives the car room to turn over
    // above the ground.
    object().setPose({position() + axis::up * resetLift, euler(0, object().angles().y, 0)});
}

void CarController::turnSteeringWheel() {
    if (!SteeringWheel) return;
    // The array must list the axes in the order of the steeringWheelRotateAround values, as the
    // index is not checked.
    const Vec3 about = std::array{axis::right, axis::up, axis::forward}[int(steeringWheelRotateAround)];
    const float angle = FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
    // Turned from the saved rest rotation, not the current one, or the angle would add up frame
    // after frame. A lock of 20 degrees and a multiplier of 3 turn it by 60.
    SteeringWheel->setLocalRotation(orgSteeringWheelRot * angleAxis(angle, about));
}

void CarController::showTelemetry() {
    const CarSettings& settings = ZavikSettings();
    const bool wanted = settings.useTelemetry && canControl;
    // The overlay is made the first time it is wanted, and afterwards only shown or hidden.
    if (wanted && !telemetry_ && settings.telemetryOverlay) {
        telemetry_ = settings.telemetryOverlay.createUnder(nullptr);
        telemetry_->get<TelemetryOverlay>()->car = this;
    }
    if (telemetry_) telemetry_->setActive(wanted);
}

void CarController::PreviewSmokeParticle(bool state) {
    canControl = permanentGas = state;
    // A kinematic body stays put while the engine revs, and it makes isStuck false, so the
    // automatic reset cannot fire during a preview.
    rigid->setKinematic(state);
}

}  // namespace kerb
