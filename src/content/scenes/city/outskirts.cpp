// Beyond the ring road: a beach, a quay, cliffs, and what is seen past them.
#include "content/scenery/backdrops.h"
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Metres.
constexpr float verge = ringRoad + roadHalfWidth + pavementWidth;  // from the origin to where the pavement ends
// Heights in relation to the ground plane. The bed lies 0.35 m under the water, which keeps the
// sea shallow where the beach runs into it.
constexpr float seaLevel = -0.45f, seaBed = -0.8f, cliffHeight = 11;
constexpr float promenade = -322, tideLine = -343;  // z
constexpr float beachEnd = 200;                     // x; the quay takes over from there
constexpr float offing = 1500;

// Lays one area twice: cover gives what is seen, and the floor adds a matching surface to the
// unseen mesh that closeEdges also uses. Ground laid with cover alone would lack the second.
void terrace(Layout& city, const Rect& area, Colour colour) {
    city.cover(area, colour);
    city.scenery.floor().floor(onGround(area.centre()), area.size());
}

/// Unseen walls just behind the cliffs, the rocks and the railings, tall enough for the helicopter.
void closeEdges(Layout& city) {
    constexpr float lowWall = 30, highWall = 500;
    for (int side = 0; side < 4; ++side) {
        const Frontage edge(limits, side);
        // The box is centred at 30 / 2 - 2 = 13 m, so it spans -2 to 28, with its near face on the
        // edge itself.
        city.scenery.solid(edge.pose * Pose{{0, lowWall / 2 - 2, -2}, {}}, {edge.width + 8, lowWall, 4});
        const auto frame = city.scenery.floor().at(edge.pose.position, euler(0, edge.yaw + 180, 0));
        // Carries the wall on up as a single sheet: centred at 262 and 470 tall, it runs from 27
        // to 497 and laps the box by a metre, so no gap is left between them. The half turn makes
        // the sheet face the city.
        city.scenery.floor().panel({0, (lowWall + highWall) / 2 - 3, 0.5f}, {edge.width + 2, highWall - lowWall});
    }
}

void laySea(Layout& city) {
    MeshBuilder& mesh = city.scenery.backdrop();
    // Bands that follow the coast, from the surf out to deep water.
    const std::pair<float, Colour> bands[] = {{-5, colours::white},
                                              {-3.6f, rgb(0x8fdcd8)},
                                              {14, palette::water},
                                              {150, palette::deepWater},
                                              {offing, palette::deepWater}};
    // Lays down three points per band, the west end, the corner and the north end, and joins them
    // to the same three of the band before. Band 0 has nothing to join to, so it adds points and
    // no faces.
    for (std::size_t band = 0; band < std::size(bands); ++band) {
        const auto [out, colour] = bands[band];
        // With the 10 taken off again below, the coast runs at min.y - out in the south and max.x
        // - 2 + out in the east: out = 14 gives min.y - 14 and max.x + 12.
        const float x = limits.max.x - 2 + out, z = limits.min.y + 10 - out;
        mesh.paint({.colour = colour, .gloss = band > 0 ? 0.6f : 0});
        for (const Vec2 point : {Vec2(-offing, z - 10), Vec2(x, z - 10), Vec2(x, offing)}) {
            const std::uint32_t corner = mesh.vertex({point.x, seaLevel, point.y}, axis::up);
            if (band == 0 || point.x == -offing) continue;
            // Counting back from the newest vertex, 1 is the previous point of this band, 3 the
            // same point of the last band and 4 the one before that. This holds while the loop
            // adds three vertices per band and nothing else adds any in between.
            mesh.face(corner - 1, corner - 4, corner - 3);
            mesh.face(corner - 1, corner - 3, corner);
        }
    }
}

