/*
 * Derives from a track line what a race needs along it: waypoints, grid slots, trigger gates,
 * camera spots and a flat map. Most of this samples the line at even distances and sets child
 * objects at the poses found there. Distances are metres along the line and can fall below 0 or
 * run past its length, so TrackLine has to accept both. The functions do not use one another's
 * objects, so they can be called in any order.
 */
#include "content/scenery/track/course.h"

#include <fmt/core.h>

#include "content/models/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "kits/layers.h"
#include "race/framework/race_tags.h"
#include "race/framework/scoring/course_volumes.h"
#include "race/framework/standings/waypoint_circuit.h"

namespace kerb::course {
namespace {

// Metres
constexpr float nodeSpacing = 22, firstNode = 16, openRunOut = 90;
constexpr float poleSetBack = 8, slotPitch = 5.5f;
constexpr float gateOverhang = 12, gateHeight = 10;
constexpr float zoneLength = 20;
constexpr float straightRadius = 260;
constexpr float cameraSpacing = 85;

constexpr float braking = 9;        // m/s² that every racer can count on
constexpr float fastestZone = 320;  // km/h

/// Evenly spaced distances along the whole line, about `spacing` apart.
std::vector<float> stations(const TrackLine& line, float spacing) {
    // Rounds to a whole number of gaps and stretches them to fit: 1000 m at 22 gives 45 gaps of
    // 22.2 m. The end itself is left out, because on a joined line it is the start again.
    const int count = std::max(int(std::round(line.length() / spacing)), 1);
    std::vector<float> distances;
    for (int i = 0; i < count; ++i) distances.push_back(line.length() * float(i) / float(count));
    return distances;
}

Object& addAt(Object& parent, std::string name, const Pose& pose) {
    return parent.addChild(std::move(name), pose.position, pose.rotation);
}

/// In m/s: the most from which every bend ahead can still be made.
float safeSpeed(const TrackLine& line, float distance, float grip) {
    // Bends further ahead than this do not count towards the speed.
    constexpr float horizon = 400, step = 5;
    float squared = infinity;
    for (float ahead = 0; ahead < horizon; ahead += step) {
        // The lower bound keeps a straight from dividing by zero and caps the radius at 10 km.
        const float radius = 1 / std::max(std::abs(line.curvatureAt(distance + ahead)), 1e-4f);
        // A bend allows v² = grip × radius, and braking over the way there adds 2 × braking ×
        // distance. With a grip of 10, a 40 m bend 100 m ahead gives 400 + 1800 = 2200, or about
        // 47 m/s here against 20 in the bend. The lowest result along the way decides.
        squared = std::min(squared, grip * radius + 2 * braking * ahead);
    }
    return std::sqrt(squared);
}

}  // namespace

Object& addRoute(Object& parent, const TrackLine& line, float startLine) {
    std::vector<float> distances = stations(line, nodeSpacing);
    // Puts the first node 16 m past the start line rather than on it.
    for (float& distance : distances) distance += startLine + firstNode;
    // An open line needs nodes beyond its end. At 1000 m, with the start line at 0, the last node
    // lies at 993.8, and five more follow until one passes 1090.
    while (!line.joined() && distances.back() < line.length() + openRunOut)
        distances.push_back(distances.back() + nodeSpacing);

    Object& route = parent.addChild("Route");
    for (const float distance : distances)
        addAt(route, fmt::format("{:03}", route.childCount()), line.at(distance, 0, 0.2f));
    auto& circuit = route.add<Pelto::WaypointCircuit>();
    circuit.open = !line.joined();
    // Comes after the loop, when the children it reads are all there.
    circuit.AddWaypointsFromChildren();
    return route;
}

GridSlot gridSlot(const TrackLine& line, int slot, float startLine) {
    // Slot 0 is pole position. Slot 3 stands 8 + 3 × 5.5 = 24.5 m behind the line, so with a start
    // line at 0 the distances are negative.
    const float distance = startLine - poleSetBack - slotPitch * float(slot);
    // Even and odd slots stand a fifth of the road's width to either side of the middle: 2.4 m on
    // a 12 m road.
    return {distance, line.widthAt(distance) * (slot % 2 == 0 ? -0.2f : 0.2f)};
}

Object& addGrid(Object& parent, const TrackLine& line, int slots, float startLine) {
    Object& grid = parent.addChild("Spawnpoints");
    grid.add<Pelto::SpawnpointContainer>();
    for (int slot = 0; slot < slots; ++slot) {
        const auto [distance, across] = gridSlot(line, slot, startLine);
        addAt(grid, fmt::format("Slot {}", slot + 1), line.at(distance, across, 0.05f));
    }
    return grid;
}

Object& addGate(Object& parent, std::string name, const TrackLine& line, float distance, float depth) {
    Object& gate = addAt(parent, std::move(name), line.at(distance));
    gate.setLayer(layers::trigger);
    // The gate reaches 6 m past the road on both sides, so that a car running wide still meets it.
    const Vec3 size{line.widthAt(distance) + gateOverhang, gateHeight, depth};
    // The centre is 4 m up, so the box spans from 1 m below the pose to 9 m above and leaves no
    // gap at the road.
    gate.add<BoxCollider>(size, axis::up * (gateHeight / 2 - 1)).asTrigger();
    return gate;
}

Object& addBrakeZones(Object& parent, const TrackLine& line, float grip) {
    Object& zones = parent.addChild("Brake Zones");
    // Zones are as deep as their spacing, give or take the rounding in stations(), so they follow
    // one another closely.
    for (const float distance : stations(line, zoneLength)) {
        const float speed = safeSpeed(line, distance, grip) * kmhPerMps;
        // Both speeds are in km/h here. Where the line allows 320 or more, no zone is added.
        if (speed < fastestZone)
            addGate(zones, "Brake Zone", line, distance, zoneLength).add<Pelto::Brakezone>().targetSpeed = speed;
    }
    return zones;
}

std::vector<float> straights(const TrackLine& line, int count) {
    constexpr float step = 10;
    const auto straightAt = [&](float distance) { return std::abs(line.curvatureAt(distance)) < 1 / straightRadius; };
    std::vector<std::pair<float, float>> runs;  // length and start
    for (float start = 0; start < line.length(); start += step) {
        // Takes a run only where a bend comes just before it. A straight that crosses distance 0
        // of a joined line is thus found once, at its true start near the end, and not cut in two.
        if (!straightAt(start) || straightAt(start - step)) continue;
        // Grows in steps of 10 m and may pass the end of the line; the limit in the loop stops it
        // where no bend ever comes.
        float run = 0;
        while (run < line.length() && straightAt(start + run)) run += step;
        runs.emplace_back(run, start);
    }
    // Longest first, and of two equal runs the later one. The starts are returned in this order,
    // not in that of the track, and there can be fewer than `count`.
    std::ranges::sort(runs, std::greater());
    std::vector<float> starts;
    for (int i = 0; i < std::min(count, int(runs.size())); ++i) starts.push_back(runs[i].second);
    return starts;
}

Object& addNitroVolumes(Object& parent, const TrackLine& line) {
    Object& volumes = parent.addChild("Nitro Volumes");
    // The two longest straights get a gate at their start; a track with fewer gets fewer.
    for (const float distance : straights(line, 2))
        addGate(volumes, "Nitro Volume", line, distance).tag = tags::nitroTrigger;
    return volumes;
}

Object& addCameraPositions(Object& parent, const TrackLine& line) {
    Object& positions = parent.addChild("Camera Positions");
    for (const float distance : stations(line, cameraSpacing)) {
        // Counted before the child is added, so the first, fourth and seventh positions are the
        // high ones.
        const float height = positions.childCount() % 3 == 0 ? 4.5f : 1.8f;
        // Side and place are both read 25 m on from the station, so the side suits the bend where
        // the camera stands.
        positions.addChild("Position", line.edge(distance + 25, -sign(line.curvatureAt(distance + 25)), 2.5f, height));
    }
    return positions;
}

Object& addMap(Object& parent, const TrackLine& line, float reach) {
    // Shares of the reach, so that the road reads the same on a small track as on a large one.
    constexpr float roadShare = 0.045f, rimShare = 0.018f, squares = 6;
    // For a reach of 500 m the road is drawn 22.5 m to either side of the middle and the rim 31.5
    // m.
    const float road = reach * roadShare, rim = road + reach * rimShare;  // metres from the middle
    const auto band = [&](MeshBuilder& mesh, float halfWidth, float height) {
        std::vector<MeshBuilder::Ring> rings;
        std::vector<float> distances = stations(line, 10);
        // stations() stops short of the end; this last pair closes the band on a joined line and
        // completes it on an open one.
        distances.push_back(line.length());
        for (const float distance : distances) {
            // edge() measures from the side of the road, so half the real width is taken off. The
            // band then has the same width wherever the road narrows or widens.
            const float beyond = halfWidth - line.widthAt(distance) / 2;
            rings.push_back(
                {withY(line.edge(distance, -1, beyond), height), withY(line.edge(distance, 1, beyond), height)});
        }
        mesh.loft(rings, Shading::Flat, false);
    };
    MeshBuilder mesh;
    band(mesh.paint(rgb(0x4a5262)), rim, 0);
    // Half a metre above the rim, so that it covers the rim's middle; the heights of the track
    // itself are dropped.
    band(mesh.paint(rgb(0xdfe4ec)), road, 0.5f);

    // The start line, chequered across the whole band.
    const Pose start = line.at(0);
    const float square = 2 * rim / squares;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < int(squares); ++column) {
            const auto frame = mesh.at(withY(start.position, 1), start.rotation);
            // Six columns fill the band from -rim to rim, and the two rows lie just before and
            // just behind the line. With a rim of 31.5 the squares are 10.5 m wide and the rows
            // sit at ±5.25.
            const Vec3 centre{-rim + square * (float(column) + 0.5f), 0, square * (float(row) - 0.5f)};
            mesh.paint((row + column) % 2 == 0 ? colours::white : rgb(0x16181c)).floor(centre, Vec2(square));
        }
    }

    Object& map = parent.addChild("Map");
    map.setLayer(layers::minimap);
    map.add<MeshRenderer>(mesh.build(), makeMaterial({.lit = false, .fogged = false})).castsShadow = false;
    return map;
}

}  // namespace kerb::course
