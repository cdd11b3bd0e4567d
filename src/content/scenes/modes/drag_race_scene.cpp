/*
 * Builds the whole drag race: two machines, one lap, and a rival chosen by level. It starts from
 * the common race scene, sets the rules, then adds the lands, the readouts, the course, the racers
 * and the results. The order matters: the nitro control must exist before the course, whose
 * refills point to it. Racers are handed over as templates, recipes that run when a machine is
 * created, so they must not hold on to locals. The start tree has no link to the countdown but
 * reads its text each frame.
 */
#include "content/scenes/modes/drag_race_scene.h"

#include "content/scenery/track/course.h"
#include "content/scenes/modes/drag_panels.h"
#include "content/scenes/modes/drag_strip.h"
#include "content/scenes/modes/mode_parts.h"
#include "content/scenes/modes/stunt_props.h"
#include "content/sounds/race_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/racers/fittings.h"
#include "content/templates/racers/racers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "openworld/vehicles/bike_control.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/race_tags.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/camera_effects.h"
#include "race/modes/drag_tables.h"
#include "race/modes/stunt_effects.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

using namespace Pelto;
using dragStrip::finishLine, dragStrip::playerLane, dragStrip::rivalLane, dragStrip::startLine;

constexpr float playerSpeed = 200, playerNitroSpeed = 300;  // km/h
constexpr float setBack = 5;                                // metres behind the line
constexpr float carDrag = 0.055f;                           // a second; with less, a car coasts home on its first tank
constexpr int firstPrize = 500, prizeStep = 250;

struct Rival {
    // An index into the fleet's showroom. The table below goes up to row 25, so the showroom needs
    // at least 26 vehicles, and reordering it swaps the rivals.
    int row;  // of the showroom
    racers::Pace pace;
};

// Each leaps off the line and has to be reeled in.
// The cheapest car beats the first rivals on its one tank, and the last ones only with every refill.
constexpr Rival rivals[modeLevelCount] = {
    {10, {170, 10}},    {3, {175, 9.5f}}, {7, {185, 10}},     {13, {195, 10.5f}}, {14, {205, 11}},
    {16, {215, 11.5f}}, {17, {225, 12}},  {18, {238, 12.5f}}, {19, {252, 13}},    {25, {268, 13.5f}},
};

/// Greys the sky of whichever land its object's rain falls on.
class Overcast : public Component {
    // Changes the current atmosphere in place, and once, since a second pass would darken it
    // further. The zenith is mixed before the horizon is darkened because it borrows the horizon's
    // original colour.
    void onStart() override {
        Atmosphere& air = *Atmosphere::current();
        air.sunlight = air.sunlight.shaded(0.6f);
        air.zenith = lerp(air.zenith, air.horizon.shaded(0.55f), 0.8f);
        air.horizon = air.horizon.shaded(0.85f);
        air.clouds = air.clouds.shaded(0.72f);
        air.cloudCover = 0.85f;
    }
};

/// Lights the tree on the line in step with the countdown: a row of amber more at each number, and then the green.
class StartTree : public Component {
public:
    // Must be filled before the first frame, because onFrame takes the last entry without checking
    // that there is one.
    std::vector<Ref<Object>> stages;  // the amber rows from the top, then the green

private:
    void onFrame() override {
        const std::string& shown = RaceUI::instance->racingUI.countdown->text;
        // The label is the only source for the number. Counting from 3, "3" lights 3 - 3 + 1 = 1
        // row, "2" lights two and "1" all three. Any other text lights no amber. The green stays
        // on after "GO!" has gone, because raceStarted then holds it.
        const bool go = RaceManager::instance->raceStarted || shown == "GO!";
        // The size is tested first, so an empty label is never indexed. The cast is needed because
        // isdigit is undefined for negative values, which a plain char may hold.
        const bool number = shown.size() == 1 && std::isdigit(static_cast<unsigned char>(shown[0]));
        const int ambers = number ? RaceManager::instance->countdownFrom - (shown[0] - '0') + 1 : 0;
        // Stops one short of the end, as the last stage is the green. A countdown from more than
        // the number of amber rows simply lights them all early.
        for (int stage = 0; stage + 1 < int(stages.size()); ++stage) stages[stage]->setActive(!go && stage < ambers);
        stages.back()->setActive(go);
    }
};

