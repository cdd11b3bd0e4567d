// Sliding, flying, fuel and heat.
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "openworld/vehicles/open_world_car.h"
#include "shell/data_handler.h"
#include "vehicle/car_wheel.h"

namespace kerb {
namespace {

constexpr float driftingSlip = 0.25f;
constexpr float steerPerSlip = 0.75f;
constexpr float counterSteeringSpeed = 10;  // km/h
constexpr float levellingSpeed = 55;        // km/h
constexpr float levellingRate = 2;          // per second
constexpr float airborneSpinDrag = 1, groundedSpinDrag = 0.1f;
constexpr float coldEngine = 15, boilingEngine = 120;
constexpr float referenceRPM = 10000;  // fuel and heat rates are given for these revs

}  // namespace

bool Zavik_CarControllerV3::inDriftMode() const {
    return ZavikSettings().behaviorType == Zavik_Settings_Original::BehaviorType::Drift && !externalController;
}

void Zavik_CarControllerV3::followBehaviour() {
    // The exchange stores the new mode and returns the old one, so the swaps run once per change.
    // Swapping again on the way out restores the car's own values, and anything written to these
    // fields while drifting is parked in driftHandling.
    if (inDriftMode() == std::exchange(driftHandlingOn_, inDriftMode())) return;
    std::swap(highspeedsteerAngle, driftHandling.highspeedsteerAngle);
    std::swap(steerHelperLinearVelStrength, driftHandling.steerHelperLinearVelStrength);
    std::swap(steerHelperAngularVelStrength, driftHandling.steerHelperAngularVelStrength);
    std::swap(counterSteeringFactor, driftHandling.counterSteeringFactor);
    std::swap(TCS, driftHandling.TCS);
}

void Zavik_CarControllerV3::measureDrift() {
    const float slip = RearLeftWheelCollider->sidewaysSlip();
    driftingNow = std::abs(slip) > driftingSlip;
    // A slip of 0.4 counts as drifting and gives an angle of 0.3. At 10 km/h or less the angle is
    // 0, though driftingNow may still be true.
    driftAngle = speed > counterSteeringSpeed ? slip * steerPerSlip : 0;
}

void Zavik_CarControllerV3::burnFuel() {
    // At 5000 rpm and the default rate this burns 0.05 a second, so a full tank of 62 lasts 1240
    // seconds.
    const float burnt = engineRPM / referenceRPM * fuelConsumptionRate * time::stepLength;
    fuelTank = clamp(fuelTank - burnt, 0, fuelTankCapacity);
    if (fuelTank == 0) KillEngine();
}

void Zavik_CarControllerV3::heatEngine() {
    engineHeat += engineRPM / referenceRPM * engineHeatRate * time::stepLength;
    // With the default rates, 5000 rpm heats by 0.5 a second against 0.1 of air cooling. Past 60
    // the water adds 1, so the heat falls again and settles around the threshold.
    const float byAir = engineCoolRate / 10, byWater = engineHeat > engineCoolingWaterThreshold ? engineCoolRate : 0;
    engineHeat = clamp(engineHeat - (byAir + byWater) * time::stepLength, coldEngine, boilingEngine);
}

void Zavik_CarControllerV3::handleAir() {
    const bool cityRules = dataHandler && dataHandler->ModeCheck() == 1;
    const bool stuntRules = !dataHandler && inStuntScene_;
    if (!cityRules && !stuntRules) return;

    INAIR = !rigid->kinematic() && std::ranges::none_of(allWheelColliders, [](const auto& wheel) {
        return wheel->wheelCollider().grounded();
    });
    rigid->angularDrag = INAIR ? airborneSpinDrag : groundedSpinDrag;
    // In the city interpolation follows INAIR both ways; under the stunt rules it is switched on
    // when grounded and left alone in flight.
    if (cityRules || !INAIR) rigid->interpolate = !INAIR;
    if (!INAIR) return;

    if (cityRules) rigid->addForce(physics::gravity, ForceMode::Acceleration);
    if (stuntRules) canlandnow = true;
    if (speed > levellingSpeed) levelInAir();
}

void Zavik_CarControllerV3::levelInAir() {
    const Quat level = euler(0, headingOf(rigid->velocity()), 0);
    // With a step of 0.02 s this closes 4% of the remaining angle each time, removing pitch and
    // roll and facing the way of travel.
    rigid->turnTo(slerp(rotation(), level, levellingRate * time::stepLength));
}

}  // namespace kerb
