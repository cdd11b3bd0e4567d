/*
 * Draws faceted hills and blocky towers for the horizon. A ring of hills is broken into straight
 * stretches, each stretch into equal slots, and each slot gets one hill built from rings of
 * points; a skyline walks along its line and sets down towers. They all draw from the caller's
 * random generator, so one draw more or less changes what is drawn after it.
 */
#include "content/scenery/backdrops.h"

namespace kerb::backdrops {

void hill(MeshBuilder& mesh, Vec3 base, float radius, float height, Random& random, Slopes slopes) {
    constexpr int sides = 11;
    constexpr Vec2 profile[] = {{1, -0.02f}, {0.76f, 0.26f}, {0.52f, 0.62f}, {0.27f, 0.9f}, {0, 1}};  // radius, height
    const float turn = random.range(0, 360);
    std::vector<MeshBuilder::Ring> rings;
    for (const Vec2 level : profile) {
        auto& ring = rings.emplace_back();
        // The foot and the peak get no roughness: the foot keeps to 0.02 of the height below the
        // base, and all eleven peak points coincide.
        const float roughness = level.y > 0 && level.x > 0 ? 0.16f : 0;
        for (int i = 0; i < sides; ++i) {
            // The list already holds this ring, so each level is turned half a step, about 16
            // degrees, from the one below, and the triangles interlock.
            const Vec3 spoke =
                euler(0, turn - 360.f * (float(i) + 0.5f * float(rings.size())) / sides, 0) * axis::forward;
            ring.push_back(base + spoke * radius * level.x * (1 + random.range(-roughness, roughness)) +
                           axis::up * height * level.y * (1 + random.range(-roughness, roughness)));
        }
    }
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        const auto &low = rings[level], &high = rings[level + 1];
        const auto shade = [&] {
            return lerp(slopes.foot, slopes.top, float(level) / 3).shaded(random.range(0.95f, 1.05f));
        };
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            mesh.paint(shade()).triangle(low[i], high[i], low[next]);
            mesh.paint(shade()).triangle(low[next], high[i], high[next]);
        }
    }
}

void hills(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Random& random, Slopes slopes) {
    // A line of 100 with a height of 10 gives 100 / 22, rounded to 5. The height must not be zero;
    // one hill remains even when the ends coincide.
    const int count = std::max(1, int(std::round(distance(from, to) / (height * 2.2f))));
    for (int i = 0; i < count; ++i) {
        const Vec3 base = lerp(from, to, (float(i) + random.range(0.3f, 0.7f)) / float(count));
        const float radius = height * random.range(2.f, 2.5f);
        hill(mesh, base, radius, height * random.range(0.55f, 1), random, slopes);
    }
}

void hillRing(MeshBuilder& mesh, Vec3 centre, float radius, float height, Random& random, Slopes slopes) {
    const int count = std::max(6, int(2 * pi * radius / (height * 2.2f)));
    const auto point = [&](int i) {
        return centre + euler(0, 360.f * float(i) / float(count), 0) * axis::forward * radius;
    };
    // The last stretch ends at 360 degrees, back at the first point, which closes the ring.
    for (int i = 0; i < count; ++i) hills(mesh, point(i), point(i + 1), height, random, slopes);
}

void skyline(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Random& random) {
    constexpr Colour walls[] = {rgb(0x9db0c4), rgb(0xc9c4ba), rgb(0x7f97b3), rgb(0xb9c2cc), rgb(0xc7ae98)};
    const float span = distance(from, to);
    const auto frame = mesh.at(from, lookRotation(to - from));
    // The height must be above zero, or the loop would never advance.
    for (float along = 0; along < span; along += height * random.range(0.12f, 0.24f)) {
        const float prominence = 0.45f + 0.55f * std::sin(pi * along / span);
        const float tall = height * prominence * random.range(0.35f, 1), wide = height * random.range(0.14f, 0.24f);
        const Vec3 base(height * random.range(-0.3f, 0.3f), 0, along);
        const Colour wall = random.pick(walls);
        mesh.paint(wall).block(base, {wide, tall * 0.88f, wide});
        mesh.block(base + axis::up * tall * 0.88f, {wide * 0.6f, tall * 0.12f, wide * 0.6f});
        mesh.paint({.colour = wall.shaded(0.72f), .glow = 0.6f});
        // Each slab sticks out by 2 per cent of the width on two opposite sides, so between them
        // the glow shows on all four walls.
        mesh.block(base, {wide * 1.04f, tall * 0.84f, wide * 0.5f})
            .block(base, {wide * 0.5f, tall * 0.84f, wide * 1.04f});
    }
}

}  // namespace kerb::backdrops
