/*
 * Builds the whole city scene in one run, from the scenery up to the mission guidance. A Context
 * gathers the player, HUD, cameras, traffic and managers once the scenery stands, and the later
 * steps fill in those managers' fields from it. The fields are the shared state, so a step that
 * reads one must come after the step that sets it. The vehicle cameras start switched off, which
 * leaves the scene opening on the walker's view.
 */
#include "content/scenes/city/open_world.h"

#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/city_traffic.h"
#include "content/scenes/city/hud/city_hud.h"
#include "content/scenes/city/life/city_life.h"
#include "content/scenes/city/stories/stories.h"
#include "content/scenes/services/service_objects.h"
#include "content/sounds/city_voices.h"
#include "content/templates/city_vehicles.h"
#include "content/templates/driving_controls.h"
#include "content/templates/helicopter.h"
#include "content/templates/motorbike.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/camera_rig/camera_rig.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/followers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/phone/phone.h"
#include "openworld/population/population_spawner.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/drive_vehicle.h"

namespace kerb {
namespace city {
namespace {

constexpr int phoneOrder = 4;  // over the corner map, under the full one

// The player and the HUD come first because the rest is built on them: the on-foot controls take
// both, and the traffic and DriveVehicle hang on player.object. An entry of the returned list can
// use what stands above the return, but not its neighbours.
Context assemble() {
    const characters::Player player =
        characters::addPlayer(sites::playerStart.position, anglesOf(sites::playerStart.rotation).y);
    const Hud hud = layOutHud();
    BikeCamera& bikeCamera = buildBikeCamera();
    addBikeControls(hud.bike, bikeCamera);
    const OnFootControls onFoot = addOnFootControls(hud.onFoot, player);
    onFoot.root.setSiblingIndex(0);
    return {.player = player,
            .hud = hud,
            .onFootControls = onFoot,
            .carControls = addDrivingControls(hud.car, true),
            .carCamera = buildChaseCamera(),
            .bikeCamera = bikeCamera,
            .traffic = buildTraffic(player.object),
            .hub = Object::create("MyGameManager").add<MyGameManager>(),
            .manager = Object::create("MyOpenWorldManager").add<MyOpenWorldManager>(),
            .driveVehicle = player.object.add<DriveVehicle>(),
            .phone = theme::canvas("Phone Canvas", phoneOrder).add<PlayerMobileHanlder>()};
}

void wirePlayer(const Context& city) {
    const characters::Player& player = city.player;
    player.object.add<PlayerType>(PlayerTypeEnum::Character);
    player.object.add<HeliHandler>();
    city.hub.Player = city.hub.CharacterTransform = city.hub.PathFollwer = player.object;
    city.hub.InventoryInput = player.arsenal;

    DriveVehicle& driver = city.driveVehicle;
    // What DriveVehicle handles as a set: the body, then a list of components, then the footsteps
    // object. The footsteps are followed through player.motor here, so they must exist by the time
    // this runs.
    driver.characterComponents = {player.body,
                                  {player.input, player.motor, player.fists, player.arsenal, player.collider},
                                  player.motor.footsteps->object()};
    driver.CharacterHideforBike = player.skin;
    driver.LeftIk = player.leftHand, driver.RightIK = player.rightHand;
}

void wireCameras(const Context& city) {
    MyGameManager& hub = city.hub;
    Camera& lens = *city.player.camera.lens;
    lens.farClip = viewDistance;
    hub.PlayerCamera = city.player.camera.object();
    hub.PlayerCameraAnim = lens.object().add<TweenAnimation>();
    hub.PlayerCameraAnim->kind = TweenAnimation::Kind::Shake;
    hub.PlayerCameraAnim->amount = Vec3(0.25f);

    // The loop below fetches the helicopter's rig from hub.HeliCam, so both fields have to be set
    // before it.
    hub.HeliVirtualCam = buildHelicopterCamera();
    hub.HeliCam = hub.HeliVirtualCam->object();
    city.manager.bikeCamera = city.bikeCamera;
    // Traffic appears only where the camera that is looked through points: a vehicle's, or else the walker's.
    CreateAI& spawner = *city.traffic.object().getInChildren<CreateAI>();
    // Gives the three vehicle rigs the same reach and mask, lists their cameras with the traffic
    // spawner and switches them off. The walker's lens is left out of the loop because it keeps
    // its own mask and stays on.
    for (Object* rig : {&city.carCamera.object(), &city.bikeCamera.object(), hub.HeliCam.get()}) {
        Camera& camera = *rig->getInChildren<Camera>();
        camera.farClip = viewDistance;
        camera.sees = camera.sees.without({layers::doorMarker});
        spawner.Cameras.push_back(camera);
        rig->setActive(false);
    }
    spawner.Cameras.push_back(lens);
}

void addMap(const Context& city) {
    const MapParts map = buildMap();
    map.minimap->target = city.player.object;
    map.minimap->get<Canvas>()->order = MyGameManager::cornerMapOrder;
    MyGameManager& hub = city.hub;
    hub.MiniMap = city.driveVehicle._MiniMap = map.minimap;
    hub.minimapCamera = map.minimap->mini.camera;
    hub.FullScreenMiniMapBackButton = map.back->object();
    hub.mapHighlighter = map.cornerRim, hub.mapOuterhighL = map.fullRim, hub.fullScreenMapBGImage = map.backdrop;

    city.manager.MiniMapCanvas = map.minimap->object();
    city.manager.MiniMap = hub.object().add<MinimapController>();
    // Read back from the hub, so hub.minimapCamera must already be set above.
    city.manager.MiniMap->minimapCamera = hub.minimapCamera;
    city.manager.MiniMap->zoomLevel = minimapReach;
}

/// An ad break never opens over a panel, the phone, the full map or a mission's read-outs.
void holdAdBreaks(const Context& city) {
    // The watcher stays active so that it can go on checking its leaders; what comes and goes is
    // the child, which carries the StopForceAd flag.
    Object& watcher = Object::create("Ad Break Hold");
    auto& hold = watcher.add<ShownWithAny>();
    hold.leaders = {city.hub.fullScreenMapBGImage, city.phone.MobileMain};
    hold.parentsOfLeaders = {city.hud.panels, city.hud.covers, city.hud.status};
    hold.follower = watcher.addChild("Holding");
    hold.follower->add<MyEvents>().StopForceAd = true;
    hold.follower->setActive(false);
}

void placeVehicles(MyOpenWorldManager& manager) {
    Object& root = manager.object();
    // The return type is spelled out because plain auto would drop the reference that addChild
    // returns and try to copy the Object. As a Ref, the point goes straight into the spawn lists.
    const auto addPoint = [&](std::string name, const Pose& pose) -> Ref<Object> {
        return root.addChild(std::move(name), pose.position, pose.rotation);
    };
    manager.playerSpawnPoints = {addPoint("Player Start", sites::playerStart)};
    manager.carsSpawnPoints = {addPoint("Car Start", sites::carStart)};
    manager.bikesSpawnPoints = {addPoint("Bike Start", sites::bikeStart)};
    manager.spawnedVehicleParent = Object::create("Own Vehicles");
    manager.sceneManager = Zavik_SceneManager::Instance();
    // Prefabs are added in showroom order, so on a fresh manager a place in this list matches the
    // same place in fleet::showroom().
    for (const fleet::Vehicle& vehicle : fleet::showroom()) manager.vehiclePrefabs.push_back(ownVehicle(vehicle));

    Object& parked = parkCars();
    // Unlike the prefabs above, these vehicles are set down at once, under the same parent as the
    // cars from parkCars.
    const auto park = [&](const fleet::Vehicle& vehicle, const Pose& spot) {
        ownVehicle(vehicle).create(spot.position, spot.rotation, parked);
    };
    park(fleet::special(fleet::Special::Helicopter), sites::helipad);
    park(fleet::special(fleet::Special::Quad), sites::quadStand);
    truckWithTrailer().create(sites::truckStand.position, sites::truckStand.rotation, parked);
    // All the bike stands get the showroom's tenth vehicle. The list needs at least ten entries,
    // and changing its order changes what is parked here.
    for (const Pose& stand : sites::bikeStands) park(fleet::showroom()[9], stand);
}

// The object stands at the centre of the interior, so the box needs a size and no offset. Its
// events answer to the player's tag.
void addHouseVolume() {
    Object& house = Object::create("House", sites::houseInterior.centre());
    house.tag = tags::house;
    house.setLayer(layers::trigger);
    house.add<BoxCollider>(sites::houseInterior.size()).asTrigger();
    auto& events = house.add<MyEvents>();
    events.Tag = tags::player;
    events.StopMobieSpawning = true;
}

void addTriggerGroups(MyOpenWorldManager& manager) {
    manager.AllMissionsParent = Object::create("Side Missions");
    manager.allMissionTriggers = manager.AllMissionsParent->addChild("Mission Triggers");
    manager.playerHealthTriggers = Object::create("Health Pickups");
}

}  // namespace
}  // namespace city

void buildOpenWorld() {
    using namespace city;
    Object& scenery = buildScenery();
    const Context context = assemble();
    context.manager.environment = scenery;
    wirePlayer(context);
    wireCameras(context);
    placeVehicles(context.manager);
    addHouseVolume();
    addTriggerGroups(context.manager);
    addCitySounds();

    addCommonHud(context);
    addVehicleHud(context);
    addPanels(context);
    buildPhone(context.phone);
    stockPhone(context);
    addMap(context);
    addCityLife(context);
    addAdBreaks();
    // Has to follow addMap, which sets the fullScreenMapBGImage that holdAdBreaks takes as a
    // leader.
    holdAdBreaks(context);
    addAttractions(context);
    addStories(context);
    addGuidance(context);
}

}  // namespace kerb
