// The desert highway and the forest road.
#include "content/scenery/backdrops.h"
#include "content/scenery/desert.h"
#include "content/scenery/props.h"
#include "content/scenes/heli_hunter/hunt_parts.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "openworld/missions/heli_hunter.h"

namespace kerb::hunt {
namespace {

// Metres.
constexpr float halfRoad = 9, verge = 4, countryWidth = 1100;
constexpr float coat = 0.02f;  // between layers of ground
// Both pitches divide the 275 m piece exactly, into 25 dashes and 5 poles, and each row starts
// half a pitch in. The spacing therefore carries on across a joint: the last dash is at 269.5 m
// and the next piece's first at 280.5 m, 11 m on.
constexpr float dashPitch = 11, polePitch = 55;

struct Colours {
    Colour land, patches, verge, road, marks;
};
constexpr Colours desert{rgb(0xdba86a), rgb(0xcf9858), rgb(0xb8966c), rgb(0x55565c), rgb(0xf2efe6)};
constexpr Colours woods{rgb(0x6a9c4e), rgb(0x5b8c45), rgb(0x8d9558), rgb(0xb99a6b), rgb(0xa5865a)};

/// Somewhere on either side, between two distances from the middle of the road.
Vec3 beside(Random& random, float nearest, float farthest) {
    // The z stays within one piece, from 0 to pieceLength, and the sign of x picks the side.
    return {random.range(nearest, farthest) * (random.chance(0.5f) ? 1 : -1), 0, random.range(0, pieceLength)};
}

void layGround(SceneryBuilder& scenery, const Colours& colours, Random& random) {
    MeshBuilder& mesh = scenery.backdrop();
    // Layers count in steps of 2 cm from the road at 0: the land lies at -0.16 m, the patches at
    // -0.08, the verge at -0.04 and the marks at 0.02. Surfaces at one height would flicker
    // through each other.
    const auto strip = [&](Colour colour, float x, float width, float layer) {
        mesh.paint(colour).floor({x, layer * coat, pieceLength / 2}, {width, pieceLength});
    };
    strip(colours.land, 0, countryWidth, -8);
    // A patch may reach in to 22 - 10 = 12 m, inside the verge's edge at 13 m, but it lies lower,
    // so the verge covers the overlap.
    for (int i = 0; i < 40; ++i)
        mesh.paint(colours.patches).disc(withY(beside(random, 22, 120), -4 * coat), axis::up, random.range(3, 10), 7);
    strip(colours.verge, 0, 2 * (halfRoad + verge), -2);
    strip(colours.road, 0, 2 * halfRoad, 0);
    for (const float side : {-1.f, 1.f}) {
        strip(colours.marks, side * (halfRoad - 0.6f), 0.25f, 1);
        // The dashes take the paint that the strip just above has set. At 2.9 m on each side they
        // divide the road into three lanes.
        for (float z = dashPitch / 2; z < pieceLength; z += dashPitch)
            mesh.floor({side * 2.9f, coat, z}, {0.25f, 4.5f});
    }
    scenery.floor().floor({0, 0, pieceLength / 2}, {countryWidth, pieceLength});
}

void plantDesert(SceneryBuilder& scenery, Random& random) {
    for (int i = 0; i < 70; ++i) {
        const Prop& prop = i % 3 == 0 ? props::cactus(i) : i % 3 == 1 ? props::boulder(i) : props::scrub();
        scenery.place(prop, beside(random, 15, 75), random.range(0, 360), random.range(0.8f, 1.5f));
    }
    for (int i = 0; i < 7; ++i) {
        const float radius = random.range(18, 42);
        // The nearest distance grows with the radius, so that broad mesas stand farther off: one
        // of 18 m keeps 88.8 m from the road's middle, one of 42 m keeps 127.2 m.
        backdrops::mesa(scenery.backdrop(), beside(random, 60 + radius * 1.6f, 260), radius, random.range(25, 65),
                        random);
    }
    for (float z = polePitch / 2; z < pieceLength; z += polePitch) {
        // The poles stand on the left only, at x = -14, one metre beyond the verge.
        const Vec3 foot(-halfRoad - verge - 1, 0, z);
        scenery.mesh(foot)
            .paint(rgb(0x6b4a30))
            .cylinder(foot, foot + axis::up * 9.f, 0.16f, 5)
            .box(foot + axis::up * 8.2f, {2.6f, 0.16f, 0.16f});
    }
}

void plantForest(SceneryBuilder& scenery, Random& random) {
    for (int i = 0; i < 190; ++i) {
        const Prop& prop = i % 9 == 0 ? props::tree(i) : i % 9 == 1 ? props::rock(i) : props::pine(i);
        scenery.place(prop, beside(random, 19, 85), random.range(0, 360), random.range(0.9f, 1.5f));
    }
    for (const float x : {-230.f, 230.f})
        backdrops::hills(scenery.backdrop(), {x, 0, 0}, {x, 0, pieceLength}, 58, random);
}

}  // namespace

Template roadPiece(bool forest, int variant) {
    return {"Road", [=](Object& root) {
                // The key holds everything that the result depends on, so pieces of the same
                // country and variant share one build. Anything new that alters the scenery must
                // go into the key as well.
                const Scenery& country = resources::cached(fmt::format("Hunt/Road {} {}", forest, variant), [=] {
                    SceneryBuilder scenery(pieceLength / 2, 130, {-pieceLength / 4, 0});
                    // The seed comes from the variant alone, so a piece looks the same however
                    // often it is built.
                    Random random(variant + 1);
                    layGround(scenery, forest ? woods : desert, random);
                    forest ? plantForest(scenery, random) : plantDesert(scenery, random);
                    return scenery.build();
                });
                country.addTo(root).setLocalPosition(EndlessPlaneSpawner::roadCentre);
            }};
}

void addSky(Object& level, bool forest) {
    auto& air = level.add<Atmosphere>();
    air.fogStart = 90, air.fogEnd = 480;
    air.sunAngles = {38, 140, 0};
    air.skyAmbient = rgb(0xa4b0cc), air.groundAmbient = rgb(0x8d8070);
    air.shadowReach = 1.3f;
    // The forest keeps the Atmosphere's own sunlight, horizon and clouds; the lines below are for
    // the desert.
    if (forest) return;
    air.sunlight = rgb(0xffdcae);
    air.horizon = rgb(0xf4d6b0);
    air.cloudCover = 0.2f;
}

}  // namespace kerb::hunt