void beachHut(Layout& city, Vec2 where, Colour colour) {
    Site site(city.scenery, onGround(where));
    site.block(colour, {}, {3, 2.5f, 3});
    site.always.paint(palette::whitewash).block({0, 2.5f, 0}, {3.6f, 1.1f, 3.6f}, {0, 1});
    for (const float yaw : {0.f, 180.f}) {
        // The returned frame must stay in a named variable, as its transform applies for as long
        // as it lives. The half turn gives the hut a door on both fronts, 3 cm proud of the wall
        // at 1.5 so that the surfaces don't coincide.
        const auto frame = site.trim.at({}, euler(0, yaw, 0));
        site.trim.paint(palette::whitewash).panel({0, 1, -1.53f}, {1, 2});
        for (const float x : {-1.1f, 1.1f}) site.trim.panel({x, 1.25f, -1.53f}, {0.25f, 2.5f});
    }
}

void layBeach(Layout& city) {
    constexpr Colour hutColours[] = {rgb(0xe2503f), rgb(0x2f9ec4), rgb(0xf2b544), rgb(0x58b58a)};
    const float west = limits.min.x - 30;
    terrace(city, {{west, promenade}, {beachEnd, -verge}}, palette::brickPaving);
    city.score({{limits.min.x, promenade}, {beachEnd, -verge}}, 3, palette::brickPaving.shaded(0.88f));
    terrace(city, {{west, tideLine}, {beachEnd, promenade}}, palette::sand);
    // The slope into the sea is built twice, once to be seen and once in the unseen floor. Both
    // drop from kerb height at the tide line to the sea bed a metre past the limits, so what one
    // stands on matches what is drawn.
    for (MeshBuilder* mesh : {&city.scenery.backdrop().paint(palette::sand.shaded(0.94f)), &city.scenery.floor()}) {
        const float deep = limits.min.y - 1;
        mesh->quad({west, seaBed, deep}, {west, kerbHeight, tideLine}, {beachEnd, kerbHeight, tideLine},
                   {beachEnd, seaBed, deep});
    }
    // Stops 12 m short because the lamp goes at x + 12 and must not pass the end of the beach.
    for (float x = -ringRoad; x < beachEnd - 12; x += 25) {
        city.plant(props::palm(city.anyVariant()), {x, promenade + 1});
        city.place(props::bench(), {x + 7, promenade + 1.2f});
        city.place(props::parkLamp(), {x + 12, promenade + 1});
        city.plant(props::parasol(city.anyVariant()),
                   {x + city.random.range(0, 20), promenade - city.random.range(3, 5)});
    }
    for (const float row : {-232.f, -82.f, 68.f}) {
        for (int i = 0; i < 4; ++i) beachHut(city, {row + 4.2f * float(i), promenade - 2.2f}, hutColours[i]);
    }
    // A line of buoys shows how far one may wade.
    for (float x = limits.min.x; x < beachEnd; x += 5) {
        // The strip drawn from a buoy is 5 m long, the same as the loop's step, so the line has no
        // breaks; change both together.
        const Vec3 buoy(x, seaLevel, limits.min.y);
        MeshBuilder& mesh = city.scenery.mesh(withY(buoy, 0) + axis::forward * 10.f, Drawn::Trim);
        const auto frame = mesh.at(buoy);
        mesh.paint(hutColours[0])
            .lathe({{0.35f, 0}, {0, 0.6f}}, 4)
            .paint(palette::whitewash)
            .floor({2.5f, 0.05f, 0}, {5, 0.08f});
    }
    // Gaps of 50 to 110 m over 600 m give between 6 and 12 boats. The draws come from city.random,
    // which later parts share, so an added draw changes what they get.
    for (float x = -340; x < 260; x += city.random.range(50, 110)) {
        const auto frame = city.scenery.backdrop().at({x, seaLevel, city.random.range(-480, -385)},
                                                      euler(0, city.random.range(40, 140), 0));
        city.scenery.backdrop().add(*props::boat(city.anyVariant()).mesh);
    }
}

void lighthouse(Layout& city, Vec2 where) {
    Site site(city.scenery, onGround(where));
    // A band is 4.4 m tall and narrows by 4.4 * 0.06 = 0.264, which is why its top radius starts
    // from 3.136: it meets the bottom of the next. Five bands end at 22, where the ironwork
    // begins.
    for (int band = 0; band < 5; ++band) {
        const float y = 4.4f * float(band);
        site.always.paint(band % 2 ? rgb(0xd8402f) : palette::whitewash)
            .lathe({{3.4f - y * 0.06f, y}, {3.136f - y * 0.06f, y + 4.4f}}, 10);
    }
    site.always.paint(palette::ironwork)
        .cylinder({0, 22, 0}, {0, 22.5f, 0}, 3, 10)
        .paint(rgb(0xffe9a8))
        .lathe({{1.6f, 22.5f}, {1.6f, 25}}, 8);
    site.always.paint(rgb(0xd8402f)).cone({0, 25, 0}, {0, 27, 0}, 2.2f, 0);
    site.solid({}, {5.6f, 25, 5.6f});
}

