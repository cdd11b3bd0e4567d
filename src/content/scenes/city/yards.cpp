// Car parks, open ground and the industrial side of town.
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Lays the open and industrial lots: car parks, market, stunt ground, warehouses, works, depot,
// scrap yard and docks. Each covers its lot and then places things by distance along and in from
// one side, through a Frontage, so moving a gate to another side means choosing another Frontage
// as well. Fences and gantries share this width, which is why the posts of a gantry stand at the
// ends of the fence. Containers, clutter and tyres are kept to small helpers that draw their
// variety from the city.
constexpr float gateWidth = 20;  // metres

/// Fences a lot, with a gate in the middle of one side.
void enclose(Layout& city, const Rect& lot, int gateSide) {
    for (int side = 0; side < 4; ++side) {
        const Frontage frontage(lot, side);
        for (const float end : {-1.f, 1.f}) {
            // Each side is fenced in two runs, from the middle out to the corners. The gap is zero
            // where there is no gate, so the runs meet; at the gate each starts 10 m out, which
            // leaves 20 m open.
            const float gap = side == gateSide ? gateWidth / 2 : 0;
            city.fence(props::yardFence(), frontage.at(end * gap, 0), frontage.at(end * frontage.width / 2, 0));
        }
    }
}

/// A name over a way in.
void gantry(Layout& city, const Frontage& frontage, std::string_view name, Colour colour) {
    Site site(city.scenery, frontage.pose.position, frontage.yaw);
    for (const float x : {-gateWidth / 2, gateWidth / 2}) site.block(palette::ironwork, {x, 0, 0}, {0.5f, 8.4f, 0.5f});
    // The board is centred at 7.4 m, so its lower edge leaves about 6.45 m for whatever drives
    // under it.
    site.always.paint(colour).box({0, 7.4f, 0}, {gateWidth, 1.9f, 0.3f});
    // The name is written once for each face, slightly in front of the board, so that it reads
    // correctly from both sides.
    for (const float yaw : {0.f, 180.f}) {
        const auto frame = site.trim.at({}, euler(0, yaw, 0));
        lettering(site.trim.paint(palette::whitewash), name, {0, 7.4f, -0.22f}, {gateWidth - 3, 1.25f});
    }
}

void stackContainers(Layout& city, Vec2 where, float yaw, int height) {
    for (int i = 0; i < height; ++i) {
        // Each container stands 2.6 m above the one below, so the third is at 5.2 m. A height of
        // zero places none.
        city.scenery.place(props::container(city.anyVariant()), onGround(where) + axis::up * 2.6f * float(i), yaw);
    }
}

void clutter(Layout& city, Vec2 where) {
    city.place(city.random.chance(0.6f) ? props::crates() : props::skip(), where);
    // Drawn once, so that both barrels match.
    const int livery = city.anyVariant();
    for (const Vec2 offset : {Vec2(2.2f, 0.2f), Vec2(2.9f, -0.3f)}) city.place(props::barrel(livery), where + offset);
}

void markCarPark(Layout& city, const Rect& area) {
    city.pave(area, palette::asphalt.shaded(1.12f));
    const std::vector<Pose> bays = sites::baysOf(area);
    for (const Pose& bay : bays) {
        city.markBay(bay);
        // An island closes each end of a double row.
        const float x = bay.position.x, end = x == bays.front().position.x ? -1 : x == bays.back().position.x ? 1 : 0;
        // Bays that face towards negative z are skipped, or the two rows back to back would each
        // add an island in the same place.
        if (end == 0 || (bay.rotation * axis::forward).z < 0) continue;
        // One bay further out than the end of the row, and half a bay forward onto the line
        // between the two rows, so that the island is as long as both.
        const Vec2 island = onPlan(bay.position) + Vec2(end, 1) * Vec2(sites::baySize.x, sites::baySize.y / 2);
        city.pave(around(island, {2.6f, 2 * sites::baySize.y}), palette::grass, 3);
        city.plant(props::tree(city.anyVariant()), island + Vec2(0, 3));
        city.place(props::streetLamp(), island - Vec2(0, 3), end * 90);
    }
}

