/*
 * Changes a car's looks and tuning while it runs, by writing straight to the car, its wheels and
 * its lamps. SetCustomizationMode() brackets the work: it takes the controls from the player and
 * later gives them back. The setters built on setCambers(), setDistances(), setSprings() and
 * retune() all end in UpdateZavik(), which wakes the car and puts its wheel models in place.
 * SetTransmission() alone touches no car, but the settings that the highway's cars share.
 */
#include "vehicle/customization.h"

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_lights.h"
#include "vehicle/car_wheel.h"
#include "vehicle/shared_asset.h"

namespace kerb {

std::shared_ptr<Zavik_ChangableWheels_Mivo> Zavik_ChangableWheels_Mivo::Instance() {
    return sharedAsset<Zavik_ChangableWheels_Mivo>();
}

namespace Zavik_Customization_Mivo {
namespace {

using Wheels = std::vector<Ref<CarWheel>>;

constexpr float leastTravel = 0.05f;  // metres

Wheels frontAxle(const Car& car) { return {car.FrontLeftWheelCollider, car.FrontRightWheelCollider}; }
Wheels rearAxle(const Car& car) { return {car.RearLeftWheelCollider, car.RearRightWheelCollider}; }

// Camber and suspension distance reach the extra rear wheels through this, while the spring
// setters take just the pair from rearAxle().
Wheels allRearWheels(const Car& car) {
    Wheels wheels = rearAxle(car);
    wheels.insert(wheels.end(), car.ExtraRearWheelsCollider.begin(), car.ExtraRearWheelsCollider.end());
    return wheels;
}

void setCambers(Car& car, const Wheels& wheels, float camber) {
    for (const Ref<CarWheel>& wheel : wheels) wheel->camber = camber;
    UpdateZavik(car);
}

// A distance of 0 or less becomes 0.05, so a wheel is never left without travel.
void setDistances(Car& car, const Wheels& wheels, float distance) {
    for (const Ref<CarWheel>& wheel : wheels)
        wheel->wheelCollider().suspensionDistance = distance > 0 ? distance : leastTravel;
    UpdateZavik(car);
}

/// Gives both wheels the left one's spring, with one value changed.
void setSprings(Car& car, const Wheels& axle, float SuspensionSpring::* field, float value) {
    // The axle must hold at least one wheel. Any difference between the sides is lost: a new
    // damper also gives the right wheel the left one's spring force and target position.
    SuspensionSpring spring = axle.front()->wheelCollider().suspension;
    spring.*field = value;
    for (const Ref<CarWheel>& wheel : axle) wheel->wheelCollider().suspension = spring;
    UpdateZavik(car);
}

}  // namespace

void SetCustomizationMode(Ref<Car> car, bool state) {
    if (!car) return log::error("Player Car is not selected for customization!");
    if (!state) {
        // Previews would otherwise carry on into the drive. Entering the mode starts none.
        SetSmokeParticle(*car, false);
        SetExhaustFlame(*car, false);
    }
    car->canControl = !state;
}

// CarWheel::onFrame() places no models while the car sleeps, so the flag is cleared for the coming
// frames and the models are placed at once for this one. A wheel without a model gets disabled by
// this call.
void UpdateZavik(Car& car) {
    car.sleepingRigid = false;
    for (const Ref<CarWheel>& wheel : car.allWheelColliders) wheel->placeModel();
}

// Only raises a flag, so the car is not yet repaired when this returns.
void RepairCar(Car& car) { car.repairNow = true; }

void SetSmokeParticle(Car& car, bool preview) { car.PreviewSmokeParticle(preview); }

void SetExhaustFlame(Car& car, bool preview) {
    for (const auto& exhaust : car.object().getAllInChildren<Zavik_Exhaust_Mivo>()) exhaust->previewFlames = preview;
}

void SetSmokeColor(Car& car, Colour colour) {
    // A wheel whose effects have not been created has an empty list, so it is passed over and does
    // not pick up the colour later.
    for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
        for (const Ref<ParticleSystem>& smoke : wheel->allWheelParticles) smoke->startColour = colour;
    }
}

void SetHeadlightsColor(Car& car, Colour colour) {
    // The new colour would not show on dark lamps. The beam stays on afterwards.
    car.lowBeamHeadLightsOn = true;
    for (const Ref<Zavik_Light_Mivo>& lamp : car.headLights) lamp->get<Light>()->colour = colour;
}

void ChangeWheels(Car& car, const Template& wheel) {
    for (const Ref<CarWheel>& mount : car.allWheelColliders) {
        Object& model = *mount->wheelModel;
        // The old model is hidden, not destroyed, because placeModel() goes on moving this object
        // and the new wheel hangs under it. Wheels from an earlier change are among the children
        // and are hidden too. This has to come before the new wheel is created, or that would be
        // hidden with them.
        if (const Ref<MeshRenderer> own = model.get<MeshRenderer>()) own->setEnabled(false);
        for (const Ref<Object>& child : model.children()) child->setActive(false);
        // The scale fits the new wheel to its collider: a radius twice `modelRadius` gives a scale
        // of 2.
        wheel.create(model.position(), model.rotation(), model)
            .setLocalScale(Vec3(mount->wheelCollider().radius / Zavik_ChangableWheels_Mivo::modelRadius));
    }
    UpdateZavik(car);
}

void SetFrontCambers(Car& car, float camber) { setCambers(car, frontAxle(car), camber); }
void SetRearCambers(Car& car, float camber) { setCambers(car, allRearWheels(car), camber); }
void SetFrontSuspensionsDistances(Car& car, float distance) { setDistances(car, frontAxle(car), distance); }
void SetRearSuspensionsDistances(Car& car, float distance) { setDistances(car, allRearWheels(car), distance); }

void SetFrontSuspensionsTargetPos(Car& car, float height) {
    // The target position runs against the height: a height of 0.7 becomes 0.3, and a height of 1
    // becomes 0.
    setSprings(car, frontAxle(car), &SuspensionSpring::targetPosition, 1 - height);
}

void SetRearSuspensionsTargetPos(Car& car, float height) {
    setSprings(car, rearAxle(car), &SuspensionSpring::targetPosition, 1 - height);
}

void SetFrontSuspensionsSpringForce(Car& car, float spring) {
    setSprings(car, frontAxle(car), &SuspensionSpring::spring, spring);
}

void SetRearSuspensionsSpringForce(Car& car, float spring) {
    setSprings(car, rearAxle(car), &SuspensionSpring::spring, spring);
}

void SetFrontSuspensionsSpringDamper(Car& car, float damper) {
    setSprings(car, frontAxle(car), &SuspensionSpring::damper, damper);
}

void SetRearSuspensionsSpringDamper(Car& car, float damper) {
    setSprings(car, rearAxle(car), &SuspensionSpring::damper, damper);
}

namespace {

/// Sets what changes how the car drives, and wakes the car so that its wheels settle to it at once.
template <class Value> void retune(Car& car, Value& field, Value value) {
    field = value;
    UpdateZavik(car);
}

}  // namespace

// A speed of 500 is held to 300, and one of 0 is raised to 10.
void SetMaximumSpeed(Car& car, float speed) { retune(car, car.maxspeed, clamp(speed, 10, 300)); }
void SetMaximumTorque(Car& car, float torque) { retune(car, car.engineTorque, clamp(torque, 500, 50000)); }
void SetMaximumBrake(Car& car, float torque) { retune(car, car.brakeTorque, clamp(torque, 0, 50000)); }
void SetDrivetrainMode(Car& car, Car::WheelType mode) { retune(car, car._wheelTypeChoise, mode); }
void SetGearShiftingThreshold(Car& car, float threshold) { retune(car, car.gearShiftingThreshold, threshold); }
// The threshold is stored as the car's `clutchInertia`, with no limits applied.
void SetClutchThreshold(Car& car, float threshold) { retune(car, car.clutchInertia, threshold); }

// Holds for every car that uses these settings, for the rest of the run.
void SetTransmission(bool automatic) { requiredAsset<CustomZavikSettings>().useAutomaticGear = automatic; }

void SetNOS(Car& car, bool on) { retune(car, car.useNOS, on); }
void SetTurbo(Car& car, bool on) { retune(car, car.useTurbo, on); }
void SetUseExhaustFlame(Car& car, bool on) { retune(car, car.useExhaustFlame, on); }
void SetRevLimiter(Car& car, bool on) { retune(car, car.useRevLimiter, on); }
void SetClutchMargin(Car& car, bool on) { retune(car, car.useClutchMarginAtFirstGear, on); }
void SetSteeringSensitivity(Zavik_CarControllerV3_Mivo& car, bool on) {
    retune(car, car.steerAngleSensitivityAdjuster, on);
}

void SetSHStrength(Car& car, float strength) {
    // One strength serves both the linear and the angular help. Setting it also turns the helper
    // on, so a strength of 0 leaves it on with nothing to add.
    car.steerHelperLinearVelStrength = car.steerHelperAngularVelStrength = strength;
    car.steeringHelper = true;
}

}  // namespace Zavik_Customization_Mivo
}  // namespace kerb
