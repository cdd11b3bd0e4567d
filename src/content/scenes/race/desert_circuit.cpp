// Red Rock Canyon: a fast lap that climbs between mesas and dives under a stone arch.
#include "content/scenery/backdrops.h"
#include "content/scenery/prop_workshop.h"
#include "content/scenery/props.h"
#include "content/scenery/track/landscape.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/circuits.h"
#include "engine/core/noise.h"
#include "engine/render/light.h"

namespace kerb::venues {
namespace {

constexpr Colour sand = rgb(0xe6b877), redSand = rgb(0xd4935a), livery = rgb(0xe0392d);
constexpr Colour strata[] = {rgb(0xcf8a54), rgb(0xb5562f), rgb(0xd98a55), rgb(0xa84a2b), rgb(0xc76c3c), rgb(0xe0a870)};

const std::vector<TrackPoint> layout = {
    {{0, 0, 0}},      {{0, 0, 110}},    {{0, 0, 220}},    {{15, 1, 310}},   {{105, 4, 345}},  {{180, 7, 295}},
    {{180, 10, 205}}, {{235, 12, 145}}, {{315, 14, 180}}, {{385, 14, 245}}, {{470, 12, 215}}, {{485, 9, 110}},
    {{440, 6, 20}},   {{345, 4, -10}},  {{290, 3, -85}},  {{350, 4, -170}}, {{310, 5, -265}}, {{205, 4, -265}},
    {{140, 2, -215}}, {{70, 0, -285}},  {{-5, 0, -235}},  {{0, 0, -110}},
};

/// A flat-topped tower of rock on a skirt of its own rubble.
void mesa(MeshBuilder& mesh, Vec3 base, float radius, float height, Random& random) {
    constexpr int sides = 11;
    constexpr Vec2 profile[] = {{1.45f, -0.08f}, {1, 0.3f}, {0.96f, 0.5f}, {0.88f, 0.56f}, {0.86f, 0.82f}, {0.8f, 1}};
    MeshBuilder::Ring outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(euler(0, -360.f * float(i) / sides, 0) * axis::forward * random.range(0.78f, 1.12f));

    MeshBuilder::Ring below;
    for (std::size_t level = 0; level < std::size(profile); ++level) {
        MeshBuilder::Ring ring;
        for (const Vec3 spoke : outline) {
            ring.push_back(base + spoke * radius * profile[level].x * random.range(0.96f, 1.04f) +
                           axis::up * height * profile[level].y);
        }
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % sides;
            mesh.paint(strata[level - 1].shaded(random.range(0.94f, 1.06f)));
            mesh.triangle(below[i], ring[i], ring[next]).triangle(below[i], ring[next], below[next]);
        }
        below = std::move(ring);
    }
    std::ranges::reverse(below);
    mesh.paint(strata[5]).polygon(below);
}

void arch(SceneryBuilder& scenery, const Pose& pose, Random& random) {
    constexpr int steps = 10, sides = 6;
    constexpr Vec2 reach{24, 21};
    MeshBuilder& mesh = scenery.mesh(pose.position);
    const auto frame = mesh.at(pose.position, pose.rotation);
    MeshBuilder::Ring last;
    for (int step = 0; step <= steps; ++step) {
        const float angle = 180.f * float(step) / steps, girth = lerp(8.5f, 3.6f, std::sin(radians(angle)));
        const Quat turn = euler(0, 0, angle);
        const Vec3 middle = turn * axis::right * Vec3(reach, 0) - axis::up * 3.f;
        MeshBuilder::Ring ring;
        for (int i = 0; i < sides; ++i) {
            ring.push_back(middle + turn * euler(0, -360.f * float(i) / sides, 0) * axis::forward * girth *
                                        random.range(0.85f, 1.15f));
        }
        if (step > 0) mesh.paint(strata[std::min(step, steps + 1 - step) % 5]).loft({last, ring}, Shading::Flat);
        last = std::move(ring);
    }
}

const Prop& cactus(int variant) {
    return props::made("Cactus", variant % 3, [](props::Draft& draft) {
        constexpr Colour green = rgb(0x4f8f4a);
        const float height = draft.random.range(4, 6);
        draft.near.paint(green).lathe({{0.36f, -0.3f}, {0.42f, height - 0.5f}, {0, height}}, 6);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 elbow{side * 1.1f, height * draft.random.range(0.35f, 0.55f), 0};
            draft.near.beam({0, elbow.y - 0.3f, 0}, elbow + Vec3(side * 0.15f, 0.1f, 0), Vec2(0.42f));
            const auto arm = draft.near.at(elbow);
            draft.near.lathe({{0.27f, 0}, {0.29f, height * 0.3f}, {0, height * 0.3f + 0.35f}}, 5);
        }
        props::post(draft.far.paint(green), {}, height, 0.5f, 0.4f, 3);
    });
}

