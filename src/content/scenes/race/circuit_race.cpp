/*
 * Turns one RaceEvent into a whole scene of racing on a circuit. buildCircuitRace settles the
 * player's vehicle through entrantOf, and that entrant then guides the rivals' models and pace,
 * the brake zones, the readouts and the controls. The helpers share a RaceScene and write into its
 * managers, while the things laid on the road hang from one Course object. Order counts in places:
 * the course is made before the controls, which may add a nitro pad to it, and the trophy flags
 * are set before the panels.
 */
#include "content/scenes/race/circuit_race.h"

#include "content/scenery/lettering.h"
#include "content/scenery/track/course.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/race_events.h"
#include "content/scenes/race/race_scene.h"
#include "content/sounds/race_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/racers/racers.h"
#include "content/templates/vehicle_sound.h"
#include "content/theme/theme.h"
#include "engine/scene/resources.h"
#include "openworld/missions/mission_data_handler.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/cameras/watching_cameras.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/data_loader.h"
#include "race/framework/race_tags.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/scoring/course_volumes.h"
#include "race/modes/drag_tables.h"
#include "race/modes/speed_camera.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

using namespace Pelto;
using Entry = RaceEvent::Entry;

// Places in the showroom's list, so they have to be changed along with its order.
constexpr int firstBike = 9, sportBike = 10;
constexpr int timeGates = 5, speedTraps = 3;                // a lap
// Indexed by the difficulty's number, so that has to lie from 0 to 3.
constexpr float boldness[] = {1, 0.92f, 0.97f, 1.02f};      // in the bends, by difficulty
constexpr float runUp = 170;                                // metres before a time trial's line
constexpr float slowestRival = 0.9f, fastestRival = 1.01f;  // of the player's pace

/// What the player will be racing, so that the field can be matched to it.
const fleet::Vehicle& entrantOf(const RaceEvent& event) {
    if (event.formula()) return fleet::special(fleet::Special::Formula);
    const auto showroom = fleet::showroom();
    const auto stored =
        std::ranges::find(showroom, DataHandler::Instance->PlayerVehicle(), &fleet::Vehicle::resourceName);
    const bool rides = stored != showroom.end() && stored->kind == fleet::Kind::Motorbike;
    // A motorbike event keeps the player's own bike, and lends the sport bike when the stored
    // vehicle is a car or is not found.
    if (event.entry == Entry::Motorbike) return rides ? *stored : showroom[sportBike];
    // The showroom's first entry stands in for a vehicle that is not found, and for a bike where
    // the event is driven on a machine. In other events a stored bike is kept, so the entrant may
    // be a bike without the entry asking for one.
    return stored == showroom.end() || (rides && event.onMachine()) ? showroom.front() : *stored;
}

/// The model of one opponent: the showroom's cars nearest in price, or the player's own kind in a one-make race.
const fleet::Vehicle& rivalOf(const RaceEvent& event, const fleet::Vehicle& entrant, int index) {
    const auto showroom = fleet::showroom();
    if (event.formula()) return entrant;
    // Indices 2 and 5 get the first bike and the rest the sport bike, so seven rivals ride two of
    // one and five of the other.
    if (event.entry == Entry::Motorbike) return showroom[index % 3 == 2 ? firstBike : sportBike];
    std::vector<const fleet::Vehicle*> cars;
    for (const fleet::Vehicle& car : showroom) {
        // Compared by address, which works because a car from entrantOf is a reference into this
        // same list.
        if (car.kind == fleet::Kind::Car && &car != &entrant) cars.push_back(&car);
    }
    // A stable sort leaves cars equally far off in price in the showroom's order, so an event
    // meets the same models each time.
    std::ranges::stable_sort(cars, {}, [&](const fleet::Vehicle* car) { return std::abs(car->price - entrant.price); });
    // A shift of 2 starts from the third nearest car, and the remainder wraps round to the nearest
    // when the list runs out.
    return *cars.at((index + event.setting.fieldShift) % cars.size());
}

/// Cars and engines at random, so that nobody knows from the grid who will be quick at the traps.
void drawLots(RaceManager& race, const fleet::Vehicle& entrant) {
    // Replaces the fixed order that enterRacers has set, so this has to be called after it.
    race._aiSpawnType = RaceManager::AISpawnType::Randomized;
    race.allowDuplicateRacers = true;
    const float top = entrant.topSpeed;
    // An entrant with a top speed of 200 gives 184, 194 and 204, so one of the three is quicker
    // than the player.
    race.object().add<AI_SpeedController>().AllBicycle_AISpecs = {
        {450, 0.92f * top}, {550, 0.97f * top}, {650, 1.02f * top}};
}

