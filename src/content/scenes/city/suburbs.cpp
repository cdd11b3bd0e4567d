// Houses with gardens, and the park.
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Lays out two kinds of lot, the housing block and the park, each starting from a cover of grass.
// Houses repeat one garden plan along the four sides, measured from a Frontage, so the same
// numbers serve every side. The park fixes its circus, walks and pond first and then tests each
// bench, lamp and tree against them, so whatever moves one of these has to keep those tests in
// step.
constexpr Colour hedgeGreen = rgb(0x3f8443);

/// Along the front of a garden, from `left` to `right`.
void edgeGarden(Layout& city, const Frontage& frontage, float left, float right, bool hedged) {
    if (!hedged) return city.fence(props::picketFence(), frontage.at(left, 0.4f), frontage.at(right, 0.4f));
    Site site(city.scenery, onGround(frontage.at((left + right) / 2, 0.7f)), frontage.yaw);
    site.near.paint(hedgeGreen).block({}, {right - left, 0.95f, 1}, {0.98f, 0.75f});
    site.solid({}, {right - left, 0.95f, 1});
}

// Everything is placed relative to `middle`. The widest house, 13.5 m about middle - 2, ends at
// middle + 4.75 and so clears the drive, which begins at middle + 6.
void houseAndGarden(Layout& city, const Frontage& frontage, float middle) {
    constexpr float setBack = 7;
    const Vec2 size(city.random.range(10.5f, 13.5f), city.random.range(8, 9.5f));
    buildings::house(city.scenery, frontage.plot(middle - 2, setBack, size), city.random);
    city.pave(frontage.area({middle - 2.7f, 0}, {middle - 1.3f, setBack}), palette::gravel);
    city.pave(frontage.area({middle + 6, 0}, {middle + 9.6f, 15}), palette::concrete);
    const bool hedged = city.random.chance(0.6f);
    // The two pieces leave a gap from -3 to -1 for the path and stop short of the drive. The
    // choice of hedge or fence is drawn once, so both match.
    edgeGarden(city, frontage, middle - 11, middle - 3, hedged);
    edgeGarden(city, frontage, middle - 1, middle + 5.6f, hedged);
    city.plant(props::flowers(city.anyVariant()), frontage.at(middle + 1.5f, setBack - 1.2f));
    city.plant(props::bush(city.anyVariant()), frontage.at(middle - 6, setBack - 1.4f));
    city.place(props::bin(), frontage.at(middle + 10.2f, 1));
}

const Prop& anyTree(Layout& city) {
    // One draw is split into shares: 22% blossom, the next 14% pine and the rest ordinary trees,
    // so 0.3 gives a pine.
    const float draw = city.random.value();
    return (draw < 0.22f ? props::blossomTree : draw < 0.36f ? props::pine : props::tree)(city.anyVariant());
}

void pond(Layout& city, Vec2 centre) {
    const auto shore = [&](float scale, int coats) {
        std::vector<Vec3> outline;
        // Twenty-four points round an oval 27 by 16 m from centre to edge. The two waves push the
        // shore in and out by less than a fifth.
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const float swell = 1 + 0.13f * std::sin(radians(yaw) * 3 + 1) + 0.07f * std::cos(radians(yaw) * 2);
            outline.push_back(onGround(centre) + euler(0, yaw, 0) * axis::forward * Vec3(27, 0, 16) * swell * scale +
                              axis::up * coat * float(coats));
        }
        return outline;
    };
    MeshBuilder& ground = city.scenery.backdrop();
    // Each layer is smaller and one coat higher than the last, so a rim of the one below stays in
    // view. In the other order the larger would cover the smaller.
    ground.paint(palette::gravel).polygon(shore(1.22f, 2));
    ground.paint({.colour = lerp(palette::water, palette::sand, 0.3f), .gloss = 0.8f}).polygon(shore(1, 3));
    ground.paint({.colour = palette::water, .gloss = 0.9f}).polygon(shore(0.88f, 4));
    for (const Vec3 point : shore(1, 0)) {
        if (city.random.chance(0.45f))
            city.plant((city.random.chance(0.5f) ? props::rock : props::bush)(city.anyVariant()), onPlan(point));
    }
    // Coat 5 puts these discs just above the water, which is at 4.
    for (const Vec3 point : shore(0.7f, 5)) {
        if (city.random.chance(0.4f))
            city.scenery.mesh(point, Drawn::Trim).paint(hedgeGreen).disc(point, axis::up, 0.6f, 6);
    }
}

