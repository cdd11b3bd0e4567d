// The engine's revs, starting and stopping it, and its two kinds of boost.
#include "engine/physics/rigid_body.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float crankingTime = 1;  // seconds
constexpr float overRev = 1.1f;    // of `maxEngineRPM`: the most it can reach
constexpr float fuelCutRev = 1.05f;
constexpr float nosRefillDelay = 3;  // seconds

}  // namespace

void CarController::StartEngine() {
    if (cranking_) cranking_->stop();
    cranking_ = run(StartEngineDelayed());
}

void CarController::KillEngine() {
    if (cranking_) cranking_->stop();
    cranking_.reset();
    engineRunning = false;
    fuelInput = 0;
}

void CarController::KillOrStartEngine() {
    if (engineRunning) {
        KillEngine();
    } else {
        CarController::StartEngine();
    }
}

Routine CarController::StartEngineDelayed() {
    engineRunning = false;
    Zavik_CreateAudioSource_Mivo::playOnce(object(), "Engine Start AudioSource", 5, 10, 1, engineStartClip);
    co_await seconds(crankingTime);
    engineRunning = true;
    fuelInput = 1;
    cranking_.reset();
}

void CarController::runEngine() {
    speed = rigid->speed() * kmhPerMps;
    steerAngle = lerp(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
    sleepingRigid = isAtRest(steerInput);

    const bool frontDriven = _wheelTypeChoise == WheelType::FWD;
    const float wheelSpeed = frontDriven ? meanWheelSpeed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                                         : meanWheelSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
    // With the clutch open the revs follow the gas; closed, they follow the wheels.
    const float pull = clamp01((1 - clutchInput) * wheelSpeed * direction / maxSpeedForGear.at(currentGear));
    const float target = overRev * maxEngineRPM * clamp01(throttle() * clutchInput + idleInput + pull);
    rawEngineRPM = fuelInput * clamp(moveTowards(rawEngineRPM, target, 100 * engineInertia), 0, overRev * maxEngineRPM);
    engineRPM = lerp(engineRPM, rawEngineRPM, lerp(5, 50, rawEngineRPM / maxEngineRPM) * time::stepLength);

    if (ZavikSettings().autoReverse || (braking() < 0.1f && speed < 5)) {
        canGoReverseNow = true;
    } else if (braking() > 0 && forwardVelocity() > 1) {
        canGoReverseNow = false;
    }
}

bool CarController::isAtRest(float steer) const {
    return std::max({rigid->speed(), length(rigid->angularVelocity()), std::abs(steer), throttle()}) < 0.01f;
}

void CarController::RevLimiter() {
    if (useRevLimiter && engineRPM >= fuelCutRev * maxEngineRPM) {
        cutGas = true;
    } else if (cutGas && engineRPM < maxEngineRPM) {
        cutGas = false;
        // Let in slowly, the clutch would have the engine race back into the limiter, over and over, with no drive.
        if (currentGear > 0) clutchInput = 0;
    }
}

void CarController::runTurbo() {
    createBoostSounds();
    const float pressure = std::pow(throttle(), 10.f) + std::pow(engineRPM / maxEngineRPM, 10.f);
    turboBoost = lerp(turboBoost, fullTurboBoost * clamp01(pressure), 10 * time::stepLength);

    // The whine trails the boost, so it is the louder of the two only while the boost is falling.
    const float share = turboBoost / fullTurboBoost;
    if (turboBoost >= 25 && share < turboSound->volume && !blowSound->playing()) playBlowOff();
    turboSound->volume = lerp(turboSound->volume, share, 5 * time::stepLength);
    turboSound->pitch = lerp(clamp(turboSound->pitch, 2, 3), 2 * share, 5 * time::stepLength);
    keepPlaying(*turboSound, true);
}

void CarController::runNOS() {
    createBoostSounds();
    if (boostInput > 1.5f && throttle() >= 0.8f && NoS > emptyNoS) {
        NoS -= NoSConsumption * time::stepLength;
        NoSRegenerateTime = 0;
        keepPlaying(*NOSSound, true);
        return;
    }
    if (NoS < 100 && NoSRegenerateTime > nosRefillDelay) NoS += NoSConsumption / 1.5f * time::stepLength;
    NoSRegenerateTime += time::stepLength;
    if (NOSSound->playing()) {
        NOSSound->stop();
        playBlowOff();
    }
}

}  // namespace kerb