const char* folderOf(const RaceEvent& event) {
    if (event.drift()) return racers::driftFolder;
    if (event.entry == Entry::SchoolCar) return racers::schoolFolder;
    return event.onMachine() ? racers::trackFolder : racers::cityFolder;
}

void enterRacers(RaceManager& race, const RaceEvent& event, const fleet::Vehicle& entrant) {
    auto& loader = race.object().add<DataLoader>();
    loader.ResourceFolder = folderOf(event);
    // The folder and the name are joined as they stand, and the result is dereferenced at once, so
    // the folder has to hold a template for this entrant.
    race.playerCar = *resources::load<Template>(loader.ResourceFolder + entrant.resourceName);
    race.playerName = DataHandler::Instance->PlayerName();
    race.loadRacePreferences = event.entry != Entry::Motorbike;  // which would bring the showroom's car

    // The quickest start at the front, and the player at the back with them all to pass.
    race._aiSpawnType = RaceManager::AISpawnType::Order;
    race.playerStartRank = event.racers;
    const float handicap = entrant.kind == fleet::Kind::Motorbike ? 0.96f : 1;  // a bike is the harder to ride well
    // All seven other slots are filled, however few race. The spread is measured over the rivals
    // who do: with 6 racers the share goes from 1.01 at index 0 through 0.955 at 2 to 0.9 at 4.
    // With 2 racers the max keeps the divisor at 1 instead of 0.
    for (int i = 0; i < gridSlots - 1; ++i) {
        const float share = lerp(fastestRival, slowestRival, float(i) / float(std::max(event.racers - 2, 1)));
        race.opponentCars.push_back(
            racers::opponent(rivalOf(event, entrant, i), racers::paceOf(entrant, share * handicap), i));
    }
    race.opponentBikes = race.opponentCars;  // the event decides what they ride, whatever the store says
    if (event.type == RaceType::SpeedTrap) drawLots(race, entrant);
}

void setRules(RaceManager& race, const RaceEvent& event) {
    race._raceType = event.type;
    race.aiDifficulty = event.difficulty;
    race.totalLaps = event.laps;
    race.totalRacers = event.racers;
    race.showStartingGrid = true;
    race.countdownDelay = 1;
    race.raceRewards = {{event.prize}, {event.prize / 2}, {event.prize / 4}};
    race.eliminationTime = 20;
    race.initialCheckpointTime = 24;
    race.timeLimit = true;
    race.driftTimeLimit = 75;
    race.goldDriftPoints = 50000;
    race.silverDriftPoints = 20000;
    race.bronzeDriftPoints = 5000;
    race.autoStartReplay = event.drift();
    race.useGhostMaterial = true;
    race.ghostMaterial = makeMaterial(
        {.colour = colours::white.shaded(0.35f).withAlpha(0.18f), .blend = Blend::Alpha, .emission = rgb(0x9fe4f5)});
    race.object().add<ReplayManager>();
}

Checkpoint& addCheckpoint(Object& parent, const TrackLine& line, float distance, std::string_view text, Colour colour) {
    // The count is read before the gate joins, so the first is Checkpoint 1. The numbers run on
    // unbroken while the parent has gates alone for children.
    Object& gate = course::addGate(parent, fmt::format("Checkpoint {}", parent.childCount() + 1), line, distance);
    MeshBuilder mesh;
    trackside::gantry(mesh, trackside::spanAt(line, distance), text, colour);
    gate.add<MeshRenderer>(mesh.build());
    return gate.add<Checkpoint>();
}

