// The three scenes that are driven. They differ only in their weather.
#include "content/scenes/highway/highway.h"

#include "content/scenes/highway/levels.h"
#include "content/scenes/highway/menu_scene.h"
#include "content/scenes/highway/panels.h"
#include "content/scenes/highway/vehicles.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/race_sounds.h"
#include "content/templates/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "highway/car_camera.h"
#include "highway/game_flow.h"
#include "highway/menu.h"
#include "highway/options.h"
#include "highway/player.h"
#include "highway/road_pool.h"
#include "highway/threats.h"
#include "highway/traffic_pool.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "vehicle/car_settings.h"
#include "vehicle/shared_asset.h"

namespace kerb::highway {
namespace {

using Flow = Mivo_GamePlayHandler;

// The player's spawn point, and the point from which the pursuer's place is measured, 30 behind it
// in the same lane. Moving one therefore moves both.
constexpr Vec3 startingPlace{lanes[2], 0.05f, 57};

void addLoop(Object& object, ClipPtr clip, float volume) {
    auto& source = object.add<AudioSource>(std::move(clip), volume);
    // Sound starts when the object is enabled, so a loop on an inactive object, such as the police
    // car, stays silent until the object is switched on.
    source.loop = source.playOnEnable = true;
}

/// It keeps up with the camera and slants towards it, as rain seems to from a fast car.
void addRain(Object& camera) {
    Object& rain = effects::rain().createUnder(camera);
    rain.setLocalPose({{0, 4, 14}, euler(30, 180, 0)});
    ParticleSystem& drops = *rain.get<ParticleSystem>();
    drops.followsObject = true;
    // With no drag, gravity or spread, the drops fly straight along the emitter. Their slant comes
    // entirely from the 30 degree tilt above.
    drops.drag = drops.gravity = drops.coneAngle = 0;
    drops.speed = {32, 42};
    drops.area = {20, 11, 10};
    drops.rate = 2000;
    drops.stretch = 0.035f;
    drops.size = {0.025f, 0.045f};
    drops.startColour.a = drops.endColour.a = 0.6f;
    addLoop(rain, raceSounds::rain(), 0.2f);
}

Mivo_CarCamera& buildCamera(Weather weather) {
    Object& root = Object::create("Main Camera");
    root.tag = tags::mainCamera;
    auto& lens = root.add<Camera>();
    lens.sees = layers::visible;
    lens.fieldOfView = 50;
    // Rain draws less far than the other two kinds of weather, so the road pool is seen to a
    // shorter distance.
    lens.farClip = weather == Weather::rain ? 480 : viewDistance;
    root.add<Mivo_ImageEffects>();
    if (weather == Weather::rain) {
        addRain(root);
        // There is no player yet while the scene is being built, so the spray is hung on the car
        // when it spawns. The handler is tied to the camera's object.
        Mivo_PlayerHandler::OnPlayerSpawned->add(root, [](Mivo_PlayerHandler& player) { addSpray(player.object()); });
    }

    if (weather == Weather::night) {
        // The street lamps only paint their pools, so this stands in for them on the cars close by.
        auto& fill = root.addChild("Fill Light", {0, 1, 2}).add<Light>();
        fill.colour = rgb(0xffe2b8);
        fill.intensity = 0.25f;
        fill.range = 16;
    }

    // C belongs to the button on screen.
    requiredAsset<CustomZavikSettings>().changeCameraKB = Key::V;
    auto& camera = root.add<Mivo_CarCamera>();
    camera.height = 7;  // metres: any higher, and the car in either outer lane sinks behind a dial
    return camera;
}

void addRoad(int firstPiece, Weather weather, bool twoWay) {
    auto& pool = Object::create("Road Pool").add<Mivo_RoadPooling>();
    pool.roadWidth = barrierX - 1.6f;
    pool.roadAmountInPool = 1;
    pool.asphaltLayer = layers::ground;
    // Pools pieceCount pieces in a row, starting at the level's own. For a start above 0 the
    // numbers run past pieceCount - 1, so roadPiece has to accept them.
    for (int i = 0; i < pieceCount; ++i) pool.roadObjects.push_back({roadPiece(firstPiece + i, weather, twoWay)});
}

void addTraffic(int count, Weather weather) {
    auto& pool = Object::create("Traffic Pool").add<Mivo_TrafficPooling>();
    pool.lines.assign(lanes.begin(), lanes.end());
    for (int i = 0; i < count; ++i) pool.trafficCars.push_back({trafficCar(i, weather)});
}

// The car is handed to the flow complete but inactive, and nothing here switches it on.
Object& addPursuer() {
    Object& police = Object::create("Police Car", startingPlace + axis::back * 30.f);
    police.setActive(false);
    buildPoliceCar(police);
    police.setLayer(layers::ignoreCollision);  // it meets the traffic, but never the player
    // A kinematic body is moved by code and is not pushed by forces or collisions.
    police.add<RigidBody>().setKinematic(true);
    police.add<BoxCollider>(fleet::special(fleet::Special::Police).size, axis::up);
    police.add<PolicePursuer>();
    addLoop(police, carSounds::siren(), 0.22f);
    return police;
}

// The remainder keeps any saved number inside the list: with three chases, 4 gives 1, which is
// Commute. The cast to an unsigned type comes first, so that a negative number can't give a
// negative index.
const Chase& chosenChase() { return chases[std::size_t(prefs::getInt(Mivo_MainMenuHandler::modeKey)) % chases.size()]; }

void buildHighway(Weather weather) {
    // The choice reaches this scene through the menu's static values, so they have to be set
    // before it loads.
    const int levelIndex = *Mivo_MainMenuHandler::Mivo_levelindex;
    // at() throws for an index outside the table instead of reading past its end. The level is
    // needed in a chase too, where it still picks the stretch of road and the reward.
    const RaceSelection& level = addLevelTable().Race.at(levelIndex);
    const bool chase = *Mivo_MainMenuHandler::isPoliceChase;

    auto& flow = Object::create("Game Flow").add<Flow>();
    // Weather is used as an index here, so this array must list its entries in the enum's order:
    // sunny, rain, night.
    flow.dayOrNight = std::array{Flow::DayOrNight::Day, Flow::DayOrNight::Rainy, Flow::DayOrNight::Night}[int(weather)];
    flow.spawnLocation = startingPlace;
    flow.minimumSpeed = 36;
    flow.Mivo_camera = buildCamera(weather);
    flow.PoliceCar = addPursuer();

    addWeather(Object::create("Weather"), weather);
    // A chase is kept one-way even if the level behind it is a two-way one.
    addRoad(firstPieceOf(levelIndex), weather, !chase && level.racetype == RaceSelection::RaceType::twoway);
    addTraffic(chase ? chosenChase().traffic : level.TrafficCars, weather);

    Object& panels = theme::canvas("Panels", theme::order::panels);
    auto& options = panels.add<Mivo_OptionsHandler>();
    // Comes before the pause menu, which needs the controls returned here.
    auto& controls = addHud(flow, options, chase ? "Stay above 80 km/h, or be busted" : level.Mission_Statement);
    addResults(panels, flow, level.levelReward);
    addPauseMenu(panels, options, controls);
    giveClickSounds(panels);
    flow.loadingPanel = theme::loadingPanel(panels);
}

}  // namespace

void addScenes() {
    scenes::add("HighwayMenu", buildMenu);
    for (const Weather weather : {Weather::sunny, Weather::rain, Weather::night}) {
        // Takes the weather by value, since the loop has ended by the time a scene is built.
        // Nothing is built now; the function runs when the scene is loaded.
        scenes::add(highwayScenes[int(weather)], [weather] { buildHighway(weather); });
    }
}

}  // namespace kerb::highway
