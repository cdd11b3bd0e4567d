// The nine side missions, and the markers that offer them.
#include "openworld/missions/side_missions.h"

#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/attractions/courses.h"
#include "content/scenes/city/districts.h"
#include "content/scenes/modes/jump_courses.h"
#include "content/scenes/modes/stunt_jump_scene.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/map.h"
#include "content/templates/ramps.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "kits/effect_switch.h"
#include "kits/layers.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/chase_camera.h"
#include "shell/utilities/motion.h"

namespace kerb::city {
namespace {

using enum MissionType;

constexpr float briefingSeconds = 5;

// One row per mission type. The title labels the map icon and is what the manager lists the type
// by. The sign is the text on the board and also part of the key its mesh is cached under, so two
// rows with the same sign would share one mesh, colour included.
struct Offer {
    const char *title, *sign, *mapIcon;
    Colour colour;
    std::vector<Street> streets;  // it waits by the kerb of each
};

/// What the player is told on the start line.
const char* briefingFor(MissionType kind) {
    switch (kind) {
        case ParkingTrigger: return "Park in the green bay without touching the tape";
        case TrialChallengeTrigger: return "Pass every checkpoint, and stay on the deck";
        default: return "Race to the finish. Every checkpoint adds fuel";
    }
}

// The order of the two junctions matters: distances run from the first, and the sideways offset in
// `addOffer` follows the direction of travel. Swapping them moves the marker to the other end and
// to the opposite kerb.
Street way(int column, int row, int toColumn, int toRow) {
    return {"", crossing(column, row), crossing(toColumn, toRow)};
}

/// By `MissionType`. The first of each is near the player's house.
const std::array<Offer, 4> offers{{
    {"Parking", "Parking", "local_parking", rgb(0x2f86e8), {way(2, 1, 1, 1), way(4, 2, 5, 2), way(2, 5, 2, 4)}},
    {"Stunt Crash", "Stunt", "rocket_launch", rgb(0xe8452f), {way(2, 1, 3, 1), way(5, 1, 6, 1)}},
    {"Trial Challenge", "Trial", "terrain", rgb(0xa35ae0), {way(1, 1, 1, 0), way(4, 1, 4, 2), way(4, 5, 5, 5)}},
    {"Time Attack", "Time Attack", "timer", rgb(0x22b573), {way(1, 1, 1, 2), way(3, 3, 3, 4), way(6, 3, 6, 4)}},
}};

MeshPtr signMesh(const Offer& offer) {
    return resources::cached(fmt::format("City/Offer/{}", offer.sign), [&] {
        // The board grows with the text: the 5 letters of "Stunt" give 1 + 0.42 × 5 = 3.1 m, the
        // 11 characters of "Time Attack" 5.62 m. `strlen` counts bytes, so an accented letter in
        // UTF-8 would count twice.
        const float width = 1 + 0.42f * float(std::strlen(offer.sign));
        MeshBuilder mesh;
        mesh.paint({.colour = offer.colour, .glow = 0.7f}).bevelledBox({}, {width, 1.15f, 0.24f}, 0.1f);
        mesh.cone({0, -1.4f, 0}, {0, -0.75f, 0}, 0, 0.45f, 4, Shading::Flat);
        // The text is set twice, half a turn apart, so that it reads from both sides as the sign
        // turns. At 0.14 m from the middle it stands just proud of the board, which is 0.12 m deep
        // on each side.
        for (const float yaw : {0.f, 180.f}) {
            const auto face = mesh.at({}, euler(0, yaw, 0));
            lettering(mesh.paint({.glow = 1}), offer.sign, {0, 0, -0.14f}, {width - 0.5f, 0.6f});
        }
        return mesh.build();
    });
}

void addOffer(MyOpenWorldManager& manager, MissionType kind, const Street& street) {
    constexpr float along = 72, out = 6.5f, sight = 170;  // metres: past the parked cars, and clear of the lane
    constexpr float radius = 2;                           // of the beacon, and so of the ground that takes the offer
    // The type is used as an index here and into `offerTags`, so both tables must keep the order
    // of `MissionType`. `at` throws for a value past the last row.
    const Offer& offer = offers.at(int(kind));
    const Pose spot = street.at(along) * Pose{{out, 0, 0}};
    Object& marker = manager.AllMissionsParent->addChild("Offer Marker", spot.position);
    addBeacon(marker, offer.colour, radius, sight).object().move(axis::up * 0.05f);
    hover(addTrinket(marker, "Sign", signMesh(offer), sight, {0, 3.9f, 0}).object(), 60);
    addMapIcon(marker, offer.mapIcon, offer.colour).meaning = offer.title;

    // What the player sees and what senses the player hang under two different parents of the
    // manager, so either set can be switched without the other. Both take their place from `spot`,
    // which keeps them together.
    Object& trigger =
        manager.allMissionTriggers->addChild(fmt::format("{} Offer", offer.title), spot.position, spot.rotation);
    trigger.tag = offerTags[int(kind)];
    // The box is 4 m square, so its sides touch the edge of the beacon's circle. Raised by half
    // its height, it reaches from the ground to 3 m.
    trigger.add<BoxCollider>(Vec3(2 * radius, 3, 2 * radius), axis::up * 1.5f).asTrigger();
    trigger.add<OpenWorldTriggersForMissions>()._myOpenWorldManager = manager;
}

/// Arrows that run along the ground, and the same way on the map.
void addGuides(Object& mission, const Course& course) {
    const MaterialPtr arrows = resources::cached("City/Course arrows", [] {
        const TexturePtr chevron = paintTexture(32, 64, [](Vec2 uv) {
            // Alpha is full where `behindTip` is near 0.09 and fades to nothing at 0 and 0.18. In
            // the middle column (u = 0.5) that is v from 0.62 to 0.8. At the sides, 0.5 × 0.5 =
            // 0.25 is taken off, so the stroke lies from 0.37 to 0.55 and the two halves form an
            // arrowhead. The factor 50 softens the edges over 0.02.
            const float behindTip = 0.8f - uv.y - 0.5f * std::abs(uv.x - 0.5f);
            return theme::accent.withAlpha(0.9f * clamp01((0.09f - std::abs(behindTip - 0.09f)) * 50));
        });
        chevron->repeat = chevron->mipmaps = true;
        return makeMaterial({.texture = chevron, .blend = Blend::Alpha, .lit = false, .decal = true});
    });
    // The last argument of the ribbon follows the width, 6 for a time attack and 3.5 for the
    // others, so a change of width alone keeps the arrows in proportion.
    const float width = course.kind == TimeAttackTrigger ? 2.4f : 1.4f;
    MeshRenderer& onGround = addTrinket(mission, "Arrows", ribbonMesh(course, width, 0.06f, 2.5f * width), infinity);
    onGround.material = arrows;
    onGround.object().add<OffsetMove>().scrollSpeed = -0.8f;

    MeshRenderer& onMap = addTrinket(mission, "Way on Map", ribbonMesh(course, 7, 1), infinity);
    onMap.material = makeMaterial({.colour = rgb(0xff7a1a), .lit = false, .fogged = false});
    onMap.object().setLayer(layers::minimap);
}

/// The cones of a parking lane, or the ground beneath a trial. The streets have none.
Object& addCrashZones(Object& mission, const Course& course) {
    const std::vector<Pose> line = course.centreLine();
    // The parent is made for every kind of course. A time attack gets an empty one, so whoever
    // receives it has an object to switch either way.
    Object& zones = mission.addChild("Crash Zones");
    const auto addZone = [&](Vec3 centre, Quat rotation, Vec3 size) {
        Object& zone = zones.addChild("Crash Zone", centre, rotation);
        zone.add<BoxCollider>(size).asTrigger();
        zone.add<CrashTriggerOpenWorld>();
    };
    // A trial has one flat slab beneath the whole course: the box around the centre line, widened
    // by 80 m on every side. A course that covers 100 × 40 m gets 260 × 200 m. The slab is centred
    // on height 0 and 1.6 m thick, so whatever drops below 0.8 m in that area touches it.
    if (course.kind == TrialChallengeTrigger) {
        constexpr float furthestFall = 80, top = 0.8f;  // metres
        Bounds extent;
        for (const Pose& pose : line) extent.include(pose.position);
        addZone(withY(extent.centre(), 0), {}, withY(extent.size() + 2 * furthestFall, 2 * top));
    } else if (course.kind == ParkingTrigger) {
        const int count = int(line.size());
        // A point on the left (-1) or right (1) edge of the lane, 0.1 m outside it and 0.6 m up.
        // The half width is asked for at each pose, so the tape follows a lane that narrows or
        // widens.
        const auto edge = [&](int i, float side) {
            return line[i].toWorld({side * (course.halfWidthAt(i, count) + 0.1f), 0.6f, 0});
        };
        // The box is centred between its ends and turned so that its length lies along z. Being
        // 1.2 m high around a middle at 0.6 m, it reaches down to the ground. The two points must
        // differ, or there is no direction to turn it to.
        const auto addTape = [&](Vec3 from, Vec3 to) {
            addZone((from + to) / 2.f, lookRotation(to - from), {0.2f, 1.2f, distance(from, to)});
        };
        // Each step joins a pose to the one before, so 5 poses give 4 lengths of tape a side, 8
        // zones in all. The two ends of the lane stay open, and a line of fewer than two poses
        // yields none.
        for (int i = 1; i < count; ++i) {
            for (const float side : {-1.f, 1.f}) addTape(edge(i - 1, side), edge(i, side));
        }
    }
    return zones;
}

/// Tall and a little wide, so that no jump or wide line misses it.
void addGateVolume(Object& gate, const Course& course) {
    const float width = course.width + (course.kind == TimeAttackTrigger ? 2 * pavementWidth : 1);
    // At 12 m high and centred 5 m up, the box runs from 1 m below the pose to 11 m above it,
    // which also covers a slope under the gate.
    gate.add<BoxCollider>(Vec3(width, 12, 1), axis::up * 5.f).asTrigger();
}

/// Returns the volume that ends the mission, which counts as the last checkpoint.
Object& addFinish(Object& mission, const Course& course, const Pose& pose, const Context& city) {
    Object& root = mission.addChild("Finish", pose.position, pose.rotation);
    root.add<MeshRenderer>(finishMesh(course));
    root.add<RigidBody>().setKinematic(true);  // so that it hears of the volume below it
    Object& volume = root.addChild("Finish Line");
    addMapIcon(volume, "sports_score", theme::bad, true);
    const bool parking = course.kind == ParkingTrigger;
    if (parking) {
        // With a depth of 1 m centred on 1.6, the volume lies from 1.1 to 2.1 m ahead of the bay's
        // pose.
        volume.add<BoxCollider>(Vec3(2, 2, 1), Vec3(0, 1, 1.6f)).asTrigger();  // the nose is well in by then
        addBeacon(volume, theme::good, 1.7f, infinity).object().move(axis::up * 0.05f);
    } else {
        addGateVolume(volume, course);
        addGatePosts(root, course.width);
    }

    auto& finish = root.add<LevelCompleteOpenWorld>();
    finish.OpenWorldManager = city.manager;
    // The mission must have its `CountdownScript` by now, which is why `addMission` adds that
    // before it calls this function.
    finish.countdownScript = mission.get<CountdownScript>();
    finish.FailTriggerObject = addCrashZones(mission, course);
    // Only the lenses make way: the HUD and the seat go by whether their rigs are shown.
    finish.Zavik_camera = city.carCamera.thisCam->object();
    finish.BikeCam = city.bikeCamera.BikeUsingZavikCam->thisCam->object();
    finish.Confetti =
        root.addChild("Confetti", {0, 0.5f, parking ? 2 : 4}).add<EffectSwitch>(effects::confetti()).object();
    finish.Confetti->setActive(false);

    finish.FinishCamera = root.addChild("Finish Camera", parking ? Vec3(-5, 3.2f, 6) : Vec3(-5, 2.8f, 15));
    finish.FinishCamera->lookAt(pose.toWorld({0, 1.6f, 0}));
    auto& lens = finish.FinishCamera->add<Camera>();
    lens.sees = layers::visible;
    lens.farClip = viewDistance;
    // Left on, this camera would be live from the moment the mission is shown and not just at its
    // end.
    finish.FinishCamera->setActive(false);
    return volume;
}

// `stages` holds indices into `line`: the first is the start, the next ones the checkpoints in
// order, and the last the finish. A course with 3 checkpoints therefore needs 5 stages.
Object& addMission(Object& parent, const Course& course, const Context& city) {
    const std::vector<Pose> line = course.centreLine();
    const std::vector<int> stages = course.stages();
    Object& mission = parent.addChild(course.name);
    // Switched off before anything is added, so that the `whenEnabled` handler below waits for the
    // mission to be started instead of running while the scene is built.
    mission.setActive(false);
    mission.add<MeshRenderer>(courseMesh(course));
    if (course.kind == TrialChallengeTrigger) {
        Object& deck = mission.addChild("Deck");
        deck.setLayer(layers::ground);
        deck.add<MeshCollider>(deckMesh(course));
    }
    addCourseSolids(mission, course);
    addGuides(mission, course);

    Object& briefing = addNotice(city.hud, "Briefing", briefingFor(course.kind), briefingSeconds).object();
    // The handler outlives this function, yet the capture by reference holds: `briefing` is itself
    // a reference, so the handler is bound to the notice in the HUD and not to a local variable.
    mission.add<MyEvents>().whenEnabled.add(briefing, [&briefing] { briefing.setActive(true); });

    auto& challenge = mission.add<ChallengePlay>();
    challenge.OpenWorldManager = city.manager;
    challenge.isParkingMission = challenge.isDisableMiniMap = course.kind == ParkingTrigger;
    const Pose start = line[stages.front()];
    challenge.PlayerVehiclePos = mission.addChild("Start", start.position + axis::up * 0.03f, start.rotation);

    auto& fuel = mission.add<CountdownScript>();
    fuel.totalTime = course.fuel;
    // This count leaves out the finish, while `AllCheckpoints` includes it and ends up one longer.
    fuel.TotalCheckPoints = course.checkpoints;
    AudioSource& chime = mission.add<AudioSource>(sounds::pickup(), 0.8f);
    const MeshPtr gateMesh = checkpointMesh(course.width);
    // Numbers start at 1 because stage 0 is the start line. The gates are pushed in driving order,
    // so number n sits at index n - 1 of `AllCheckpoints`, and the finish has to be pushed after
    // the loop.
    for (int number = 1; number <= course.checkpoints; ++number) {
        const Pose& pose = line[stages[number]];
        Object& gate = mission.addChild(fmt::format("Checkpoint {}", number), pose.position, pose.rotation);
        gate.tag = checkpointTag;
        gate.add<MeshRenderer>(gateMesh);
        addGateVolume(gate, course);
        addGatePosts(gate, course.width);
        addMapIcon(gate, "flag", theme::gem, true);
        auto& checkpoint = gate.add<OpenWorldCheckPointTrigger>();
        checkpoint.TriggerPosValue = number;
        checkpoint.audioSource = chime;
        checkpoint.countdownScript = fuel;
        fuel.AllCheckpoints.push_back(gate);
    }
    fuel.AllCheckpoints.push_back(addFinish(mission, course, line[stages.back()], city));
    return mission;
}

/// The parked cars that stand in a course's way.
std::vector<Ref<Object>> carsOn(const Course& course) {
    const std::vector<Pose> line = course.centreLine();
    // The result is used unchecked, so the parked cars must have been placed before the missions
    // are added.
    std::vector<Ref<Object>> cars = findObject("Parked Cars", Search::All)->children();
    // A car stays in the list if at least one pose is under 6 m away, heights ignored. The
    // distance is to the poses, not to the line between them: with poses 10 m apart, a car 3 m
    // beside the midpoint is 5.8 m from both and counts, while one 4 m beside it is 6.4 m away and
    // does not.
    std::erase_if(cars, [&](const Ref<Object>& car) {
        return std::ranges::none_of(
            line, [&](const Pose& pose) { return length(flattened(pose.position - car->position())) < 6; });
    });
    return cars;
}

}  // namespace

void addSideMissions(const Context& city, Object& stuntSites) {
    MyOpenWorldManager& manager = city.manager;
    manager.ButtonsToActivateOrClose.push_back(city.hud.actions);
    manager.MissionCompleteRewards = {250, 300, 400, 500, 1000};
    // This loop makes one entry of `mission_sprites` per type, in order. The code below indexes
    // that list by type, so the loop must come first and the list must be empty on entry.
    for (int kind = 0; kind < int(offers.size()); ++kind) {
        manager.Main_Mission_Names.push_back(offers[kind].title);
        manager.mission_sprites.push_back({offers[kind].title, {}});
        for (const Street& street : offers[kind].streets) addOffer(manager, MissionType(kind), street);
    }
    for (int course = 0; course < jumpCourseCount; ++course) {
        manager.mission_sprites[int(StuntCrashTrigger)].Mission_Sprites.push_back({jumpCoursePicture(course)});
    }

    Object& root = Object::create("Courses");
    for (const Course& course : courses()) {
        Object& mission = addMission(root, course, city);
        // The name is bound to the list inside the mission's own `ChallengePlay`, so the line
        // below adds the stunt sites to what that mission clears away.
        std::vector<Ref<Object>>& inTheWay = mission.get<ChallengePlay>()->objectsToBeOff = carsOn(course);
        inTheWay.push_back(stuntSites);

        // The picture and the mission are pushed in the same pass, so within a type the nth
        // picture belongs to the nth mission. Any kind but parking and trial lands among the time
        // attacks.
        manager.mission_sprites[int(course.kind)].Mission_Sprites.push_back(pictureOf(course));
        (course.kind == ParkingTrigger          ? manager.ParkingMissions
         : course.kind == TrialChallengeTrigger ? manager.TrialChallengeMissions
                                                : manager.TimeAttackMissions)
            .push_back(mission);
    }
    // Comes after the loop so that every mission's countdown exists, and searches with
    // `Search::All` because the missions are still switched off.
    addFuelGauge(city, root.getAllInChildren<CountdownScript>(Search::All));
}

}  // namespace kerb::city