/// Yellow boxes under a speed trap's gantry, and one on a striped post by the road, whose lenses look at who comes.
MeshPtr speedCameras(float span) {
    constexpr Colour housing = rgb(0xf5c518), steel = rgb(0x3a414d), ink = rgb(0x16181c);
    constexpr Finish glass{rgb(0x0c1018), 0.9f}, flash{.colour = rgb(0xfff6d8), .glow = 0.9f};
    MeshBuilder mesh;
    const auto camera = [&](Vec3 place, float scale) {
        // The frame is never read: it holds the camera's place and tilt over the parts below, and
        // lets go when the lambda returns.
        const auto frame = mesh.at(place, euler(10, 0, 0), Vec3(scale));
        mesh.paint(housing).bevelledBox({}, {0.7f, 0.6f, 1.2f}, 0.08f);
        mesh.paint(steel).box({0, 0.34f, -0.1f}, {0.8f, 0.08f, 1.5f});
        mesh.paint(ink).cylinder({-0.12f, 0, -0.6f}, {-0.12f, 0, -0.7f}, 0.24f, 10);
        mesh.paint(glass).disc({-0.12f, 0, -0.71f}, axis::back, 0.18f, 10);
        mesh.paint(flash).panel({0.22f, 0.08f, -0.61f}, {0.18f, 0.3f});
    };
    for (const float x : {-3.2f, 3.2f}) {
        mesh.paint(steel).beam({x, 6.6f, 0}, {x, 5.4f, 0}, Vec2(0.14f));
        camera({x, 5, -0.3f}, 1.8f);
    }
    // With a span of 20 the post stands 8.6 across and 16 back from the gantry. Its frame stays in
    // force to the end, so the last camera is placed from the post's foot.
    const auto post = mesh.at({span / 2 - 1.4f, 0, -16});
    for (float y = -0.5f; y < 3.4f; y += 0.6f)
        mesh.paint(y < 0 || int((y + 0.5f) / 0.6f) % 2 == 0 ? housing : ink)
            .cylinder({0, y, 0}, {0, y + 0.6f, 0}, 0.13f);
    camera({0, 3.9f, 0}, 1.8f);
    return mesh.build();
}

/// A warning board on two legs, beside the road ahead of a trap.
MeshPtr cameraSign(float across) {
    MeshBuilder mesh;
    const auto frame = mesh.at({across, 0, 0});
    for (const float x : {-1.2f, 1.2f}) mesh.paint(rgb(0x3a414d)).block({x, -0.5f, 0.05f}, {0.1f, 3.2f, 0.1f});
    signBoard(mesh, "SPEED CAMERA", {0, 2.2f, 0}, {3.4f, 1}, rgb(0xf5c518), rgb(0x16181c));
    return mesh.build();
}

Object& addCheckpoints(Object& parent, const TrackLine& line, RaceType type, float start) {
    Object& gates = parent.addChild("Checkpoints");
    // The container is added for any race type, and stays empty when neither loop below applies.
    gates.add<CheckpointContainer>();
    for (int i = 0; type == RaceType::Checkpoints && i < timeGates; ++i) {
        // Gates fall at 0.16, 0.36, 0.56, 0.76 and 0.96 of a lap from the start, so the last comes
        // shortly before the line.
        Checkpoint& gate = addCheckpoint(gates, line, start + line.length() * (float(i) + 0.8f) / timeGates,
                                         "CHECKPOINT", rgb(0x1f9e58));
        gate.checkpointType = CheckpointType::TimeCheckpoint;
        gate.timeToAdd = 13;
    }
    // None is near the finish, so that the sums are settled by the time anyone gets there.
    for (int i = 0; type == RaceType::SpeedTrap && i < speedTraps; ++i) {
        // On a lap of 2000 the traps are 190, 730 and 1270 past the line.
        const float trapAt = start + 190 + line.length() * 0.27f * float(i);
        Object& trap = addCheckpoint(gates, line, trapAt, "SPEED TRAP", rgb(0xf08a14)).object();
        trap.addChild("Speed Cameras").add<MeshRenderer>(speedCameras(trackside::spanAt(line, trapAt)));
        const Pose warning = line.at(trapAt - 90);
        // The sign hangs from the parent and not from the gates, whose child count numbers the
        // checkpoints: there it would use up a number.
        parent.addChild("Speed Camera Sign", warning.position, warning.rotation)
            .add<MeshRenderer>(cameraSign(line.widthAt(trapAt) / 2 + 3));
        trap.add<SpeedTrapbool_Script>().isSpeedTrap = true;
        trap.add<AudioSource>(raceSounds::shutter());
    }
    return gates;
}