void chimney(Layout& city, Vec2 where, float height) {
    Site site(city.scenery, onGround(where));
    // `from` and `to` are shares of the height, and the radius narrows from 2.4 to 1.4 m along
    // with them. On a chimney of 52 m the first red band runs from 36.4 to 41.6 m, with radii of
    // 1.7 and 1.6, so bands meet without a step.
    const auto band = [&](Colour colour, float from, float to) {
        site.always.paint(colour).lathe({{lerp(2.4f, 1.4f, from), height * from}, {lerp(2.4f, 1.4f, to), height * to}},
                                        8);
    };
    band(palette::concrete, 0, 0.7f), band(rgb(0xd04a35), 0.7f, 0.8f), band(palette::whitewash, 0.8f, 0.9f),
        band(rgb(0xd04a35), 0.9f, 1);
    // Closes the top, as the bands are only walls.
    site.always.paint(palette::ironwork).disc({0, height, 0}, axis::up, 1.4f, 8);
    site.solid({}, {3.8f, height, 3.8f});
}

}  // namespace

void layCarPark(Layout& city, const Rect& lot) {
    city.cover(lot, palette::grass);
    markCarPark(city, sites::townCarPark);
    gantry(city, Frontage(lot, 0), "Parking", rgb(0x1f5fae));
}

void layMarket(Layout& city, const Rect& lot) {
    const Frontage south(lot, 0);
    city.cover(lot, palette::paving);
    markCarPark(city, sites::marketCarPark);
    // Covers -35 to 1 along the front, and its neighbour 1 to 35, so the two share a wall.
    buildings::townBlock(city.scenery, south.plot(-17, 46, {36, 26}), 2, city.random, "Harbour Market");
    buildings::townBlock(city.scenery, south.plot(18, 46, {34, 26}), 1, city.random, "Motor Spares");
}

void layStuntGround(Layout& city, const Rect& lot) {
    const Rect& arena = sites::stuntGround;
    city.cover(lot, rgb(0xc9a877));
    city.pave(arena, palette::asphalt.shaded(1.18f));
    for (float x = arena.min.x + 9; x < arena.max.x; x += 12)
        city.pave(around({x, arena.centre().y}, {6, 0.4f}), palette::roadPaint, 3);
    for (int side = 0; side < 4; ++side) {
        const Frontage edge(arena, side);
        int stone = 0;
        // Stopping 2 m early keeps the last stone within 2 m of the corner when the side is not a
        // multiple of 4: a side of 90 m ends 2 m short, one of 91 runs 1 m past.
        for (float x = -edge.width / 2; x < edge.width / 2 - 2; x += 4) {
            // A negative distance lies outside the arena, so the stones frame it without narrowing
            // it.
            city.pave(edge.area({x, -1}, {x + 4, 0}), ++stone % 2 ? rgb(0xd8402f) : palette::whitewash, 2);
            // Tyres stand only near the corners, in the last 14 m of each side.
            if (std::abs(x) > edge.width / 2 - 14) city.place(props::tyreStack(), edge.at(x, -3));
        }
    }
    gantry(city, Frontage(lot, 1), "Stunt Park", rgb(0xe0532f));
    props::billboard(city.scenery, onGround({lot.centre().x - 35, lot.max.y - 2}), 0, "Go Big", rgb(0x8a3b6b));
    props::billboard(city.scenery, onGround({lot.centre().x + 45, lot.max.y - 2}), 0, "Fizz Cola", rgb(0xc8402f));
}

void layWarehouses(Layout& city, const Rect& lot) {
    constexpr std::string_view firms[] = {"Bay Timber", "Cold Store", "Ace Tyres", "Paper Mill"};
    city.cover(lot, palette::concrete);
    for (const int side : {0, 2}) {
        const Frontage frontage(lot, side);
        // The side gives 0 or 2 and a lot at positive z adds one, so the index stays within the
        // four names and lots on either side of zero show different ones.
        buildings::warehouse(city.scenery, frontage.plot(-10, 7, {50, 24}), city.random, firms[side + (lot.min.y > 0)]);
        stackContainers(city, frontage.at(25, 16), 90, 2);
        stackContainers(city, frontage.at(28.5f, 18), 90, 1);
        clutter(city, frontage.at(19, 5));
        clutter(city, frontage.at(-20, 33));
    }
}

