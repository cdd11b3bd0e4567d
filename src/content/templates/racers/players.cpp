/*
 * Registers the player's vehicles as templates under their folders, and builds them. `addAssets`
 * goes through the fleet, `addVehicle` picks the folders for each row, and the builders first make
 * the vehicle and then pass it to `fitPlayer` for controls, cameras, flames and sounds. That order
 * matters, because `fitPlayer` needs the finished model and a steering lock that for cars is read
 * from the new controller. Some of the children are found by sibling index, so their order is part
 * of the contract.
 */
#include "content/scenes/race/circuits.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/drivable_car.h"
#include "content/templates/effects.h"
#include "content/templates/motorbike.h"
#include "content/templates/racers/fittings.h"
#include "content/templates/racers/racers.h"
#include "content/templates/seating.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/driving/city_vehicles.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/hud/racer_markers.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"

namespace kerb::racers {
namespace {

using namespace Pelto;

constexpr int closeUpDepth = 2;  // over the grid's camera and those that follow
constexpr float cityBikeLock = 6;
// Shared by every car on drift tyres, whatever its own row says. 105 km/h is about 29.2 m/s, so at
// 6.5 m/s² it is reached in some 4.5 seconds.
constexpr Pace driftPace{105, 6.5f};

// One name to a line, with no line break after the last, so that splitting at the breaks gives no
// empty name.
constexpr char names[] =
    "Ada Quill\nBo Harker\nCass Vega\nDev Rao\nEsme Cole\nFinn Adair\nGus Okoro\nHana Mori\nIvo Petrak\nJuno Blake\n"
    "Kit Sorrel\nLena Voss\nMilo Grant\nNadia Farr\nOtto Lind\nPia Marsh\nRex Calder\nSuki Tran\nTeo Bravo\nZara Holt";

/// Puts the children in the order of `vehicleChild`.
void addIndexedChildren(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    // Cameras ahead of or behind the vehicle are set off from its ends, so long and short vehicles
    // are framed alike. With a length of 4.4 the nose is at 2.2 and "Camera 3" stands at z 4.4.
    const float nose = vehicle.size.z / 2;
    const auto closeUp = [&](std::string name, Vec3 position, Vec3 subject, float fieldOfView) -> Object& {
        Object& mount = root.addChild(std::move(name), position, lookRotation(subject - position));
        addRaceLens(mount, closeUpDepth, fieldOfView);
        return mount;
    };
    const auto flame = [&](std::string name, Vec3 pipe) -> Object& {
        Object& jet = effects::nitroFlame().createUnder(root);
        jet.name = std::move(name);
        // Turned half round, so that the jet points out behind the vehicle.
        jet.setLocalPose({pipe, euler(0, 180, 0)});
        return jet;
    };
    // Only the first exhaust counts. Its x is mirrored for the two flames: a pipe at x -0.5 gives
    // flames at -0.5 and 0.5, and one at x 0 puts both in the same place. A model without exhausts
    // gets a pair low at the tail.
    const Vec3 pipe = model.exhausts.empty() ? Vec3(0.4f, 0.35f, -nose) : model.exhausts.front();
    // The list below is walked in step with the index, so its order has to match seven consecutive
    // entries of `vehicleChild` that start at `camera3`. Adding, dropping or swapping an entry
    // here shifts those after it.
    int index = vehicleChild::camera3;
    for (Object* child : {&closeUp("Camera 3", {1.9f, 0.55f, nose + 2.2f}, {0, 0.65f, 0.4f}, 50),
                          &closeUp("Camera 2", {-3.6f, 1.3f, nose + 1.6f}, {0, 0.7f, 0}, 50),
                          &closeUp("Camera 1", {0.9f, vehicle.size.y + 0.2f, -nose - 3.4f}, {0, 1, 8}, 55),
                          &flame("Left Flame", {-std::abs(pipe.x), pipe.y, pipe.z}),
                          &flame("Right Flame", {std::abs(pipe.x), pipe.y, pipe.z}),
                          &closeUp("Drag Camera", {-2.5f, 1.4f, nose + 7}, {2, 0.6f, 0}, 45),
                          &closeUp("Action Camera", {4.5f, 0.8f, 2.5f}, {0, 0.6f, 0}, 55)}) {
        child->setActive(false);
        child->setSiblingIndex(index++);
    }
}

void addViewpoints(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    root.addChild("High View", {0, vehicle.size.y + 0.55f, model.seat.z - 0.75f}, euler(7, 0, 0))
        .add<ChildCameraPosition>();
    root.addChild("Nose View", model.bonnet + axis::up * 0.45f).add<ChildCameraPosition>().mode =
        CameraMode::FirstPerson;
}

void fitPlayer(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model, float lock) {
    root.tag = tags::player;
    root.add<PlayerControl>();
    root.add<WaypointArrow>();
    // It takes over for the lap of honour and the time trial's run-up.
    addAiDriver(root, lock).setEnabled(false);
    addViewpoints(root, vehicle, model);
    // These go in at fixed indices and push other children back. Whatever is added afterwards has
    // to go to the end, as the sound child below does.
    addIndexedChildren(root, vehicle, model);

    auto& script = root.add<Player_Script>();
    script.isCar = vehicle.kind != fleet::Kind::Motorbike;
    script.effectsource = root.addChild("Pickup Sound").add<AudioSource>();
    // Pickups and nitro share one audio source, so a change to its volume or pitch affects both.
    script.nitrosound = script.effectsource;
    script.magnet_pickup = sounds::pickup();
    script.colorchange_sound = sounds::whoosh();
}

/// The instructor drives, gently, with whatever controls the player is not holding.
void buildSchoolCar(Object& root, const fleet::Vehicle& vehicle) {
    buildTrackPlayer(root, vehicle, Tyres::Race);
    // The AI driver that `fitPlayer` added, still disabled. It can be fetched only once
    // `buildTrackPlayer` has run, and it is set up before it is switched on.
    OpponentControl& instructor = *root.get<OpponentControl>();
    instructor.isPlayer_Ai = true;
    instructor.difficulty = AiDifficulty::Easy;
    instructor.setEnabled(true);
}

void addVehicle(const fleet::Vehicle& vehicle) {
    const auto add = [&](const char* folder, Template::Builder build) {
        resources::add(folder + vehicle.resourceName, [name = vehicle.name, build] { return Template(name, build); });
    };
    // The builders hold a reference to the row and run later, when a vehicle is made, so the row
    // must outlive the registration. The name, by contrast, is copied.
    add(cityFolder, [&vehicle](Object& root) { buildCityPlayer(root, vehicle); });
    // Other kinds stop here with just their city version, so the track, drift and school folders
    // hold nothing but cars.
    if (vehicle.kind != fleet::Kind::Car) return;
    add(trackFolder, [&vehicle](Object& root) { buildTrackPlayer(root, vehicle, Tyres::Race); });
    add(driftFolder, [&vehicle](Object& root) { buildTrackPlayer(root, vehicle, Tyres::Drift); });
    add(schoolFolder, [&vehicle](Object& root) { buildSchoolCar(root, vehicle); });
}

}  // namespace

fleet::Model buildCityPlayer(Object& root, const fleet::Vehicle& vehicle) {
    addStatistics(root, vehicle);
    if (vehicle.kind == fleet::Kind::Motorbike) {
        const Motorbike bike = buildMotorbike(root, vehicle, BikeUse::Race);
        root.add<CityBike>();
        fitPlayer(root, vehicle, bike.model, cityBikeLock);
        return bike.model;
    }
    const OpenWorldCar car = buildOpenWorldCar(root, vehicle);
    seating::seat(car.model, vehicle.kind, people::rider());
    root.add<CityCar>();
    // The AI's lock goes a fifth beyond the controller's steering angle at high speed: 10 degrees
    // would give 12.
    fitPlayer(root, vehicle, car.model, car.controller->highspeedsteerAngle * 1.2f);
    return car.model;
}

fleet::Model buildTrackPlayer(Object& root, const fleet::Vehicle& vehicle, Tyres tyres) {
    const Pace pace = tyres == Tyres::Drift ? driftPace : paceOf(vehicle);
    const fleet::Model model = buildMachine(root, vehicle, pace, fleet::Detail::Full, 0, tyres);
    // `buildMachine` has to come first, since the lock is read from the `RacingMachine` on the
    // root. The AI gets four fifths of it, so 30 degrees would give 24.
    fitPlayer(root, vehicle, model, 0.8f * root.get<RacingMachine>()->maxSteerAngle);
    return model;
}

void addAssets() {
    for (const fleet::Vehicle& vehicle : fleet::showroom()) addVehicle(vehicle);
    addVehicle(fleet::special(fleet::Special::Formula));
    resources::add(RaceManager::racerNamesPath, [] { return std::string(names); });
}

}  // namespace kerb::racers