/// A lamp for each lane in each row, as the tree's housing holds them, in `finish`.
MeshPtr treeLamps(float row, const Finish& finish) {
    MeshBuilder mesh;
    mesh.paint(finish);
    // These lie 0.03 m in front of the dark discs that treeBody draws at the same places. When a
    // row is hidden, the dark ones show and the lamps look unlit.
    for (const float x : {-0.32f, 0.32f}) mesh.disc({x, row, -0.23f}, axis::back, 0.2f, 12);
    return mesh.build();
}

// Both the housing and the lamps are laid out from this. The housing's box spans 1.9 to 4.2 m and
// doesn't grow with the list, so a row beyond that would hang outside it.
constexpr float treeRows[] = {3.9f, 3.4f, 2.9f, 2.4f};  // metres up: the ambers, then the green

/// The pole and the dark housing, with a hood over each lamp.
MeshPtr treeBody() {
    constexpr Colour steel = rgb(0x2f343d), black = rgb(0x121418);
    MeshBuilder mesh;
    mesh.paint(rgb(0xd9d5cb)).block({0, -0.3f, 0}, {0.9f, 0.6f, 0.9f});
    mesh.paint(steel).block({0, 0.3f, 0}, {0.22f, 1.8f, 0.22f});
    mesh.paint(black).box({0, 3.05f, 0}, {1.25f, 2.3f, 0.36f});
    mesh.paint(steel).box({0, 4.35f, 0}, {1.35f, 0.12f, 0.5f});
    for (const float row : treeRows) {
        for (const float x : {-0.32f, 0.32f}) {
            mesh.paint(rgb(0x262a30)).disc({x, row, -0.2f}, axis::back, 0.21f, 12);
            mesh.paint(black).box({x, row + 0.2f, -0.3f}, {0.46f, 0.05f, 0.22f});
        }
    }
    return mesh.build();
}

void addStartTree(Object& parent, const TrackLine& line) {
    // Three metres past the line and midway between the lanes, so neither car meets it while
    // driving straight.
    const Pose pose = line.at(startLine + 3);
    Object& tree = parent.addChild("Start Tree", pose.position, pose.rotation);
    tree.add<MeshRenderer>(resources::cached("Drag/Tree", treeBody));
    // Centred 2 m up and 4.6 m tall, it reaches from 0.3 m below the road to 4.3 m above it.
    tree.add<BoxCollider>(Vec3(0.9f, 4.6f, 0.9f), axis::up * 2.f);
    auto& lights = tree.add<StartTree>();
    constexpr Finish amber{.colour = rgb(0xffb020), .glow = 1}, green{.colour = rgb(0x3dff6a), .glow = 1};
    for (int stage = 0; stage < int(std::size(treeRows)); ++stage) {
        const bool last = stage + 1 == int(std::size(treeRows));
        Object& lamps = tree.addChild(last ? "Green" : fmt::format("Amber {}", stage + 1));
        lamps.add<MeshRenderer>(treeLamps(treeRows[stage], last ? green : amber)).castsShadow = false;
        lamps.setActive(false);
        lights.stages.push_back(lamps);
    }
}

const fleet::Vehicle& chosenVehicle() {
    // A stored name that matches no vehicle gives the first one, so the caller always gets a
    // vehicle as long as the showroom isn't empty.
    const auto showroom = fleet::showroom();
    const auto stored =
        std::ranges::find(showroom, DataHandler::Instance->PlayerVehicle(), &fleet::Vehicle::resourceName);
    return stored == showroom.end() ? showroom.front() : *stored;
}

/// The player's picture is shown at its own size, so it is taken at the size of the card's frame.
DrageRace_Manager::Car cardOf(const fleet::Vehicle& vehicle, float topSpeed) {
    constexpr Shot cardPicture{.width = 410, .height = 256};
    // The cache key holds the vehicle's name, so a vehicle is photographed once however many cards
    // show it. The player's own card is asked for once per rival.
    const TexturePtr picture = resources::cached(fmt::format("fleet/{}/drag card picture", vehicle.name), [&] {
        return photograph([vehicle](Object& root) { fleet::build(root, vehicle); }, cardPicture);
    });
    // The speed bar is full at the player's nitro speed: the player's 200 gives 200 / 300 = 0.67,
    // and the last rival's 268 gives 0.89.
    return {topSpeed / playerNitroSpeed, vehicle.braking, vehicle.handling, vehicle.name, {picture}};
}

