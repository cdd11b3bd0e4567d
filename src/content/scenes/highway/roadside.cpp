// The country on either side of the road: seven stretches of four pieces each.
#include "content/scenery/backdrops.h"
#include "content/scenery/buildings.h"
#include "content/scenery/lettering.h"
#include "content/scenery/prop_workshop.h"
#include "content/scenes/highway/road.h"

namespace kerb::highway {
namespace {

// pieceCount / piecesPerStretch sets the size of the stretches table below: 28 / 4 = 7 rows.
// Change either number and the table must change with it, since a row left out would have a null
// draw function.
constexpr int piecesPerStretch = 4;
constexpr float verge = barrierX + 0.6f, farEdge = 900, middle = pieceLength / 2;
constexpr float headroom = 9.6f;  // the view from above passes under everything that spans the road
constexpr Colour grass = rgb(0x74a84f), paving = rgb(0x9a9a96), sand = rgb(0xe0c48f), concrete = rgb(0xbdbab2);
constexpr backdrops::Slopes woodedSlopes{rgb(0x4f8a4c), rgb(0x38684a)}, drySlopes{rgb(0xd9a468), rgb(0xb4643c)};

using PropKind = const Prop& (*)(int variant);

/// One side of one piece. Distances are out from the middle of the road.
struct Side {
    SceneryBuilder& scenery;
    // One generator serves both sides of a piece, the left side first. An extra draw anywhere on
    // the left therefore shifts every random choice that follows it, on the right side too.
    Random& random;
    float sign;  // -1 on the left
    int step;    // which piece of its stretch

    // Only the outward distance is mirrored, so one description serves both sides: at(17, 70) is x
    // = -17 on the left and x = 17 on the right.
    Vec3 at(float out, float z, float y = 0) const { return {sign * out, y, z}; }
    float facingRoad() const { return sign * 90; }
    // `out` is the edge nearest the road, and size.y is the depth away from it. A plot 9 deep at
    // 28 has its centre at 32.5, so a deeper building grows away from the traffic.
    buildings::Plot plot(float out, float z, Vec2 size) const { return {at(out + size.y / 2, z), facingRoad(), size}; }

