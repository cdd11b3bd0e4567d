/*
 * Fills the country round a track out to the horizon and sets the sky above it. `layLand` gathers
 * a `Survey` for the steps to share: the scenery to add to, a flat copy of the line to measure
 * from, the chasm and one random generator. Towns are a grid of blocks on a flat floor; open lands
 * first build a `Country`, whose constructor shapes and draws the ground, then set plants and
 * scenery on it. As the steps share the generator, adding or reordering a draw changes what later
 * ones lay. `addSky` needs none of this.
 */
#include "content/scenery/track/lands.h"

#include "content/scenery/backdrops.h"
#include "content/scenery/buildings.h"
#include "content/scenery/desert.h"
#include "content/scenery/prop_workshop.h"
#include "content/scenery/track/landscape.h"
#include "engine/core/noise.h"
#include "engine/render/light.h"

namespace kerb {
namespace {

// Metres
constexpr float blockSide = 44, blockPitch = 56, firstBlock = 38;
constexpr float vastness = 6000, gorgeDepth = 46;

constexpr Colour tarmac = rgb(0x50535c), paving = rgb(0xb9b5ac), lawn = rgb(0x6fa653), snow = rgb(0xf4f8fd);
constexpr Finish water{rgb(0x2f86b8), 0.7f};
constexpr const char* shops[] = {"DINER", "TYRES", "HOTEL", "CINEMA", "BOOKS", "PIZZA", "MOTORS", "CAFE", "MARKET"};

/// What every land is laid out from.
struct Survey {
    SceneryBuilder& scenery;
    TrackLine line;  // on the ground
    // The track's highest point, taken from the real line because `line` has lost its heights.
    float lineHeight;
    std::optional<Chasm> chasm;
    Random random{7};

