// The Thunder Dome: a twisting lap on the floor of a floodlit bowl.
#include "content/scenery/lettering.h"
#include "content/scenery/props.h"
#include "content/scenery/track/landscape.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/circuits.h"
#include "engine/render/light.h"

namespace kerb::venues {
namespace {

constexpr Colour turf = rgb(0x3f9a47), steel = rgb(0x2c3340), concrete = rgb(0xa9afba), livery = rgb(0x2468e8);
constexpr Finish floodlight{.colour = rgb(0xfffbe8), .glow = 1};
constexpr Colour neon[] = {rgb(0x22c8ff), rgb(0xff3d9a), rgb(0xffb020)};
constexpr const char* slogans[] = {"THUNDER DOME", "OCTANE 99", "KERBSIDE", "FIZZ COLA", "TORQUE FM"};

// The turf lies 0.3 m under the road's zero height. With `floorReach` the floor spans x -32 to 376
// and z -292 to 292, at least 27 m past the outermost points of `layout`, so check both when a
// point moves outwards.
constexpr Vec3 middle{172, -0.3f, 0};
constexpr Vec2 floorReach{204, 292};  // from the middle, along x and z
// Keep this a multiple of four: buildBay puts a slogan on every second bay and a mast on every
// fourth, and the pattern has to close round the ring.
constexpr int bays = 64;

const std::vector<TrackPoint> layout = {
    {{0, 0, 0}},
    {{0, 0, 85}},
    {{0, 0, 165}},
    {{30, 0, 245}},
    {{115, 0, 255}},
    {{135, 0, 185}},
    {{95, 0, 120}},
    {{100, 0, 40}},
    {{175, 0, 15}},
    {{225, 0, 80}},
    {{205, 0, 170}},
    {{240, 0, 255}},
    {{320, 0.4f, 235}, 15, 3},
    {{345, 0, 150}},
    {{345, 0, 50}},
    {{345, 0, -60}},
    {{345, 0, -165}},
    {{305, 0.4f, -250}, 15, 3},
    {{225, 0, -240}},
    {{245, 0, -145}},
    {{190, 0, -75}},
    {{110, 0, -105}},
    {{135, 0, -195}},
    {{90, 0, -265}},
    {{15, 0, -235}},
    {{0, 0, -160}},
    {{0, 0, -80}},
};

/// A point of the bowl, `back` metres behind the edge of its floor. Bays run clockwise, seen from above.
Vec3 bowl(float bay, float back, float height) {
    // Exponent 2 would give an ellipse, and larger ones come nearer to a rectangle. Along an axis
    // `reach` is 1; at 45 degrees it is about 1.23, which puts the corner at 0.87 of both reaches
    // instead of 0.71.
    constexpr float squareness = 5;
    const Vec3 ray = euler(0, 360 * bay / bays, 0) * axis::forward;
    const float reach =
        std::pow(std::pow(std::abs(ray.x), squareness) + std::pow(std::abs(ray.z), squareness), -1 / squareness);
    // Heights count from the turf, as `middle` carries its level. A bay may be a fraction, and bay
    // 64 comes round to bay 0.
    return middle + Vec3(ray.x * (floorReach.x + back), 0, ray.z * (floorReach.y + back)) * reach + axis::up * height;
}

void floodlightMast(MeshBuilder& mesh) {
    mesh.paint(steel).block({}, {2.4f, 24, 2.4f}, Vec2(0.5f));
    const auto head = mesh.at({0, 28, -1}, euler(-22, 0, 0));
    mesh.box({}, {21, 12, 1}).paint(floodlight);
    for (int lamp = 0; lamp < 15; ++lamp)
        mesh.disc({float(lamp % 5 - 2) * 4, float(lamp / 5 - 1) * 3.8f, -0.7f}, axis::back, 1.65f, 8);
}

// Sweeps a profile of {back, height} pairs from the bay's left edge to its right. It climbs from
// the floor wall over two tiers and comes forward along the roof to its lip. Each band starts
// where the one before ended, so a corner that moves must move in both.
void buildBay(SceneryBuilder& scenery, MeshBuilder& crowds, int bay) {
    const float left = float(bay), right = left + 1;
    MeshBuilder& mesh = scenery.backdrop();
    const auto band = [&](const Finish& finish, Vec2 low, Vec2 high) {
        mesh.paint(finish).quad(bowl(left, low.x, low.y), bowl(left, high.x, high.y), bowl(right, high.x, high.y),
                                bowl(right, low.x, low.y));
    };
    const auto tier = [&](Vec2 low, Vec2 high) {
        // Leaves 3% of the bay empty at either edge, so that a gangway parts the crowds of
        // neighbouring bays.
        constexpr float aisle = 0.03f;
        band({concrete}, low, high);
        trackside::crowd(crowds, bowl(left + aisle, low.x, low.y + 0.5f), bowl(right - aisle, low.x, low.y + 0.5f),
                         bowl(left + aisle, high.x, high.y + 0.5f), bowl(right - aisle, high.x, high.y + 0.5f));
    };
    const Finish ribbon{.colour = neon[bay / 4 % 3], .glow = 1};
    // Starts 1 m under the turf, so that no gap shows along the foot of the wall.
    band({livery.shaded(0.55f)}, {0, -1}, {0, 3});
    tier({0, 3}, {20, 17});
    band({steel}, {20, 17}, {20, 18.5f});
    band(ribbon, {20, 18.5f}, {20, 21});
    tier({20, 21}, {40, 40});
    band({.colour = rgb(0xffe2a8), .glow = 0.8f}, {40, 40}, {40, 43});
    band({.colour = rgb(0x566078), .glow = 0.25f}, {40, 43}, {14, 50});
    band(floodlight, {14, 50}, {13.6f, 51});
    mesh.paint(steel).beam(bowl(left, 39.5f, 40), bowl(left, 14, 49.5f), Vec2(1.1f));

    const Vec3 foot = (bowl(left, 0, 0) + bowl(right, 0, 0)) / 2.f;
    // This points away from the track because bays run clockwise: at bay 0 it is about +x cross
    // +y, which is +z.
    const Quat outwards = lookRotation(cross(bowl(right, 0, 0) - foot, axis::up));
    if (bay % 2 == 0) {
        MeshBuilder& wall = scenery.mesh(foot, Drawn::Trim);
        const auto frame = wall.at(foot, outwards);
        lettering(wall.paint(floodlight), slogans[bay / 2 % std::size(slogans)], {0, 1.9f, -0.15f}, {18, 1.5f});
    }
    // Bays 2, 6, 10 and so on carry a mast, 16 in all. The roof is about 48.4 m high at 20 m back,
    // so a foot at 48 is sunk slightly into it.
    if (bay % 4 != 2) return;
    const auto roof = mesh.at(bowl(left, 20, 48), outwards);
    floodlightMast(mesh);
}

void bigScreen(MeshBuilder& mesh, float bay) {
    const Vec3 place = bowl(bay, 10, 39);
    // Forward points away from the middle, so negative z faces the track, and the panel and
    // letters stand clear of the steel's face at -1. Flattening drops the 39 m of height, which
    // would otherwise tip the screen.
    const auto frame = mesh.at(place, lookRotation(flattened(place - middle)));
    mesh.paint(steel).box({}, {74, 26, 2}).paint({.colour = rgb(0x1b3fa8), .glow = 1}).panel({0, 0, -1.3f}, {70, 22});
    lettering(mesh.paint({.colour = neon[2], .glow = 1}), "THUNDER", {0, 4.5f, -1.8f}, {58, 9});
    lettering(mesh.paint(floodlight), "DOME", {0, -5.5f, -1.8f}, {58, 7});
}

/// Mown in stripes, wall to wall.
void layTurf(MeshBuilder& mesh) {
    constexpr float stripe = 12;
    int index = 0;
    // The last stripe is centred on z 296, past the wall at 292, and the width is 4 m over. The
    // wall hides the surplus, square corners included.
    for (float z = -floorReach.y; z < floorReach.y + stripe; z += stripe) {
        mesh.paint(turf.shaded(index++ % 2 == 0 ? 1 : 0.88f))
            .floor(middle + axis::forward * z, {2 * floorReach.x + 4, stripe});
    }
}

/// Hoops of light over the track.
void lightTunnel(SceneryBuilder& scenery, const TrackLine& line, float from, int hoops) {
    constexpr int steps = 8;
    for (int hoop = 0; hoop < hoops; ++hoop) {
        const float distance = from + 14 * float(hoop);
        const Pose pose = line.at(distance);
        const Vec3 reach{trackside::spanAt(line, distance) / 2 + 0.5f, 11, 0};
        const auto point = [&](int step) {
            // Step 0 is the right foot, step 4 the crown at 10.6 m and step 8 the left foot. The
            // drop of 0.4 m sinks both feet below the road.
            return pose.toWorld(euler(0, 0, 180.f * float(step) / steps) * axis::right * reach - axis::up * 0.4f);
        };
        MeshBuilder& mesh = scenery.mesh(pose.position, Drawn::Ground).paint({.colour = neon[hoop % 2], .glow = 1});
        for (int step = 0; step < steps; ++step) mesh.beam(point(step), point(step + 1), Vec2(0.5f));
    }
}

}  // namespace

TrackLine stadiumLine() { return TrackLine(layout); }

Circuit stadium() {
    const TrackLine line = stadiumLine();
    Random random(37);
    SceneryBuilder scenery = newScenery();
    MeshBuilder crowds;
    const RoadSolids solids = layRoad(scenery, line,
                                      {.surface = rgb(0x484c58),
                                       .vergeColour = turf.shaded(1.12f),
                                       .barrier = {rgb(0xe6eaf2)},
                                       .barrierStripe = {.colour = neon[0], .glow = 0.8f}});

    layTurf(scenery.backdrop());
    for (int bay = 0; bay < bays; ++bay) buildBay(scenery, crowds, bay);
    for (const float bay : {0.f, bays / 2.f}) bigScreen(scenery.backdrop(), bay);

    trackside::bendBoards(scenery, line, rgb(0xe0392d));
    trackside::hoardings(scenery, line);
    trackside::pits(scenery, line, -10, 1, livery);
    trackside::flags(scenery, line, 50, 150, 1);
    // Places are looked up from world points, so they stay put when an edit to `layout` changes
    // the distances along the line.
    lightTunnel(scenery, line, line.nearestTo({345, 0, 70}), 11);
    trackside::grandstand(scenery, crowds, line, line.nearestTo({170, 0, -88}), 1, livery);
    trackside::grandstand(scenery, crowds, line, line.nearestTo({212, 0, 135}), 1, rgb(0xe0392d));

    // Tyre stacks guard the apexes.
    for (float distance = 0; distance < line.length(); distance += 9) {
        const float bend = line.curvatureAt(distance);
        // Only bends tighter than a 50 m radius count: a curvature of 0.025 (40 m) gets stacks,
        // 0.0125 (80 m) gets none. The sign picks the side of the road, and withY sets the stack
        // down on the turf.
        if (std::abs(bend) > 1 / 50.f)
            scenery.place(props::tyreStack(), withY(line.edge(distance, sign(bend), 6.5f), middle.y),
                          random.range(0, 360), 1.4f);
    }
    return {line, scenery.build(), solids, crowds.build(), livery};
}

void dressStadium(Object& root) {
    // The floodlights stand in for the sun.
    auto& air = root.addChild("Sky").add<Atmosphere>();
    air.sunAngles = {62, 25, 0};
    air.sunlight = rgb(0xc4ccdc);
    air.skyAmbient = rgb(0x7c88ae);
    air.groundAmbient = rgb(0x555c6c);
    air.zenith = rgb(0x050922);
    air.horizon = rgb(0x27305e);
    air.clouds = rgb(0x28305a);
    air.cloudCover = 0.2f;
    air.stars = 1;
    air.fogStart = 150;
    air.fogEnd = 1500;
}

}  // namespace kerb::venues
