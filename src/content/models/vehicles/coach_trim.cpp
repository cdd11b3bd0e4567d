// Paintwork, and the small things along the flanks.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {

// Cuts the marking out of the hull's own skin, so it follows the curves and stops at the wheel
// openings. A higher layer floats further out and covers a lower one: the badge at 2 lies over the
// accent panel at 1, and handles at 3 lie over both.
void Coach::mark(const Region& region, const Finish& finish, int layer) {
    panels_ += hull_.within(region).painted(finish).lifted(layerHeight() * float(layer));
}

// The limit drops whatever lies more than 0.13 m inside the widest point, such as the parts of the
// ends that curve away but fall within the same outline from the side.
Region Coach::flank(const Outline& outline) const {
    return Region(View::Right, outline).nearerThan({chassis_.width / 2 - 0.13f, 0, 0});
}

// Needs both `hull_` and `roof_`. The Beacons panels come before the coarse return because they
// are the one livery still marked at that grain.
void Coach::addLivery() {
    const float nose = chassis_.nose(), tail = chassis_.tail(), axle = chassis_.wheelbase / 2;
    // Half the length of flank free of the arches, less 8 cm. Positions along the side run from
    // `-between` to `between` about the middle of the wheelbase.
    const float between = axle - archRadius() - 0.08f, belt = shape_.cowl, sill = chassis_.clearance;
    // Keeps to the top 0.2 m of the car, so that a marking seen from above does not run down the
    // pillars.
    const auto markRoof = [&](const Region& region, const Finish& finish) {
        panels_ +=
            roof_.within(region.nearerThan({0, chassis_.height - 0.2f, 0})).painted(finish).lifted(layerHeight());
    };

    if (design_.has(Beacons)) {
        mark(flank(oblong({-between, sill + 0.1f}, {between, belt - 0.06f})), kit_.accent());
        mark(Region(View::Top, {{0, nose - 0.2f}, {0.42f, nose - 0.24f}, {0.6f, axle - 0.3f}, {0, axle - 0.3f}}),
             kit_.accent());
        const Outline badge = oval({doorRear_ - 0.4f, belt - 0.25f}, {0.1f, 0.11f}, 6);
        if (kit_.fine()) mark(flank(badge), finish::fixed(rgb(0xf2c14a), 0.6f), 2);
    }
    if (kit_.coarse()) return;

    if (design_.has(Stripes)) {
        const auto stripe = [&](float from, float to) { return Region(View::Top, oblong({0.04f, from}, {0.22f, to})); };
        // The height limit ends the stripe before it runs down the front of the nose; the boot's
        // stripe has the same guard at the tail.
        mark(stripe(behindNose(house_.windscreen.foot), nose).nearerThan({0, shape_.nose - 0.08f, 0}), kit_.accent());
        const Region boot = stripe(tail, behindNose(house_.back.foot)).nearerThan({0, shape_.tail - 0.06f, 0});
        if (!is(Style::Pickup)) mark(boot, kit_.accent());
        // A two-tone roof is already in the accent colour, so a stripe on it would not show.
        if (!design_.has(TwoTone)) markRoof(stripe(tail, nose), kit_.accent());
    }
    if (design_.has(SideFlash)) {
        const float low = lerp(sill, belt, 0.24f), high = lerp(sill, belt, 0.4f);
        mark(flank({{-between, low}, {-between + 0.1f, high + 0.04f}, {between, high - 0.04f}, {between - 0.06f, low}}),
             kit_.accent());
    }
    if (design_.has(TaxiSign)) {
        constexpr float check = 0.14f;  // m
        // Stops before a check would pass the front limit. With `between` at 0.9, 1.8 / 0.14 gives
        // 12 whole checks. Odd ones sit one check higher, which makes two staggered rows.
        for (int i = 0; float(i + 1) * check < 2 * between; ++i) {
            const Vec2 corner(float(i) * check - between, belt - 0.37f + float(i % 2) * check * 0.65f);
            mark(flank(oblong(corner, corner + Vec2(check, check * 0.65f))), kit_.accent());
        }
    }
    if (design_.has(Spots)) {
        const int sides = kit_.pick(0, 6, 10);
        // Each spot packs its centre into x and y and its radius into z.
        for (const Vec3 spot : {Vec3(0.36f, 1.36f, 0.15f), Vec3(0, 1.66f, 0.1f), Vec3(0.3f, -1.66f, 0.09f)}) {
            mark(Region(View::Top, oval(spot, Vec2(spot.z), sides)), kit_.accent());
        }
        for (const Vec3 spot : {Vec3(0.4f, 0.58f, 0.16f), Vec3(-0.12f, 0.44f, 0.1f), Vec3(-0.56f, 0.66f, 0.13f)}) {
            mark(flank(oval(spot, Vec2(spot.z), sides)), kit_.accent());
        }
        for (const Vec3 spot : {Vec3(0.3f, 0.1f, 0.15f), Vec3(0, -0.2f, 0.12f), Vec3(0.32f, -0.48f, 0.13f)}) {
            markRoof(Region(View::Top, oval(spot, Vec2(spot.z), sides)), kit_.accent());
        }
    }
    if (design_.has(SideIntakes)) {
        // The upper edge is measured against the haunch rather than the belt, as the intake lies
        // just ahead of the rear arch.
        const float top = lerp(sill, shape_.haunch, 0.8f), low = lerp(sill, belt, 0.26f);
        mark(flank({{-between, top},
                    {-between + 0.34f, top - 0.05f},
                    {-between + 0.52f, low + 0.06f},
                    {-between + 0.12f, low}}),
             finish::black, 2);
    }
}