/// Glowing arrows on one side of the road, which refill the city car's tank.
void addNitroPad(Object& parent, const TrackLine& line, NitroCustom& nitro) {
    const Pose pose = line.at(course::straights(line, 1).front() + 30, line.widthAt(0) * 0.27f);
    Object& pad = parent.addChild("Nitro Pad", pose.position, pose.rotation);
    MeshBuilder mesh;
    mesh.paint({.colour = theme::gem, .glow = 1}).bothSides([&] {
        // Four arrows start at z of -6, -3, 0 and 3, and each has its tip 3 further on at the
        // middle of the pad. Together they fill the 4.4 by 12 of the trigger below.
        for (float z = -6; z < 6; z += 3)
            mesh.quad({0, 0.08f, z + 1.6f}, {0, 0.08f, z + 3}, {2.2f, 0.08f, z + 1.4f}, {2.2f, 0.08f, z});
    });
    pad.add<MeshRenderer>(mesh.build()).castsShadow = false;
    // Raised by 1, a box 3 high reaches from 0.5 below the road to 2.5 above it.
    pad.add<BoxCollider>(Vec3(4.4f, 3, 12), axis::up).asTrigger();
    auto& refill = pad.add<NitroScript>();
    refill.CustomNitro = nitro;
    refill.Suntmode = true;
}

void addWaypointArrow(Object& camera) {
    Object& arrow = camera.addChild("WaypointArrow", {0, 1.6f, 6.5f});
    MeshBuilder mesh;
    const auto flat = mesh.at({}, euler(52, 0, 0), Vec3(0.8f));
    mesh.paint({.colour = theme::good, .glow = 0.5f})
        .extrude({{0, 0.7f}, {0.45f, 0}, {0.17f, 0}, {0.17f, -0.5f}, {-0.17f, -0.5f}, {-0.17f, 0}, {-0.45f, 0}}, -0.06f,
                 0.06f);
    arrow.add<MeshRenderer>(mesh.build()).castsShadow = false;
}

void layCourse(const RaceScene& scene, Object& root, const RaceEvent& event, const fleet::Vehicle& entrant) {
    const TrackLine& line = circuitAt(event.venue).line;
    // Route, grid, gates, run-up and finish are all given this one distance, so an event can move
    // its line and they follow.
    const float start = event.setting.start;
    RaceManager& race = scene.race;
    race.pathContainer = course::addRoute(root, line, start);
    race.spawnpointContainer = course::addGrid(root, line, gridSlots, start);
    race.checkpointContainer = addCheckpoints(root, line, event.type, start);
    const Pose runUpPose = line.at(start - runUp);
    race.timeTrialStartPoint = root.addChild("Run-up", runUpPose.position, runUpPose.rotation);
    // A handling of 0.5 gives 14.9, and a boldness of 0.97 brings it to about 14.45.
    course::addBrakeZones(root, line, lerp(13.8f, 16, entrant.handling) * boldness[int(event.difficulty)]);
    course::addNitroVolumes(root, line);
    scene.cameras.cinematicCamera->get<CinematicCamera>()->CameraPositionsParent =
        course::addCameraPositions(root, line);

    Object& finish = course::addGate(root, "Finish Line", line, start);
    finish.tag = tags::finishLine;
    addVehicleLoop(finish, raceSounds::crowd(), 0.4f, {40, event.venue == Venue::Stadium ? 900.f : 170.f});
    // The return type is named so that the object itself comes back, where a deduced one would be
    // a copy. Both banners hang on the one gate, and FINISH is hidden below so that START shows
    // first.
    const auto banner = [&](std::string text, Colour colour) -> Object& {
        return finish.addChild(text).add<MeshRenderer>(trackside::gantryBanner(text, colour)).object();
    };
    scene.ui.startimage = banner("START", rgb(0x1f9e58));
    scene.ui.Finitshgameimage = banner("FINISH", rgb(0x16181c));
    scene.ui.Finitshgameimage->setActive(false);
}

