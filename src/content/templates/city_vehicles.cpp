/*
 * Gives vehicles what a character on foot needs to get in: a trigger box at the side, a marker on
 * the ground and a point to sit at. For cars and quad bikes addDoor does this in the middle of
 * buildCityCar, once the brain and the lights exist. A motorbike is put together here with a
 * handle on either side, while the helicopter brings its own trigger and gets a marker and a map
 * icon to match. ownVehicle chooses among these by the vehicle's kind and returns a template that
 * builds later.
 */
#include "content/templates/city_vehicles.h"

#include "content/models/mesh_builder.h"
#include "content/sounds/car_sounds.h"
#include "content/templates/helicopter.h"
#include "content/templates/map.h"
#include "content/templates/motorbike.h"
#include "content/templates/ramps.h"
#include "content/templates/seating.h"
#include "content/templates/wrecks.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/player_type.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/bike_parts.h"
#include "openworld/vehicles/helicopter.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {
namespace {

constexpr float markerSight = 22;  // metres

/// A ring on the ground under a pointer. Only the camera of a player on foot draws it.
Object& addMarker(Object& root, Vec3 spot, Colour colour) {
    const MeshPtr mesh = resources::cached("Door marker", [] {
        return MeshBuilder()
            .torus({0, 0.16f, 0}, 0.5f, 0.035f, 20, 4)
            .cone({0, 0.95f, 0}, {0, 1.25f, 0}, 0, 0.16f, 4)
            .build();
    });
    // Every marker shares this material and the mesh, so the colour goes into the renderer's tint;
    // set on the material, it would change all the markers at once.
    const MaterialPtr glowing = resources::cached("Door marker glow", [] { return makeMaterial({.lit = false}); });
    Object& marker = root.addChild("Door Marker", spot);
    marker.setLayer(layers::doorMarker);
    auto& renderer = marker.add<MeshRenderer>(mesh, glowing);
    renderer.tint = colour;
    renderer.castsShadow = false;
    renderer.maxDistance = markerSight;
    return marker;
}

/// It reaches out from the vehicle's side, on which `spot` is.
Object& addHandle(Object& root, const std::string& owner, Vec3 spot) {
    Object& handle = root.addChild(owner + " Door", spot);
    handle.tag = tags::handleTrigger;
    handle.setLayer(layers::doorTrigger);
    // The box is 2 wide and its centre lies 0.5 outwards, so it reaches 1.5 out from the spot and
    // 0.5 back into the body. For a spot at x = -0.9 that is from -2.4 to -0.4.
    handle.add<BoxCollider>(Vec3(2, 2, 3.4f), Vec3(0.5f * sign(spot.x), 1, 0)).asTrigger();
    return handle;
}

/// The beacons go with the other lights, which show only while the player drives.
void addSiren(const CityCar& car) {
    // The source is on the root, not under the lights, and the beacons hold a reference to it.
    auto& siren = car.brain->object().add<AudioSource>(carSounds::siren(), 0.2f);
    siren.loop = true;
    auto& beacons = car.lights->add<PoliceLights>();
    beacons.policeAudioSource = siren;
    beacons.RedLights = {car.model.redBeacon}, beacons.BlueLights = {car.model.blueBeacon};
}

void buildCityBike(Object& root, const fleet::Vehicle& vehicle) {
    const Motorbike bike = buildMotorbike(root, vehicle);
    makeDestructible(root, vehicle, bike.model);
    // Health has to be on the root by now, so this stays below the calls that build the bike.
    root.get<Health>()->drawsAim = true;
    addStunts(root);
    auto& brain = root.add<AIVehicle>();
    brain.isbike = true;
    brain.vehicleStatus = VehicleStatus::EmptyOff;
    brain.playerType = root.get<PlayerType>();
    brain.SoundsObjectMain = bike.sounds;
    brain.DummyAi = seating::addHiddenCompanion(bike.model, vehicle.kind);
    brain.VehicleIcon = addMapIcon(root, "two_wheeler", theme::gem).object();

    auto& parts = root.add<BikeComponents>();
    const Vec3 left = seating::doorPoint(bike.model);
    parts.LefthandleTrigger = addHandle(root, vehicle.name, left).add<TestHandleTriggerBike>(true).object();
    // Mirrors the point across the bike: (-0.4, 0, 0.1) becomes (0.4, 0, 0.1). addHandle goes by
    // the sign of x, so this box reaches out to the right. The marker is on the left only.
    parts.RighthandleTrigger =
        addHandle(root, vehicle.name, left * Vec3(-1, 1, 1)).add<TestHandleTriggerBike>(false).object();
    parts.handleTriggerParticles = addMarker(root, left + axis::left * 0.3f, theme::accent);
    parts.sitPoint = root.addChild("Seat", seating::rootPoint(bike.model, vehicle.kind));
}

void buildCityHelicopter(Object& root) {
    buildHelicopter(root);
    // buildHelicopter must come first, as it makes the controller and the trigger. The trigger's
    // local position is used as an offset from the root.
    addMarker(root, root.get<HelicopterController>()->MyEnterTrigger->localPosition(), theme::accent);
    addMapIcon(root, "flight", theme::gem);
}

}  // namespace

void addDoor(const CityCar& car, const fleet::Vehicle& vehicle, CarRole role) {
    Object& root = car.brain->object();
    auto& parts = root.add<CarComponents>();
    const Vec3 spot = seating::doorPoint(car.model);
    // True for parked cars alone; the door's name and the marker's colour below follow from it.
    parts.isOpenWorldCar = role == CarRole::Parked;
    parts.door = car.model.door;
    const std::string owner = role == CarRole::Own ? vehicle.name : parts.isOpenWorldCar ? "Parked" : "Traffic";
    parts.handleTrigger = addHandle(root, owner, spot);
    parts.handleTriggerParticles =
        addMarker(root, spot + axis::left * 0.3f, parts.isOpenWorldCar ? theme::gem : theme::accent);
    // A child of the chassis, so whoever sits there leans with the body.
    parts.sitPoint = car.chassis->addChild("Seat", seating::rootPoint(car.model, vehicle.kind));

    parts.IsQuadBike = vehicle.kind == fleet::Kind::Quad;
    if (parts.IsQuadBike) {
        const seating::Holds holds = seating::addHolds(car.model, vehicle.kind);
        parts.LeftHandIk = holds.leftHand;
        parts.RightHandIK = holds.rightHand;
    }
    // IsPoliceCar must be set before addDoor is called, or the car gets no siren.
    if (car.brain->IsPoliceCar) addSiren(car);
}

Template truckWithTrailer() {
    return {"Articulated Truck",
            [](Object& root) { addTrailer(buildCityCar(root, fleet::special(fleet::Special::Truck), CarRole::Own)); }};
}

Template ownVehicle(const fleet::Vehicle& vehicle) {
    switch (vehicle.kind) {
        // The vehicle is captured by copy, because the template may run long after the caller's
        // reference is gone.
        case fleet::Kind::Motorbike: return {vehicle.name, [vehicle](Object& root) { buildCityBike(root, vehicle); }};
        case fleet::Kind::Helicopter: return {"Helicopter", buildCityHelicopter};
        default: return cityCar(vehicle, CarRole::Own);
    }
}

}  // namespace kerb
