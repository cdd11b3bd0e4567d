// Red Rock Canyon: a fast lap that climbs between mesas and dives under a stone arch.
#include "content/scenery/desert.h"
#include "content/scenery/track/landscape.h"
#include "content/scenery/track/trackside.h"
#include "content/scenes/race/circuits.h"
#include "engine/core/noise.h"
#include "engine/render/light.h"

namespace kerb::venues {
namespace {

constexpr Colour sand = rgb(0xe6b877), redSand = rgb(0xd4935a), livery = rgb(0xe0392d);

// The points at x = 0, from z = -110 to 220, make a flat straight through the origin. The pits,
// stands and flags in desert() and both keep-clear boxes depend on it, so move them together.
const std::vector<TrackPoint> layout = {
    {{0, 0, 0}},      {{0, 0, 110}},    {{0, 0, 220}},    {{15, 1, 310}},   {{105, 4, 345}},  {{180, 7, 295}},
    {{180, 10, 205}}, {{235, 12, 145}}, {{315, 14, 180}}, {{385, 14, 245}}, {{470, 12, 215}}, {{485, 9, 110}},
    {{440, 6, 20}},   {{345, 4, -10}},  {{290, 3, -85}},  {{350, 4, -170}}, {{310, 5, -265}}, {{205, 4, -265}},
    {{140, 2, -215}}, {{70, 0, -285}},  {{-5, 0, -235}},  {{0, 0, -110}},
};

// Places are tried in order, so an earlier mesa wins over a later one within 105 of it. A rejected
// place draws no size from the generator, so changing a test here also shifts what is placed
// afterwards.
void raiseMesas(SceneryBuilder& scenery, const TrackLine& line, const Landscape& land, Random& random) {
    std::vector<Vec3> taken;
    for (const Vec3 place : land.scatter(150, 34, 130, random)) {
        const float room = line.clearanceOf(place) - 10;
        const bool crowded = std::ranges::any_of(taken, [&](Vec3 other) { return distance(other, place) < 105; });
        const bool inPaddock = std::abs(place.x) < 110 && std::abs(place.z) < 150;
        if (crowded || inPaddock) continue;
        taken.push_back(place);
        // Width follows the room beside the road: a clearance of 50 leaves 40 and gives 40 / 1.6 =
        // 25, and the cap of 48 takes hold from 86.8 on. Sinking the base by 3 keeps its foot
        // covered on a slope.
        backdrops::mesa(scenery.mesh(place), place - axis::up * 3.f, std::min(room / 1.6f, 48.f), random.range(28, 66),
                        random);
    }
    const Vec3 middle = flattened(line.bounds().centre());
    // Bearings from 0 to 342 give 19 mesas, at least 640 from the middle, while the layout's
    // points lie within 400 of it. No clearance is tested here.
    for (float bearing = 0; bearing < 360; bearing += 19) {
        const Vec3 place = middle + euler(0, bearing, 0) * axis::forward * random.range(640, 860);
        backdrops::mesa(scenery.backdrop(), place, random.range(50, 125), random.range(80, 170), random);
    }
}

}  // namespace

TrackLine desertLine() { return TrackLine(layout); }

Circuit desert() {
    const TrackLine line = desertLine();
    // With a fixed seed the circuit repeats from build to build. Mesas, arches and plants draw on
    // this one generator in turn, so reordering those calls rearranges them.
    Random random(11);
    SceneryBuilder scenery = newScenery();
    MeshBuilder crowds;
    const RoadSolids solids = layRoad(scenery, line, {.surface = rgb(0x55525a), .vergeColour = sand});

    const Landscape land(line, [](Vec3 place) { return 20 * fractalNoise(place.x / 130, place.z / 130, 2) - 4; });
    land.draw(scenery.backdrop(), redSand, sand);
    raiseMesas(scenery, line, land, random);
    for (const float share : {0.235f, 0.565f}) backdrops::arch(scenery, line.at(line.length() * share), random);

    trackside::bendBoards(scenery, line, livery);
    trackside::hoardings(scenery, line);
    trackside::pits(scenery, line, -10, 1, livery);
    trackside::flags(scenery, line, 50, 170, 1);
    for (const float distance : {-45.f, 8.f, 61.f}) trackside::grandstand(scenery, crowds, line, distance, -1, livery);

    const auto plant = [&](int count, float furthest, float largest, auto propOf) {
        for (const Vec3 place : land.scatter(count, 7.5f, furthest, random)) {
            // Keeps the pits and stands beside the start free of plants. The box is in world axes
            // and does not follow the track.
            if (std::abs(place.x) < 42 && std::abs(place.z) < 95) continue;
            scenery.place(propOf(random.integer(0, 12)), place, random.range(0, 360), random.range(0.7f, largest));
        }
    };
    plant(240, 50, 1.4f, props::cactus);
    plant(260, 40, 2, props::boulder);
    plant(420, 35, 1.4f, [](int) { return props::scrub(); });
    return {line, scenery.build(), solids, crowds.build(), livery};
}

// Fields left out, such as skyAmbient, keep the Atmosphere's defaults until an event's own sky
// replaces them.
void dressDesert(Object& root) {
    auto& air = root.addChild("Sky").add<Atmosphere>();
    air.sunAngles = {42, 48, 0};
    air.sunlight = rgb(0xfff0d4);
    air.groundAmbient = rgb(0x8a6a4c);
    air.zenith = rgb(0x2c7be0);
    air.horizon = rgb(0xf0dfc4);
    air.cloudCover = 0.22f;
    air.fogStart = 220;
    air.fogEnd = 1600;
}

}  // namespace kerb::venues