void addHud(const RaceScene& scene, const RaceEvent& event, const fleet::Vehicle& entrant) {
    const bool inCityCar = !event.onMachine() && entrant.kind == fleet::Kind::Car;
    addRaceMinimap(scene, circuitAt(event.venue).line, inCityCar);
    addRaceReadouts(scene);
    addRaceMessages(scene);
    if (event.type == RaceType::SpeedTrap) addSpeedCameraPanel(scene);
    if (event.type == RaceType::Checkpoints) addWaypointArrow(scene.ui.PlayerCameraforCar->child(0));
    if (event.drift()) {
        addDriftReadouts(scene);
        addBriefing(scene, "Steer hard to slide. Link slides to multiply their points; a crash loses them.");
    }
    if (event.type == RaceType::TimeTrial) {
        addTrialFinishButton(scene);
        addBriefing(scene, "Set a lap time, then race its ghost for as long as you like. Tap Finish to stop.");
    }
    if (event.entry == Entry::SchoolCar) {
        addBriefing(scene, "Your instructor drives. Hold an arrow to take the wheel, or a pedal to set the pace.");
    }
}

void addControls(const RaceScene& scene, Object& course, const RaceEvent& event, const fleet::Vehicle& entrant) {
    // Machines leave here, with neither the city controls nor a pad. A bike goes on to get the
    // controls but no pad.
    if (event.onMachine()) return addMachineControls(scene, event.entry == Entry::SchoolCar);
    NitroCustom& nitro = addCityVehicleControls(scene);
    if (entrant.kind == fleet::Kind::Car) addNitroPad(course, circuitAt(event.venue).line, nitro);
}

void addPanels(const RaceScene& scene, const RaceEvent& event) {
    addStartingGridPanel(scene, event.title, event.blurb);
    addReplayPanel(scene);
    event.solo() ? addSoloResultPanel(scene, event.title) : addResultPanels(scene);
    addFailPanel(scene);
    addPausePanel(scene);
}

/// Where the grid camera starts its turn, and the rain on every lens of a stormy night.
void setTheScene(const RaceScene& scene, const RaceEvent& event) {
    const Pose start = circuitAt(event.venue).line.at(event.setting.start);
    // The bearing is relative to the way the grid faces: a heading of 90 with a bearing of 30
    // starts at 120.
    scene.cameras.startingGridCamera->get<OrbitAroundCamera>()->x =
        headingOf(start.rotation * axis::forward) + event.setting.gridBearing;
    if (event.setting.sky != Sky::Storm) return;
    const CameraManager& cameras = scene.cameras;
    // Each shower hangs from one lens and moves with it, so a camera left out of this list would
    // get none.
    for (const Ref<Object>& lens :
         {cameras.startingGridCamera, cameras.playerCamera, cameras.cinematicCamera, scene.level.myPCamera}) {
        effects::rain().createUnder(lens).setLocalPosition({0, 5, 5});
    }
    // One loop on the race object, as one on each of the four lenses would add up to four.
    scene.race.object().add<AudioSource>(raceSounds::rain(), 0.4f).loop = true;
}

/// Only a plain race, driven alone, earns its venue's trophy.
void offerTrophy(RaceUI& ui, const RaceEvent& event) {
    // Returning early leaves the three flags as they were; otherwise at most one is set.
    if (event.type != RaceType::Circuit || event.entry == Entry::SchoolCar) return;
    ui.WonInDesert = event.venue == Venue::Desert;
    ui.WonInEgyptian = event.venue == Venue::Egyptian;
    ui.WonInStadium = event.venue == Venue::Stadium;
}

}  // namespace

void buildCircuitRace(const RaceEvent& event) {
    // The phone has said the same, unless the scene was reached some other way.
    MissionDataHandler& mission = *MissionDataHandler::shared();
    mission.LevelToPlay = event.level;
    mission.IsFormulaCar = event.formula();
    mission.EnvIndex = event.envIndex();

    const RaceScene scene = buildRaceScene();
    // An Environment is made for each venue so that the event's index finds its slot, and the
    // chosen one alone is filled here.
    for (int i = 0; i < venueCount; ++i) scene.surfaces.Env.push_back(Object::create("Environment"));
    Object& place = *scene.surfaces.Env[event.envIndex()];
    addSetting(place, event);
    circuitAt(event.venue).solids.addTo(place, event.venue == Venue::Stadium ? ground::grassLayer : ground::sandLayer);

    setTheScene(scene, event);

    const fleet::Vehicle& entrant = entrantOf(event);
    Object& course = Object::create("Course");
    setRules(scene.race, event);
    enterRacers(scene.race, event, entrant);
    layCourse(scene, course, event, entrant);
    addHud(scene, event, entrant);
    addControls(scene, course, event, entrant);
    offerTrophy(scene.ui, event);  // which the results panel speaks of
    addPanels(scene, event);
}

}  // namespace kerb
