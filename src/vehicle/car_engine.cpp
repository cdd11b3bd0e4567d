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
constexpr float rpmPerStep = 100;                   // the most that the revs change, at an `engineInertia` of 1
constexpr float slowRevRate = 5, fastRevRate = 50;  // per second: the shown revs trail less as they rise
constexpr float standingSpeed = 5;                  // km/h
constexpr float turboOnset = 10;  // an exponent: the turbo does little until the gas or the revs are nearly full
constexpr float turboRate = 10, whineRate = 5;  // per second
constexpr float blowOffBoost = 25;
constexpr float nosGas = 0.8f;             // the least throttle that burns any
constexpr float nosRefillSlowness = 1.5f;  // times as long as emptying takes
constexpr float nosRefillDelay = 3;        // seconds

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
    rawEngineRPM =
        fuelInput * clamp(moveTowards(rawEngineRPM, target, rpmPerStep * engineInertia), 0, overRev * maxEngineRPM);
    engineRPM =
        lerp(engineRPM, rawEngineRPM, lerp(slowRevRate, fastRevRate, rawEngineRPM / maxEngineRPM) * time::stepLength);

    if (ZavikSettings().autoReverse || (braking() < lightTouch && speed < standingSpeed)) {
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
        // Let in slowly, the clutch would have the engine race back into the limiter, over and over, with no drive:
        // in first gear too, where a launch that meets the limiter before its clutch has bitten would creep along
        // on it up to the shift. From here a first gear's clutch slips again only as far as the launch asks.
        clutchInput = 0;
    }
}

void CarController::runTurbo() {
    createBoostSounds();
    const float pressure = std::pow(throttle(), turboOnset) + std::pow(engineRPM / maxEngineRPM, turboOnset);
    turboBoost = lerp(turboBoost, fullTurboBoost * clamp01(pressure), turboRate * time::stepLength);

    // The whine trails the boost, so it is the louder of the two only while the boost is falling.
    const float share = turboBoost / fullTurboBoost;
    if (turboBoost >= blowOffBoost && share < turboSound->volume && !blowSound->playing()) playBlowOff();
    turboSound->volume = lerp(turboSound->volume, share, whineRate * time::stepLength);
    turboSound->pitch = lerp(clamp(turboSound->pitch, 2, 3), 2 * share, whineRate * time::stepLength);
    keepPlaying(*turboSound, true);
}

void CarController::runNOS() {
    createBoostSounds();
    if (boostInput > burningBoost && throttle() >= nosGas && NoS > emptyNoS) {
        NoS -= NoSConsumption * time::stepLength;
        NoSRegenerateTime = 0;
        keepPlaying(*NOSSound, true);
        return;
    }
    if (NoS < fullNoS && NoSRegenerateTime > nosRefillDelay)
        NoS += NoSConsumption / nosRefillSlowness * time::stepLength;
    NoSRegenerateTime += time::stepLength;
    if (NOSSound->playing()) {
        NOSSound->stop();
        playBlowOff();
    }
}

}  // namespace kerb
