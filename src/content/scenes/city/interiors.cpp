/*
 * Builds rooms and furniture from simple shapes and adds the solids that block the way. Drawn
 * shapes go to one of the site's three builders, always, far or trim, and a colour set with paint
 * holds for the shapes after it until the next paint. Furniture is laid out around its own origin
 * on the floor, inside a frame that moves and turns it into place. Most pieces get that frame from
 * stand, which also adds one solid for the whole piece; chairs, screens and pictures take the
 * frame alone and block nothing.
 */
#include "content/scenes/city/interiors.h"

namespace kerb::city::interiors {
namespace {

constexpr float wallThickness = 0.3f;

// Plans are drawn in two dimensions, so the plan's y becomes the world's z.
Vec3 onFloor(Vec2 where) { return {where.x, 0, where.y}; }

/// Blocks the way of a piece that is turned by a multiple of a right angle, and returns its frame.
MeshBuilder::Frame stand(Site& site, Vec2 where, float yaw, Vec3 size) {
    const Quat turn = euler(0, yaw, 0);
    // Turning can make a side negative, and abs puts that right: a sofa of 2.6 × 1 turned by 90
    // degrees blocks 1 × 2.6. At a slanted angle the result would no longer match the piece. The
    // caller keeps the returned frame in a variable while it adds shapes.
    site.solid(onFloor(where), glm::abs(turn * size));
    return site.trim.at(onFloor(where), turn);
}

}  // namespace

// Runs along x or z, between two different points. Openings are measured along the wall from its
// first point and must come in that order without overlapping, because each solid stretch begins
// where the last opening ended.
void wall(Site& site, Vec2 from, Vec2 to, float height, Colour colour, const std::vector<Opening>& openings) {
    // For a wall along x, runs is (1, 0, 0) and across (0, 0, 1). They pick the axis for length
    // and for thickness, whichever way the wall is drawn.
    const Vec3 along = onFloor(normalised(to - from)), runs = glm::abs(along), across = Vec3(1, 0, 1) - runs;
    const auto base = [&](float start, float end, float y) {
        return onFloor(from) + along * (start + end) / 2.f + axis::up * y;
    };
    // The drawn box is placed by its centre but the solid by its bottom, hence the two different
    // heights.
    const auto piece = [&](float start, float end, float bottom, float top) {
        const Vec3 size = runs * (end - start) + across * wallThickness + axis::up * (top - bottom);
        site.always.paint(lit(colour)).box(base(start, end, (bottom + top) / 2), size);
        site.solid(base(start, end, bottom), size);
    };
    // Begins 0.14 before the first point, and the last piece ends 0.14 past the second, so walls
    // that meet at a corner close it. The missing 0.01 keeps the end from lying in the same plane
    // as the other wall's face, which would flicker.
    float reached = -wallThickness / 2 + 0.01f;
    for (const Opening& opening : openings) {
        // An opening with its middle at 3 and a width of 2 runs from 2 to 4: wall up to 2, a
        // lintel above the head from 2 to 4, and the next piece starts at 4.
        const float start = opening.middle - opening.width / 2, end = start + opening.width;
        piece(reached, start, 0, height);
        piece(start, end, opening.head, height);
        reached = end;
        // A sill of exactly 0 means a doorway, which stays free to walk through. Anything else is
        // a window.
        if (opening.sill == 0) continue;
        piece(start, end, 0, opening.sill);
        // Nothing is drawn for this one: it closes the window to bodies over the full height while
        // leaving it open to the eye.
        site.solid(base(start, end, 0), runs * opening.width + across * 0.2f + axis::up * height);
        // No pane is wider than 1.6. A window 2 wide gets two panes and so three bars, at the
        // start, the middle and the end.
        const int panes = int(std::ceil(opening.width / 1.6f));
        site.always.paint(palette::ironwork);
        for (int i = 0; i <= panes; ++i) {
            const float bar = lerp(start, end, float(i) / float(panes));
            site.always.block(base(bar, bar, opening.sill), {0.09f, opening.head - opening.sill, 0.09f});
        }
        for (const float y : {opening.sill, opening.head})
            site.always.box(base(start, end, y), runs * opening.width + (across + axis::up) * 0.1f);
    }
    piece(reached, distance(from, to) + wallThickness / 2 - 0.01f, 0, height);
}

void floorAndCeiling(Site& site, Vec2 size, float height, Colour floor, Vec2 tile) {
    // The fixed seed gives the same pattern of shades every time.
    Random random(3);
    site.far.paint(floor).floor({0, 2 * coat, 0}, size);
    // Starts half a tile in from the edge: a floor 6 wide with tiles of 2 has them at -2, 0 and 2.
    // A size that is a whole multiple of the tile is covered exactly. Both sides of the tile must
    // be above zero, or the loops never end.
    for (float x = (tile.x - size.x) / 2; x < size.x / 2; x += tile.x) {
        for (float z = (tile.y - size.y) / 2; z < size.y / 2; z += tile.y) {
            site.trim.paint(lit(floor.shaded(random.range(0.94f, 1.06f)))).floor({x, 2 * coat, z}, tile);
        }
    }
    // The slab's underside is at height − 0.05, and the lamps hang 0.03 below that so that they
    // are not buried in it.
    site.always.paint({.colour = palette::whitewash, .glow = 0.45f})
        .box({0, height + 0.05f, 0}, {size.x, 0.2f, size.y});
    site.solid({0, height, 0}, {size.x, 0.3f, size.y});
    site.trim.paint({.colour = rgb(0xfff6d8), .glow = 1});
    for (const float x : {-0.33f, 0.f, 0.33f}) {
        for (const float z : {-0.25f, 0.25f})
            site.trim.disc({x * size.x, height - 0.08f, z * size.y}, axis::down, 0.35f);
    }
}

// The back is on the +z side, so at yaw 0 the seat faces -z. One arm and one cushion are
// described, and bothSides mirrors them.
void sofa(Site& site, Vec2 where, float yaw, Colour colour) {
    const auto frame = stand(site, where, yaw, {2.6f, 0.85f, 1});
    site.trim.paint(lit(colour)).bevelledBox({0, 0.48f, 0.38f}, {2.6f, 0.84f, 0.26f}, 0.08f).bothSides([&] {
        site.trim.paint(lit(colour)).bevelledBox({1.18f, 0.36f, 0}, {0.26f, 0.6f, 1}, 0.08f);
        site.trim.paint(lit(colour.shaded(1.15f))).bevelledBox({0.53f, 0.28f, -0.06f}, {1.05f, 0.42f, 0.86f}, 0.07f);
    });
    site.trim.paint(lit(palette::amberPaint)).bevelledBox({0.8f, 0.66f, 0.18f}, {0.42f, 0.38f, 0.16f}, 0.06f);
}

void bed(Site& site, Vec2 where, float yaw, float width, Colour cover) {
    const auto frame = stand(site, where, yaw, {width, 0.55f, 2.2f});
    site.trim.paint(lit(palette::timber)).block({}, {width, 0.3f, 2.2f}).block({0, 0, 1.08f}, {width + 0.1f, 1, 0.1f});
    site.trim.paint(lit(palette::whitewash)).bevelledBox({0, 0.4f, 0}, {width - 0.06f, 0.24f, 2.1f}, 0.06f);
    site.trim.bevelledBox({0, 0.58f, 0.76f}, {width * 0.75f, 0.16f, 0.42f}, 0.06f);
    // Reaches from -1.1 to 0.4 along the bed, which leaves the pillow at the +z end uncovered, and
    // is slightly wider than the mattress so that it hangs over the edges.
    site.trim.paint(lit(cover)).bevelledBox({0, 0.42f, -0.35f}, {width + 0.04f, 0.28f, 1.5f}, 0.06f);
}

// There is no yaw, so a table is turned by swapping its x and z. The legs stop 0.06 below the top,
// exactly where the board begins; two are made here and mirrored to four.
void table(Site& site, Vec2 where, Vec3 size, Colour colour) {
    const auto frame = stand(site, where, 0, size);
    site.trim.paint(lit(colour))
        .box({0, size.y - 0.03f, 0}, withY(size, 0.06f))
        .paint(palette::ironwork)
        .bothSides([&] {
            for (const float z : {-0.42f, 0.42f})
                site.trim.block({size.x * 0.44f, 0, size.z * z}, {0.06f, size.y - 0.06f, 0.06f});
        });
}

void chair(Site& site, Vec2 where, float yaw, Colour colour) {
    // Takes the frame directly, without a solid, so a chair may stand at any angle.
    const auto frame = site.trim.at(onFloor(where), euler(0, yaw, 0));
    site.trim.paint(lit(colour))
        .box({0, 0.45f, 0}, {0.46f, 0.07f, 0.46f})
        .box({0, 0.72f, 0.22f}, {0.46f, 0.48f, 0.05f});
    site.trim.paint(palette::ironwork).block({}, {0.06f, 0.42f, 0.06f}).block({}, {0.4f, 0.07f, 0.4f}, Vec2(0.2f));
}

void cabinet(Site& site, Vec2 where, float yaw, Vec3 size, Colour colour, Colour top) {
    const auto frame = stand(site, where, yaw, size);
    site.trim.paint(lit(colour.shaded(0.7f))).block({}, size - Vec3(0, 0.05f, 0));
    site.trim.paint(lit(top)).box({0, size.y - 0.03f, 0}, {size.x + 0.08f, 0.06f, size.z + 0.08f});
    // Divides the front into equal doors of at most 0.8: a width of 2 gives three doors of about
    // 0.67. The front is the -z side.
    const float door = size.x / std::ceil(size.x / 0.8f), front = -size.z / 2;
    for (float x = (door - size.x) / 2; x < size.x / 2; x += door) {
        // Doors stand 0.01 in front of the body and handles 0.02, so that no two faces share a
        // plane.
        site.trim.paint(lit(colour)).panel({x, size.y / 2, front - 0.01f}, {door - 0.04f, size.y - 0.2f});
        site.trim.paint(palette::ironwork).panel({x + door * 0.3f, size.y * 0.62f, front - 0.02f}, {0.03f, 0.16f});
    }
}

void screen(Site& site, Vec3 base, float yaw, float width) {
    // The frame is scaled by the width, so all measures below are fractions of it and the stand
    // grows with the screen.
    const auto frame = site.trim.at(base, euler(0, yaw, 0), Vec3(width));
    site.trim.paint(rgb(0x1c1f24)).block({}, {0.3f, 0.1f, 0.15f}, Vec2(0.2f)).box({0, 0.38f, 0}, {1, 0.6f, 0.04f});
    site.trim.paint({.colour = rgb(0x5db4ea), .glow = 0.8f}).panel({0, 0.38f, -0.025f}, {0.94f, 0.54f});
    site.trim.paint({.colour = palette::grass, .glow = 0.8f})
        .triangle({-0.47f, 0.11f, -0.03f}, {-0.1f, 0.42f, -0.03f}, {0.47f, 0.11f, -0.03f});
}

void picture(Site& site, Vec3 centre, float yaw, Vec2 size, Colour colour) {
    const auto frame = site.trim.at(centre, euler(0, yaw, 0));
    // Half a wall is 0.15 thick, so a centre on the wall's middle line puts the frame 0.02 clear
    // of its face. Each layer after it comes 0.01 further forward to be seen over the one before.
    site.trim.paint(palette::ironwork)
        .panel({0, 0, -0.17f}, size + 0.12f)
        .paint(lit(colour))
        .panel({0, 0, -0.18f}, size);
    site.trim.paint(lit(rgb(0xffe9a8))).disc({size.x * 0.18f, size.y * 0.12f, -0.19f}, axis::back, size.y * 0.22f);
    site.trim.paint(lit(palette::deepWater)).panel({0, -size.y * 0.32f, -0.2f}, size * Vec2(1, 0.36f));
}

void potPlant(Site& site, Vec2 where) {
    // The solid ends at 1, below the middle of the leaves at 1.1, so their upper part blocks
    // nothing.
    const auto frame = stand(site, where, 0, {0.5f, 1, 0.5f});
    site.trim.paint(lit(rgb(0xc9704a))).cone({}, {0, 0.5f, 0}, 0.2f, 0.3f);
    site.trim.paint(lit(rgb(0x4a9447))).ellipsoid({0, 1.1f, 0}, {0.42f, 0.7f, 0.42f}, 6, Shading::Flat);
}

}  // namespace kerb::city::interiors
