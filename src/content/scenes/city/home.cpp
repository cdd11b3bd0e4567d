// The player's house, its garden and the helipad.
#include "content/scenery/facade.h"
#include "content/scenes/city/interiors.h"

namespace kerb::city {
namespace {

using namespace interiors;

// Builds the home lot: layHome covers the ground, then calls villa, pool and helipad, and lays
// paths, plants and fences over it. The house is drawn through two builders at one centre, its
// rooms into city.indoors and its outside into city.scenery. Most positions are fixed world or
// room coordinates rather than offsets from the lot, so moving the lot shifts only the grass and
// parts of the fence. Variants are drawn from the layout's one seeded Random, so adding or
// reordering plants changes the look of those that come after.
constexpr float ceiling = 3.6f;  // metres
constexpr Colour plaster = rgb(0xe9e3d6), teal = rgb(0x2f7f86);

/// x runs east and z north, from the middle of the house.
void furnish(Site& site) {
    // The lounge, in the north-east.
    site.trim.paint(lit(rgb(0xd9cdb4))).floor({5.8f, 3 * coat, 2.4f}, {4.6f, 4});
    // Sofa, table, cabinet and screen share z = 2.4 so that they line up; the screen's height of
    // 0.55 is the cabinet's own height, which stands it on top.
    sofa(site, {4.2f, 2.4f}, 270, teal);
    table(site, {6.2f, 2.4f}, {0.8f, 0.42f, 1.4f}, palette::timber);
    cabinet(site, {8.5f, 2.4f}, 90, {3, 0.55f, 0.55f}, plaster, palette::timber);
    screen(site, {8.5f, 0.55f, 2.4f}, 90, 2);
    potPlant(site, {8.2f, 5.2f});
    potPlant(site, {-2.2f, 5.2f});

    // The kitchen, in the south-east.
    cabinet(site, {8.5f, -3}, 90, {3.8f, 0.95f, 0.65f}, teal, palette::whitewash);
    cabinet(site, {8.45f, -5.35f}, 90, {0.8f, 2, 0.75f}, rgb(0xc9ced3), rgb(0xc9ced3));
    table(site, {4.8f, -3.2f}, {2, 0.76f, 1}, palette::whitewash);
    // The table's middle is at (4.8, -3.2), so the chairs stand half a metre to either side of it
    // in x and 0.8 m before and behind it in z, each pair turned to face the other.
    for (const float x : {4.3f, 5.3f})
        chair(site, {x, -2.4f}, 0, palette::amberPaint), chair(site, {x, -4}, 180, palette::amberPaint);
    picture(site, {9, 2.1f, -3}, 90, {1.8f, 1}, rgb(0xf09a6a));

    // The bedroom, behind the partition.
    site.trim.paint(lit(rgb(0x9db8b0))).floor({-6.6f, 3 * coat, 0}, {4, 4.4f});
    bed(site, {-7.7f, 0}, 270, 2, rgb(0xc8503c));
    for (const float z : {-1.5f, 1.5f})
        cabinet(site, {-8.55f, z}, 270, {0.55f, 0.55f, 0.5f}, palette::timber, palette::timber);
    cabinet(site, {-3.5f, -3.8f}, 90, {3, 2.3f, 0.65f}, palette::timber, palette::timber);
    picture(site, {-9, 2.1f, 0}, 270, {2, 1.1f}, rgb(0x8fc8ea));
    // Hangs on the partition at x = -3, on the face towards the kitchen; the tall cabinet above
    // stands against the bedroom face.
    picture(site, {-3, 1.9f, -3.4f}, 270, {1.4f, 1.4f}, rgb(0xe8b04a));
    potPlant(site, {-8.2f, -5.2f});
}

// The room size comes from the site, but furnish uses fixed coordinates: if the site's size
// changes, the furniture has to be moved by hand.
void villa(Layout& city) {
    const Vec2 size = onPlan(sites::houseInterior.size()), half = size / 2.f;
    const Vec3 centre = onGround(onPlan(sites::houseInterior.centre()));
    {
        Site site(city.indoors, centre);
        floorAndCeiling(site, size, ceiling, rgb(0xb98a58), {3, 0.5f});
        wall(site, {-half.x, half.y}, half, ceiling, plaster, {{3, 4, 0.7f}, {11, 2.6f}, {15.2f, 4, 0.4f}});
        wall(site, -half, {half.x, -half.y}, ceiling, plaster, {{3, 3, 0.9f}, {9.5f, 3}, {14, 3.2f, 0.9f}});
        for (const float x : {-half.x, half.x}) wall(site, {x, -half.y}, {x, half.y}, ceiling, plaster);
        wall(site, {-3, -half.y}, {-3, half.y}, ceiling, rgb(0xd9c4a5), {{8, 2.6f}});
        furnish(site);
    }
    // A timber upper storey on a roof slab that reaches out over the door.
    Site site(city.scenery, centre);
    // The slab's middle lies at 3.96 m, so its top is at 4.16 m, where the parasol below stands.
    // Shifted 0.6 m north, it reaches 2.2 m past the north wall but only 1 m past the south one.
    site.always.paint(palette::whitewash).box({0, ceiling + 0.36f, 0.6f}, {size.x + 1.6f, 0.4f, size.y + 3.2f});
    const Vec3 upper(-2.5f, ceiling + 0.5f, 0);
    site.block(palette::timber, upper, {12, 3.1f, 10});
    site.always.paint(palette::whitewash).box(upper + Vec3(0.6f, 3.25f, 0.4f), {14.4f, 0.35f, 12.2f});
    facade::eachWall(site, upper, {12, 10}, [&](facade::Wall side) {
        // Positions and widths are shares of the wall, so one loop serves both lengths: on a 12 m
        // side the windows are 2.76 m wide with centres 3.12 m apart, which leaves 0.36 m between
        // them.
        for (const float x : {-0.26f, 0.f, 0.26f})
            facade::window(site.always, {x * side.width, 1.55f}, {side.width * 0.23f, 2}, city.random);
    });
    site.place(props::parasol(1), {6.6f, ceiling + 0.56f, 1});
    site.block(rgb(0x9a8f84), {half.x + 0.55f, 0, 1}, {0.8f, ceiling + 2.4f, 3});
}

void pool(Layout& city, Vec2 centre) {
    city.pave(around(centre, {20, 14}), palette::kerbstone);
    // Each layer lies a coat above the last, or surfaces at one height would flicker. The water is
    // 0.6 m smaller than the basin each way, leaving a rim of 0.3 m.
    city.pave(around(centre - Vec2(0, 1.5f), {13, 7}), rgb(0x2a8fb5), 2);
    city.scenery.backdrop()
        .paint({.colour = rgb(0x4cc3e0), .gloss = 0.9f})
        .floor(onGround(centre) + Vec3(0, 3 * coat, -1.5f), {12.4f, 6.4f});
    for (const float x : {-8.f, 8.f}) city.plant(props::parasol(x > 0), centre + Vec2(x, 3.5f));
}

void helipad(Layout& city) {
    const Vec2 centre = onPlan(sites::helipad.position);
    // Smaller discs on higher coats leave rings showing: 2.5 m of concrete, then 0.7 m of amber
    // round the asphalt.
    city.pave(centre, 12, {palette::concrete}, 2);
    city.pave(centre, 9.5f, {palette::amberPaint}, 3);
    city.pave(centre, 8.8f, {palette::asphalt}, 4);
    // Tips the letter flat, one coat above the top disc. The frame is never read, but is held by
    // name so that it is still alive when lettering is called.
    const auto frame = city.scenery.backdrop().at(sites::helipad.position + axis::up * coat * 5.f, euler(90, 0, 0));
    lettering(city.scenery.backdrop().paint(palette::roadPaint), "H", {}, Vec2(9));
}

}  // namespace

void layHome(Layout& city, const Rect& lot) {
    const Vec2 door = onPlan(sites::houseDoor.position);
    const Rect& drive = sites::homeDrive;
    city.cover(lot, palette::grass);
    villa(city);
    pool(city, {-158, -249});
    helipad(city);
    city.pave(drive, palette::brickPaving);
    city.score(drive, 1.5f, palette::brickPaving.shaded(0.88f));
    // Runs from 3 m west of the door to the drive's near edge, 4 m deep; it needs the drive to lie
    // east of the door.
    city.pave({door + Vec2(-3, -3), {drive.min.x, door.y + 1}}, palette::kerbstone);
    city.pave({{-134, -258}, {-130, drive.min.y}}, palette::gravel);

    for (const Vec2 where : {Vec2(-147, -216), Vec2(-126, -216), Vec2(-126, -231), Vec2(-170, -226), Vec2(-171, -257),
                             Vec2(-146, -258), Vec2(-182, -282), Vec2(-160, -282)}) {
        city.plant(props::palm(city.anyVariant()), where);
    }
    for (const Vec2 where : {Vec2(-180, -220), Vec2(-118, -240), Vec2(-180, -242), Vec2(-170, -272)})
        city.plant(props::blossomTree(city.anyVariant()), where);
    // Four rows, at -218.5, -220.5, -222.5 and -224.5, each with one plant 1.1 m outside either
    // edge of the drive.
    for (float z = -218.5f; z > -225; z -= 2) {
        for (const float x : {drive.min.x - 1.1f, drive.max.x + 1.1f})
            city.plant(props::flowers(city.anyVariant()), {x, z});
    }
    for (const float x : {-165.f, -162.5f, -160.f}) city.plant(props::bush(city.anyVariant()), {x, -228.4f});
    // Two lengths, 0.4 m inside the lot's edge, leave a gateway 1 m wider than the drive on each
    // side.
    city.fence(props::picketFence(), {lot.min.x, lot.max.y - 0.4f}, {drive.min.x - 1, lot.max.y - 0.4f});
    city.fence(props::picketFence(), {drive.max.x + 1, lot.max.y - 0.4f}, {lot.max.x, lot.max.y - 0.4f});
}

}  // namespace kerb::city
