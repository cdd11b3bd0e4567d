/*
 * Builds the stunt courses on which a car leaps a gap. A plan gives the run-up, the gap and the
 * drop; `jumpTrack` draws it with a pen, and `make` turns the track into decks, stilts, parked
 * traffic and a landing target, cached by index. `addJumpCourse` puts that into the scene and adds
 * the live parts: crates, cameras, hoops and trigger volumes. Gates, signs and hoops are all
 * placed from the one section that is in the air, so each course needs such a section.
 */
#include "content/scenes/modes/jump_courses.h"

#include <fmt/core.h>

#include "content/models/fleet.h"
#include "content/scenery/props.h"
#include "content/scenery/track/course.h"
#include "content/scenery/track/lands.h"
#include "content/scenes/modes/stunt_props.h"
#include "engine/scene/resources.h"
#include "race/framework/level/track_tags.h"
#include "race/modes/camera_effects.h"
#include "shell/utilities/switches.h"

namespace kerb {
namespace {

using enum StuntTrack::Item;
namespace volumes = tags::track;

constexpr float rampSlope = 0.28f, landing = 230, loopSeconds = 3.7f;
constexpr float nitroRun = 150;  // metres before the lip
constexpr Colour concrete = rgb(0xc9c5bc), hoopColour = rgb(0xffb020);

struct Plan {
    const char* title;
    Land land;
    DeckColours colours;
    float height;  // of the start
    // A plain function pointer, so the lambdas in the table can't capture anything. It lays only
    // what comes before the leap; jumpTrack adds the ramp, the gap and the landing.
    void (*runUp)(TrackPen& pen);
    float gap, drop;
};

// No gap can be cleared on the engine alone: each wants the nitro, and each wants more of it left for the ramp.
const Plan plans[jumpCourseCount] = {
    {"RIVER LEAP",
     Land::City,
     {rgb(0x4b4e57), rgb(0xe0392d)},
     62,
     [](TrackPen& pen) {
         // `put` marks the spot the pen has reached, with an optional shift across, so the order
         // of the calls is the layout. Here the first crates stand 45 + 160 = 205 m along.
         pen.straight(45).straight(160, -28).put(Crates).straight(40).put(Traffic, -5).straight(35).put(Traffic, 5);
         pen.straight(45).put(Crates).straight(50);
     },
     140,
     14},
    {"CANYON JUMP",
     Land::Desert,
     {rgb(0x5c5560), rgb(0x14a8c4)},
     78,
     [](TrackPen& pen) {
         pen.straight(45).straight(130, -26).put(Crates, 3).bend(40, -10).straight(30).put(Traffic, 3.5f).straight(70);
         pen.put(Traffic, -3.5f).straight(50, -4).put(Crates, 2).straight(90);
     },
     150,
     18},
    {"LOOP AND LEAP",
     Land::City,
     {rgb(0x454a5e), rgb(0xf5851f)},
     70,
     [](TrackPen& pen) {
         pen.straight(45).straight(130, -24).loop(1).bend(-30, -4).put(Traffic, -3.5f).straight(50);
         pen.put(Crates, 3).width(10).open(60).open(60);
     },
     160,
     20},
};

void raiseStilts(SceneryBuilder& scenery, const StuntTrack& track) {
    constexpr float spacing = 38, footing = -12;
    for (const StuntTrack::Section& section : track.sections) {
        // There is no deck to hold up in the air, and a loop's deck turns over, so legs straight
        // down from it would cross the road.
        if (section.inTheAir() || section.deck == StuntTrack::Deck::Loop) continue;
        // Works back from 4 m before the section's end. A section of 50 m gets supports at 46 and
        // 8 m, and one of 4 m or less gets none.
        for (float along = section.to - 4; along > section.from; along -= spacing) {
            const Pose top = track.line.at(along, 0, -1.7f);
            const float width = track.line.widthAt(along);
            MeshBuilder& mesh = scenery.mesh(top.position).paint(concrete);
            for (const float side : {-0.3f, 0.3f}) {
                const Vec3 head = top.toWorld(axis::right * (side * width));
                // The feet go down to -12, well below the floor that `make` lays at -1, so no gap
                // shows under them.
                mesh.cone(withY(head, footing), head, 1.7f, 1, 6, Shading::Flat);
            }
            // From here on the mesh works in the support's own coordinates for as long as `frame`
            // lives. The legs above are given in world coordinates and must therefore come first.
            const auto frame = mesh.at(top.position, top.rotation);
            mesh.box({}, {width, 1.6f, 2.6f});
        }
    }
}

/// Left behind when the road was closed.
void parkTraffic(SceneryBuilder& scenery, const StuntTrack& track) {
    constexpr fleet::Special kinds[] = {fleet::Special::Bus, fleet::Special::Truck};
    int parked = 0;
    for (const StuntTrack::Mark& mark : track.marks) {
        if (mark.item != Traffic) continue;
        // The count goes up only for traffic, so buses and trucks take turns whatever other marks
        // lie between them.
        const fleet::Vehicle& vehicle = fleet::special(kinds[parked++ % std::size(kinds)]);
        const Pose pose = track.line.at(mark.distance, mark.across);
        // Lifted by half its height, as the solid box is placed by its centre while the mark lies
        // on the deck.
        scenery.solid(pose * Pose{axis::up * (vehicle.size.y / 2)}, vehicle.size);
        MeshBuilder& mesh = scenery.mesh(pose.position);
        const auto frame = mesh.at(pose.position, pose.rotation);
        mesh.add(*fleet::solidMesh(vehicle));
        // Cones fanned out behind it, and a striped barrier at its tail, as a breakdown crew leaves them.
        const float tail = -vehicle.size.z / 2;
        scenery.place(props::stripedBarrier(), pose.toWorld({0, 0, tail - 1.6f}),
                      headingOf(pose.rotation * axis::right));
        for (int cone = 0; cone < 4; ++cone) {
            // The cones spread to either side of the middle, at -1.5, -0.5, 0.5 and 1.5 times 0.45
            // of the vehicle's width, and stand by turns 4 and 6.2 m behind the tail.
            const Vec3 spot{(float(cone) - 1.5f) * vehicle.size.x * 0.45f, 0, tail - 4 - 2.2f * float(cone % 2)};
            scenery.place(props::trafficCone(), pose.toWorld(spot), float(cone) * 40, 1.3f);
        }
    }
}

/// A target painted where a car that clears the gap should come down, inside a striped frame.
void markLanding(SceneryBuilder& scenery, const TrackLine& line, const StuntTrack::Section& gap) {
    constexpr Colour amber = rgb(0xffb020), chalk = rgb(0xf4f2ea);
    constexpr float from = 8, to = 70, ring = 1.1f;
    const float width = TrackPen::landingWidth - 3, middle = gap.to + (from + to) / 2;
    MeshBuilder& mesh = scenery.mesh(line.at(middle).position, Drawn::Trim);
    for (float along = from; along < to; along += 2) {
        // Each stripe is 2 m long, so half the distance tells odd from even: 8 m gives 4, amber,
        // and 10 m gives 5, chalk.
        mesh.paint(int(along / 2) % 2 == 0 ? amber : chalk);
        for (const float side : {-1.f, 1.f}) markRoad(mesh, line, gap.to + along + 1, side * width / 2, {0.7f, 2});
    }
    mesh.paint(amber);
    for (const float end : {from, to}) markRoad(mesh, line, gap.to + end, 0, {width, 0.7f});
    // Rings of 13.5, 9 and 4.5 m, the largest first. Each has 40 patches of 1.1 m: on the outer
    // ring they are about 2.1 m apart and read as dots, while on the inner one they are 0.7 m
    // apart and close up.
    for (int band = 3; band > 0; --band) {
        const float radius = float(band) * 4.5f;
        constexpr int patches = 40;
        mesh.paint(band % 2 == 0 ? chalk : amber);
        for (int i = 0; i < patches; ++i) {
            const float turn = 2 * pi * float(i) / patches;
            markRoad(mesh, line, middle + radius * std::sin(turn), radius * std::cos(turn), Vec2(ring));
        }
    }
    mesh.paint(amber);
    markRoad(mesh, line, middle, 0, Vec2(2.4f));
}

BuiltTrack make(int index) {
    const Plan& plan = plans[index];
    BuiltTrack course{jumpTrack(index)};
    const TrackLine& line = course.track.line;
    // A copy, so it doesn't depend on the track's list of sections.
    const StuntTrack::Section gap = gapOf(course.track);
    SceneryBuilder scenery(150, 130);
    course.solids = layDecks(scenery, course.track, plan.colours);
    raiseStilts(scenery, course.track);
    parkTraffic(scenery, course.track);

    const auto span = [&](float distance, std::string_view text) {
        addGantry(scenery, line, distance, text, plan.colours.trim);
    };
    span(stuntStart + 22, plan.title);
    span(nitroPoint(course.track), "NITRO NOW");
    span(line.length() - 8, "LANDED");
    markLanding(scenery, line, gap);
    for (float along = gap.to + 6; along < line.length() - 20; along += 45) markChequers(scenery, line, along);

    const Vec3 takeOff = flattened(line.at(gap.from).position), touchDown = flattened(line.at(gap.to).position);
    layLand(scenery, line, plan.land,
            Chasm{{(takeOff + touchDown) / 2.f, lookRotation(touchDown - takeOff)}, plan.gap - 16});
    // The chasm above is centred under the gap and cut 16 m shorter than it: a gap of 140 m gives
    // 124, which leaves 8 m of ground beyond each lip. This wide floor lies below it all, so there
    // is a bottom to be seen.
    scenery.floor().floor(withY(line.bounds().centre(), -1), Vec2(3000));
    course.scenery = scenery.build();
    return course;
}

/// Hoops along the flight of a car that only just makes it.
void hangHoops(Object& root, const TrackLine& line, const StuntTrack::Section& gap) {
    constexpr int count = 4;
    const Vec3 from = line.at(gap.from).position, to = line.at(gap.to + 25).position;
    // Chosen so that the curve starts 1 m above the lip with the ramp's slope and, at t = 1, ends
    // 1 m above the deck 25 m into the landing: the slope's climb cancels out and to.y + 1
    // remains.
    const float reach = length(flattened(to - from)), sag = rampSlope * reach + from.y - to.y;
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 2 puts the four hoops at 1/6 to 4/6 of the way, so none hangs over
        // the last third, where the car comes down.
        const float t = float(i) / (count + 2);
        const Vec3 place = withY(lerp(from, to, t), from.y + 1 + rampSlope * reach * t - sag * t * t);
        stuntProps::addHoop(root, {place, lookRotation(flattened(to - from))}, 6 + float(i), hoopColour,
                            volumes::point);
    }
}

}  // namespace

