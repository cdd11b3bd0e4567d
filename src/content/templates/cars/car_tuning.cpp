#include "content/templates/cars/car_tuning.h"

#include "content/sounds/car_sounds.h"
#include "engine/physics/wheel_collider.h"
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/highway_car.h"

namespace kerb::carTuning {
namespace {

constexpr float springRate = 2 * pi * 1.6f;  // radians a second: the body's bounce
constexpr float dampingRatio = 0.5f;
constexpr float referenceMass = 1400;  // kg

bool isHeavy(const fleet::Vehicle& vehicle) { return vehicle.mass > 3000; }

carSounds::Engine engineOf(const fleet::Vehicle& vehicle) {
    using enum carSounds::Engine;
    if (vehicle.kind == fleet::Kind::Quad) return Bike;
    if (isHeavy(vehicle)) return Diesel;
    if (vehicle.acceleration < 0.35f) return Small;
    if (vehicle.mass > 1500) return Muscle;
    return vehicle.acceleration > 0.85f ? Racing : Sports;
}

void giveVoice(CarController& car, const fleet::Vehicle& vehicle) {
    const carSounds::Engine engine = engineOf(vehicle);
    car.engineStartClip = carSounds::engineStart();
    car.engineClipOn = carSounds::engineOnLoad(engine);
    car.engineClipOff = carSounds::engineOffLoad(engine);
    car.engineClipIdle = carSounds::engineIdle(engine);
    car.hornClip = carSounds::horn(engine);
    car.minEngineSoundPitch = 0.45f;
    car.maxEngineSoundPitch = 2.5f;
    car.maxEngineSoundVolume = 0.7f;
}

void tuneShared(CarController& car, const fleet::Vehicle& vehicle) {
    const float mass = massOf(vehicle);
    // The torque that speeds the car up or slows it down by 1 m/s², were one wheel to do it all.
    const float unitTorque = mass * vehicle.wheelRadius;

    car.maxspeed = vehicle.topSpeed;
    car.engineTorque = unitTorque * lerp(6.4f, 12.5f, vehicle.acceleration) / 2;  // two wheels' worth of it drives
    car.brakeTorque = unitTorque * lerp(11, 16, vehicle.braking) / 3;             // the rear pair brakes half as hard
    car.totalGears = vehicle.topSpeed < 150 ? 4 : vehicle.topSpeed < 220 ? 5 : 6;
    car.gearShiftingDelay = lerp(0.2f, 0.1f, vehicle.acceleration);
    car.engineInertia = 2;
    car.useClutchMarginAtFirstGear = false;  // a quarter of a second of nothing feels like lag
    car._wheelTypeChoise = CarController::WheelType::BIASED;
    car.biasedWheelTorque = 62;

    car.antiRollFrontHorizontal = car.antiRollRearHorizontal = 3500 * mass / referenceMass;
    car.chassisHorizontalLean = lerp(3.5f, 1.5f, vehicle.handling);
    car.chassisVerticalLean = 6;

    car.damageRadius = 0.9f;
    car.maximumDamage = 0.22f;
    car.damageMultiplier = 0.6f;
    car.randomizeVertices = 5;
    car.maximumContactSparkle = 2;
    giveVoice(car, vehicle);
}

}  // namespace

float massOf(const fleet::Vehicle& vehicle) { return clamp(vehicle.mass, 700, 4500); }

Vec3 centreOfMassOf(const fleet::Vehicle& vehicle) { return {0, std::min(0.28f * vehicle.track, 0.6f), 0}; }

WheelCollider& addWheel(Object& parent, std::string name, Vec3 hub, const fleet::Vehicle& vehicle) {
    const float travel = 0.65f * vehicle.wheelRadius, load = massOf(vehicle) / 4;
    constexpr float restingCompression = 0.45f;

    auto& wheel =
        parent.addChild(std::move(name), hub + axis::up * travel * (1 - restingCompression)).add<WheelCollider>();
    wheel.radius = vehicle.wheelRadius;
    wheel.suspensionDistance = travel;
    wheel.suspension = {load * square(springRate), 2 * dampingRatio * load * springRate, restingCompression};
    wheel.dampingRate = wheelDamping;
    // Tyres that push almost level with the centre of mass cannot tip the car over, however hard they grip.
    wheel.forceHeight = 0.72f * centreOfMassOf(vehicle).y;

    // More grip at the rear: at the limit the car runs wide rather than spin. But once the handbrake has
    // broken the rear loose, it is the front that holds on.
    const float grip = lerp(0.95f, 1.2f, vehicle.handling) * (hub.z < 0 ? 1.15f : 1);
    wheel.forwardFriction = {0.15f, 1.2f, 0.9f, 0.65f, asphaltGrip};
    wheel.sidewaysFriction = {0.16f, grip, 0.7f, (hub.z < 0 ? 0.65f : 0.9f) * grip, asphaltGrip};
    return wheel;
}

void tune(Zavik_CarControllerV3& car, const fleet::Vehicle& vehicle) {
    tuneShared(car, vehicle);
    car.steerAngle = 38;
    car.highspeedsteerAngle = lerp(7.5f, 10, vehicle.handling);
    car.highspeedsteerAngleAtspeed = 115;
    car.steerHelperLinearVelStrength = 0.6f;
    car.steerHelperAngularVelStrength = 0.25f;
    car.tractionHelperStrength = 0.1f;
    car.counterSteeringFactor = 0.6f;
    car.ABS = car.TCS = true;
    car.TCSStrength = 2.5f;
    car.minimumCollisionForce = 6.5f;  // a nudge while parking costs no health

    const carSounds::Engine engine = engineOf(vehicle);
    car.audioType = Zavik_CarControllerV3::AudioType::Layered;
    for (const float brightness : {0.f, 0.5f, 1.f}) {
        car.engineLayers.push_back({engineOnLoad(engine, brightness), engineOffLoad(engine, brightness)});
    }
}

void tune(Zavik_CarControllerV3_Mivo& car, const fleet::Vehicle& vehicle) {
    tuneShared(car, vehicle);
    // The car limits its own heading, so a generous lock only makes it start and end a lane change sooner.
    car.steerAngle = 24;
    car.highspeedsteerAngle = lerp(13, 18, vehicle.handling);
    car.highspeedsteerAngleAtspeed = 120;
    car.steerHelperAngularVelStrength = 0.8f;
    car.highwaySteeringHelper = lerp(4, 7, vehicle.handling);
    car.highwayBrakingHelper = lerp(2, 4, vehicle.braking);
    car.chassisHorizontalLean *= 1.5f;
}

}  // namespace kerb::carTuning
