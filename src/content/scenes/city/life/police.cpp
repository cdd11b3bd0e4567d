// Whoever comes after the player: the police car, the waves, and the test driver.
#include "content/models/mesh_builder.h"
#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/life/city_life.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/rotor_sound.h"
#include "content/templates/drivable_car.h"
#include "content/templates/effect_layers.h"
#include "content/templates/map.h"
#include "content/templates/townsfolk.h"
#include "content/templates/vehicle_sound.h"
#include "engine/time/tween.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/population/police_chase.h"
#include "openworld/population/waves.h"
#include "openworld/vehicles/bike_parts.h"
#include "openworld/vehicles/open_world_car.h"
#include "shell/utilities/motion.h"

namespace kerb::city {
namespace {

using namespace theme;

// There are as many kinds of zombie as of officer, since one loop makes both.
constexpr int starCount = 5, kindsOfUnit = 6;
constexpr Colour policeBlue = rgb(0x3d7bff), graveGreen = rgb(0x7dff5a);

// Serves the car and the helicopter. The sound is the siren for the one and the rotor for the
// other.
void addBeacons(Object& root, const fleet::Model& model, AudioSource& sound) {
    auto& lights = root.add<PoliceLights>();
    lights.policeAudioSource = sound;
    lights.RedLights = {model.redBeacon}, lights.BlueLights = {model.blueBeacon};
}

// Builds a car that is steered by a `Driver` component in place of a player. `Driver` needs the
// members `player` and `limitSpeed`; whatever else it has is left to the caller, who gets it back
// by reference.
template <class Driver>
Driver& addSelfDrivingCar(const Context& city, std::string name, const fleet::Vehicle& vehicle, const Pose& start) {
    // Starts a little above the road, so that the car settles on its wheels and does not begin
    // stuck in the surface.
    Object& root = Object::create(std::move(name), start.position + axis::up * 0.2f, start.rotation);
    const OpenWorldCar car = buildOpenWorldCar(root, vehicle, {.detail = fleet::Detail::Traffic});
    car.controller->externalController = true;
    car.controller->useDamage = car.controller->canTakeDamage = false;
    // Siren and lights depend on the model: one without a red beacon gets neither.
    if (car.model.redBeacon) addBeacons(root, car.model, addVehicleLoop(root, carSounds::siren(), 0.4f, {14, 110}));
    auto& driver = root.add<Driver>();
    driver.player = city.player.object;
    driver.limitSpeed = true;
    return driver;
}

Object& addStars(const Hud& hud) {
    Object& row = shape(hud.stars, "Wanted", {.size = {280, 52}}, surface, fullyRound).object();
    for (int i = 0; i < starCount; ++i) {
        // Centres the row: for five stars, `i - 2` runs from -2 to 2 and the offsets from -100 to
        // 100. With half a star of 21, the outermost reach 121, inside the row's half width of
        // 140. More stars would need a wider row.
        const Place place{.offset = {50.f * float(i - starCount / 2), 0}, .size = Vec2(42)};
        auto& pulse = picture(row, "Star", place, icon("star"), accent).object().add<TweenAnimation>();
        pulse.kind = TweenAnimation::Kind::Scale;
        pulse.amount = Vec3(0.25f);
        pulse.duration = 0.35f;
        // The row is hidden below, so the pulse begins when the row is shown and goes on from
        // there.
        pulse.playOnEnable = pulse.repeats = true;
    }
    row.setActive(false);
    return row;
}

/// Clockwise round the warehouses in the north, in the lane next to them.
void addTestDriver(const Context& city) {
    constexpr float turnIn = 9;  // metres before a corner
    // Neighbours in this list have to be one block apart, as the waypoints are measured with
    // `blockPitch`. The modulo below leads the last corner back to the first and so closes the
    // lap.
    const std::array corners{crossing(4, 5), crossing(4, 6), crossing(5, 6), crossing(5, 5)};
    Object& lap = Object::create("Test Lap");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Street side{{}, corners[i], corners[(i + 1) % corners.size()]};
        // Three points to a side: 13 metres after its first corner, a third of the way along, and
        // 5 metres before the next corner. Four sides make twelve, in driving order.
        for (const float along : {turnIn + 4, blockPitch / 3, blockPitch - turnIn + 4})
            lap.addChild("Waypoint", side.at(along).toWorld({laneOffset, 0, 0}));
    }
    auto& driver = addSelfDrivingCar<TestCarController>(city, "Test Car", fleet::showroom()[12], lap.child(0).pose());
    driver.waypoints = lap.children();
    // The car already stands on waypoint 0, so it heads for the next one.
    driver.currentWaypointIndex = 1;
    driver.maximumSpeed = 16;
    driver.detectionRadius = 10;
}

// A template, so nothing flies until someone builds it. The same root carries the model, the
// lights with the rotor's sound, the map icon and the component that flies it.
Template policeHelicopter() {
    return {"Police Helicopter", [](Object& root) {
                const fleet::Model model = fleet::build(root, fleet::special(fleet::Special::PoliceHelicopter));
                model.mainRotor->add<rotationScript>().rotation = {0, 1500, 0};
                model.tailRotor->add<rotationScript>().rotation = {2100, 0, 0};
                addBeacons(root, model, addVehicleLoop(root, rotorSound(), 0.8f, {18, 140}));
                addMapIcon(root, "local_police", policeBlue, true);

                auto& flight = root.add<DroneFollow>();
                // The two spawn points mirror each other, 1.6 metres to either side, so they have
                // to be changed together.
                flight.SpawnPoint = root.addChild("Left Skid", {-1.6f, -0.4f, 0.5f});
                flight.SpawnPoint_2 = root.addChild("Right Skid", {1.6f, -0.4f, 0.5f});
                flight.offset = {0, 3.2f, 9};
                flight.followSpeed = 8;
                flight.rotationSpeed = 70;
            }};
}

/// A ring of sickly light and mist, out of which the zombies come.
Object& addGrave() {
    // Shared by the ring and the mist, which reaches 1.3 times as far and so blurs the ring's
    // edge.
    constexpr float radius = 5.5f;
    Object& grave = Object::create("ZombieSpawnPoint");
    grave.add<AheadOfPlayer>();
    grave.add<MeshRenderer>(MeshBuilder().paint({graveGreen, 0, 1}).torus({0, 0.14f, 0}, radius, 0.07f, 40, 4).build())
        .castsShadow = false;
    auto& mist = effects::addSmoke(grave.addChild("Mist", {0, 0.3f, 0}, effects::upwards), graveGreen.withAlpha(0.4f));
    // Unlit, like the glowing ring, so that the mist keeps its colour in the dark.
    mist.lit = false;
    mist.area = {radius * 1.3f, radius * 1.3f, 0};
    // At 30 a second and at most 1.6 seconds of life there are no more than 48 particles at once,
    // just under the limit of 50. A higher rate or a longer life needs a higher limit too, or the
    // mist will thin out.
    mist.rate = 30, mist.maxParticles = 50;
    mist.lifetime = {1, 1.6f}, mist.speed = {0.4f, 1.2f}, mist.size = {0.9f, 1.4f};
    grave.setActive(false);
    return grave;
}

}  // namespace