    /// From the chasm's nearer brink; negative within it.
    float brinkDistance(Vec3 place) const {
        // With a chasm 40 m wide, a place 30 m from its middle gives 10 and the middle itself -20.
        // Without a chasm, infinity makes the callers' tests treat the place as dry land.
        return chasm ? std::abs(chasm->middle.toLocal(place).z) - chasm->width / 2 : infinity;
    }
    /// A line at a distance from the track, for the far scenery: `side` -1 is left and 1 right.
    std::pair<Vec3, Vec3> flank(float side, float distance) const {
        const Bounds& box = line.bounds();
        const float x = (side < 0 ? box.min.x : box.max.x) + side * distance;
        return {{x, -2, box.min.z - distance}, {x, -2, box.max.z + distance}};
    }
    /// Calls `draw` with each of the four lines that enclose the track at a distance.
    void surround(float distance, const std::function<void(Vec3 from, Vec3 to)>& draw) const {
        const auto [nearLeft, farLeft] = flank(-1, distance);
        const auto [nearRight, farRight] = flank(1, distance);
        // The lines run end to end, clockwise from above, so the track lies on the same side of
        // all four.
        draw(nearLeft, farLeft), draw(farLeft, farRight), draw(farRight, nearRight), draw(nearRight, nearLeft);
    }
};

// Samples 61 evenly spaced points and drops their heights, so that clearances are measured in plan
// however high the track runs. Where the track climbs, this copy is shorter than the original, and
// a distance along one is not the same place on the other.
TrackLine shadowOf(const TrackLine& line) {
    constexpr int spans = 60;
    std::vector<TrackPoint> points;
    for (int i = 0; i <= spans; ++i) {
        const float along = line.length() * float(i) / spans;
        points.push_back({flattened(line.at(along).position), line.widthAt(along)});
    }
    return TrackLine(points, TrackLine::Ends::Open);
}

void layBlock(Survey& survey, Vec3 centre, bool highRise) {
    SceneryBuilder& scenery = survey.scenery;
    Random& random = survey.random;
    // From the block's side to the track's edge: a clearance of 45 m leaves 23, which is a front
    // row (under 28) but not yet a forced park (under 7).
    const float room = survey.line.clearanceOf(centre) - blockSide / 2, yaw = centre.x < 0 ? -90 : 90;
    // A block forced to be a park makes no draw here, as `||` stops at the first test.
    const bool park = room < 7 || random.chance(0.1f), frontRow = room < blockPitch / 2;
    MeshBuilder& ground = scenery.mesh(centre, Drawn::Ground);
    ground.paint(paving).block(centre - axis::up * 0.3f, {blockSide + 3, 0.35f, blockSide + 3});
    if (park) {
        ground.paint(lawn).floor(centre + axis::up * 0.25f, Vec2(blockSide - 2));
        for (int i = 0; i < 9; ++i) {
            const Vec2 spot = random.insideCircle() * (blockSide / 2 - 3);
            scenery.place(i % 3 == 0 ? props::blossomTree(i) : props::tree(i), centre + Vec3(spot.x, 0, spot.y));
        }
    } else if (random.chance(highRise ? 0.75f : frontRow ? 0.12f : 0.45f)) {
        // `highRise` is tested first, so downtown's front row has the same three chances in four
        // of a tower as the rows behind it.
        buildings::tower(scenery, {centre, yaw, Vec2(random.range(30, 40))}, random.range(40, highRise ? 130 : 95),
                         random);
    } else if (frontRow) {
        // Two plots with their middles 11 m either side of the block's. Turned by 90 degrees,
        // their 21 m widths lie along z, which leaves 1 m between them.
        for (const float z : {-blockSide / 4, blockSide / 4}) {
            const buildings::Plot plot{centre + axis::forward * z, yaw, {blockSide / 2 - 1, blockSide - 6}};
            buildings::townBlock(scenery, plot, random.integer(3, 7), random, random.pick(shops));
        }
    } else {
        buildings::townBlock(scenery, {centre, yaw, Vec2(blockSide - 8)}, random.integer(4, 9), random);
    }
}

// Needs a chasm: the optional is read without a test, so the caller makes it.
void layRiver(Survey& survey) {
    const Chasm& river = *survey.chasm;
    MeshBuilder& mesh = survey.scenery.backdrop();
    // While `frame` lives, the mesh takes points in the chasm's own frame, x along the river and z
    // across it. The boats bypass the mesh, hence their `toWorld`.
    const auto frame = mesh.at(river.middle.position, river.middle.rotation);
    mesh.paint(water).floor({}, {vastness, river.width});
    for (const float side : {-1.f, 1.f})
        mesh.paint(paving).block({0, -1, side * (river.width / 2 + 4)}, {vastness, 1.8f, 8});
    for (int i = 0; i < 14; ++i) {
        // In a river 50 m wide, boats lie up to 20 m from the middle, clear of the banks at 25.
        const Vec3 berth{survey.random.range(-220, 220), 0, survey.random.range(-0.4f, 0.4f) * river.width};
        survey.scenery.place(props::boat(i), river.middle.toWorld(berth), survey.random.range(60, 120), 1.6f);
    }
}

void layTown(Survey& survey, bool highRise) {
    // From the street only the first rows show; from a flyover, a whole quarter.
    const float reach = survey.lineHeight > 10 ? 215 : 100;
    const Bounds& box = survey.line.bounds();
    // This floor shows as the streets: paving 47 m wide, laid every 56 m, leaves 9 m of it bare
    // between blocks.
    survey.scenery.backdrop().paint(tarmac).floor(withY(box.centre(), -0.3f), Vec2(vastness));
    for (float z = box.min.z - reach; z < box.max.z + reach; z += blockPitch) {
        // Columns stand 38, 94, 150 m and so on either side of x = 0, as far as the track's wider
        // side needs. The clearance test drops those too far off on the other side.
        for (float x = firstBlock; x < std::max(-box.min.x, box.max.x) + reach; x += blockPitch) {
            for (const Vec3 centre : {Vec3(-x, 0, z), Vec3(x, 0, z)}) {
                // 33 m exceeds the 31 m from a 44 m block's middle to its corner, so the block
                // clears the brink whichever way the chasm is turned.
                const bool dry = survey.brinkDistance(centre) > blockSide * 0.75f;
                if (dry && survey.line.clearanceOf(centre) < reach) layBlock(survey, centre, highRise);
            }
        }
    }
    if (survey.chasm) layRiver(survey);
    survey.surround(reach + 90, [&](Vec3 from, Vec3 to) {
        backdrops::skyline(survey.scenery.backdrop(), from, to, highRise ? 190 : 140, survey.random);
    });
}

const Prop& snowyPine(int variant) {
    return props::made("Snowy Pine", variant % 3, [](props::Draft& draft) {
        const float height = draft.random.range(8, 12);
        props::post(draft.near.paint(props::timber), {}, 2, 0.3f, 0.25f);
        // Three overlapping tiers, each a green skirt with a snowy cone on top. For a 10 m tree
        // the lowest is 2.85 m in radius at 1.5 m up, turns white at 2.5 m and comes to a point at
        // 5.1 m, hidden inside the next, which starts at 4 m.
        for (const float foot : {0.15f, 0.4f, 0.65f}) {
            const float radius = height * 0.3f * (1.1f - foot), y = height * foot;
            draft.near.paint(rgb(0x2f6650)).lathe({{radius, y}, {radius * 0.7f, y + height * 0.1f}}, 6, Shading::Flat);
            draft.near.paint(snow).lathe({{radius * 0.7f, y + height * 0.1f}, {0, y + height * 0.36f}}, 6,
                                         Shading::Flat);
        }
        draft.far.paint(rgb(0x9dbdb6)).lathe({{height * 0.26f, 1}, {0, height}}, 4, Shading::Flat);
    });
}

/// Rolling ground, and what grows on it.
class Country {
public:
    // Draws the ground at once. With a relief of 26, noise of 0.5 gives a rise of 6.5 m and 0.1 a
    // hollow of 3.9 m. The gorge starts at nothing on the brink and is at its full 46 m from 25 m
    // inside, so one narrower than 50 m stays shallower.
    Country(Survey& survey, float relief, Colour low, Colour high)
        : survey_(survey),
          ground_(
              survey.line, [relief](Vec3 at) { return relief * (fractalNoise(at.x / 120, at.z / 120, 2) - 0.25f); },
              [&survey](Vec3 at) { return smoothStep(0, gorgeDepth, -survey.brinkDistance(at) / 25); }) {
        ground_.draw(survey.scenery.backdrop(), low, high);
    }

