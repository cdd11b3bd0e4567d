// Towers, shopping streets, flats and the square.
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Builds the dense lots: shops, flats, towers and the plaza. Shops and flats share layTerraces,
// which divides the sides of a lot into plots and hands each one to a callback that decides what
// stands there. Towers take one corner per side, and one may be left as a small square. The coat
// numbers given to pave must rise where areas overlap, as on the plaza, or the later paving would
// not lie on top.
constexpr std::string_view shopNames[] = {
    "Bakery",  "Blue Cafe", "Pizza",    "Books",    "Florist", "Pharmacy", "Noodles",  "Records", "Barber", "Deli",
    "Toys",    "Hardware",  "Gelato",   "Shoes",    "Laundry", "Tacos",    "Optician", "Arcade",  "Grocer", "Bikes",
    "Sushi",   "Tailor",    "Pets",     "Diner",    "Surf Co", "Hotel",    "Phones",   "Gym",     "Jewels", "Fish Bar",
    "Gallery", "Bank",      "Tea Room", "Antiques", "Burgers", "Cinema",   "Sweets",
};

/// Buildings shoulder to shoulder round a yard. The rows on the south and north take the corners.
void layTerraces(Layout& city, const Rect& lot, float setBack,
                 const std::function<void(const buildings::Plot&)>& build) {
    constexpr float depth = 13;
    for (int side = 0; side < 4; ++side) {
        const Frontage frontage(lot.inset(setBack), side);
        // Sides 1 and 3 give up 13 m at each end, where the other two rows fill the corners. With
        // sides of 80 m that leaves 54 here, which makes four plots against five on a full side.
        const float length = frontage.width - (side % 2 ? 2 * depth : 0);
        const int count = int(std::round(length / 15));
        float left = -length / 2;
        for (int i = 1; i <= count; ++i) {
            // Inner walls shift by up to 2 m, but the last ends exactly at length / 2. As each
            // plot starts where the one before ended, there are no gaps.
            const float right = length * (float(i) / float(count) - 0.5f) + (i < count ? city.random.range(-2, 2) : 0);
            build(frontage.plot((left + right) / 2, 0, {right - left, depth}));
            left = right;
        }
    }
}

void planter(Layout& city, Vec2 centre, const Prop& tree) {
    {
        Site site(city.scenery, onGround(centre));
        site.near.paint(palette::kerbstone).block({}, {3.4f, 0.45f, 3.4f});
        // The grass lies 2 cm above the top of the stone, so that the two surfaces do not
        // coincide.
        site.trim.paint(palette::grass).floor({0, 0.47f, 0}, Vec2(2.9f));
        site.solid({}, {3.4f, 0.45f, 3.4f});
    }
    city.plant(tree, centre);
}

void fountain(Layout& city, Vec2 centre) {
    Site site(city.scenery, onGround(centre));
    site.always.paint(palette::kerbstone).lathe({{7, 0}, {7, 0.7f}, {6.4f, 0.7f}, {6.4f, 0.4f}}, 16, Shading::Flat);
    site.always.lathe({{1.2f, 0.4f}, {0.6f, 2}, {3, 2.8f}, {0.4f, 2.7f}, {0.35f, 4.4f}, {1.5f, 4.9f}, {0, 4.8f}}, 10,
                      Shading::Flat);
    // The lower water lies between the basin's floor at 0.4 and its rim at 0.7. The upper disc is
    // a little narrower than the bowl, whose edge is at 3 m.
    site.ground.paint({.colour = palette::water, .gloss = 0.9f})
        .disc({0, 0.5f, 0}, axis::up, 6.5f, 16)
        .disc({0, 2.8f, 0}, axis::up, 2.7f, 10);
    site.near.paint(rgb(0xd5f0fa)).lathe({{0.1f, 4.8f}, {0.4f, 6.4f}, {0, 6.9f}}, 6);
    // Six jets leave the edge of the bowl and end at 0.5, the height of the water below.
    for (float yaw = 0; yaw < 360; yaw += 60) {
        const auto frame = site.trim.at({}, euler(0, yaw, 0));
        site.trim.paint(rgb(0xd5f0fa))
            .beam({0, 2.8f, 2.9f}, {0, 2.3f, 3.5f}, {0.3f, 0.06f})
            .beam({0, 2.3f, 3.5f}, {0, 0.5f, 4}, {0.3f, 0.06f});
    }
    // Two crossed boxes and a square together come close to the round basin.
    site.solid({}, {13.4f, 0.7f, 7});
    site.solid({}, {7, 0.7f, 13.4f});
    site.solid({}, {10.4f, 0.7f, 10.4f});
}

}  // namespace

void layShops(Layout& city, const Rect& lot) {
    city.cover(lot, palette::concrete);
    layTerraces(city, lot, 0, [&](const buildings::Plot& plot) {
        // The counter belongs to the city, so names carry on from one lot to the next and repeat
        // only after all 37 are used.
        const std::string_view name = shopNames[city.shopsOpened++ % std::size(shopNames)];
        buildings::townBlock(city.scenery, plot, city.random.integer(2, 5), city.random, name);
    });
}

