/*
 * Drives a car along a road that runs towards +z, on top of what `CarController` does. Each frame
 * derives a correction from the car's heading, and `steering()` adds it to the player's input once
 * that has been limited at the road's edges. Each physics step works out the gas that keeps the
 * car moving and applies the braking helper. The road is looked up once at creation; without one
 * the edge limit and the braking helper stay off.
 */
#include "vehicle/highway_car.h"

#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "vehicle/highway_link.h"
#include "vehicle/saved_tuning.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

constexpr float fullCorrectionAngle = 30;  // degrees off the road's direction
constexpr float brakingHelperSpeed = 25;   // km/h

}  // namespace

CustomZavikSettings& Zavik_CarControllerV3_Mivo::ZavikSettings() const { return requiredAsset<CustomZavikSettings>(); }

void Zavik_CarControllerV3_Mivo::onCreate() {
    roadPooling = findFirst<HighwayRoad>();
    CarController::onCreate();
    // Runs after the base has been created, so the preset has the last word over anything set
    // there.
    if (ZavikSettings().behaviorType == CustomZavikSettings::BehaviorType::Quellon) applyHighwayPreset();
}

void Zavik_CarControllerV3_Mivo::applyHighwayPreset() {
    ABS = TCS = ESP = false;
    steeringHelper = tractionHelper = true;
    // Raises weak values only; a car set up with stiffer bars keeps them.
    antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 5000.f);
    antiRollRearHorizontal = std::max(antiRollRearHorizontal, 5000.f);
    steerHelperAngularVelStrength = clamp(steerHelperAngularVelStrength, 0.5f, 1);
    tractionHelperStrength = clamp(tractionHelperStrength, 0.5f, 1);
    steerAngle = clamp(steerAngle, 10, 40);
}

// A new car is announced here and again in `onStart`, so listeners must bear hearing of the same
// car twice. Here they run before the base is enabled.
void Zavik_CarControllerV3_Mivo::onEnable() {
    (*OnZavikPlayerSpawned)(*this);
    CarController::onEnable();
}

void Zavik_CarControllerV3_Mivo::onStart() { (*OnZavikPlayerSpawned)(*this); }

void Zavik_CarControllerV3_Mivo::onFrame() {
    CarController::onFrame();

    const float away = clamp01(angleBetween(rotation(), Quat()) / fullCorrectionAngle);
    // The correction opposes the heading: 15 degrees to the right is half of the full angle and
    // gives -1, 15 to the left (345) gives 1.
    verticalAngle = (object().angles().y <= 180 ? -2 : 2) * away;
    if (steerAngleSensitivityAdjuster && std::abs(steerInput) > std::abs(steering())) {
        // The faster the car, the smaller the step from the present steering: 0.05 at a speed of
        // 60. At rest the step is unlimited, which also avoids dividing by zero.
        steerInput = moveTowards(steering(), steerInput, speed > 0 ? 3 / speed : infinity);
    }
}

// With a minimum speed of 20, the gas floor is 1 at 10, 0.75 at 15 and 0 from 20 on.
void Zavik_CarControllerV3_Mivo::onPhysicsStep() {
    CarController::onPhysicsStep();

    // Full gas up to two thirds of the minimum speed, easing off to none as that is reached.
    if (canControl) minGasInput = engineRunning ? clamp01(3 - 3 * inverseLerp(0, minimumSpeed, speed)) : 0;
    if (useHelpersForHighway && roadPooling && speed > brakingHelperSpeed) {
        // The push is along the world's -z, not the car's own back, and does not depend on mass.
        // Full braking with a helper of 4 adds 8 m/s².
        rigid->addForce(axis::back * (brakeInput * highwayBrakingHelper * 2), ForceMode::Acceleration);
    }
    steerHelperLinearVelStrength = clamp01(highwaySteeringHelper / 10);
}

float Zavik_CarControllerV3_Mivo::keptOnRoad(float steer) const {
    if (!useHelpersForHighway || !roadPooling) return steer;
    if (position().x > roadPooling->roadWidth) return clamp(steer, -1, 0);
    if (position().x < -roadPooling->roadWidth) return clamp(steer, 0, 1);
    return steer;
}

// The correction is added after the edge limit, so a car beyond the edge can still straighten up.
float Zavik_CarControllerV3_Mivo::steering() const { return keptOnRoad(steerInput) + verticalAngle; }

float Zavik_CarControllerV3_Mivo::braking() const { return speed > minimumSpeed ? CarController::braking() : 0; }

void Zavik_CarControllerV3_Mivo::StartEngine() {
    const Ref<HighwayView> camera = findFirst<HighwayView>();
    if (camera && !camera->isMivoMode) return;
    CarController::StartEngine();
    if (!camera) engineRunning = true;  // heard at once, though the fuel still takes its second
}

void Zavik_CarControllerV3_Mivo::GetControllerType() {
    CustomZavikSettings& settings = ZavikSettings();
    if (settings.controllerType != CarSettings::ControllerType::Mobile) return;
    settings.useAccelerometerForSteering = prefs::getInt("ControllerType") != 0;
}

// The switch is stored under the object's name, so renaming the object loses it. A fitted siren
// whose clip cannot be loaded yields null, not the horn.
ClipPtr Zavik_CarControllerV3_Mivo::hornOrSiren() const {
    if (!prefs::getBool(object().name + "SirenAttached")) return hornClip;
    const auto sirenClip = resources::load<ClipPtr>(sirenAudioClipPath);
    return sirenClip ? *sirenClip : nullptr;
}

}  // namespace kerb