    // Can return fewer than `count`: `scatter` drops spots too near the track, and those in the
    // chasm or within 4 m of its brink go here.
    std::vector<Vec3> places(int count, float nearest, float furthest) {
        std::vector<Vec3> found = ground_.scatter(count, nearest, furthest, survey_.random);
        std::erase_if(found, [&](Vec3 place) { return survey_.brinkDistance(place) < 4; });
        return found;
    }

    void plant(int count, float furthest, float largest, const Prop& (*propOf)(int)) {
        Random& random = survey_.random;
        for (const Vec3 place : places(count, 12, furthest)) {
            survey_.scenery.place(propOf(random.integer(0, 12)), place, random.range(0, 360),
                                  random.range(0.8f, largest));
        }
    }

    // Houses change sides by turns, from 230 m on; a shorter line gets none. `spacing` must be
    // above 0 for the loop to end.
    void buildHouses(float spacing) {
        for (float along = 230, side = 1; along < survey_.line.length(); along += spacing, side = -side) {
            // 19 m out is within the 22 m that `Landscape` keeps level with the track.
            const Vec3 plot = ground_.ground(survey_.line.edge(along, side, 19));
            buildings::house(survey_.scenery, {plot, side * 90, {12, 9}}, survey_.random);
        }
    }

    void raiseHills(float distance, float height, backdrops::Slopes slopes = {}) {
        survey_.surround(distance, [&](Vec3 from, Vec3 to) {
            backdrops::hills(survey_.scenery.backdrop(), from, to, height, survey_.random, slopes);
        });
    }

private:
    // Not owned. The survey must outlive this object, as `ground_` also refers to its line.
    Survey& survey_;
    Landscape ground_;
};

void layGreen(Survey& survey) {
    Country country(survey, 26, rgb(0x5d9c48), rgb(0x8cc05a));
    country.plant(420, 90, 1.7f, props::tree);
    country.plant(90, 30, 1.4f, props::blossomTree);
    country.plant(160, 24, 1.8f, props::bush);
    country.buildHouses(115);
    country.raiseHills(380, 95);
}

void laySnow(Survey& survey) {
    Country country(survey, 44, rgb(0xd9e6f5), snow);
    country.plant(750, 85, 1.6f, snowyPine);
    country.plant(70, 30, 2, props::rock);
    country.buildHouses(190);
    country.raiseHills(600, 210, {rgb(0x8497b3), snow});
}

void layDesert(Survey& survey) {
    Country country(survey, 18, rgb(0xd4935a), rgb(0xe6b877));
    country.plant(260, 70, 1.5f, props::cactus);
    country.plant(220, 60, 2.6f, props::boulder);
    MeshBuilder& far = survey.scenery.backdrop();
    Random& random = survey.random;
    // From 75 m out the ground has its full relief, and the mesas are sunk 4 m so that their feet
    // don't hang over a slope.
    for (const Vec3 place : country.places(26, 75, 170)) {
        backdrops::mesa(far, place - axis::up * 4.f, random.range(22, 38), random.range(35, 90), random);
    }
    survey.surround(480, [&](Vec3 from, Vec3 to) {
        // Starting at 0 puts a mesa on each corner of the ring, once, as the loop stops short of
        // the line's end.
        for (float along = 0; along < distance(from, to); along += random.range(160, 300)) {
            backdrops::mesa(far, moveTowards(from, to, along), random.range(60, 130), random.range(80, 170), random);
        }
    });
    if (!survey.chasm) return;
    // Set up after the mesas, which are placed in world coordinates and would be moved by it.
    const auto frame = far.at(survey.chasm->middle.position, survey.chasm->middle.rotation);
    far.paint(water).floor(axis::down * (gorgeDepth - 7), {500, survey.chasm->width});
}

}  // namespace

void layLand(SceneryBuilder& scenery, const TrackLine& line, Land land, std::optional<Chasm> chasm) {
    // The height must come from `line` itself; the shadow beside it lies at 0.
    Survey survey{scenery, shadowOf(line), line.bounds().max.y, chasm};
    switch (land) {
        case Land::City: return layTown(survey, false);
        case Land::Downtown: return layTown(survey, true);
        case Land::Green: return layGreen(survey);
        case Land::Snow: return laySnow(survey);
        case Land::Desert: return layDesert(survey);
    }
}

// What a branch leaves unset keeps the `Atmosphere` defaults; City and Green change nothing but
// the fog, which starts nearer than their hills or a flyover's skyline.
Atmosphere& addSky(Object& parent, Land land) {
    auto& air = parent.addChild("Sky").add<Atmosphere>();
    air.fogStart = 200, air.fogEnd = 1400;
    if (land == Land::Downtown) {
        // The street lamps keep the strip itself bright.
        air.sunlight = rgb(0x565f8c);
        air.skyAmbient = rgb(0xa39cc4), air.groundAmbient = rgb(0x8a6c70);
        air.zenith = rgb(0x0d1233), air.horizon = rgb(0x4b3a6b), air.clouds = rgb(0x40406a);
        air.stars = 0.8f;
    } else if (land == Land::Snow) {
        air.sunAngles = {28, 40, 0};
        air.sunlight = rgb(0xd9cdbd);
        air.groundAmbient = rgb(0x98a4b8);
        air.zenith = rgb(0x6f9bd4), air.horizon = rgb(0xdfe8f3);
        air.cloudCover = 0.65f;
    } else if (land == Land::Desert) {
        air.sunAngles = {32, 48, 0};
        air.sunlight = rgb(0xffe4bc);
        air.groundAmbient = rgb(0x8a6a4c);
        air.zenith = rgb(0x2f74d0), air.horizon = rgb(0xf7d9b0);
        air.cloudCover = 0.2f;
    }
    return air;
}

}  // namespace kerb
