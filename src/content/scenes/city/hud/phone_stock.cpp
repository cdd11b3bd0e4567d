// What the phone has to offer, and where it delivers.
#include "content/models/mesh_builder.h"
#include "content/scenes/city/hud/city_hud.h"
#include "content/scenes/city/hud/phone_parts.h"
#include "content/scenes/modes/drag_race_scene.h"
#include "content/scenes/modes/stunt_race_scene.h"
#include "content/scenes/race/race_events.h"
#include "content/templates/city_vehicles.h"
#include "engine/core/numbers.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/phone/phone.h"
#include "shell/data_handler.h"

namespace kerb::city {
namespace {

using fleet::Special;

// The showroom needs at least 26 vehicles for the last index. A place in this array, not the
// showroom index, is what a call is made with.
constexpr int carsOnCall[] = {11, 14, 17, 21, 25};  // showroom indices, in the order of their codes

VehicleListing listing(const fleet::Vehicle& vehicle, bool rewarded = true) {
    return {vehicle.name, {fleet::picture(vehicle)}, ownVehicle(vehicle), rewarded};
}

// Motorbikes go to the bike list and every other kind in the showroom to the cars, followed by the
// four special vehicles. The first two lists are appended to, so this is meant to run once per
// phone; the quad and helicopter lists are replaced.
void listVehicles(PlayerMobileHanlder& phone) {
    for (const fleet::Vehicle& vehicle : fleet::showroom()) {
        // Compares addresses, not names, so it relies on the showroom handing out the same stored
        // vehicles on each call. Only the first one is listed as not rewarded.
        const bool humblest = &vehicle == &fleet::showroom().front();  // nobody is ever left without a ride
        (vehicle.kind == fleet::Kind::Motorbike ? phone.Bike_list : phone.Car_list)
            .push_back(listing(vehicle, !humblest));
    }
    for (const Special which : {Special::Taxi, Special::Police, Special::Truck, Special::Bus}) {
        phone.Car_list.push_back(listing(fleet::special(which)));
    }
    phone.QuadBike_list = {listing(fleet::special(Special::Quad))};
    phone.HeliCopter_list = {listing(fleet::special(Special::Helicopter))};
}

void listCarsOnCall(PlayerMobileHanlder& phone) {
    // The speed dial page must exist already, so buildPhone comes first. The page is still
    // inactive at this point, hence the search through everything.
    Object& rows =
        phone.MobileScreens.at(phone.speedDialScreen)->getInChildren<ScrollView>(Search::All)->content->object();
    for (const int row : carsOnCall) {
        const fleet::Vehicle& car = fleet::showroom()[row];
        // Taken before the vehicle is added, so it is the new entry's own place: showroom vehicle
        // 11 gets 0 and vehicle 25 gets 4 when the list starts empty. The button sends this number
        // later.
        const int index = int(phone.CarsToSpawn.size());
        phone.CarsToSpawn.push_back(ownVehicle(car));
        const VehicleRow entry = addVehicleRow(rows.addChild(car.name));
        entry.name.text = car.name;
        entry.picture.sprite = {fleet::picture(car)};
        entry.button.clicked.add(phone, [&phone, index] { phone.SPawnRandomCar(index); });
    }
}

// Levels count from 0 inside and from 1 on the row: level 0 reads "Level 1" while LevelIndex stays
// 0. Adding 1LL widens the sum, so even the largest int cannot overflow.
EventContactList modeEntry(std::string title, std::string analyticsName, std::string scene, TexturePtr picture,
                           int level) {
    EventContactList entry{{.MissionName = std::move(title),
                            .MissionFirebaseEventName = std::move(analyticsName),
                            .AvatarName = fmt::format("Level {}", level + 1LL),
                            .AvatarIcon = icon("flag"),
                            .MissionIcon = {std::move(picture)},
                            .IsSceneMission = true,
                            .SceneName = std::move(scene),
                            .LevelIndex = level,
                            .IsCircuitRace = true}};
    // Set after the braces, since the inner pair fills only the nested part shared with other
    // missions.
    entry.hasLevels = true;
    return entry;
}

// Puts the two modes with levels first and the single race events after them. DataHandler must
// exist by now. The unlocked levels are read once, so the rows carry the levels as they stood when
// the phone was stocked.
void listEvents(PlayerMobileHanlder& phone) {
    const DataHandler& data = *DataHandler::Instance;
    phone.EventContact_list = {
        modeEntry("Drag Race", "race_drag", "DragRace_Scene", dragRacePicture(), data.UnlockLevel()),
        modeEntry("Stunt Race", "race_stunt", "StuntRace_Scene", stuntRacePicture(), data.StuntUnlockLevel()),
    };
    for (const RaceEvent& event : raceEvents()) {
        EventContactList entry{{.MissionName = event.title,
                                .MissionFirebaseEventName = event.analyticsName,
                                .AvatarName = "Win " + grouped(event.prize),
                                .AvatarIcon = theme::coinSprite(),
                                .MissionIcon = {pictureOf(event)},
                                .IsSceneMission = true,
                                .SceneName = event.sceneName,
                                .LevelIndex = event.level,
                                .IsDrifting = event.drift(),
                                .IsCircuitRace = true}};
        entry.IsFormulaCar = event.formula();
        entry.EnvIndex = event.envIndex();
        phone.EventContact_list.push_back(entry);
    }
}

/// A ring where a vehicle will arrive, for as long as one is being chosen.
void addDeliveryMarker(PlayerMobileHanlder& phone) {
    // The watcher stays active and only its child is switched. The link has to sit on the parent,
    // because a component on the hidden child could not be counted on to show it again.
    Object& watcher = Object::create("Delivery Spot");
    auto& link = watcher.add<ShownWithAny>();
    link.leaders = {phone.VechileSelectionPanel, phone.VechileListPanel};
    link.follower = watcher.addChild("While Choosing");
    link.follower->setActive(false);
    // Runs every time the ring appears, so it is placed for where the player stands then and not
    // where the game began.
    link.follower->add<MyEvents>().whenEnabled.add(phone, &PlayerMobileHanlder::MoveCylenderInFront);

    // Needs spawnDistance first: with the 14 set in stockPhone, the ring is 7 away.
    phone.moveDistance = phone.spawnDistance / 2;
    phone.cylender = link.follower->addChild("Delivery Ring");
    const MeshPtr mesh = MeshBuilder().torus({0, -0.35f, 0}, 2.2f, 0.07f, 32, 4).build();
    auto& ring = phone.cylender->add<MeshRenderer>(mesh, makeMaterial({.lit = false}));
    ring.tint = theme::gem;
    ring.castsShadow = false;
}

/// The phone stands over a vehicle's tools, which make way for it as those on foot do.
void clearToolsWhileOut(const Context& city) {
    // The listeners live longer than the context passed in, so they capture the hub and each
    // group, not the city.
    MyGameManager& hub = city.hub;
    // This component was added by addCase, which also uses it for the slide. Without a built phone
    // there is nothing to listen to.
    MyEvents& events = *city.phone.MobileMain->get<MyEvents>();
    for (Object* tools : {&city.hud.carTools, &city.hud.bikeTools}) {
        CanvasGroup& group = tools->add<CanvasGroup>();
        events.whenEnabled.add(hub, [&hub, &group] { hub.SetActivethisCanvasGroup(group, false); });
        events.whenDisabled.add(hub, [&hub, &group] { hub.SetActivethisCanvasGroup(group, true); });
    }
}

}  // namespace

// Runs after buildPhone, whose panels, screens and MobileMain it uses. The distances must be set
// before the marker is added, as it derives its own from them.
void stockPhone(const Context& city) {
    PlayerMobileHanlder& phone = city.phone;
    Object& player = city.player.object;
    phone.CurrentPlayerLocation = phone.playerTransform = player;
    // Takes the first spawn point as home, so the manager needs at least one.
    phone.PlayerHomeLocation = city.manager.playerSpawnPoints.front();
    // Starts 0.6 above the player's origin and, as a child, follows the player about.
    phone.rayOriginPoint = player.addChild("Delivery Ray", axis::up * 0.6f);
    phone.spawnDistance = 14;
    // The vehicle layer is a single layer and has to be turned into a mask before it can be joined
    // with the scenery.
    phone.collisionLayer = layers::scenery | LayerMask{layers::vehicle};
    phone.CheatProcessingDelay = 1.6f, phone.CheatSuccessFailDelay = 1.4f;
    addDeliveryMarker(phone);
    listVehicles(phone);
    listCarsOnCall(phone);
    listEvents(phone);
    clearToolsWhileOut(city);
}

}  // namespace kerb::city
