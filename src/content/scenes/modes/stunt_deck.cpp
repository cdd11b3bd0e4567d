/*
 * Turns a stunt track's line and sections into drawn road, colliders and trigger volumes.
 * `layDecks` lays one road per section that is not in the air and returns its solids, which a
 * `BuiltTrack` keeps beside the scenery so that `addTo` can put both under an object and hang the
 * crash volumes below. The other functions place gantries, loop guides and cameras at distances
 * along the same line, so a change to the line moves them with the road. `tuneForStunts` stands
 * apart and adjusts a car that is already built.
 */
#include "content/scenes/modes/stunt_deck.h"

#include "content/models/fleet.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/circuits.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/modes/camera_effects.h"

namespace kerb {
namespace {

using Deck = StuntTrack::Deck;

constexpr float deckThickness = 0.9f, verge = 0.5f;  // metres
constexpr int cutawayDepth = 2;
constexpr Colour hazardYellow = rgb(0xffc91f), hazardBlack = rgb(0x22242b), ivory = rgb(0xf6f3ea);

// Loops and ramps take the trim as their surface, lose the centre line and are cut into slices of
// 1.5 instead of 4, since they bend upwards. An open deck has no barrier, so its verge turns
// hazard yellow instead.
RoadStyle styleOf(Deck deck, DeckColours colours) {
    const bool open = deck == Deck::Open, curled = deck == Deck::Loop || deck == Deck::Ramp;
    return {.surface = curled ? colours.trim : colours.surface,
            .centreLine = !curled,
            .verge = verge,
            .vergeColour = open ? hazardYellow : colours.trim,
            .barrierHeight = open ? 0 : 0.8f,
            .wallHeight = 3,
            .barrier = {.colour = open ? hazardBlack : ivory},
            .barrierStripe = {.colour = open ? hazardYellow : colours.trim, .glow = 1},
            .deck = deckThickness,
            .slice = curled ? 1.5f : 4};
}

void markChevrons(SceneryBuilder& scenery, const TrackLine& line, const StuntTrack::Section& section) {
    constexpr float pitch = 7.5f, depth = 2.2f, lift = 0.08f;
    // The tip lies 2 * depth ahead of the start, so this limit keeps each chevron inside its
    // section. A section from 0 to 20 gets them at 1 and 8.5; one at 16 would end at 20.4, past
    // the edge.
    for (float along = section.from + 1; along < section.to - 2 * depth; along += pitch) {
        MeshBuilder& mesh = scenery.mesh(line.at(along).position, Drawn::Ground).paint({.colour = ivory, .glow = 1});
        const float half = line.widthAt(along) * 0.36f;
        const auto point = [&](float across, float ahead) { return line.at(along + ahead, across, lift).position; };
        mesh.quad(point(-half, 0), point(-half, depth), point(0, 2 * depth), point(0, depth));
        mesh.quad(point(0, depth), point(0, 2 * depth), point(half, depth), point(half, 0));
    }
}

/// Solid lines inside both edges of a flat deck, which show its width from far off and give the eye a sense of speed.
void markEdges(SceneryBuilder& scenery, const TrackLine& line, const StuntTrack::Section& section) {
    constexpr float step = 4, inset = 0.7f, thickness = 0.3f, lift = 0.06f;  // metres
    // The last piece is cut short at the section's end, and a remainder of half a metre or less is
    // left bare: 10 m give pieces of 4, 4 and 2, while 8.3 m stop at 8.
    for (float along = section.from; along < section.to - 0.5f; along += step) {
        const float next = std::min(along + step, section.to);
        MeshBuilder& mesh = scenery.mesh(line.at(along).position, Drawn::Ground).paint({.colour = ivory, .glow = 1});
        for (const float side : {-1.f, 1.f}) {
            // From the lower value across to the higher, as the chevrons are wound.
            const auto across = [&](float distance, bool higher) {
                // On a deck 12 m wide, outer is 5.3 and inner 5. The right line runs from 5 to 5.3
                // and the left from -5.3 to -5, so both quads face the same way.
                const float outer = line.widthAt(distance) / 2 - inset, inner = outer - thickness;
                return side * (higher == (side > 0) ? outer : inner);
            };
            const auto point = [&](float distance, bool higher) {
                return line.at(distance, across(distance, higher), lift).position;
            };
            mesh.quad(point(along, false), point(next, false), point(next, true), point(along, true));
        }
    }
}

/// A striped block across the track, from `foot` to `top` above its surface.
void addCrossbar(SceneryBuilder& scenery, const TrackLine& line, float distance, float foot, float top) {
    // An odd number, so that both ends are yellow. The bar overhangs the track by a metre on each
    // side: a width of 9 gives stripes 1 m wide, centred from -5 to 5.
    constexpr int stripes = 11;
    const Pose pose = line.at(distance);
    const float stripe = (line.widthAt(distance) + 2) / stripes;
    MeshBuilder& mesh = scenery.mesh(pose.position);
    const auto frame = mesh.at(pose.position, pose.rotation);
    for (int i = 0; i < stripes; ++i) {
        mesh.paint({.colour = i % 2 == 0 ? hazardYellow : hazardBlack, .glow = 1});
        mesh.box({(float(i) - (stripes - 1) / 2.f) * stripe, (foot + top) / 2, 0}, {stripe, top - foot, 1});
    }
}

// Neighbouring boxes are 240 m wide but 80 m apart, so they overlap and a car may enter several in
// one fall. Each one probes the whole line, so the work grows with the square of the length: 800 m
// take 11 boxes of 160 probes.
void addCrashVolumes(Object& parent, const TrackLine& line) {
    constexpr float spacing = 80, clearance = 8, probeStep = 5;
    constexpr Vec3 size{240, 30, 240};
    for (float along = 0; along < line.length() + spacing; along += spacing) {
        const Vec3 middle = line.at(along).position;
        float lowest = middle.y;
        for (float probe = 0; probe < line.length(); probe += probeStep) {
            const Vec3 point = line.at(probe).position, offset = glm::abs(point - middle);
            // Considers the track above the box and 20 m around it, so that a lower stretch
            // passing nearby pushes the box down and a car driving there does not touch it.
            if (std::max(offset.x, offset.z) < size.x / 2 + 20) lowest = std::min(lowest, point.y);
        }
        // `addVolume` stands the box on this pose, hence the subtracted height. With the lowest
        // point at 12, the base is at -26 and the top at 4, which is 8 m below the track.
        addVolume(parent, tags::crashTrigger, {withY(middle, lowest - clearance - size.y)}, size);
    }
}

}  // namespace

std::vector<RoadSolids> layDecks(SceneryBuilder& scenery, const StuntTrack& track, DeckColours colours) {
    const TrackLine& line = track.line;
    std::vector<RoadSolids> solids;
    for (const StuntTrack::Section& section : track.sections) {
        // A gap gets no road and no solids, just a bar at each brink. Its top is 0.03 above the
        // surface, so it marks the edge without stopping a car.
        if (section.inTheAir()) {
            for (const float brink : {section.from, section.to}) addCrossbar(scenery, line, brink, -2.5f, 0.03f);
            continue;
        }
        solids.push_back(layRoad(scenery, line, styleOf(section.deck, colours), {section.from, section.to}));
        if (section.deck == Deck::Ramp || section.deck == Deck::Loop) {
            markChevrons(scenery, line, section);
        } else if (section.deck != Deck::Open) {
            markEdges(scenery, line, section);
        }
    }
    // The solid is 10 m tall where the visible bar ends at 2.2, so a car that leaves the ground
    // still meets it.
    for (const float end : {0.f, line.length()}) {
        addCrossbar(scenery, line, end, -deckThickness, 2.2f);
        scenery.solid(line.at(end, 0, 4), {line.widthAt(end) + 2, 10, 1});
    }
    return solids;
}

Object& addVolume(Object& parent, std::string tag, const Pose& pose, Vec3 size) {
    // The tag serves as the name too, so it may be moved from only after this call.
    Object& volume = parent.addChild(tag, pose.position, pose.rotation);
    volume.tag = std::move(tag);
    volume.setLayer(layers::trigger);
    // Raised by half its height, so that the pose marks the middle of the base and not of the box.
    volume.add<BoxCollider>(size, axis::up * (size.y / 2)).asTrigger();
    return volume;
}

void addGantry(SceneryBuilder& scenery, const TrackLine& line, float distance, std::string_view text, Colour colour) {
    const Pose pose = line.at(distance);
    MeshBuilder& mesh = scenery.mesh(pose.position);
    const auto frame = mesh.at(pose.position, pose.rotation);
    trackside::gantry(mesh, line.widthAt(distance) + 3, text, colour);
}

// Changes nothing in the track itself, so one cached track can be added to several roots, each
// with its own glow.
void BuiltTrack::addTo(Object& root, float glow) const {
    scenery.addTo(root, makeMaterial({.glow = glow}));
    for (const RoadSolids& section : solids) section.addTo(root, ground::asphaltLayer);
    addCrashVolumes(root, track.line);
}

Rails railsAlong(const TrackLine& line, float from, float to) {
    Rails rails;
    // One pose per metre, so index i lies at from + i. From 10 to 12.5 gives three poses, and a
    // `to` below `from` gives none.
    for (float along = from; along <= to; ++along) rails.poses.push_back(line.at(along));
    return rails;
}

Object& addLoopGuide(Object& parent, const TrackLine& line, const StuntTrack::Section& loop) {
    constexpr float runIn = 18, runOut = 26, nose = 4;
    const float from = loop.from - runIn;
    Object& foot = addVolume(parent, "Loop", line.at(from), {line.widthAt(from) + 2, 3, 2});
    // The rails begin 4 m before the volume, so a car whose front touches it already has rails
    // beside its middle. For a loop from 100 to 160 the volume stands at 82 and the rails run from
    // 78 to 186.
    foot.add<LoopGuide>().rails = railsAlong(line, from - nose, loop.to + runOut);
    return foot;
}

Camera& addWatcher(Object& parent, std::string name, Vec3 position, float fieldOfView) {
    Object& mount = parent.addChild(std::move(name), position);
    mount.setActive(false);
    mount.add<LookAtObject>().lookplayer = true;
    return addRaceLens(mount, cutawayDepth, fieldOfView);
}

Object& addLoopCamera(Object& parent, const TrackLine& line, const StuntTrack::Section& loop) {
    const Pose foot = line.at(loop.from - 10);
    // A loop comes down beside where it went up. The camera stands on the side away from the exit:
    // with the exit at x = 6 it goes to x = -27.
    const float side = sign(foot.toLocal(line.at(loop.to).position).x);
    return addWatcher(parent, "Loop Camera", foot.toWorld({-side * 27, 17, 6}), 40).object();
}

// The car must already have its rigid body and its controller, since both are used unchecked.
void tuneForStunts(Object& car, const fleet::Vehicle& vehicle) {
    constexpr float topSpeed = 155, acceleration = 16;  // km/h and m/s²
    RigidBody& body = *car.get<RigidBody>();
    body.drag = 0.09f;  // so that a burst of nitro wears off again
    Zavik_CarControllerV3& controller = *car.get<Zavik_CarControllerV3>();
    controller.maxspeed = topSpeed;
    // Scaled by mass and wheel radius, so that heavy and light cars pull away alike: 1200 kg on
    // wheels of 0.35 m gives 3360.
    controller.engineTorque = body.mass() * vehicle.wheelRadius * acceleration / 2;
    controller.totalGears = 5;
    controller.gearShiftingDelay = 0.1f;
    controller.useDamage = false;
}

}  // namespace kerb
