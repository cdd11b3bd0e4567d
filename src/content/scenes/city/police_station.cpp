/*
 * Lays out the police station's lot: paving, parking bays and planting around a building with a
 * furnished ground floor. The building is made in two passes, the rooms in the indoor scenery and
 * the shell in the outdoor one. Both passes put their origin at the station's centre, so
 * furniture, walls and windows share one set of local coordinates, and poses from the site table
 * are converted before use.
 */
#include "content/scenery/facade.h"
#include "content/scenes/city/interiors.h"

namespace kerb::city {
namespace {

using namespace interiors;

constexpr float ceiling = 4.2f;  // metres
constexpr Colour plaster = rgb(0xd5d9dc), policeBlue = rgb(0x1f4b94), steel = rgb(0x8b98a5);

Vec3 stationCentre() { return onGround(onPlan(sites::policeInterior.centre())); }
// Keeps the position of a world pose and drops its height and rotation; callers pass their own
// angles.
Vec2 indoors(const Pose& spot) { return onPlan(spot.position - stationCentre()); }

void bars(Site& site, float fromX, float toX, float z, float foot) {
    site.trim.paint(palette::ironwork);
    // The 0.01 allows for rounding as x grows, so that the last bar at toX isn't lost.
    for (float x = fromX; x <= toX + 0.01f; x += 0.25f) site.trim.block({x, foot, z}, {0.05f, ceiling - foot, 0.05f});
    // The upper rail's height is set by the door, not by foot, so it lines up across all three
    // sections of the cell's front.
    for (const float y : {foot + 0.05f, sites::cellDoorSize.y + 0.6f})
        site.trim.box({(fromX + toX) / 2, y, z}, {toX - fromX, 0.1f, 0.08f});
    site.solid({(fromX + toX) / 2, foot, z}, {toX - fromX, ceiling - foot, 0.15f});
}

// The corner is the station's own back corner, whose outer walls close two sides of the cell. What
// is left to build is the west wall and the barred front.
void cell(Site& site, Vec2 corner) {
    const Vec2 door = indoors(sites::cellDoor);
    const float west = door.x - 3.5f, left = door.x - sites::cellDoorSize.x / 2, right = left + sites::cellDoorSize.x;
    wall(site, {west, door.y}, {west, corner.y}, ceiling, steel);
    bars(site, west, left, door.y, 0);
    // With foot at the door's height, this section fills the space above the doorway, and its
    // solid leaves the opening clear.
    bars(site, left, right, door.y, sites::cellDoorSize.y);
    bars(site, right, corner.x, door.y, 0);
    bed(site, corner - Vec2(0.9f, 1.4f), 0, 1, rgb(0x6f7d68));
    cabinet(site, {west + 0.7f, corner.y - 0.5f}, 0, {0.7f, 0.85f, 0.5f}, steel, palette::whitewash);
}

void furnish(Site& site, Vec2 half) {
    const Vec2 desk = indoors(sites::policeDesk), office = indoors(sites::officeDesk);
    cabinet(site, desk, 0, {6, 1.05f, 0.9f}, policeBlue, palette::whitewash);
    for (const float x : {-2.f, 2.f})
        screen(site, {desk.x + x, 1.05f, desk.y}, 180, 0.6f), chair(site, desk + Vec2(x, 1.1f), 0, palette::ironwork);
    signBoard(site.trim, "To Keep the Peace", {0, 3, half.y - 0.18f}, {8, 1}, policeBlue);
    cabinet(site, {0, half.y - 0.5f}, 0, {6.4f, 2, 0.6f}, steel, steel);
    for (const float side : {-1.f, 1.f}) {
        sofa(site, {side * (half.x - 0.8f), -5}, side * 90, policeBlue);
        picture(site, {side * half.x, 2.2f, -5}, side * 90, {2.2f, 1.2f}, rgb(0x8fc8ea));
        potPlant(site, {side * 3, 0.8f - half.y});
        table(site, {side * 8, -3}, {2.2f, 0.8f, 1}, palette::timber);
        screen(site, {side * 8, 0.8f, -3}, 180, 0.6f);
        chair(site, {side * 8, -2}, 0, palette::ironwork);
    }
    wall(site, {-half.x, 2}, {-6, 2}, ceiling, plaster, {{2.5f, 3, 1}, {6.8f, 2.6f}});
    wall(site, {-6, 2}, {-6, half.y}, ceiling, plaster);
    table(site, office, {2.4f, 0.8f, 1.1f}, palette::timber);
    chair(site, office + Vec2(0, 1.1f), 0, palette::ironwork);
    cabinet(site, {0.5f - half.x, 6.5f}, 270, {2.4f, 1.4f, 0.6f}, steel, steel);
    signBoard(site.trim, "Sergeant", {office.x, 3.1f, half.y - 0.18f}, {3, 0.55f}, policeBlue);
    picture(site, {office.x, 1.9f, half.y}, 0, {2, 1.2f}, rgb(0x8fc8ea));
    potPlant(site, {office.x + 4, half.y - 0.8f});
    screen(site, {office.x - 0.8f, 0.8f, office.y}, 200, 0.6f);
    cell(site, half);
}

void station(Layout& city) {
    const Vec2 size = onPlan(sites::policeInterior.size()), half = size / 2.f;
    {
        Site site(city.indoors, stationCentre());
        floorAndCeiling(site, size, ceiling, rgb(0x9fabb5), Vec2(2));
        // The first number of an opening is its distance along the wall: half.x is the middle,
        // where the entrance is, and 6 and size.x - 6 mirror each other.
        wall(site, -half, {half.x, -half.y}, ceiling, plaster, {{6, 7, 1}, {half.x, 3.4f, 0, 3}, {size.x - 6, 7, 1}});
        wall(site, {-half.x, half.y}, half, ceiling, plaster);
        for (const float x : {-half.x, half.x}) wall(site, {x, -half.y}, {x, half.y}, ceiling, plaster);
        furnish(site, half);
    }
    Site site(city.scenery, stationCentre());
    const Vec3 upper(0, ceiling + 1.6f, 0);
    // The band spans 4.3 to 5.8 m, just where upper starts. Another 7.4 m puts the roof at 13.2,
    // so the steel post further down, which starts at 13, is rooted in it.
    site.block(policeBlue, {0, ceiling + 0.1f, 0}, {size.x + 0.8f, 1.5f, size.y + 0.8f});
    site.block(plaster, upper, {size.x + 0.3f, 7.4f, size.y + 0.3f});
    facade::flatRoof(site, upper + Vec3(0, 7.4f, 0), size + 0.3f, policeBlue, city.random);
    facade::eachWall(site, upper, size + 0.3f, [&](facade::Wall side) {
        // Measured from upper, -0.75 is the middle of the blue band. The band stands 0.25 m out
        // from the wall, so -0.32 brings the letters 0.07 m in front of it.
        lettering(site.trim.paint(colours::white), "Police", {0, -0.75f, -0.32f}, {12, 1.1f});
        for (float x = 2.5f - side.width / 2; x < side.width / 2 - 1; x += 3.6f) {
            for (const float y : {1.9f, 5.2f}) facade::window(site.always, {x, y}, {2.4f, 1.7f}, city.random);
        }
    });
    site.near.paint(policeBlue)
        .box({0, 3.5f, -half.y - 1.6f}, {7, 0.3f, 3})
        .paint(steel)
        .block({9, 13, 4}, {0.5f, 12, 0.5f}, Vec2(0.2f));
    for (const float x : {-3.1f, 3.1f}) site.block(palette::whitewash, {x, 0, -half.y - 2.7f}, {0.3f, 3.4f, 0.3f});
}

}  // namespace

void layPoliceStation(Layout& city, const Rect& lot) {
    const Frontage south(lot, 0);
    city.cover(lot, palette::grass);
    city.pave(south.area({-20, 0}, {20, 34}), palette::asphalt.shaded(1.12f));
    city.pave(south.area({-20, 34}, {20, 38}), palette::paving);
    station(city);
    for (const Pose& bay : sites::policeBays()) city.markBay(bay);
    // The paving reaches 20 m to both sides, so lamps at 21, bushes at 21.5 and trees at 28 are
    // set clear of it.
    for (const float side : {-1.f, 1.f}) {
        for (const float in : {8.f, 26.f, 46.f, 66.f})
            city.plant(props::tree(city.anyVariant()), south.at(side * 28, in));
        city.place(props::streetLamp(), south.at(side * 21, 18), side * 90);
        for (const float in : {3.f, 6.f, 9.f}) city.plant(props::bush(city.anyVariant()), south.at(side * 21.5f, in));
    }
}

}  // namespace kerb::city