void layWorks(Layout& city, const Rect& lot) {
    const Frontage south(lot, 0);
    city.cover(lot, palette::concrete.shaded(0.92f));
    // The gate is on side 1, although everything in the yard is measured from the south.
    enclose(city, lot, 1);
    buildings::warehouse(city.scenery, south.plot(0, 47, {58, 22}), city.random, "Power & Light");
    for (const float x : {-24.f, -6.f, 12.f}) city.place(props::storageTank(), south.at(x, 13));
    chimney(city, south.at(28, 12), 52);
    chimney(city, south.at(28, 28), 44);
    clutter(city, south.at(-12, 44));
}

void layDepot(Layout& city, const Rect& lot) {
    const Frontage south(lot, 0);
    city.cover(lot, palette::concrete);
    enclose(city, lot, 0);
    city.score(lot, 8, palette::concrete.shaded(0.85f));
    gantry(city, south, "Truck Depot", rgb(0x2b3550));
    buildings::warehouse(city.scenery, south.plot(0, 50, {62, 21}), city.random, "Long Haul Freight");
    // Six lines, from -26 to 26, mark five bays that end at the warehouse front, 50 m in. The
    // limit of 27 leaves room for rounding in the repeated sum.
    for (float x = -26; x < 27; x += 10.4f) city.pave(south.area({x - 0.1f, 33}, {x + 0.1f, 50}), palette::amberPaint);
    for (const float x : {-34.f, 34.f}) stackContainers(city, south.at(x, 24), 90, 2);
    for (const float x : {-30.f, 24.f}) clutter(city, south.at(x, 3));
}

void layGangYard(Layout& city, const Rect& lot) {
    // The gate is on this side, so distances in run from the gate to the warehouse at the back.
    const Frontage west(lot, 1);
    city.cover(lot, rgb(0x9a8a72));
    enclose(city, lot, 1);
    gantry(city, west, "Scrap Yard", rgb(0x7a3326));
    buildings::warehouse(city.scenery, west.plot(0, 56, {42, 16}), city.random, "Keep Out");
    for (const float in : {10.f, 25.f, 42.f}) {
        // Stacks, clutter and tyres are placed at least 19 m from the middle line, which leaves a
        // way from the gate to the warehouse.
        for (const float x : {-31.f, 32.f}) stackContainers(city, west.at(x, in), 0, city.random.integer(1, 4));
        for (const float x : {-21.f, 27.f}) clutter(city, west.at(x, in + 3));
        city.place(props::tyreStack(), west.at(-19, in - 4));
        city.pave(west.at(city.random.range(-14, 14), in + 6), city.random.range(2, 4), {rgb(0x84765f)});
    }
}

void layDocks(Layout& city, const Rect& lot) {
    const Frontage south(lot, 0);
    city.cover(lot, palette::concrete);
    for (const float x : {-11.f, 11.f}) city.pave(south.area({x - 0.15f, 0}, {x + 0.15f, 74}), palette::amberPaint);
    city.score(lot, 8, palette::concrete.shaded(0.85f));
    for (const float x : {-27.f, 27.f}) {
        // Each bank has three rows 2.8 m apart, and a new bank begins every 15.5 m. The first has
        // its rows at 3, 5.8 and 8.6, so nearly 10 m separate it from the next at 18.5.
        for (const float bank : {3.f, 18.5f, 34.f, 49.5f, 65.f}) {
            for (const float row : {0.f, 2.8f, 5.6f})
                stackContainers(city, south.at(x + city.random.range(-2, 2), bank + row), 0, city.random.integer(1, 4));
        }
    }
    // This is just outside the amber line at 11, so the lane between the two lines stays free.
    for (const float in : {16.f, 54.f}) clutter(city, south.at(14.5f, in));
}

}  // namespace kerb::city