void freighter(Layout& city, Vec3 position) {
    MeshBuilder& mesh = city.scenery.backdrop();
    const auto frame = mesh.at(position);
    {
        // The quarter turn lays the outline flat, so the depth of 0 to -7 becomes a hull rising 7
        // m, where the blocks and containers rest. The braces end the turn before those are added.
        const auto upright = mesh.at({}, euler(90, 0, 0));  // the outline is a plan view
        mesh.paint(rgb(0x27405e))
            .extrude({{-9, -60}, {-11, -50}, {-11, 45}, {0, 68}, {11, 45}, {11, -50}, {9, -60}}, 0, -7);
    }
    mesh.paint(palette::whitewash).block({0, 7, -48}, {17, 13, 11}).block({0, 20, -47}, {22, 3, 7});
    mesh.paint(rgb(0x3b5d7a))
        .block({0, 21, -47}, {22.2f, 1.2f, 7.2f})
        .paint(rgb(0xe0a030))
        .block({0, 20, -53}, {4, 8, 3});
    for (float z = -32; z < 42; z += 13) {
        for (const float x : {-5.2f, 0.f, 5.2f}) {
            const auto stack = mesh.at({x, 7, z}, euler(0, 90, 0), {1, float(city.random.integer(1, 4)), 2});
            // A stack is one container mesh stretched to between one and four times its height,
            // not several containers.
            mesh.add(*props::container(city.anyVariant()).farMesh);
        }
    }
}

void layQuay(Layout& city) {
    const Vec2 corner(limits.max.x, limits.min.y), stub(beachEnd, limits.min.y), head(limits.max.x, verge);
    // The first strip runs along the south from the beach to the corner, the second up the east
    // side; they meet at z = -verge.
    for (const Rect& area : {Rect{stub, {corner.x, -verge}}, Rect{{verge, -verge}, head}}) {
        terrace(city, area, palette::concrete);
        city.scenery.backdrop()
            .paint(palette::concrete.shaded(0.7f))
            .block({area.centre().x, -2, area.centre().y}, {area.size().x, 2.05f, area.size().y});
    }
    city.score({{verge, -verge}, head}, 8, palette::concrete.shaded(0.85f));
    city.fence(props::railing(), {beachEnd, tideLine}, stub);
    city.fence(props::railing(), stub, corner);
    city.fence(props::concreteBarrier(), corner - Vec2(0.3f, 0), head - Vec2(0.3f, 0));
    lighthouse(city, corner + Vec2(-12, 12));
    for (const float z : {-235.f, -170.f, 130.f}) {
        city.place(props::dockCrane(), {corner.x - 8, z}, 270);
        for (const Vec2 leg : {Vec2(-5, -5), Vec2(-5, 5), Vec2(5, -5), Vec2(5, 5)}) {
            city.scenery.solid({onGround(Vec2(corner.x - 8, z) + leg) + axis::up * 11.f, {}}, {0.9f, 22, 0.9f});
        }
    }
    for (const float z : {-290.f, -110.f, -95.f, -20.f, 40.f, 55.f, 190.f, 260.f})
        city.place(props::container(city.anyVariant()), {corner.x - 6, z}, 90);
    for (const float x : {225.f, 250.f, 275.f}) city.place(props::crates(), {x, limits.min.y + 5});
    // The hull is 22 m wide, so a centre 14 m off the quay leaves 3 m of water between.
    freighter(city, {corner.x + 14, seaLevel, -200});
    freighter(city, {corner.x + 14, seaLevel, 125});
}

