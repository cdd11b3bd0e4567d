/*
 * Builds one stunt race level in two stages. The static part, with the decks, the world and the
 * gantries, is made once per level and cached; buildSkyCourse then adds the live objects over it,
 * reading the cached track's sections for loops and leaps and its marks for props. Places are
 * given as distances along the same TrackLine, which keeps triggers in step with the scenery. The
 * level and its props come back hidden, for the caller to show.
 */
#include "content/scenes/modes/sky_course.h"

#include <fmt/core.h>

#include "content/models/fleet.h"
#include "content/scenery/track/course.h"
#include "content/scenes/modes/stunt_props.h"
#include "content/templates/effects.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "kits/effect_switch.h"
#include "kits/layers.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/level/track_tags.h"
#include "race/framework/race_tags.h"
#include "race/modes/camera_effects.h"
#include "race/modes/stunt_manager.h"

namespace kerb {
namespace {

using Deck = StuntTrack::Deck;
using Item = StuntTrack::Item;
namespace volumes = tags::track;

constexpr float lane = 3;  // metres from the middle: the rival's to the right, and then the player's to the left

// Lays everything that does not move into one SceneryBuilder. Checkpoint gantries go up here,
// while their triggers and cameras come from addItem, which reads the same marks; an offset added
// to one has to be added to the other.
BuiltTrack make(int level) {
    const SkyLevel& plan = skyLevel(level);
    BuiltTrack built{skyTrack(level)};
    const TrackLine& line = built.track.line;
    SceneryBuilder scenery(220, 160);
    built.solids = layDecks(scenery, built.track, plan.colours);
    laySkyWorld(scenery, line, plan.hour);
    const auto addLine = [&](float distance, std::string_view text) {
        markChequers(scenery, line, distance);
        addGantry(scenery, line, distance, text, plan.colours.trim);
    };
    addLine(stuntStart + 14, "START");
    addLine(line.length() - skyFinishSetBack, "FINISH");
    for (const StuntTrack::Mark& mark : built.track.marks) {
        if (mark.item == Item::Checkpoint) addGantry(scenery, line, mark.distance, "CHECKPOINT", rgb(0x1f9e58));
    }
    built.scenery = scenery.build();
    return built;
}

const BuiltTrack& builtTrack(int level) {
    // The level number is part of the key, so each level keeps its own track. buildSkyCourse holds
    // references into the cached entry.
    return resources::cached(fmt::format("Stunts/Sky {}", level), [level] { return make(level); });
}

void fitLoop(Object& parent, const TrackLine& line, const StuntTrack::Section& loop) {
    auto& cut = addLoopGuide(parent, line, loop).add<ActionCam>();
    cut.isStuntMode = true;
    cut.actionCam = addLoopCamera(parent, line, loop);
}

/// The car holds its attitude from the lip until it is over the deck, where it is set straight for the landing.
void fitLeap(Object& parent, const TrackLine& line, const StuntTrack::Section& gap) {
    constexpr float landingLength = 145;
    const bool glides = gap.deck == Deck::Glide;
    const auto overDeck = [&](std::string tag, float height) {
        // Centred half a length past the gap, the volume covers the deck from gap.to to gap.to +
        // 145.
        addVolume(parent, std::move(tag), line.at(gap.to + landingLength / 2),
                  {line.widthAt(gap.to + 5), height, landingLength});
    };
    course::addGate(parent, "Lip", line, gap.from + 7, 1).tag = volumes::freezeRotation;
    overDeck(volumes::safeLanding, 1.2f);
    overDeck(volumes::shake, 0.5f);
    // Rotation is given back at the far end of the landing, in a volume tall enough for a car that
    // is still bouncing.
    addVolume(parent, volumes::freeRotation, line.at(gap.to + landingLength), {60, 60, 4});
    if (!glides) return;
    addVolume(parent, volumes::openParachute, line.at(gap.from + 16, 0, -20), {60, 50, 4});
    overDeck(volumes::closeParachute, 1.5f);
    // Closes the canopy of a glider that flew over the low volume above the deck.
    addVolume(parent, volumes::closeParachute, line.at(gap.to + landingLength), {60, 60, 4});

    // Coins to steer for on the way down.
    const Vec3 top = line.at(gap.from + 40).position + axis::up * 2.f, bottom = line.at(gap.to + 30).position;
    // Eight coins, at shares 0.1 to 0.8, swing through a sine wave: at 0.2 the coin is 4 * sin(72
    // degrees) = 3.8 m to the right, at 0.5 in the middle and at 0.8 it is 3.8 m to the left.
    for (float share = 0.1f; share < 0.9f; share += 0.1f) {
        const Pose glidePath{lerp(top, bottom, share), line.at(gap.to).rotation};
        stuntProps::addCoin(parent, glidePath * Pose{axis::right * (4 * std::sin(2 * pi * share))});
    }
}

void addCheckpointCamera(Object& parent, const TrackLine& line, float distance) {
    Camera& inset = addWatcher(parent, "Checkpoint Camera", line.edge(distance + 110, 1, 4, 6), 16);
    inset.viewport = {{0.70f, 0.74f}, {0.9f, 0.97f}};
    ++inset.depth;
    inset.shadows = false;
    course::addGate(parent, "Checkpoint", line, distance).add<CameraCheckPoint>().Checkpoint_camera = inset.object();
}

void addItem(Object& parent, const TrackLine& line, const StuntTrack::Mark& mark, Colour colour, NitroCustom& nitro) {
    using namespace stuntProps;
    constexpr int coinsInARow = 7;
    constexpr float coinPitch = 7;
    const Pose pose = line.at(mark.distance, mark.across);
    const float width = line.widthAt(mark.distance);
    switch (mark.item) {
        case Item::Coins:
            // Counting from 1 puts the coins 7 to 49 m past the mark. Each asks the line for its
            // own place, so the row follows a bend.
            for (int i = 1; i <= coinsInARow; ++i)
                addCoin(parent, line.at(mark.distance + coinPitch * float(i), mark.across));
            break;
        case Item::Gem: addGem(parent, pose); break;
        case Item::Magnet: addMagnet(parent, pose); break;
        case Item::Nitro: addNitro(parent, pose, mark.across == 0); break;
        case Item::Refill: addRefill(parent, pose).add<NitroScript>().CustomNitro = nitro; break;
        case Item::PaintShop:
            addHoop(parent, pose * Pose{axis::up * 2.f}, 6, rgb(0xf04fe0), volumes::colourChange);
            break;
        case Item::Checkpoint: addCheckpointCamera(parent, line, mark.distance); break;
        case Item::Hammer: addHammer(parent, pose, width, colour); break;
        case Item::Slider: addSlider(parent, pose, width, colour); break;
        case Item::Windmill: addWindmill(parent, pose, width, colour); break;
        case Item::Gate: addGate(parent, pose, width, colour); break;
        default: break;
    }
}

// The level picks the car: level 3 drives row 20, so the showroom needs rows up to 17 plus the
// last level with a rival.
void addRival(Object& parent, const TrackLine& line, int level) {
    constexpr int firstRow = 17;
    constexpr float groundClearance = 0.45f;
    const fleet::Vehicle& vehicle = fleet::showroom()[firstRow + level];
    Object& root = parent.addChild("Rival", line.at(stuntStart, lane).position);
    root.tag = tags::opponent;
    root.setLayer(layers::vehicle);
    root.add<RigidBody>(vehicle.mass / 2).useGravity = false;
    // The box is 0.7 m high with its middle at 0.8 m, so its underside is 0.45 m up and clears the
    // deck.
    root.add<BoxCollider>(withY(vehicle.size, 0.7f), axis::up * (groundClearance + 0.35f));
    auto& rival = root.add<StuntRival>();
    rival.wheels = fleet::build(root, vehicle).wheels;
    rival.wheelRadius = vehicle.wheelRadius;
    // The rails run 60 m beyond the finish line, so the rival does not stop on it.
    rival.rails = railsAlong(line, stuntStart, line.length() - 10);
    rival.lane = lane;
    rival.pace = skyLevel(level).rivalPace;
}

void addFinish(Object& parent, const TrackLine& line) {
    const float distance = line.length() - skyFinishSetBack;
    // One metre wider than the deck on either side and 40 m tall, so that a car at the edge or in
    // the air still crosses it.
    Object& gate = addVolume(parent, tags::finish, line.at(distance), {line.widthAt(distance) + 2, 40, 3});
    gate.add<CheckCollision>();
    // The finish camera faces the car and the line behind it.
    for (const float side : {-1.f, 1.f}) {
        Object& mortar = parent.addChild("Confetti", line.at(distance + 18, side * 5, 4).position);
        mortar.add<EffectSwitch>(effects::confetti());
        // Hidden for the switch, which takes the mortar in place of a camera. The switch is 10 m
        // past the line and the mortars are at 18 m, so the burst is ahead of the car.
        mortar.setActive(false);
        course::addGate(parent, "Confetti Switch", line, distance + 10).add<CameraCheckPoint>().Checkpoint_camera =
            mortar;
    }
}

/// Low behind the car's shoulder, looking down the course: the car sits under the countdown, with the start's
/// gantry, the ramps and the loop beyond it.
Ref<Object> addStartShot(Object& parent, const Pose& start) {
    Camera& lens = addWatcher(parent, "Second Shot", start.toWorld({-2, 2.1f, -8.4f}), 46);
    lens.object().get<LookAtObject>()->target = parent.addChild("Second Shot Aim", start.toWorld({1.6f, 1.3f, 36}));
    return lens.object();
}

}  // namespace

void addSkyScenery(Object& root, int level) {
    const BuiltTrack& built = builtTrack(level);
    built.addTo(root, 1);
    addSkyLife(root, built.track.line, skyLevel(level).hour);
}

SkyCourse buildSkyCourse(int level, NitroCustom& nitro) {
    const SkyLevel& plan = skyLevel(level);
    const StuntTrack& track = builtTrack(level).track;
    const TrackLine& line = track.line;
    Object &root = Object::create(fmt::format("Level {}", level + 1)), &props = Object::create("Level Props");
    // Hidden before anything is added, so that components do not wake while the level is half
    // wired.
    for (Object* hidden : {&root, &props}) hidden->setActive(false);

    addSkyScenery(root, level);
    for (const StuntTrack::Section& section : track.sections) {
        if (section.deck == Deck::Loop) fitLoop(root, line, section);
        if (section.inTheAir()) fitLeap(root, line, section);
    }
    for (const StuntTrack::Mark& mark : track.marks) addItem(props, line, mark, plan.colours.trim, nitro);
    addFinish(root, line);
    if (plan.rivalPace > 0) addRival(root, line, level);

    // With a rival the player starts 3 m left of the middle, level with it; alone, on the middle.
    const Pose start = line.at(stuntStart, plan.rivalPace > 0 ? -lane : 0, 0.1f);
    auto& opening = root.add<startCam_Handler>();
    opening.Ai_path = course::addRoute(root, line);
    opening.cam1 = addWatcher(root, "First Shot", start.toWorld({-13, 9, -19}), 60).object();
    opening.cam2 = addStartShot(root, start);
    return {root, props, root.addChild("Start", start.position),
            root.addChild("Finish Shot", line.at(line.length() - 22, -6, 3).position)};
}

}  // namespace kerb
