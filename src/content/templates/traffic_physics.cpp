/*
 * Makes an object under construction drivable in traffic by filling a VehicleControl with wheels,
 * handling, lamps, ground kinds and sounds. Handling comes from the vehicle's mass, wheel radius
 * and wheelbase, while wheels, steering and lamps come from the model, so both arguments must
 * describe the same vehicle.
 */
#include "content/templates/traffic_physics.h"

#include "content/sounds/car_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/vehicle_sound.h"
#include "kits/tags.h"
#include "openworld/vehicles/vehicle_control.h"

namespace kerb {
namespace {

constexpr float heavyVehicle = 3000;   // kg
constexpr float turningRadius = 3.4f;  // metres; even a bus must keep its lane round a corner
constexpr unsigned tyreSmoke = 0xe6e6e6;

void addSounds(Object& root, VehicleControl::CarSounds& sounds, carSounds::Engine engine, bool doors) {
    Object& holder = root.addChild("Traffic Sounds");
    // Runs from the start at volume 0, so it stays unheard until its volume is raised.
    sounds.IdleEngine = addVehicleLoop(holder, carSounds::engineOffLoad(engine, 0.2f), 0, {2, 30});
    sounds.crash = addVehicleSound(holder, carSounds::crashes().at(0));
    sounds.horn = addVehicleSound(holder, carSounds::horn(engine), 0.6f);
    if (!doors) return;
    sounds.openDoor = addVehicleSound(holder, carSounds::doorOpen());
    sounds.closeDoor = addVehicleSound(holder, carSounds::doorClose());
}

}  // namespace

std::vector<HitGround> groundKinds() {
    return {{tags::untagged, false, carSounds::skid(), nullptr, rgb(tyreSmoke)},
            {"street", false, carSounds::skid(), nullptr, rgb(tyreSmoke)},
            {"grass", true, carSounds::looseGround(), carSounds::looseGround(), rgb(0x7f9a56)},
            {"sand", true, carSounds::looseGround(), carSounds::looseGround(), rgb(0xd9c08c)}};
}

VehicleControl& addTrafficPhysics(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    auto& control = root.add<VehicleControl>();
    control.WheelCollidersAll = root.addChild("Traffic Wheels");
    // The model's wheels run front left, front right, back left, back right, and at() throws if
    // one is missing.
    control.carWheels.wheels = {.frontRight = model.wheels.at(1),
                                .frontLeft = model.wheels.at(0),
                                .backRight = model.wheels.at(3),
                                .backLeft = model.wheels.at(2)};
    control.carWheels.setting = {.Radius = vehicle.wheelRadius, .Weight = vehicle.mass / 12};

    // Everything scales with the mass, so that a bus and a hatchback keep the same pace.
    VehicleControl::CarSetting& setting = control.carSetting;
    setting.springs = vehicle.mass * 26;
    setting.dampers = vehicle.mass * 3;
    // The radius joins the mass because a larger wheel needs more torque for the same push at the
    // road. 1200 kg on 0.3 m wheels gives 8.64 here and 2880 for the brakes.
    setting.carPower = vehicle.mass * vehicle.wheelRadius * 0.024f;
    setting.brakePower = vehicle.mass * vehicle.wheelRadius * 8;
    setting.shiftCentre = {0, 0.2f, -0.1f * vehicle.wheelbase};  // low, never to tip; rearward, where the brakes are
    // A longer vehicle must turn its wheels further for the same circle: a wheelbase of 2.6 m
    // gives about 37 degrees, and one of 6 m about 60.
    setting.maxSteerAngle = degrees(std::atan(vehicle.wheelbase / turningRadius));
    setting.LimitBackwardSpeed = 12;
    setting.stiffness = 5;
    setting.carSteer = model.steering;
    setting.hitGround = groundKinds();

    if (model.brakeLamps) control.carLights.brakeLights = {model.brakeLamps};
    if (model.reverseLamps) control.carLights.reverseLights = {model.reverseLamps};
    // Exactly 3000 kg still counts as light and gets the small engine.
    addSounds(root, control.carSounds,
              vehicle.mass > heavyVehicle ? carSounds::Engine::Diesel : carSounds::Engine::Small,
              vehicle.kind != fleet::Kind::Quad);  // a quad has no doors to sound
    return control;
}

}  // namespace kerb