/// A wooded verge under a rock face, with downs above it.
void layCliffs(Layout& city, int side) {
    constexpr float step = 12;
    const Frontage edge(limits, side);
    const float half = edge.width / 2 + (side == 1 ? 0 : 4);
    std::vector<MeshBuilder::Ring> face, downs;
    for (float x = -half - step; x < half + step; x += step) {
        const auto at = [&](float out, float y) { return edge.pose.toWorld({x, y, -out}); };
        // The brow ends the face ring and starts the downs ring, so the two sheets share an edge
        // and no crack opens between them.
        const Vec3 brow = at(city.random.range(3, 6), cliffHeight * city.random.range(0.75f, 1.2f));
        face.push_back({at(city.random.range(-0.6f, 0), -2),
                        at(city.random.range(0, 2), cliffHeight * city.random.range(0.3f, 0.55f)), brow});
        downs.push_back({brow, at(60, cliffHeight), at(offing, 0)});
        // Leaves 45 m at both ends unplanted. It has to come after the rings are stored, or the
        // cliff itself would stop short too.
        if (std::abs(x) > half - 45) continue;
        city.plant((city.random.chance(0.6f) ? props::pine : props::tree)(city.anyVariant()),
                   edge.at(x, city.random.range(3, 15)));
        if (city.random.chance(0.3f)) city.plant(props::rock(city.anyVariant()), edge.at(x + 5, 1));
        const auto frame = city.scenery.backdrop().at(at(city.random.range(9, 30), cliffHeight * 0.75f), {},
                                                      Vec3(city.random.range(1.1f, 1.6f)));
        city.scenery.backdrop().add(*props::pine(city.anyVariant()).farMesh);
    }
    // The downs fall away to the sea at either end.
    for (auto* sheet : {&face, &downs}) {
        for (auto* end : {&sheet->front(), &sheet->back()}) {
            for (Vec3& point : *end) point.y = seaBed;
        }
    }
    city.scenery.backdrop()
        .paint(rgb(0x9d9a90))
        .loft(face, Shading::Flat, false)
        .paint(palette::grass.shaded(0.92f))
        .loft(downs, Shading::Flat, false);
}

void layHorizon(Layout& city) {
    constexpr backdrops::Slopes mountains{rgb(0x5b8a66), rgb(0x8c96a3)};
    MeshBuilder& mesh = city.scenery.backdrop();
    backdrops::hills(mesh, {-520, 0, -380}, {-520, 0, 560}, 72, city.random);
    backdrops::hills(mesh, {-480, 0, 520}, {420, 0, 520}, 72, city.random);
    backdrops::hills(mesh, {-760, 0, -600}, {-760, 0, 700}, 160, city.random, mountains);
    backdrops::hills(mesh, {-600, 0, 760}, {900, 0, 760}, 160, city.random, mountains);
    backdrops::hills(mesh, {-420, -1, -880}, {420, -1, -840}, 62, city.random);
    backdrops::hills(mesh, {900, -1, -520}, {900, -1, 520}, 70, city.random);
    mesh.paint(palette::concrete).block({760, -1, 0}, {130, 3, 640});
    backdrops::skyline(mesh, {740, 0, -300}, {740, 0, 300}, 120, city.random);

    // The town's name stands on a hill at the head of Grand Avenue.
    backdrops::hill(mesh, {0, 0, 490}, 155, 92, city.random);
    const auto frame = mesh.at({0, 38, 366});
    lettering(mesh.paint(colours::white), "Kerbside", {}, {76, 12});
    for (float x = -35; x <= 35; x += 10) mesh.paint(palette::ironwork).block({x, -30, 1}, {0.5f, 33, 0.5f});
}

}  // namespace

// Grass and cliffs close the west and north, the sea the south and east. The grass runs 2 m past
// the limits so that it passes under the foot of the cliffs, with no bare strip between.
void layOutskirts(Layout& city) {
    terrace(city, {{limits.min.x - 2, -verge}, {-verge, verge}}, palette::grass);
    terrace(city, {{limits.min.x - 2, verge}, limits.max + Vec2(0, 2)}, palette::grass);
    laySea(city);
    layBeach(city);
    layQuay(city);
    layCliffs(city, 1);
    layCliffs(city, 2);
    layHorizon(city);
    closeEdges(city);
}

}  // namespace kerb::city