    void ground(Colour colour, float from, float to, float fromZ = 0, float toZ = pieceLength) const {
        scenery.mesh({}, Drawn::Ground)
            .paint(colour)
            .floor(at((from + to) / 2, (fromZ + toZ) / 2), {to - from, toZ - fromZ});
    }
    /// Bands across the verge, which flicker past at speed.
    void mown(Colour colour, float to) const {
        // The band must divide pieceLength, or the last one would run into the next piece. Ten
        // bands, an even number, also keep the alternation going across the join: a piece ends on
        // a full shade and the next begins on a dark one.
        constexpr float band = 10;
        for (float z = 0; z < pieceLength; z += band)
            ground(colour.shaded(int(z / band) % 2 ? 1 : 0.95f), verge, to, z, z + band);
    }
    void scatter(PropKind kind, int count, float from, float to, float scale = 1) const {
        for (int i = 0; i < count; ++i) {
            // Each prop gets its own slot along the piece, which avoids bunching and long gaps.
            // With a count of 5 the slots are 20 m long, so the third prop lands between 40 and
            // 60.
            const float out = random.range(from, to), z = (float(i) + random.value()) * pieceLength / float(count);
            const Prop& prop = kind(random.integer(0, 6));
            // C++ doesn't fix the order in which arguments are evaluated. Drawing the yaw in a
            // statement of its own leaves a single draw inside the call below, so the sequence of
            // random numbers stays the same everywhere.
            const float yaw = random.range(0, 360);
            scenery.place(prop, at(out, z), yaw, scale * random.range(0.8f, 1.3f));
        }
    }
    void hill(float out, float radius, float height, backdrops::Slopes slopes = {}) const {
        // One factor scales both radius and height, so a hill keeps its proportions.
        const float z = random.range(20, 80), size = random.range(0.7f, 1.1f);
        backdrops::hill(scenery.backdrop(), at(out, z), radius * size, height * size, random, slopes);
    }
    void billboard(float z, std::string_view text, Colour colour) const {
        props::billboard(scenery, at(17, z), sign * 20, text, colour);
    }
};

void windTurbine(const Side& side, float out) {
    constexpr float hub = 42, blade = 19;
    MeshBuilder& mesh = side.scenery.backdrop();
    // The frame has to stay in a named local: what follows is placed relative to the turbine's
    // foot while it lives. The rotor's frame in the loop nests inside it.
    const auto frame = mesh.at(side.at(out, side.random.range(20, 80)));
    mesh.paint(rgb(0xf2f4f5)).cone({}, {0, hub, 0}, 1.3f, 0.6f, 6).box({0, hub, 0}, {1.8f, 1.8f, 4.5f});
    mesh.paint({.colour = rgb(0xff3020), .glow = 1}).box({0, hub + 1.2f, 0}, Vec3(0.8f));
    // Three blades look the same after a third of a turn, so 0 to 120 covers every pose.
    const float turn = side.random.range(0, 120);
    for (const float angle : {0.f, 120.f, 240.f}) {
        // The cabin is 4.5 long and ends 2.25 from the hub, so at 2.5 the blades, 0.15 to either
        // side, just clear it.
        const auto rotor = mesh.at({0, hub, -2.5f}, euler(0, 0, turn + angle));
        mesh.paint(rgb(0xf2f4f5)).block({}, {1.8f, blade, 0.3f}, {0.15f, 1});
    }
}

void farmland(const Side& side) {
    constexpr Colour crops[] = {rgb(0xd9bb52), rgb(0x8fb94e), rgb(0x9a7448), rgb(0xe6d24a), rgb(0x5f9a48)};
    side.mown(grass, 22);
    for (const float z : {0.f, middle}) {
        const Colour crop = side.random.pick(crops);
        // Row 0 covers 22 to 30 and row 7 covers 78 to 86, which is where the mown strip ends and
        // where the far grass begins. Change the number or width of the rows and those two edges
        // must follow.
        for (int row = 0; row < 8; ++row)
            side.ground(crop.shaded(row % 2 ? 1 : 0.9f), 22 + row * 8, 30 + row * 8, z, z + middle);
    }
    side.ground(grass, 86, farEdge);
    side.scatter(props::tree, 5, 13, 21);
    side.scatter(props::bush, 6, 10.5f, 14);
    side.scatter(props::tree, 6, 84, 100, 1.5f);
    // True on the right for even steps and on the left for odd ones, so each piece has one
    // turbine. The house at step 2 and the billboard at step 1 stand on the side that has none.
    if ((side.step % 2 == 0) == (side.sign > 0)) windTurbine(side, side.random.range(48, 90));
    if (side.step == 2 && side.sign < 0) buildings::house(side.scenery, side.plot(28, 40, {12, 9}), side.random);
    if (side.step == 1 && side.sign > 0) side.billboard(70, "FARM SHOP", rgb(0x3d8f4a));
    side.hill(230, 130, 42);
}

void forest(const Side& side) {
    side.mown(grass.shaded(0.9f), 14);
    side.ground(woodedSlopes.foot, 14, farEdge);
    side.scatter(props::pine, 13, 12.5f, 19, 1.15f);
    side.scatter(props::pine, 14, 20, 44, 1.6f);
    side.scatter(props::rock, 3, 10.5f, 13, 0.8f);
    side.hill(125, 85, 52, woodedSlopes);
    // The far ridge starts from the near ridge's top colour, so that the two blend.
    side.hill(290, 170, 135, {woodedSlopes.top, rgb(0x8d97a0)});
}

void town(const Side& side) {
    constexpr const char* shops[] = {"DINER", "MOTEL", "TYRES", "BAKERY", "MARKET", "CAFE", "BOOKS", "PIZZA"};
    side.mown(grass, 14);
    side.ground(paving, 14, 19);
    side.ground(grass, 19, farEdge);
    // The shops fill the two middle pieces of the stretch, with houses before and after them.
    const bool highStreet = side.step == 1 || side.step == 2;
    // Four plots centred at 12.5, 37.5, 62.5 and 87.5. The even 25 m spacing carries on across the
    // join between pieces, and a block 22 wide leaves 3 m to its neighbour.
    for (float z = 12.5f; z < pieceLength; z += 25) {
        if (highStreet) {
            const int storeys = side.random.integer(2, 5);
            buildings::townBlock(side.scenery, side.plot(19, z, {22, 14}), storeys, side.random,
                                 side.random.pick(shops));
        } else {
            buildings::house(side.scenery, side.plot(23, z, {12, 9}), side.random);
        }
    }
    side.scatter(highStreet ? props::blossomTree : props::tree, 4, 11.5f, 13, 0.85f);
    side.scatter(props::tree, 5, 40, 70, 1.4f);
    side.hill(260, 140, 45);
}

void city(const Side& side) {
    side.mown(paving, 20);
    side.ground(paving.shaded(0.8f), 20, farEdge);
    for (const float z : {18.f, 82.f}) {
        const float setBack = side.random.range(20, 28), height = side.random.range(32, 85);
        buildings::tower(side.scenery, side.plot(setBack, z, {26, 24}), height, side.random);
    }
    // Step 1 leaves this gap empty because drawRoadside puts the flyover there, across the middle
    // of the piece. The towers, 26 wide at 18 and 82, end at 31 and start again at 69, clear of
    // its deck.
    if (side.step != 1) buildings::townBlock(side.scenery, side.plot(22, middle, {30, 16}), 5, side.random);
    side.scatter(props::tree, 4, 12, 13, 0.75f);
    backdrops::skyline(side.scenery.backdrop(), side.at(115, 0), side.at(115, pieceLength), 130, side.random);
}

void docks(const Side& side) {
    constexpr const char* firms[] = {"FREIGHT", "COLD STORE", "TIMBER", "SHIPPING"};
    side.mown(paving.shaded(0.9f), 14);
    side.ground(paving.shaded(0.8f), 14, 90);
    if (side.sign < 0) {
        side.ground(grass, 90, farEdge);
        // Indexed by step, so there must be a firm for every piece of the stretch.
        buildings::warehouse(side.scenery, side.plot(20, 28, {44, 24}), side.random, firms[side.step]);
        for (const float z : {66.f, 86.f})
            side.scenery.place(props::storageTank(), side.at(side.random.range(25, 40), z));
        return side.hill(240, 130, 50);
    }
    side.ground(rgb(0x2f8fc0), 90, farEdge);
    for (float z = 8; z < pieceLength; z += 14) {
        // The height is drawn once and counted down to 0 inclusive, so even a draw of 0 leaves one
        // container on the ground. Tier 2 sits at 2 x 2.6 = 5.2.
        for (int tier = side.random.integer(0, 3); tier >= 0; --tier) {
            side.scenery.place(props::container(side.random.integer(0, 8)), side.at(17, z, 2.6f * float(tier)), 90);
        }
    }
    side.scenery.place(props::dockCrane(), side.at(46, middle), -90, 1.3f);
}

void coast(const Side& side) {
    side.mown(sand, 26);
    side.scatter(props::palm, 7, 11, 17, 1.15f);
    if (side.sign < 0) {
        side.ground(grass, 26, farEdge);
        side.scatter(props::bush, 5, 22, 30, 1.6f);
        if (side.step % 2) buildings::townBlock(side.scenery, side.plot(28, middle, {30, 14}), 5, side.random, "HOTEL");
        if (side.step == 2) side.billboard(30, "SURF & SUN", rgb(0xf0663c));
        return side.hill(150, 95, 48);
    }
    // The strips meet edge to edge, at 26, 27.5 and 44. They lie at the same height, so an overlap
    // would flicker.
    side.ground(rgb(0xf4fbfa), 26, 27.5f);
    side.ground(rgb(0x55cdd0), 27.5f, 44);
    side.ground(rgb(0x2f8fc0), 44, farEdge);
    side.scatter(props::parasol, 3, 19, 24);
    side.scatter(props::boat, 2, 40, 110, 1.4f);
}

void canyon(const Side& side) {
    side.mown(sand.shaded(0.95f), 16);
    side.ground(drySlopes.foot, 16, farEdge);
    side.scatter(props::rock, 6, 12, 22, 1.5f);
    side.scatter(props::bush, 4, 10.5f, 16, 0.8f);
    for (float z = 16; z < pieceLength; z += 34) {
        const float radius = side.random.range(20, 30), height = side.random.range(18, 40);
        // Adding the radius keeps the foot of the rock 15 from the middle of the road whatever its
        // size: a radius of 25 puts the centre at 40. A fixed centre would let wide rocks spread
        // over the verge.
        backdrops::hill(side.scenery.mesh({}), side.at(15 + radius, z), radius, height, side.random, drySlopes);
    }
    side.hill(170, 110, 90, drySlopes);
}

void signGantry(SceneryBuilder& scenery, std::string_view left, std::string_view right) {
    MeshBuilder& mesh = scenery.mesh({});
    const auto frame = mesh.at({0, 0, middle});
    mesh.paint(props::galvanised).bothSides([&] { mesh.block({verge + 1, 0, 0}, {0.45f, headroom + 2.4f, 0.45f}); });
    // The rails are 2 x 8.5 + 2 = 19 long, which reaches the centres of the posts at 9.5 on either
    // side.
    for (const float y : {0.7f, 2.2f}) mesh.box({0, headroom + y, 0}, {2 * verge + 2, 0.25f, 0.25f});
    for (const auto& [text, x] : {std::pair(left, -4.f), std::pair(right, 4.f)}) {
        // The board is 2.8 high, so its lower edge sits exactly at headroom. A taller board needs
        // a higher centre.
        const Vec3 centre(x, headroom + 1.4f, -0.3f);
        mesh.paint({.colour = rgb(0x12704a), .glow = 0.7f}).box(centre, {7.2f, 2.8f, 0.1f});
        lettering(mesh.paint({.glow = 1}), text, centre + axis::back * 0.12f, {6.2f, 1.1f});
    }
}

void flyover(SceneryBuilder& scenery) {
    constexpr float span = 260, width = 11;
    MeshBuilder& mesh = scenery.mesh({});
    const auto frame = mesh.at({0, 0, middle});
    mesh.paint(concrete).box({0, headroom + 0.7f, 0}, {span, 1.4f, width});
    for (const float z : {-width / 2, width / 2})
        mesh.paint(rgb(0x3a76b8)).box({0, headroom + 1.7f, z}, {span, 0.9f, 0.3f});
    mesh.paint(concrete.shaded(0.9f)).bothSides([&] {
        // The columns stand at 10.7, 34.7, 58.7, 82.7 and 106.7 on either side. The first is
        // beyond the verge, and none stands past the end of the deck at 130.
        for (float x = verge + 2.2f; x < span / 2; x += 24)
            mesh.block({x, 0, 0}, {1.4f, headroom, width - 4}, {1, 1.4f});
    });
}

struct Stretch {
    const char* name;
    void (*draw)(const Side&);
};

// Rows are in driving order, and the last leads back to the first because the road is a loop.
constexpr std::array<Stretch, pieceCount / piecesPerStretch> stretches{{
    {"LONG MEADOW", farmland},
    {"OAKFORD", town},
    {"CITY CENTRE", city},
    {"THE DOCKS", docks},
    {"PALM BAY", coast},
    {"RED GORGE", canyon},
    {"PINE PASS", forest},
}};

}  // namespace

void drawRoadside(SceneryBuilder& scenery, int piece) {
    const std::size_t index = piece / piecesPerStretch;
    const int step = piece % piecesPerStretch;
    // Seeded with the piece's number, so a piece looks the same each time it is built.
    Random random(piece);
    for (const float sign : {-1.f, 1.f}) stretches[index].draw({scenery, random, sign, step});

    const auto nameAhead = [&](std::size_t by) { return stretches[(index + by) % stretches.size()].name; };
    // The last piece of a stretch announces the next on the right-hand board and the one after it
    // on the left. At piece 27 the index is 6, and the remainder wraps these to LONG MEADOW and
    // OAKFORD.
    if (step == piecesPerStretch - 1) signGantry(scenery, nameAhead(2), nameAhead(1));
    // Compares the draw function, not a row number, so the flyover stays with the city if the
    // table is reordered.
    if (step == 1 && stretches[index].draw == city) flyover(scenery);
}

}  // namespace kerb::highway