const Prop& boulder(int variant) {
    return props::made("Red Boulder", variant % 4, [variant](props::Draft& draft) {
        const Vec3 radii{draft.random.range(1, 1.6f), draft.random.range(0.7f, 1.2f), 1};
        draft.near.paint(strata[variant % 4 + 1]).ellipsoid({0, 0.2f, 0}, radii, 5, Shading::Flat);
    });
}

const Prop& scrub() {
    return props::made("Scrub", 0, [](props::Draft& draft) {
        draft.near.paint(rgb(0x94a05a)).lathe({{0.7f, -0.1f}, {0.9f, 0.45f}, {0, 0.95f}}, 5, Shading::Flat);
    });
}

void raiseMesas(SceneryBuilder& scenery, const TrackLine& line, const Landscape& land, Random& random) {
    std::vector<Vec3> taken;
    for (const Vec3 place : land.scatter(150, 34, 130, random)) {
        const float room = line.clearanceOf(place) - 10;
        const bool crowded = std::ranges::any_of(taken, [&](Vec3 other) { return distance(other, place) < 105; });
        const bool inPaddock = std::abs(place.x) < 110 && std::abs(place.z) < 150;
        if (crowded || inPaddock) continue;
        taken.push_back(place);
        mesa(scenery.mesh(place), place - axis::up * 3.f, std::min(room / 1.6f, 48.f), random.range(28, 66), random);
    }
    const Vec3 middle = flattened(line.bounds().centre());
    for (float bearing = 0; bearing < 360; bearing += 19) {
        const Vec3 place = middle + euler(0, bearing, 0) * axis::forward * random.range(640, 860);
        mesa(scenery.backdrop(), place, random.range(50, 125), random.range(80, 170), random);
    }
}

}  // namespace

Circuit desert() {
    const TrackLine line(layout);
    Random random(11);
    SceneryBuilder scenery = newScenery();
    MeshBuilder crowds;
    const RoadSolids solids = layRoad(scenery, line, {.surface = rgb(0x55525a), .vergeColour = sand});

    const Landscape land(line, [](Vec3 place) { return 20 * fractalNoise(place.x / 130, place.z / 130, 2) - 4; });
    land.draw(scenery.backdrop(), redSand, sand);
    raiseMesas(scenery, line, land, random);
    for (const float share : {0.235f, 0.565f}) arch(scenery, line.at(line.length() * share), random);

    trackside::startLine(scenery, line, gridSlots, livery);
    trackside::bendBoards(scenery, line, livery);
    trackside::hoardings(scenery, line);
    trackside::pits(scenery, line, -10, 1, livery);
    trackside::flags(scenery, line, 50, 170, 1);
    for (const float distance : {-45.f, 8.f, 61.f}) trackside::grandstand(scenery, crowds, line, distance, -1, livery);

    const auto plant = [&](int count, float furthest, float largest, auto propOf) {
        for (const Vec3 place : land.scatter(count, 7.5f, furthest, random)) {
            if (std::abs(place.x) < 42 && std::abs(place.z) < 95) continue;
            scenery.place(propOf(random.integer(0, 12)), place, random.range(0, 360), random.range(0.7f, largest));
        }
    };
    plant(240, 50, 1.4f, cactus);
    plant(260, 40, 2, boulder);
    plant(420, 35, 1.4f, [](int) { return scrub(); });
    return {line, scenery.build(), solids, crowds.build()};
}

void dressDesert(Object& root) {
    auto& air = root.addChild("Sky").add<Atmosphere>();
    air.sunAngles = {42, 48, 0};
    air.sunlight = rgb(0xfff0d4);
    air.groundAmbient = rgb(0x8a6a4c);
    air.zenith = rgb(0x2c7be0), air.horizon = rgb(0xf0dfc4);
    air.cloudCover = 0.22f;
    air.fogStart = 220, air.fogEnd = 1600;
}

}  // namespace kerb::venues