void Coach::addFlankDetails() {
    if (kit_.coarse()) return;

    const auto addHandle = [&](float z) {
        const float y = shoulderAt(z).y - 0.17f;
        mark(flank(oblong({z, y}, {z + 0.17f, y + 0.035f})), design_.has(Chrome) ? finish::chrome : finish::plastic, 3);
    };
    const auto addShutLine = [&](float z) {
        // Drawn right up to the roof's height, since the cut from the hull ends the line at the
        // top of the skin anyway.
        const Outline line = oblong({z - 0.009f, floor_ + 0.03f}, {z + 0.009f, chassis_.height});
        if (kit_.fine()) mark(flank(line), finish::shadedPaint);
    };
    // The lines stand 1 cm outside the door's two edges.
    addShutLine(doorFront_ + 0.01f);
    addShutLine(doorRear_ - 0.01f);
    addHandle(doorRear_ + 0.08f);

    const bool fourDoors = is(Style::Saloon) || is(Style::Classic) || is(Style::Estate) || is(Style::Crossover) ||
                           is(Style::Suv) || is(Style::Van);
    if (!fourDoors) return;
    const float rearDoorEnd = doorRear_ - 0.94f;
    addShutLine(rearDoorEnd);
    addHandle(rearDoorEnd + 0.08f);
}

void Coach::addMirrors() {
    if (kit_.coarse()) return;
    const bool tall = is(Style::Bus) || is(Style::Truck) || is(Style::Van);
    const Vec3 size = tall ? Vec3(0.16f, 0.3f, 0.08f) : Vec3(0.19f, 0.11f, 0.09f);
    // The smaller z wins, so the mirror stays behind both the door's front edge and the foot of
    // the windscreen, and its left-hand twin is mounted on the door.
    const Vec3 root = shoulderAt(std::min(doorFront_, behindNose(house_.windscreen.foot + 0.42f)) - 0.1f);
    // Half the height plus 0.03 leaves 3 cm between the shoulder and the housing: a tall mirror is
    // centred 0.18 m up.
    const Vec3 centre = root + Vec3(0.15f, size.y / 2 + 0.03f, 0);
    // Plastic is tested first, so a tall or clad body has plastic housings even with Chrome.
    const Finish housing = tall || design_.has(Cladding) ? finish::plastic
                           : design_.has(Chrome)         ? finish::chrome
                                                         : finish::paint;
    const auto addMirror = [&](MeshBuilder& mesh) {
        if (!kit_.fine()) return Skin::block(centre - Vec3(0.05f, 0.02f, 0), size, housing).addTo(mesh);
        mesh.paint(finish::plastic).beam(root - Vec3(0.02f, 0, 0), centre - Vec3(0, 0.02f, 0), {0.05f, 0.03f});
        // From here coordinates are shares of the housing's size, with its faces at 0.5 either
        // way. The glass at -0.54 sits just behind the rear face.
        const auto placed = mesh.at(centre, {}, size);
        Skin::pod({{-0.5f, -0.5f, 0.5f, 0.5f}, {0.5f, -0.32f, 0.28f, 0.36f}}, housing, 4, 4).addToBothSides(mesh);
        mesh.paint(finish::fixed(rgb(0x8fa9c2), 1)).panel({0, 0, -0.54f}, {0.76f, 0.68f});
    };
    addMirror(kit_.shell());
    MeshBuilder& door = kit_.parts[Part::Door];
    // Flips x for everything added while it lives, so the same lambda builds the left mirror, and
    // on the door part so that it swings with it.
    const auto mirrored = door.at({}, {}, {-1, 1, 1});
    addMirror(door);
}

}  // namespace kerb::fleet
