/*
 * Lays the straight on which the drag race is run, dressed for one of five lands. `make` builds
 * the road, its markings, gantries, crowds and lamps around a line down the middle, and `add`
 * caches the result by land and puts it into a scene. Distances are metres from the start of the
 * strip and mean the same place on every lane's line, so the race can put its gates and cars where
 * the markings are.
 */
#include "content/scenes/modes/drag_strip.h"

#include <fmt/core.h>

#include "content/scenery/props.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/modes/stunt_deck.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace kerb::dragStrip {
namespace {

constexpr float width = 17, runOff = 380, verge = 1, lampSpacing = 36;  // metres

// What differs in colour from land to land. The table below is indexed by the land's number, so
// its rows must keep the order of `Land`.
struct Dressing {
    Colour livery, verge;
};

/// By `Land`.
constexpr Dressing dressings[] = {
    {rgb(0xe0392d), rgb(0xb9b5ac)}, {rgb(0xd62fa8), rgb(0x9a97a0)}, {rgb(0xf5851f), rgb(0x6fa653)},
    {rgb(0x1f6fe0), rgb(0xf4f8fd)}, {rgb(0x14a8c4), rgb(0xe6b877)},
};

struct Strip {
    Scenery scenery;
    RoadSolids solids;
    MeshPtr crowds;
};

/// The rubber of a thousand launches.
void markLaunches(SceneryBuilder& scenery, const TrackLine& track) {
    constexpr float halfTrack = 0.8f, length = 6;
    // Ten strips of 6 m under each wheel track, from 72 to 132 m along. They fade towards the
    // road's own colour: the last is 54 / 70 = 0.77 of the way there, so it still shows.
    for (float along = 0; along < 60; along += length) {
        MeshBuilder& mesh = scenery.mesh(track.at(startLine).position, Drawn::Trim);
        mesh.paint(lerp(rgb(0x2a2b30), RoadStyle().surface, along / 70));
        for (const float across :
             {playerLane - halfTrack, playerLane + halfTrack, rivalLane - halfTrack, rivalLane + halfTrack}) {
            markRoad(mesh, track, startLine + 2 + length / 2 + along, across, {0.34f, length});
        }
    }
}

/// Onlookers packed along the pavement behind the barrier, either side of the line.
void onlookers(MeshBuilder& crowds, const TrackLine& track) {
    // The crowd fills 40 to 106 m along the strip and rises from 0.3 to 2.3 m over its depth, so
    // that the back rows see over the front.
    constexpr float from = startLine - 30, to = startLine + 36, front = verge + 0.5f, depth = 1.6f;
    for (const float side : {-1.f, 1.f}) {
        const auto at = [&](float along, float beyond, float up) { return track.edge(along, side, beyond, up); };
        const Vec3 lowNear = at(from, front, 0.3f), lowFar = at(to, front, 0.3f);
        const Vec3 highNear = at(from, front + depth, 2.3f), highFar = at(to, front + depth, 2.3f);
        // The two banks mirror each other, which would turn one to face away from the road.
        // Swapping the near and far ends on one side puts that right.
        side > 0 ? trackside::crowd(crowds, lowFar, lowNear, highFar, highNear)
                 : trackside::crowd(crowds, lowNear, lowFar, highNear, highFar);
    }
}

Strip make(Land land) {
    const TrackLine track = line();
    const Dressing& dressing = dressings[int(land)];
    const bool inTown = land == Land::City || land == Land::Downtown;
    SceneryBuilder scenery(140, 140, {-70, 0});
    MeshBuilder crowds;
    const RoadSolids solids = layRoad(scenery, track,
                                      {.centreLine = true,
                                       .verge = verge,
                                       .vergeColour = dressing.verge,
                                       .barrierStripe = {.colour = dressing.livery, .glow = 1}});
    layLand(scenery, track, land);

    markLaunches(scenery, track);
    onlookers(crowds, track);
    for (const float distance : {startLine, finishLine}) markChequers(scenery, track, distance);
    addGantry(scenery, track, startLine + 6, "DRAG RACE", dressing.livery);
    for (const int left : {600, 400, 200})
        addGantry(scenery, track, finishLine - float(left), fmt::format("{} M", left), dressing.livery);
    addGantry(scenery, track, finishLine, "FINISH", rgb(0x16181c));
    for (const float side : {-1.f, 1.f}) {
        trackside::flags(scenery, track, finishLine - 120, finishLine + 40, side);
        // In town the stands are left out, so there the crowd is only the onlookers at the line.
        if (!inTown) trackside::grandstand(scenery, crowds, track, startLine + 40, side, dressing.livery);
        for (float along = 10; along < track.length(); along += lampSpacing) {
            scenery.place(props::streetLamp(), track.edge(along, side, verge + 1.2f, -0.3f), side * 90);
        }
    }
    // The line is open at both ends, so a row of barriers closes each one from edge to edge.
    for (const float end : {0.f, track.length()}) {
        props::fence(scenery, props::concreteBarrier(), track.edge(end, -1, verge), track.edge(end, 1, verge));
    }
    return {scenery.build(), solids, crowds.build()};
}

}  // namespace

TrackLine line(float lane) {
    // Starts at 0 and is 70 + 805 + 380 = 1255 m long whatever the lane. A lane's line is only
    // shifted sideways and keeps the full width, so its edges are not the road's.
    return TrackLine({{{lane, 0, 0}, width}, {{lane, 0, finishLine + runOff}, width}}, TrackLine::Ends::Open);
}

void add(Object& root, Land land) {
    // Built once for each land and then shared. Only the objects that carry it are made anew on
    // each call.
    const Strip& strip = resources::cached(fmt::format("Drag/Strip {}", int(land)), [land] { return make(land); });
    strip.scenery.addTo(root, makeMaterial({.glow = land == Land::Downtown ? 1.f : 0}));
    strip.solids.addTo(root, ground::asphaltLayer);
    root.addChild("Crowds").add<MeshRenderer>(strip.crowds, trackside::crowdMaterial()).castsShadow = false;
    addSky(root, land);
}

}  // namespace kerb::dragStrip