void bandstand(Layout& city, Vec2 centre) {
    Site site(city.scenery, onGround(centre));
    site.always.paint(rgb(0xc8503c)).cone({0, 3.8f, 0}, {0, 6.2f, 0}, 5.6f, 0.3f, 8, Shading::Flat);
    site.near.paint(palette::whitewash)
        .lathe({{5, 3.3f}, {5, 3.8f}}, 8, Shading::Flat)
        .cone({0, 6.2f, 0}, {0, 7.4f, 0}, 0.3f, 0);
    // Eight posts, one to each side of the roof, reach up to its lower edge at 3.8 m.
    for (float yaw = 0; yaw < 360; yaw += 45)
        site.block(palette::whitewash, euler(0, yaw, 0) * Vec3(0, 0, 4.7f), {0.25f, 3.8f, 0.25f});
}

}  // namespace

void layHouses(Layout& city, const Rect& lot) {
    city.cover(lot, palette::grass);
    for (int side = 0; side < 4; ++side) {
        const Frontage frontage(lot, side);
        houseAndGarden(city, frontage, 0);
        // The first house's plan ends with its bin at 10.2 and this one's hedge begins at 24.5 -
        // 11 = 13.5, so the two do not overlap.
        houseAndGarden(city, frontage, 24.5f);
        city.plant(anyTree(city), frontage.at(-15, 5));
        city.plant(anyTree(city), frontage.at(city.random.range(-8, 8), city.random.range(23, 30)));
    }
}

void layPark(Layout& city, const Rect& lot) {
    const Vec2 pondCentre = sites::pond.centre(), circus = lot.centre() + Vec2(-10, 0);
    const Rect walks[] = {around(lot.centre(), {lot.size().x, 4}), around(circus, {4, lot.size().y})};
    city.cover(lot, palette::grass);
    for (const Rect& walk : walks) city.pave(walk, palette::gravel);
    city.pave(circus, 11, {palette::gravel}, 2);
    city.pave(circus, 5.2f, {palette::brickPaving}, 3);
    bandstand(city, circus);
    pond(city, pondCentre);

    // An oval wider than the pond, whose gravel measures about 33 by 19.5 before the waves. A
    // point 30 m along x and 12 along z from the centre gives about 0.93 and still counts as pond.
    const auto onPond = [&](Vec2 point) { return length((point - pondCentre) / Vec2(38, 24)) < 1; };
    for (float x = lot.min.x + 8; x < lot.max.x; x += 17) {
        const Vec2 beside(x, lot.centre().y + 2.8f);
        if (onPond(beside) || distance(beside, circus) < 12) continue;
        city.place(props::bench(), beside);
        city.place(props::parkLamp(), beside + Vec2(2.5f, 0));
        city.plant(props::flowers(city.anyVariant()), beside + Vec2(-3, 0.6f));
    }
    for (float x = lot.min.x + 3; x < lot.max.x; x += 2.6f) {
        // Beds of 13 m alternate with gaps of 13, left open where the walk comes in. The variety
        // follows the bed's number: 29 m along is 3 m into the second bed, so it gets variety 1.
        if (std::fmod(x - lot.min.x, 26.f) < 13 && std::abs(x - circus.x) > 4)
            city.plant(props::flowers(int((x - lot.min.x) / 26)), {x, lot.min.y + 1.5f});
    }
    const auto onWalk = [&](Vec2 point, float margin) {
        // The circus is paved to 11 m, so this keeps one metre more than the margin round it. A
        // negative inset makes the walks wider.
        return onPond(point) || distance(point, circus) < 12 + margin ||
               std::ranges::any_of(walks, [&](const Rect& walk) { return walk.inset(-margin).contains(point); });
    };
    for (float x = lot.min.x + 5; x < lot.max.x; x += 13.5f) {
        for (float z = lot.min.y + 6; z < lot.max.y; z += 12.5f) {
            // The grid point is shifted before it is tested, so that the shift cannot carry a tree
            // onto a path or the lawn.
            const Vec2 point = Vec2(x, z) + city.random.insideCircle() * 4.f;
            const bool taken = onWalk(point, 3) || sites::parkLawn.inset(-3).contains(point);
            if (!taken && city.random.chance(0.85f)) city.plant(anyTree(city), point);
        }
    }
    city.strew(lot, 700, [&](Vec2 point) { return onWalk(point, 0.5f); });
}

}  // namespace kerb::city
