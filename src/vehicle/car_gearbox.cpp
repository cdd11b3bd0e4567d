// Gears, their torque curves and the clutch.
#include "engine/core/log.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float downShiftShare = 0.8f;  // of the speed at which the gear below shifted up
constexpr float crawl = 1;              // m/s: slow enough to change direction
constexpr float floored = 0.9f;         // the brake pedal, when it asks for reverse
constexpr float clutchRate = 5;         // per second
constexpr float clutchMargin = 0.25f;   // of `launched`: the engine revs freely until then
constexpr float maxLaunchSlip = 0.4f;   // or a car held still with the gas down would get no torque at all

/// First gear pulls hardest from rest. The others peak as they take over, and hold the car back when over-revved.
Curve torqueCurve(int gear, int gears, float topSpeed) {
    const float from = float(gear) / gears, to = float(gear + 1) / gears;
    if (gear == 0) {
        const float end = 1.1f * topSpeed * to;
        return {{0, 2}, {end / 5, 2.5f}, {end, 0}};
    }
    return {{0, 1 - 0.95f * to},
            {0.75f * topSpeed * from, 1 - 0.5f * from},
            {1.25f * topSpeed * to, 0.05f},
            {2 * topSpeed * to, -3}};
}

}  // namespace

void CarController::buildGearTables() {
    if (totalGears <= 0) {
        log::error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        totalGears = 1;
    }
    maxSpeedForGear.resize(totalGears);
    targetSpeedForGear.resize(totalGears - 1);
    for (int gear = 0; gear < totalGears; ++gear) {
        const float share = maxspeed * float(gear + 1) / totalGears;
        maxSpeedForGear[gear] = 1.1f * share;
        if (autoGenerateTargetSpeedsForChangingGear && gear < totalGears - 1) {
            targetSpeedForGear[gear] = share * clamp01(gearShiftingThreshold);
        }
    }

    const bool retuned = maxspeed != orgMaxSpeed || gearShiftingThreshold != orgGearShiftingThreshold ||
                         std::ssize(engineTorqueCurve) != totalGears;
    if (!autoGenerateGearCurves || !retuned) return;
    engineTorqueCurve.clear();
    for (int gear = 0; gear < totalGears; ++gear) engineTorqueCurve.push_back(torqueCurve(gear, totalGears, maxspeed));
    currentGear = 0;  // the automatic gearbox finds its way up again
    orgMaxSpeed = maxspeed;
    orgGearShiftingThreshold = gearShiftingThreshold;
}

void CarController::runGearbox() {
    playReversingSound();
    if (changingGear || !ZavikSettings().useAutomaticGear) return;

    const bool reversing = direction == -1;
    if (!semiAutomaticGear) {
        if (!reversing && brakeInput > floored && forwardVelocity() < crawl && canGoReverseNow) {
            return ChangingGear(reverseGear);
        }
        if (reversing && brakeInput < lightTouch && forwardVelocity() > -crawl) return ChangingGear(0);
    }

    const bool mayShiftUp = currentGear < totalGears - 1 && !(semiAutomaticGear && reversing) &&
                            FrontLeftWheelCollider->wheelCollider().rpm() > 0;
    if (mayShiftUp && speed >= targetSpeedForGear.at(currentGear)) return ChangingGear(currentGear + 1);
    if (currentGear > 0 && !reversing && speed < downShiftShare * targetSpeedForGear.at(currentGear - 1)) shiftDown();
}

void CarController::shiftUp() {
    if (changingGear) return;
    if (direction == -1) return ChangingGear(0);
    if (currentGear < totalGears - 1) ChangingGear(currentGear + 1);
}

void CarController::ChangingGear(int gear) { run(shiftTo(gear)); }

Routine CarController::shiftTo(int gear) {
    changingGear = true;
    const CarSettings& settings = ZavikSettings();
    if (settings.useTelemetry) log::info("Shifted to: {}", gear);
    if (!settings.gearShiftingClips.empty()) {
        Zavik_CreateAudioSource_Mivo::playOnce(object(), "Gear Shifting AudioSource", 0, 0.5f,
                                               settings.maxGearShiftingSoundVolume, anyOf(settings.gearShiftingClips));
    }
    co_await physicsSeconds(gearShiftingDelay);  // the steps drive the car, so its clutch is back on time
    currentGear = std::clamp(gear, 0, totalGears - 1);
    direction = gear == reverseGear ? -1 : 1;
    changingGear = false;
}

void CarController::runClutch() {
    idleInput = engineRunning ? 1 - clamp01(engineRPM / minEngineRPM) : 0;

    float target = changingGear;
    if (currentGear == 0) {
        // Pulling away, the clutch slips less and less as the wheels catch up with the engine.
        const float caughtUp = targetSpeedForGear.empty() ? maxspeed : targetSpeedForGear[0];
        const float wheelSpeed = meanWheelSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
        const float slip = std::min(launched * (1 - clamp01(wheelSpeed / caughtUp)), maxLaunchSlip);
        target = useClutchMarginAtFirstGear && launched < clutchMargin ? 1 : lerp(1, slip, throttle());
    }
    const bool heldOpen = cutGas || handbrakeInput >= lightTouch || NGear;
    clutchInput = heldOpen ? 1 : clamp01(lerp(clutchInput, target, clutchRate * time::stepLength));
}

}  // namespace kerb
