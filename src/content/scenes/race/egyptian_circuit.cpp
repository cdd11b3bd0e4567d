// Valley of the Kings: a causeway over a reflecting pool, then a lap among temples and pyramids.
#include "content/scenery/backdrops.h"
#include "content/scenery/props.h"
#include "content/scenery/track/landscape.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/circuits.h"
#include "engine/core/noise.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "kits/layers.h"
#include "race/framework/cameras/reflection.h"

namespace kerb::venues {
namespace {

constexpr Colour sand = rgb(0xf0d596), duneSand = rgb(0xe2bb72), stone = rgb(0xe8cf9c), oldStone = rgb(0xd2ac6c);
constexpr Colour lapis = rgb(0x1f5fb8), turquoise = rgb(0x1fae9e), ochre = rgb(0xc4502c);
constexpr Finish gold{rgb(0xffc93a), 0.9f};

// The straight along x = 0 crosses this from z = 20 to 215. As a Rect has only x and y, its y
// stands for z wherever the pool is used below.
constexpr Rect pool{{-95, 20}, {95, 215}};  // x and z
// Shared by the columns and obelisks that stand in the pool and by the water in dressEgyptian().
// The road's points here are at y = 0, half a unit above it.
constexpr float waterLevel = -0.5f;

const std::vector<TrackPoint> layout = {
    {{0, 0, 0}},       {{0, 0, 130}},     {{0, 0, 260}},    {{-20, 0, 355}},   {{-125, 1, 380}},
    {{-205, 3, 315}},  {{-180, 4, 215}},  {{-235, 4, 140}}, {{-340, 3, 175}},  {{-440, 2, 150}},
    {{-460, 2, 40}},   {{-420, 2, -65}},  {{-315, 3, -70}}, {{-235, 5, -125}}, {{-295, 4, -220}},
    {{-245, 2, -315}}, {{-130, 0, -320}}, {{-25, 0, -315}}, {{0, 0, -220}},    {{0, 0, -110}},
};

/// In courses of stone, under a gilded cap.
void pyramid(MeshBuilder& mesh, Vec3 base, float height, float yaw) {
    constexpr int courses = 12;
    // The frame is held until the function ends, and the blocks below are given in its axes.
    // Sinking it by 4 also lowers the tip: a height of 185 ends at 181 above the base.
    const auto frame = mesh.at(base - axis::up * 4.f, euler(0, yaw, 0));
    for (int i = 0; i < courses; ++i) {
        const float side = 1.6f * height * float(courses - i) / courses;
        i + 1 == courses ? mesh.paint(gold) : mesh.paint(lerp(oldStone, stone, float(i % 3) / 3));
        // With n courses left, a course narrows from n to n - 0.82 units and the next starts at n
        // - 1, which leaves a ledge of 0.09 units on every side. At height 185 a unit is 24.7, so
        // the ledge is 2.2. The last course has no successor and closes to a point.
        const float taper = i + 1 == courses ? 0 : 1 - 0.82f / float(courses - i);
        mesh.block(axis::up * height * float(i) / float(courses), {side, height / courses, side}, Vec2(taper));
    }
}

// Modelled 10 tall and scaled to fit. Blocks are placed by their foot but boxes by their centre,
// so the slab at 9.65 fills 9.3 to 10. The shaft starts 1.5 below the base, or 1.8 at a height of
// 12, to reach under water or paving.
void column(MeshBuilder& mesh, Vec3 base, float height) {
    const auto frame = mesh.at(base, {}, Vec3(height / 10));
    mesh.paint(stone).lathe({{1.05f, -1.5f}, {0.8f, 7}}, 7).paint(lapis).lathe({{0.8f, 7}, {0.8f, 7.7f}}, 7);
    mesh.paint(turquoise)
        .lathe({{0.8f, 7.7f}, {1.45f, 9.3f}}, 7)
        .paint(oldStone)
        .box({0, 9.65f, 0}, {2.4f, 0.7f, 2.4f});
}

void obelisk(MeshBuilder& mesh, Vec3 base, float height) {
    const auto frame = mesh.at(base, {}, Vec3(height / 20));
    mesh.paint(oldStone)
        .block({0, -2, 0}, {4, 3.6f, 4})
        .paint(stone)
        .block({0, 1.6f, 0}, {2.3f, 16, 2.3f}, Vec2(0.62f));
    mesh.paint(gold).block({0, 17.6f, 0}, {1.45f, 2.4f, 1.45f}, Vec2(0));
}

/// A leaning tower with painted friezes and a flared cornice.
void pylon(MeshBuilder& mesh, Vec3 base, Vec3 size) {
    constexpr float taper = 0.8f;
    mesh.paint(stone).block(base - axis::up * 3.f, size + axis::up * 3.f, Vec2(taper));
    float level = 0.68f;
    for (const Colour frieze : {ochre, turquoise, lapis}) {
        // Finds the tower's width at the frieze's height, counting the 3 that are buried, and adds
        // 0.25 so that the band stands proud. For a tower 22 wide and 24 tall, the first band is
        // at 19.32 / 27 of the height: 22 * 0.857 + 0.25 = 19.1.
        const Vec3 band = size * lerp(1, taper, (level * size.y + 3) / (size.y + 3)) + 0.25f;
        mesh.paint(frieze).block(base + axis::up * size.y * level, withY(band, size.y * 0.045f));
        level += 0.09f;
    }
    // Starts at the width where the tower ends, then flares by 1.14. Both use the same taper, so a
    // change to it keeps them joined.
    mesh.paint(oldStone).block(base + axis::up * size.y, withY(size * taper, size.y * 0.09f), Vec2(1.14f));
}

/// A temple gate that the track runs through.
void gateway(SceneryBuilder& scenery, const Pose& pose) {
    MeshBuilder& mesh = scenery.mesh(pose.position);
    const auto frame = mesh.at(pose.position, pose.rotation);
    // The parts are given for +x and repeated on the other side. At their feet the pylons leave an
    // opening from -14 to 14, and the obelisks narrow it to about 15 on either side further out in
    // front.
    mesh.bothSides([&] {
        pylon(mesh, {25, 0, 0}, {22, 24, 11});
        obelisk(mesh, {17, 0, -13}, 19);
        mesh.paint(gold).triangle({1.6f, 16.6f, -3.15f}, {11, 16.6f, -3.15f}, {1.6f, 14.4f, -3.15f});
    });
    // The underside is at 13.5, which is the headroom over the road. A width of 34 runs the beam
    // into both pylons, whose inner faces have leaned back to about 15.5 at this height.
    mesh.paint(stone).box({0, 15.5f, 0}, {34, 4, 6}).paint(lapis).box({0, 17.8f, 0}, {34, 0.7f, 6.8f});
    mesh.paint(ochre).disc({0, 15.6f, -3.2f}, axis::back, 1.5f);
}

void temple(SceneryBuilder& scenery, Vec3 position, float yaw) {
    MeshBuilder& mesh = scenery.mesh(position);
    const auto frame = mesh.at(position, euler(0, yaw, 0));
    // The three slabs share a foot at -3 and rise to 0.6, 1.2 and 1.8. The columns, hall and
    // pylons below therefore stand at 1.8, and a new step height must be carried over to them.
    for (int step = 0; step < 3; ++step)
        mesh.paint(oldStone).block({0, -3, 8}, {76 - 3 * step, 3.6f + 0.6f * float(step), 30 - 3 * step});
    // Eight columns, from -17.5 to 17.5. Their tops and the hall's are both at 1.8 + 12 = 13.8,
    // where the roof slab begins.
    for (float x = -17.5f; x < 18; x += 5) column(mesh, {x, 1.8f, 0}, 12);
    mesh.paint(rgb(0x8c6a3e)).block({0, 1.8f, 11}, {42, 12, 14}).paint(stone).box({0, 15, 8}, {46, 2.4f, 21});
    mesh.paint(lapis).box({0, 16.5f, 8}, {47, 0.7f, 22});
    mesh.bothSides([&] { pylon(mesh, {28, 1.8f, 6}, {16, 23, 16}); });
}

/// It lies on a plinth and looks along -z.
void sphinx(SceneryBuilder& scenery, Vec3 position, float yaw, float scale) {
    // The two giants, at scales 9 and 7, are landmarks and stay drawn at any distance; the small
    // ones along the road, at 1.25, do not.
    MeshBuilder& mesh = scenery.mesh(position, scale > 2 ? Drawn::Always : Drawn::Near);
    const auto frame = mesh.at(position, euler(0, yaw, 0), Vec3(scale));
    mesh.paint(oldStone).block({0, -1, 0}, {2.8f, 2.2f, 6.8f});
    mesh.paint(stone)
        .block({0, 1.2f, 1}, {1.8f, 1.4f, 3.8f}, {0.7f, 0.9f})
        .block({0, 1.2f, -0.9f}, {1.9f, 2, 1.5f}, Vec2(0.75f));
    for (const float x : {-0.65f, 0.65f}) mesh.block({x, 1.2f, -2.2f}, {0.55f, 0.5f, 2}, Vec2(0.85f));
    mesh.block({0, 3.1f, -1.35f}, {0.75f, 1, 0.8f}, Vec2(1.15f));
    mesh.paint(lapis)
        .block({0, 2.9f, -0.85f}, {2, 1.55f, 0.9f}, {0.52f, 1})
        .paint(gold)
        .block({0, 4.05f, -1.2f}, {1.1f, 0.45f, 1.3f}, Vec2(0.8f));
}

void buildPool(SceneryBuilder& scenery) {
    MeshBuilder& rim = scenery.backdrop().paint(stone);
    for (const float side : {-1.f, 1.f}) {
        // The bank reaches 2 over the water's edge, from x = 93 to 115, so no gap shows between
        // them.
        rim.block({side * (pool.max.x + 9), -3, pool.centre().y}, {22, 3.1f, pool.size().y + 40});
        // These end banks span x = 13 to 95 and leave 26 open for the road. Their tops are at 0.05
        // against 0.1 for the side banks, so the faces do not flicker where the two overlap at the
        // corners.
        for (const float z : {pool.min.y - 9, pool.max.y + 9}) rim.block({side * 54, -3, z}, {82, 3.05f, 22});
        for (float z = pool.min.y + 20; z < pool.max.y - 10; z += 26) {
            column(scenery.mesh({side * 24, 0, z}), {side * 24, waterLevel, z}, 11);
            // The palm's shape and turn come from z instead of a generator, so the pool can change
            // without disturbing the random planting.
            scenery.place(props::palm(int(z)), {side * (pool.max.x + 4), 0, z}, z * 7, 1.5f);
        }
        temple(scenery, {side * 56, 0, pool.max.y + 12}, 0);
        obelisk(scenery.mesh({side * 58, 0, 125}), {side * 58, waterLevel, 125}, 30);
    }
}

}  // namespace

TrackLine egyptianLine() { return TrackLine(layout); }

Circuit egyptian() {
    const TrackLine line = egyptianLine();
    Random random(23);
    SceneryBuilder scenery = newScenery();
    MeshBuilder crowds;
    const RoadSolids solids = layRoad(scenery, line,
                                      {.surface = rgb(0x5a5860),
                                       .kerb = lapis,
                                       .vergeColour = sand,
                                       .barrierHeight = 0.6f,
                                       .barrier = {stone},
                                       .barrierStripe = {turquoise}});

    const auto within = [](Vec3 place, float margin) { return pool.inset(-margin).contains({place.x, place.z}); };
    const auto dunes = [&](Vec3 place) {
        // Flat ground reaches 70 past the pool, which keeps dunes away from the banks, temples and
        // causeway. Its level of -0.45 is just above the water.
        return within(place, 70) ? -0.45f : 15 * noise(place.x / 90, place.z / 55) - 3;
    };
    const Landscape land(line, dunes, [&](Vec3 place) { return within(place, 2) ? 1.2f : 0; });
    land.draw(scenery.backdrop(), duneSand, sand);
    backdrops::hillRing(scenery.backdrop(), flattened(line.bounds().centre()), 950, 70, random, {duneSand, sand});
    buildPool(scenery);

    // Set by hand as x, z and height, with no test against the track. The base is 1.6 times the
    // height, so the one of 70 at (-145, -130) takes up a square of 112 inside the lap.
    for (const auto [x, z, height] : {std::array{30.f, 640.f, 185.f},
                                      {-270.f, 600.f, 125.f},
                                      {290.f, 520.f, 110.f},
                                      {-145.f, -130.f, 70.f},
                                      {-680.f, 120.f, 150.f},
                                      {-420.f, -430.f, 130.f},
                                      {190.f, -420.f, 120.f}}) {
        pyramid(scenery.backdrop(), {x, 0, z}, height, 32);
    }
    for (const float share : {0.405f, 0.79f}) gateway(scenery, line.at(line.length() * share));
    // Uses the pool's far z as a distance along the lap, which works because the road runs
    // straight up z from the origin. Bend that stretch and this gate drifts away from the pool.
    gateway(scenery, line.at(pool.max.y + 52));
    temple(scenery, land.ground({-345, 0, 55}), 90);
    sphinx(scenery, land.ground({-300, 0, 245}), -35, 9);
    sphinx(scenery, land.ground({-345, 0, -150}), 215, 7);
    // Here z is a distance counted back from the start: eight pairs from -215 to -96, along the
    // final straight. The yaw turns the two rows in opposite directions.
    for (float z = -215; z < -90; z += 17) {
        for (const float side : {-1.f, 1.f}) sphinx(scenery, line.edge(z, side, 11), side * 90, 1.25f);
    }

    trackside::bendBoards(scenery, line, lapis);
    for (const float side : {-1.f, 1.f}) trackside::grandstand(scenery, crowds, line, -36, side, turquoise);
    for (const Vec3 place : land.scatter(330, 7.5f, 38, random)) {
        // Keeps palms out of the pool, its temples and the avenue of sphinxes, which scatter() is
        // not told about.
        if (std::abs(place.x) < 100 && place.z > -225 && place.z < 290) continue;
        scenery.place(props::palm(random.integer(0, 9)), place, random.range(0, 360), random.range(1, 1.6f));
        // The offset can lead onto higher or lower ground, so the height is looked up again for
        // the bush.
        if (random.chance(0.4f)) scenery.place(props::bush(), land.ground(place + random.direction() * 2.f), 0, 1.3f);
    }
    return {line, scenery.build(), solids, crowds.build(), lapis};
}

void dressEgyptian(Object& root) {
    auto& air = root.addChild("Sky").add<Atmosphere>();
    air.sunAngles = {30, -62, 0};
    air.sunlight = rgb(0xffe6bd);
    air.skyAmbient = rgb(0x98a6c8);
    air.groundAmbient = rgb(0x94785a);
    air.zenith = rgb(0x3579cf);
    air.horizon = rgb(0xf9dcb0);
    air.clouds = rgb(0xfff0dc);
    air.cloudCover = 0.35f;
    air.fogStart = 260;
    air.fogEnd = 1900;

    // The surface mesh is built around its own origin, so the object has to sit at the pool's
    // centre, (0, 117.5).
    Object& water = root.addChild("Pool", {pool.centre().x, waterLevel, pool.centre().y});
    water.setLayer(layers::water);
    const MeshPtr surface = MeshBuilder().paint({rgb(0x1690b4), 0.6f}).floor({}, pool.size()).build();
    auto& renderer = water.add<MeshRenderer>(surface, makeMaterial({.reflectivity = 0.62f}));
    renderer.castsShadow = false;
    renderer.maxDistance = 130;  // a mirror draws the world twice, so a plain one stands in from afar
    auto& plain = water.addChild("Far").add<MeshRenderer>(surface);
    plain.castsShadow = false;
    // Taking the mirror's limit as the start of the plain surface makes the two change over at one
    // distance, with neither a gap nor a double surface.
    plain.minDistance = renderer.maxDistance;

    auto& mirror = water.add<Pelto::Reflection>();
    mirror.reflectionQuality = Pelto::Reflection::ReflectionQuality::Medium;
    // The water itself is on another layer, so it stays out of its own reflection.
    mirror.m_ReflectLayers = layers::scenery;
}

}  // namespace kerb::venues