/// In its own paint, as its card shows it, and keeping to its lane.
Template rivalOf(const Rival& rival) {
    const fleet::Vehicle& vehicle = fleet::showroom()[rival.row];
    // This runs later, so the pace is copied, while `vehicle` refers to the fleet's own entry and
    // not to a local.
    return {"Rival", [&vehicle, pace = rival.pace](Object& root) {
                // Comes before the rest, which looks up parts that have to be on the object
                // already.
                racers::buildMachine(root, vehicle, pace, fleet::Detail::Full, 1);
                root.get<Statistics>()->racerDetails.racerName = vehicle.name;  // as the card names it
                root.tag = tags::opponent;
                RacingMachine& machine = *root.get<RacingMachine>();
                // No tow from the car in front, and below no wandering, so the rival's run depends
                // on its pace and not on where the player drives.
                machine.enableSlipstream = false;
                OpponentControl& driver = racers::addAiDriver(root, machine.maxSteerAngle);
                driver.maxWanderDistance = 0;
                driver.forwardDistance = driver.angleDistance = 1;
            }};
}

/// A motorbike burns its own nitro. With these gears and that power it keeps pace with a car's.
void gearForTheStrip(BikeControl::BikeSetting& bike) {
    bike.gears = {-10, 12, 5, 3, 2, 1.3f};
    bike.shiftPower = 1600;
    bike.LimitForwardSpeed = playerNitroSpeed / kmhPerMps * BikeControl::dialPerMps;
}

Template entryOf(const fleet::Vehicle& vehicle) {
    return {vehicle.name, [&vehicle](Object& root) {
                racers::buildCityPlayer(root, vehicle);
                // Only a motorbike has this part, so a null result means a car, which is slowed by
                // its body's drag instead.
                if (const auto bike = root.get<BikeControl>()) {
                    gearForTheStrip(bike->bikeSetting);
                } else {
                    root.get<RigidBody>()->drag = carDrag;
                }
            }};
}

void enterRacers(const RaceScene& scene) {
    RaceManager& race = scene.race;
    race.assignAiRacerNames = false;  // the rival is known by its machine
    const fleet::Vehicle& own = chosenVehicle();
    race.playerCar = entryOf(own);
    // An empty name leaves the race's own default in place.
    if (const std::string name = DataHandler::Instance->PlayerName(); !name.empty()) race.playerName = name;

    auto& tables = race.object().add<Player_Rival_Speed_Handler>();
    auto& comparison = race.object().add<DrageRace_Manager>();
    tables.MyplayerSpeed = {playerSpeed};
    tables.NitroBooster_Player = {playerNitroSpeed};
    // The speed, torque and card lists gain one entry for each rival, so their index is the level.
    // The opponent lists are split by kind, so a place in one of those counts only machines of
    // that kind.
    for (const Rival& rival : rivals) {
        const fleet::Vehicle& vehicle = fleet::showroom()[rival.row];
        (vehicle.kind == fleet::Kind::Motorbike ? race.opponentBikes : race.opponentCars).push_back(rivalOf(rival));
        tables.RivalSpeed.push_back(rival.pace.topSpeed);
        tables.RivalEngineTorque.push_back(racers::carTorqueOf(vehicle));
        // The same card is repeated for each rival to keep both lists of specs equally long.
        comparison.PlayerCarsSpecs.push_back(cardOf(own, playerSpeed));
        comparison.OponentCarsSpecs.push_back(cardOf(vehicle, rival.pace.topSpeed));
    }
    // The level counts from 0 and has to stay below modeLevelCount, as it indexes the rivals
    // directly.
    addComparisonPanel(scene, comparison, playerSpeed, rivals[scene.ui.levelPlayed()].pace.topSpeed);
}