// The police car is built once, at the default pose, and hidden. The open world manager gets both
// the object and its controller, while the controller gets the panels and stars that go with a
// chase.
void addPolice(const Context& city) {
    auto& chase = addSelfDrivingCar<AICarController>(city, "Police Car", fleet::special(fleet::Special::Police), {});
    addMapIcon(chase.object(), "local_police", policeBlue, true);
    chase.object().setActive(false);
    chase.myOpenWorldManager = city.manager;
    chase.maximumSpeed = 60;
    chase.followDistance = 5;  // about its length: it comes into view, bumps and veers off
    chase.obstacleLayer = {layers::standard};
    // In a sleeve, because the drone hides the phone button as well, for a reason of its own.
    chase.ThingsToClose = {sleeve(*city.phone.MobileMainbtn)};
    chase.Stars = addStars(city.hud);
    chase.CoolDownPanel = addNotice(city.hud, "Cool Down", "The police are losing track of you...").object();
    Label& escaped = addNotice(city.hud, "Escaped", "You escaped the police!", 4);
    escaped.colour = good;
    chase.EscapeDownPanel = escaped.object();
    city.manager.PoliceCar = chase.object();
    city.manager.PoliceCarAIController = chase;

    addTestDriver(city);
}

// Only prepares the waves: the hub gets templates for the units and the helicopter, and a spawner
// with the place where zombies appear.
void addWaves(const Context& city) {
    MyGameManager& hub = city.hub;
    for (int variant = 0; variant < kindsOfUnit; ++variant) {
        hub.ZombiePrefabs.push_back(townsfolk::zombie(variant));
        // Variants 2 and 5 leave a remainder of 2 and carry shotguns; the other four carry rifles.
        hub.PolicePrefabs.push_back(townsfolk::officer(variant, variant % 3 == 2 ? slots::shotgun : slots::rifle));
    }
    hub.ZombieAnimators = moves::zombies();
    hub.SpawnerHelicopter = policeHelicopter();

    hub.ZombieLoading = shape(city.hud.notices, "Wave Notice", slot::notice, rgb(0x8c1710, 0.9f), fullyRound).object();
    label(*hub.ZombieLoading, "", fill(8)).font = Font::Bold;
    hub.ZombieLoading->setActive(false);

    hub.mobileAiSpawner = Object::create("Waves").add<MobileAiSpawner>();
    hub.mobileAiSpawner->object().addChild("Helicopter Exit");
    // The grave is an object of its own and not a child of the spawner, so it can move without it.
    hub.mobileAiSpawner->ZombieSpawnPoint = addGrave();
}

}  // namespace kerb::city
