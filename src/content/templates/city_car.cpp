#include "content/templates/city_car.h"

#include "content/templates/city_vehicles.h"
#include "content/templates/map.h"
#include "content/templates/ramps.h"
#include "content/templates/seating.h"
#include "content/templates/traffic_physics.h"
#include "content/templates/wrecks.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "openworld/player_type.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/vehicles/vehicle_control.h"
#include "openworld/vehicles/wrecks.h"

namespace kerb {
namespace {

constexpr float cruisingSpeed = 10.5f;  // m/s
constexpr float longBody = 6;           // metres
constexpr Colour paints[] = {rgb(0xd8402f), rgb(0x2b6cb0), rgb(0xeceae4), rgb(0xb4bac2), rgb(0x2f3440),
                             rgb(0x3d8b62), rgb(0xe58a2b), rgb(0x7a2f45), rgb(0x63b7c9), rgb(0xd9c9a3)};

bool isFromShowroom(const fleet::Vehicle& vehicle) {
    return std::ranges::count(fleet::showroom(), vehicle.name, &fleet::Vehicle::name) > 0;
}

fleet::Detail detailFor(CarRole role) {
    if (role == CarRole::Own) return fleet::Detail::Full;
    return role == CarRole::Traffic ? fleet::Detail::Driven : fleet::Detail::Traffic;
}

AIVehicle& addBrain(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    auto& brain = root.add<AIVehicle>();
    brain.raycastPoint = root.addChild("Sensor", {0, 0.6f, model.hull.max.z});
    brain.layerMask = {layers::standard, layers::vehicle, layers::people};
    // The throttle sets how fast the wheels turn, so large wheels need less of it.
    brain.forwardSpeed = cruisingSpeed * dice().range(0.92f, 1) / (11.5f * vehicle.wheelRadius);
    // A long body would cut over the centre line at a bend, were it to turn for the next node as early as a car.
    brain.nextNodeDistance = model.hull.size().z > longBody ? 5 : 8;
    brain.rayCastLentgh = 1.3f;
    brain.rayCastAngle = 0.1f;  // the feelers keep to the lane
    brain.turnThreshold = 25;
    brain.door = model.door;
    return brain;
}

/// Someone on the driver's sill cannot twist far enough to shoot over the far rear corner.
Object& addAimWalls(Object& root, const Bounds& hull) {
    constexpr float height = 8, thickness = 0.1f, length = 1.8f, behind = 0.4f;
    Object& walls = root.addChild("Aim Walls");
    walls.setActive(false);
    Object& wall = walls.addChild("Far Side", {hull.max.x, 0, -behind - length / 2});
    wall.setLayer(layers::aimWall);
    wall.add<BoxCollider>(Vec3(thickness, height, length)).asTrigger();
    return walls;
}

/// The companion is seen only in the player's own cars: a stand-in in every other would cost too much to build.
void addSeats(const CityCar& car, const fleet::Vehicle& vehicle, CarRole role) {
    AIVehicle& brain = *car.brain;
    if (vehicle.kind == fleet::Kind::Car) {
        brain.WindowPoint = car.chassis->addChild("Window", seating::windowPoint(car.model));
        brain.WalltoStopIkParent = addAimWalls(brain.object(), car.model.hull);
    }
    if (role == CarRole::Traffic)
        brain.DriverPoint = car.chassis->addChild("Driver's Seat", seating::rootPoint(car.model, vehicle.kind));
    if (role == CarRole::Own) brain.DummyAi = seating::addHiddenCompanion(car.model, vehicle.kind);
}

/// Each as often as it is to be met.
std::vector<const fleet::Vehicle*> trafficModels() {
    using enum fleet::Special;
    std::vector<const fleet::Vehicle*> models;
    for (const int row : {0, 1, 3, 4, 5, 7}) models.insert(models.end(), 2, &fleet::showroom()[row]);
    for (const fleet::Special which : {Taxi, Taxi, Police, Bus}) models.push_back(&fleet::special(which));
    return models;
}

}  // namespace

CityCar buildCityCar(Object& root, const fleet::Vehicle& vehicle, CarRole role) {
    CityCar car{buildOpenWorldCar(root, vehicle, {.detail = detailFor(role), .parked = true, .inCity = true}), {}};
    if (role != CarRole::Own && isFromShowroom(vehicle)) car.model.repaint(dice().pick(paints));

    AIVehicle& brain = addBrain(root, vehicle, car.model);
    car.brain = brain;
    const bool traffic = role == CarRole::Traffic;
    brain.vehicleStatus = traffic ? VehicleStatus::AI : VehicleStatus::EmptyOff;
    // Put down on its bay already at rest, it sleeps from the start, though it still settles for a while (woken by
    // any knock) before it stands firm.
    car.body->startsAsleep = role == CarRole::Parked;
    brain.IsPoliceCar = vehicle.name == fleet::special(fleet::Special::Police).name;
    brain.zavik_CarControllerV3 = car.controller;
    brain.playerType = root.get<PlayerType>();
    brain.LightsObjectMain = car.lights;
    brain.TargettoShoot = root.addChild("Target to Shoot", {0, 1, 0});
    brain.vehicleControl = addTrafficPhysics(root, vehicle, car.model);
    brain.vehicleControl->setEnabled(false);
    const bool own = role == CarRole::Own;
    brain.VehicleIcon = addMapIcon(root, own ? "directions_car" : "", own ? rgb(0x55d2ff) : rgb(0x2f3440)).object();

    addDoor(car, vehicle, role);
    addSeats(car, vehicle, role);

    makeDestructible(root, vehicle, car.model).TrafficCar = traffic;
    root.get<Health>()->drawsAim = true;  // or any passer-by on the horizon would pull the sights off it
    root.get<Health>()->damaged.add(brain, [&brain](const Damage&) { brain.OnDamageReceived(); });
    addStunts(root);

    brain.destroyGameObject = root.add<DestroyGameObject>();
    if (traffic) {
        brain.destroyGameObject->myRoot = root;
        brain.destroyGameObject->vehicle = true;
    }
    return car;
}

Template cityCar(const fleet::Vehicle& vehicle, CarRole role) {
    return {vehicle.name, [vehicle, role](Object& root) { buildCityCar(root, vehicle, role); }};
}

std::vector<Template> trafficCars() {
    std::vector<Template> cars;
    for (const fleet::Vehicle* vehicle : trafficModels()) cars.push_back(cityCar(*vehicle, CarRole::Traffic));
    return cars;
}

void prepareTrafficCars() {
    for (const fleet::Vehicle* vehicle : trafficModels()) fleet::prepare(*vehicle, detailFor(CarRole::Traffic));
}

}  // namespace kerb