void layCourse(const RaceScene& scene, NitroCustom& nitro) {
    const TrackLine line = dragStrip::line();
    Object& root = Object::create("Course");
    // The route runs down the rival's lane and not the middle, as a driver that doesn't wander
    // stays on its route.
    scene.race.pathContainer = course::addRoute(root, dragStrip::line(rivalLane), startLine - 2 * setBack - 16);
    Object& grid = root.addChild("Spawnpoints");
    scene.race.spawnpointContainer = grid;
    // Both places are 70 - 5 = 65 m along the strip, 4 m either side of the middle, and 0.05 m up
    // so that nothing starts inside the road.
    scene.ui.PlayerSpawnPos = grid.addChild("Player's Lane", line.at(startLine - setBack, playerLane, 0.05f).position);
    grid.addChild("Rival's Lane", line.at(startLine - setBack, rivalLane, 0.05f).position);

    course::addGate(root, "Start Line", line, startLine, 1).tag = tags::finishLine;
    addStartTree(root, line);
    Object& finish = course::addGate(root, "Finish Line", line, finishLine, 2);
    finish.tag = tags::finishLine;
    finish.add<CheckCollision>();

    // Each lies just off the straight way, so it takes a touch of the wheel.
    constexpr Vec2 bottles[] = {{playerLane + 3.4f, 170}, {playerLane - 3, 430}};
    // x is metres across the strip and y metres past the start line. The first bottle is at -4 +
    // 3.4 = -0.6 across and 240 m along, the second at -7 and 500 m. Half the road is 8.5 m wide,
    // so the second is still 1.5 m from the edge. A respawn gate stands level with each.
    for (const Vec2 bottle : bottles) {
        stuntProps::addRefill(root, line.at(startLine + bottle.y, bottle.x)).add<NitroScript>().CustomNitro = nitro;
        course::addGate(root, "Respawn Point", line, startLine + bottle.y).add<RespawnPlayerDragRace>();
    }
}

void addLands(RaceUI& ui) {
    Object& root = Object::create("Environments");
    const auto add = [&](std::string name, Land land) -> Object& {
        // The land is captured by value because the builder runs only when the place is first
        // shown, long after this call. The lands that aren't raced in are never built.
        return addBuiltWhenShown(root, std::move(name), [land](Object& place) { dragStrip::add(place, land); });
    };
    ui.CityEnvironment = add("City", Land::City);
    ui.DownTown_Environment = add("Downtown", Land::Downtown);
    ui.Green_World = add("Green", Land::Green);
    ui.SnowEnviron = add("Snow", Land::Snow);
    ui.DesetEnviron = add("Desert", Land::Desert);

    const auto addWeather = [&](const Template& effect, float ahead) -> Object& {
        // Hung from the camera, so that a small patch of weather is always in view. It starts
        // switched off, which also holds back the greying of the sky until the rain is shown.
        Object& weather = effect.createUnder(ui.PlayerCamera);
        weather.setLocalPosition({0, 5, ahead});
        weather.setActive(false);
        return weather;
    };
    auto& weather = ui.PlayerCamera->add<WeatherControl_byCam>();
    weather.Snowparticle = addWeather(effects::snowfall(), 20);
    weather.RainParticle = addWeather(effects::rain(), 5);
    weather.RainParticle->add<Overcast>();
    ui.object().add<AudioSource>(raceSounds::rain(), 0.5f).loop = true;
}

}  // namespace

void buildDragRace() {
    const RaceScene scene = buildRaceScene();
    scene.ui.DragRaceMode = true;
    scene.ui.LevelArray = levelRota();

    RaceManager& race = scene.race;
    race.totalLaps = race.playerStartRank = 1;
    race.totalRacers = 2;
    race.aiDifficulty = AiDifficulty::Hard;
    race.showStartingGrid = true;
    race.enableReplay = false;
    // The first level pays 500 and each further one 250 more, so the tenth pays 500 + 250 * 9 =
    // 2750. Second place earns nothing.
    race.raceRewards = {{firstPrize + prizeStep * scene.ui.levelPlayed()}, {0}};

    addLands(scene.ui);
    addDragReadouts(scene);
    addRaceMessages(scene);
    NitroCustom& nitro = addCityVehicleControls(scene);
    addSecondNitroButton(scene, nitro);
    layCourse(scene, nitro);
    enterRacers(scene);
    addDragResults(scene);
    addPausePanel(scene);
}

TexturePtr dragRacePicture() {
    return resources::cached("Drag/Picture", [] {
        // The camera stands 7 to 8 m ahead of the two cars and is turned 162 degrees, so it looks
        // back at their fronts.
        const Shot shot{.fieldOfView = 42, .sky = true, .from = Pose{{-3.6f, 1.1f, startLine + 26}, euler(-4, 162, 0)}};
        return photograph(
            [](Object& root) {
                dragStrip::add(root, Land::City);
                fleet::build(root.addChild("Left", {-3, 0, startLine + 19}), fleet::showroom()[14]);
                fleet::build(root.addChild("Right", {0.6f, 0, startLine + 18}), fleet::showroom()[19]);
            },
            shot);
    });
}

}  // namespace kerb