void layFlats(Layout& city, const Rect& lot) {
    constexpr float garden = 4;
    city.cover(lot, palette::grass);
    layTerraces(city, lot, garden, [&](const buildings::Plot& plot) {
        buildings::townBlock(city.scenery, plot, city.random.integer(4, 8), city.random);
        const Pose pose{plot.centre, euler(0, plot.yaw, 0)};
        // Finds the middle of the garden strip in front of a building: with plots 13 m deep and 4
        // m of garden, that is 8.5 m from the plot's centre.
        const auto before = [&](float x) { return onPlan(pose.toWorld({x, 0, -(plot.size.y + garden) / 2})); };
        city.pave(around(before(0), Vec2(garden)), palette::paving);
        for (const float x : {-4.f, 4.f}) city.plant(props::bush(city.anyVariant()), before(x));
    });
}

void layTowers(Layout& city, const Rect& lot) {
    constexpr Vec2 summit(-10, 10);  // where the skyline peaks
    city.cover(lot, palette::paving.shaded(0.93f));
    // There are four sides, so a draw of 4 or more matches none and the lot gets a tower on every
    // corner.
    const int square = city.random.integer(0, 7);  // some blocks leave one corner open
    for (int side = 0; side < 4; ++side) {
        const Frontage frontage(lot, side);
        const Vec2 size(city.random.range(28, 34), city.random.range(28, 34));
        // Pushes the plot to one end of its side, so four sides fill four corners. On a side of 80
        // m, a width of 30 is centred at 25 and ends at the lot's edge, 40.
        const buildings::Plot plot = frontage.plot((frontage.width - size.x) / 2, 0, size);
        const Vec2 centre = onPlan(plot.centre);
        if (side != square) {
            // This is 1 at 30 m from the summit and 0 at 230. Halfway, at 130 m, the height is 87
            // m before the random factor, so between about 43 and 96.
            const float prominence = 1 - inverseLerp(30, 230, distance(centre, summit));
            buildings::tower(city.scenery, plot, lerp(42, 132, prominence) * city.random.range(0.5f, 1.1f),
                             city.random);
            continue;
        }
        city.pave(around(centre, size - 4.f), palette::brickPaving);
        city.score(around(centre, size - 4.f), 2, palette::brickPaving.shaded(0.88f));
        for (const Vec2 corner : {Vec2(-9, -9), Vec2(9, -9), Vec2(-9, 9), Vec2(9, 9)})
            planter(city, centre + corner, props::blossomTree(2));
        for (const Vec2 table : {Vec2(-4, 1), Vec2(1, -4), Vec2(3, 3)})
            city.plant(props::parasol(side), centre + table);
    }
}

void layPlaza(Layout& city, const Rect& lot) {
    const Vec2 centre = lot.centre();
    city.cover(lot, palette::brickPaving);
    city.score(lot, 2.5f, palette::brickPaving.shaded(0.88f));
    city.pave(centre, 15, {palette::kerbstone}, 3);
    city.pave(centre, 13.5f, {palette::brickPaving.shaded(0.85f)}, 4);
    fountain(city, centre);
    for (int side = 0; side < 4; ++side) {
        const Frontage frontage(lot, side);
        city.pave(frontage.area({-3, 0}, {3, 22.5f}), palette::kerbstone, 3);
        planter(city, frontage.at(-32, 5), props::palm(side));
        city.place(props::bench(), frontage.at(0, 25), frontage.yaw + 180);
        for (const float x : {-8.f, 8.f}) city.place(props::parkLamp(), frontage.at(x, 25));
        // Only two of the four sides get parasols.
        if (side % 2)
            for (const float x : {-10.f, 10.f}) city.plant(props::parasol(side), frontage.at(x, 10));
    }

    // The town hall's clock tower closes the north side.
    const Frontage north(lot, 0);
    for (const float x : {-15.5f, 15.5f}) {
        // A fresh generator with the same seed for each wing makes the two identical, and leaves
        // the city's own sequence untouched.
        Random twin(4);
        buildings::townBlock(city.scenery, north.plot(x, 61, {22, 12}), 3, twin);
    }
    Site site(city.scenery, onGround(north.at(0, 66)));
    // The wings, 22 m wide about 15.5, end 4.5 m from the middle, which is exactly where this
    // tower's sides are.
    site.block(rgb(0xe6d2a8), {}, {9, 34, 9});
    site.always.paint(palette::whitewash).box({0, 25, 0}, {10, 0.7f, 10}).box({0, 34, 0}, {10.4f, 0.8f, 10.4f});
    site.always.paint(rgb(0x4f9c88)).block({0, 34.4f, 0}, {9.6f, 10, 9.6f}, Vec2(0.02f));
    signBoard(site.trim, "Town Hall", {0, 6, -4.6f}, {7.6f, 1.3f}, rgb(0x2b3550));
    site.trim.paint(rgb(0x5b3a29)).panel({0, 2.2f, -4.56f}, {3.4f, 4.4f});
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Moves the origin to the middle of the clock and turns it to one side of the tower, so
        // the windows at -9 and -16 come out at heights of 20.5 and 13.5 m.
        const auto face = site.always.at({0, 29.5f, 0}, euler(0, yaw, 0));
        site.always.paint(palette::whitewash).disc({0, 0, -4.65f}, axis::back, 3, 16).paint(palette::ironwork);
        // The hands are 0.15 m in front of the dial, so they are not lost in it.
        site.always.panel({0, 1.1f, -4.8f}, {0.3f, 2.5f}).panel({0.8f, 0, -4.8f}, {1.8f, 0.36f});
        for (const float y : {-9.f, -16.f}) site.always.panel({0, y, -4.65f}, {1.4f, 4});
    }
}

}  // namespace kerb::city