StuntTrack jumpTrack(int index) {
    // The index goes straight into the table, so it must be from 0 to jumpCourseCount - 1.
    const Plan& plan = plans[index];
    TrackPen pen(axis::up * plan.height);
    plan.runUp(pen);
    pen.leap(plan.gap, plan.drop, landing, rampSlope).width(TrackPen::landingWidth).put(Crates);
    return pen.straight(25).finish();
}

const StuntTrack::Section& gapOf(const StuntTrack& track) {
    // Taken without a check, so the track must have a section in the air, as each one from
    // jumpTrack gets through its leap. The result refers into the track and must not outlive it.
    return *std::ranges::find_if(track.sections, &StuntTrack::Section::inTheAir);
}

float nitroPoint(const StuntTrack& track) { return gapOf(track).from - nitroRun; }

bool jumpsInDesert(int index) { return plans[index].land == Land::Desert; }

void addJumpCourse(Object& root, int index) {
    const BuiltTrack& jump = resources::cached(fmt::format("Stunts/Jump {}", index), [index] { return make(index); });
    const TrackLine& line = jump.track.line;
    const StuntTrack::Section& gap = gapOf(jump.track);
    jump.addTo(root, 0);
    course::addRoute(root, line);
    for (const StuntTrack::Mark& mark : jump.track.marks) {
        // Crates are added to the scene each time, as objects of their own. The parked traffic is
        // already part of the cached scenery, so those marks are passed over here.
        if (mark.item == Crates) stuntProps::addCrates(root, line.at(mark.distance, mark.across));
    }
    for (const StuntTrack::Section& section : jump.track.sections) {
        if (section.deck != StuntTrack::Deck::Loop) continue;
        // The camera is made before the guide, which keeps a reference to it. Only the third plan
        // has a loop, so the other courses skip this.
        Object& camera = addLoopCamera(root, line, section);
        camera.add<hideGameObject>(loopSeconds);
        addLoopGuide(root, line, section).add<CameraCheckPoint>().Checkpoint_camera = camera;
    }
    hangHoops(root, line, gap);

    course::addGate(root, "Ramp", line, gap.from - 30).tag = volumes::shake;
    course::addGate(root, "Lip", line, gap.from).tag = volumes::wideView;
    // It begins a car's length in, so that hitting the deck's end is no landing.
    const float from = gap.to + 5, to = line.length();
    // The volume is placed by its centre, hence the midpoint and the full length. It is 2 m
    // narrower than the deck, so a car that comes down on the very edge misses it.
    addVolume(root, volumes::safeLanding, line.at((from + to) / 2), {TrackPen::landingWidth - 2, 0.8f, to - from});
}

}  // namespace kerb
