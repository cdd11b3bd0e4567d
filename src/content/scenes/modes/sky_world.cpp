/*
 * Surrounds a track with sea, islands, clouds, air and balloons. What stands still is drawn into
 * the caller's SceneryBuilder by laySkyWorld; addSkyLife makes the sky and the balloons as objects
 * of the scene. Each seeds its own Random from the track's length in whole metres, so a track
 * keeps its surroundings from run to run, and a change to the number or order of draws moves what
 * is placed later.
 */
#include "content/scenery/backdrops.h"
#include "content/scenes/modes/sky_levels.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/spline/spline_mover.h"

namespace kerb {
namespace {

constexpr float seaSide = 8000;  // metres

// The shallows and the beach are discs of 1.4 and 1.12 radii, raised 2 and 4 m to keep them apart
// from the sea and each other. A hill of radius 100 is 12 m high when settled, to carry a skyline,
// and 40 to 80 m otherwise.
void island(MeshBuilder& mesh, Vec3 place, float radius, bool settled, Random& random) {
    mesh.paint({rgb(0x48c4cc), 0.3f}).disc(place + axis::up * 2.f, axis::up, radius * 1.4f, 11);
    mesh.paint(rgb(0xeedba6)).disc(place + axis::up * 4.f, axis::up, radius * 1.12f, 9);
    backdrops::hill(mesh, place, radius, radius * (settled ? 0.12f : random.range(0.4f, 0.8f)), random);
    const Vec3 half = axis::right * (radius * 0.6f);
    if (settled) backdrops::skyline(mesh, place - half, place + half, 135, random);
}

void cloud(MeshBuilder& mesh, Vec3 place, float radius, Random& random) {
    const auto frame = mesh.at(place, euler(0, random.range(0, 360), 0));
    for (const float x : {-1.f, -0.4f, 0.3f, 1.f}) {
        const float puff = radius * (1 - 0.45f * std::abs(x)) * random.range(0.85f, 1.1f);
        mesh.ellipsoid({x * radius * 1.2f, puff * 0.25f, random.range(-0.3f, 0.3f) * radius}, puff * Vec3(1, 0.6f, 1),
                       7);
    }
}

/// Every other gore takes the renderer's tint.
MeshPtr balloonMesh() {
    return resources::cached("Stunts/Balloon", [] {
        constexpr int gores = 12;
        constexpr Vec2 profile[] = {{1.2f, 3}, {4.6f, 8}, {6.8f, 13}, {6.4f, 17}, {3.8f, 20}, {0, 21}};
        MeshBuilder mesh;
        for (int gore = 0; gore < gores; ++gore) {
            const auto turned = mesh.at({}, euler(0, 360.f * float(gore) / gores, 0));
            std::vector<MeshBuilder::Ring> rings;
            for (const Vec2 level : profile) {
                // Half a gore's width at this height, so that neighbours meet at their edges: 6.8
                // * tan(15 degrees) = 1.82 m at the widest. The profile's last radius of 0 closes
                // the crown.
                const Vec3 middle{0, level.y, -level.x}, half = axis::right * (level.x * std::tan(pi / gores));
                rings.push_back({middle - half, middle + half});
            }
            mesh.paint({.glow = 0.35f, .tinted = gore % 2 == 0}).loft(rings, Shading::Smooth, false);
            if (gore % 3 == 0)
                mesh.paint({.colour = rgb(0x5a4630), .tinted = false}).beam({0, 1, 0.7f}, {0, 3.1f, 1.2f}, Vec2(0.1f));
        }
        return mesh.paint({.colour = rgb(0xa9784a), .tinted = false}).box({0, 0.5f, 0}, {1.7f, 1.2f, 1.7f}).build();
    });
}

void setHour(Atmosphere& air, Hour hour) {
    // Common values go first, since the branches overwrite some. Noon has no branch and keeps the
    // Atmosphere's own sun and sky colours.
    air.fogStart = 260, air.fogEnd = 1500;
    air.groundAmbient = rgb(0x8496ac);
    air.cloudCover = 0.3f;
    if (hour == Hour::Morning) {
        air.sunAngles = {26, 70, 0};
        air.zenith = rgb(0x5a9ce6), air.horizon = rgb(0xfbe3d6);
    } else if (hour == Hour::Sunset) {
        air.sunAngles = {17, -120, 0};
        air.sunlight = rgb(0xffb877);
        air.skyAmbient = rgb(0xa694c0), air.groundAmbient = rgb(0x9a7884);
        air.zenith = rgb(0x4a4a9e), air.horizon = rgb(0xffb080), air.clouds = rgb(0xffd0b0);
    } else if (hour == Hour::Night) {
        air.sunlight = rgb(0x6f7cb8);
        air.skyAmbient = rgb(0x5c68a0), air.groundAmbient = rgb(0x3c4068);
        air.zenith = rgb(0x090e2c), air.horizon = rgb(0x2c3468), air.clouds = rgb(0x3a4278);
        air.stars = 1;
    }
}

}  // namespace

void laySkyWorld(SceneryBuilder& scenery, const TrackLine& line, Hour hour) {
    Random random{std::uint64_t(line.length())};
    MeshBuilder& mesh = scenery.backdrop();
    const Vec3 middle = flattened(line.bounds().centre());
    mesh.paint({rgb(0x1f78c0), 0.3f}).floor(middle, Vec2(seaSide));
    scenery.floor().floor(middle, Vec2(seaSide));

    int count = 0;
    // A track of 1000 m gets 12 islands, 170 m apart along it and on alternate sides; counts 1, 4,
    // 7 and 10 are settled.
    for (float along = -300; along < line.length() + 700; along += 170, ++count) {
        const float side = count % 2 == 0 ? -1 : 1;
        const Vec3 place = flattened(line.at(along).position) + axis::right * (side * random.range(190, 620));
        island(mesh, place, random.range(80, 140), count % 3 == 1, random);
    }
    mesh.paint({.glow = hour == Hour::Night ? 0 : 0.35f});
    for (float along = -200; along < line.length() + 500; along += 28) {
        const float side = random.chance(0.5f) ? -1 : 1, away = random.range(50, 480);
        // Far clouds ride higher: 50 m out they lie 78.5 to 23.5 m below the track, at 480 m from
        // 22.6 below to 32.4 above.
        const Vec3 place = line.at(along).position + Vec3(side * away, random.range(-85, -30) + away * 0.13f, 0);
        const float radius = random.range(9, 14) + away * 0.05f;
        // The track may wind back past this spot, so its clearance is checked as well: a cloud of
        // radius 20 needs more than 50 m.
        if (line.clearanceOf(place) > 2.5f * radius) cloud(mesh, place, radius, random);
    }
}

void addSkyLife(Object& root, const TrackLine& line, Hour hour) {
    constexpr Colour silks[] = {rgb(0xe8392b), rgb(0xffb020), rgb(0x1f8bff), rgb(0x35c24a), rgb(0xb04fe0)};
    constexpr float wander = 14;  // metres
    setHour(root.addChild("Sky").add<Atmosphere>(), hour);
    Random random{std::uint64_t(line.length())};
    for (float along = 120, side = 1; along < line.length() + 100; along += 115, side = -side) {
        const Vec3 place = line.at(along).position + Vec3(side * random.range(55, 110), random.range(-14, 16), 0);
        // The balloon strays 14 m sideways from its place, so 28 m leaves a margin.
        if (line.clearanceOf(place) < 2 * wander) continue;
        Object& balloon = root.addChild("Balloon", place);
        auto& look = balloon.add<MeshRenderer>(balloonMesh());
        look.tint = random.pick(silks);
        look.castsShadow = false;
        auto& drift = balloon.add<SplineMover>();
        // Four points a quarter turn apart, every second one 6 m higher, make a bobbing ring 14 m
        // in radius.
        for (int i = 0; i < 4; ++i)
            drift.path.push_back(place + euler(0, 90.f * float(i), 0) * Vec3(0, i % 2 * 6, wander));
        drift.speed = 2;
        drift.loops = true, drift.facesPath = false;
    }
}

}  // namespace kerb
