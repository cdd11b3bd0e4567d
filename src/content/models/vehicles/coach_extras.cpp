// What is bolted on: spoilers, roof gear, bumpers and load space.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

/// Pushes a side profile of (z, y) points across the body.
void addAcross(MeshBuilder& mesh, Vec3 origin, const std::vector<Vec2>& profile, float fromX, float toX) {
    // Turned by -90 degrees about y, the mesh's own x runs along the body and its z points to the
    // left. So the caller's range is negated and swapped: 0.8 to 0.82 becomes -0.82 to -0.8.
    const auto sideways = mesh.at(origin, euler(0, -90, 0));
    mesh.extrude(profile, -toX, -fromX);
}

}  // namespace

void Coach::addSpoilers() {
    MeshBuilder& shell = kit_.shell();
    // `shoulder_` runs from tail to nose, so its first point is the rearmost. The span is measured
    // 0.25 m further on, as the shoulder narrows towards the tail itself.
    const float tail = shoulder_.front().z, halfSpan = shoulderAt(tail + 0.25f).x;
    if (design_.has(Wing)) {
        const Vec3 foot = onDeck(halfSpan * 0.55f, tail + 0.24f), blade(0, foot.y + 0.2f, tail + 0.12f);
        shell.paint(design_.has(SideIntakes) ? finish::piano : finish::paint);
        // The trailing edge, at z -0.17, stands 0.045 m above the blade's origin and the leading
        // edge 0.01 m below it, so the blade tilts forward.
        addAcross(shell, blade, {{-0.17f, 0.045f}, {0.08f, 0.025f}, {0.17f, -0.01f}, {0, -0.015f}}, -halfSpan,
                  halfSpan);
        if (kit_.coarse()) return;
        shell.bothSides([&] {
            addAcross(shell.paint(finish::paint), blade,
                      {{-0.2f, 0.09f}, {0.12f, 0.05f}, {0.19f, -0.05f}, {-0.15f, -0.05f}}, halfSpan, halfSpan + 0.02f);
            // The stay starts 0.03 m under the deck, so that no gap shows at its foot, and leans
            // back from 0.24 m to 0.12 m ahead of the tail.
            shell.paint(finish::piano).beam(foot - Vec3(0, 0.03f, 0), {foot.x, blade.y, blade.z}, {0.03f, 0.12f});
        });
    }
    if (kit_.coarse()) return;

    if (design_.has(Lip)) {
        std::vector<MeshBuilder::Ring> rows;
        for (const float across : {1.f, 0.8f, 0.45f, 0.f}) {
            const float x = halfSpan * 0.94f * across;
            // Finds where the tail's edge passes `x`: the first shoulder point further out,
            // blended with the one before it. Between points at 0.6 and 0.8, an `x` of 0.7 lies
            // halfway. The ring has to start no further out than the middle, or `edge[-1]` would
            // not exist when `x` is 0.
            const auto edge = std::ranges::find_if(shoulder_, [&](Vec3 point) { return point.x > x; });
            const Vec3 rear = lerp(edge[-1], *edge, inverseLerp(edge[-1].x, edge->x, x));
            // The outermost row rises by only 0.01 m instead of 0.075 m, so the lip dies away at
            // the corners.
            const Vec3 crest = rear + Vec3(0, across < 1 ? 0.075f : 0.01f, -0.035f);
            rows.push_back({onDeck(x, rear.z + 0.2f), crest, crest, rear - Vec3(0, 0.01f, 0)});
        }
        Skin(smoothed(rows), design_.has(Stripes) ? kit_.accent() : finish::paint).addToBothSides(shell);
    }
    if (design_.has(RoofSpoiler)) {
        std::vector<MeshBuilder::Ring> rows;
        for (const float across : {1.f, 0.85f, 0.45f, 0.f}) {
            // The square bows the spoiler in plan: its ends start 0.1 m ahead of its middle, while
            // the row at 0.45 is only 0.02 m ahead.
            const float x = (chassis_.width / 2 - 0.15f - house_.tumblehome) * across,
                        z = behindNose(house_.back.head) + 0.1f * square(across);
            // Inner rows overhang the roof by 0.17 m; the outermost goes back just 0.06 m and
            // drops 0.04 m, which rounds off the corner.
            const Vec3 edge(x, roofHeight(x, z) - (across < 1 ? 0 : 0.04f), z - (across < 1 ? 0.17f : 0.06f));
            rows.push_back(
                {{x * 0.94f, roofHeight(x, z + 0.25f) - 0.005f, z + 0.25f}, edge, edge, {x, edge.y - 0.09f, z}});
        }
        // Band 0 is the top, from the roof to the edge. The repeated edge point makes band 1 flat,
        // and band 2 is the underside, so both of these are dark.
        Skin(smoothed(rows), [](int, int band) {
            return band == 0 ? finish::paint : finish::piano;
        }).addToBothSides(shell);
    }
    if (design_.has(Scoop)) {
        const Vec3 base = onDeck(0, behindNose(house_.windscreen.foot * 0.52f));
        // The front of the scoop goes down to 0.06 m below its base, so that it stays sunk in a
        // sloping bonnet.
        addAcross(shell.paint(finish::paint), base, {{-0.46f, 0}, {-0.1f, 0.085f}, {0.1f, 0.085f}, {0.1f, -0.06f}},
                  -0.24f, 0.24f);
        // The mouth lies 4 mm ahead of the scoop's front at z 0.1, so that the two don't flicker.
        // An unturned panel faces the rear, hence the half turn.
        const auto facingAhead = shell.at(base + Vec3(0, 0.035f, 0.104f), euler(0, 180, 0));
        shell.paint(finish::black).panel({}, {0.42f, 0.065f});
    }
}

void Coach::addRoofGear() {
    MeshBuilder& shell = kit_.shell();
    const float front = behindNose(house_.windscreen.head + 0.28f), rear = behindNose(house_.back.head - 0.25f);
    const auto onRoof = [&](float x, float z, float above) { return Vec3(x, roofHeight(x, z) + above, z); };
    const float middle = (front + rear) / 2;

    if (design_.has(Beacons)) {
        const Vec3 right = onRoof(0.32f, middle, 0.085f), size(0.4f, 0.11f, 0.2f);
        // The lamps reach from 0.12 to 0.52 m either side, clear of the chrome block, which ends
        // at 0.115 m. They come before the check for coarse models, so distant ones keep them.
        kit_.addLamp(Part::BlueBeacon, Skin::block(right, size));
        kit_.addLamp(Part::RedBeacon, Skin::block(right, size).mirrored());
        if (!kit_.coarse()) {
            shell.paint(finish::plastic).block(onRoof(0, middle, -0.03f), {1.08f, 0.055f, 0.23f});
            shell.paint(finish::chrome).block(onRoof(0, middle, 0), {0.23f, 0.125f, 0.18f});
        }
    }
    if (kit_.coarse()) return;

    if (design_.has(RoofRails)) {
        const float x = chassis_.width / 2 - 0.26f - house_.tumblehome;
        // The ends sink 0.01 m into the roof and the middle stands 0.07 m over it; the three beams
        // join these four points in turn.
        const Vec3 path[] = {onRoof(x, rear, -0.01f), onRoof(x, rear + 0.14f, 0.07f), onRoof(x, front - 0.16f, 0.07f),
                             onRoof(x, front, -0.01f)};
        shell.paint(design_.has(Cladding) ? finish::plastic : finish::chrome).bothSides([&] {
            for (int i = 0; i < 3; ++i) shell.beam(path[i], path[i + 1], {0.045f, 0.035f});
        });
    }
    if (design_.has(RoofLamps)) {
        shell.paint(finish::plastic).box(onRoof(0, front, 0.03f), {1.16f, 0.08f, 0.07f});
        for (const float x : {0.16f, 0.46f}) {
            // The height is taken at the middle of the roof and then moved sideways, so the four
            // lamps stay level however much the roof is curved.
            const Vec3 centre = onRoof(0, front, 0.11f) + Vec3(x, 0, 0);
            shell.bothSides([&] {
                shell.paint(finish::plastic)
                    .cone(centre - Vec3(0, 0, 0.08f), centre + Vec3(0, 0, 0.05f), kit_.fine() ? 0.05f : 0, 0.09f, 6);
                shell.paint({rgb(0xffe9a8), 0.6f, 0.3f, false})
                    .disc(centre + Vec3(0, 0, 0.055f), axis::forward, 0.075f, 6);
            });
        }
    }
    if (is(Style::Bus)) {
        shell.paint(finish::steel).block(onRoof(0, -1.5f, -0.03f), {1.4f, 0.2f, 2.2f}, {0.85f, 0.92f});
    }
    if (is(Style::Roadster)) {
        // Needs `placeDriver` to have run, for the seat and `doorRear_`. The driver's seat mirrors
        // the passenger's, so one hoop drawn on both sides serves both.
        const Vec3 seat = kit_.points.passengerSeat;
        const auto hoop = [&] {
            const auto upright = shell.at({seat.x, shape_.haunch + 0.04f, doorRear_ - 0.1f}, euler(90, 0, 0));
            shell.torus({}, 0.18f, 0.055f, kit_.pick(0, 6, 10), 4);
        };
        shell.paint(finish::chrome).bothSides(hoop);
    }
}

void Coach::addBumperGear() {
    MeshBuilder& shell = kit_.shell();
    const float halfWidth = chassis_.width / 2, pipeY = sillAt(chassis_.tail()) + 0.075f;
    const auto addPipe = [&](float x) {
        // The hull can be measured on the right only, so a left pipe looks up its mirror image.
        // The pipe then runs from 0.1 m inside that surface to 0.07 m outside.
        const Vec3 mouth = onEnd(View::Rear, std::abs(x), pipeY);
        const float radius = design_.has(TwinPipes) ? 0.056f : 0.042f;
        kit_.addExhaust({x, pipeY, mouth.z + 0.1f}, {x, pipeY, mouth.z - 0.07f}, radius);
    };
    addPipe(halfWidth * 0.56f);
    if (design_.has(TwinPipes)) addPipe(-halfWidth * 0.56f);
    if (kit_.coarse()) return;

    if (design_.has(Chrome)) {
        addChromeBumper(chassis_.nose());
        if (!is(Style::Truck)) addChromeBumper(chassis_.tail());
    }
    if (design_.has(BullBar)) {
        const float z = chassis_.nose() + 0.07f, low = chassis_.clearance + 0.12f, high = shape_.nose - 0.04f;
        shell.paint(finish::plastic).bothSides([&] {
            shell.beam({0.36f, low, z - 0.06f}, {0.36f, high, z - 0.01f}, {0.06f, 0.1f});
        });
        for (const float y : {high - 0.03f, lerp(low, high, 0.45f)}) shell.box({0, y, z}, {0.76f, 0.055f, 0.055f});
    }
    if (design_.has(SpareWheel)) {
        const float radius = chassis_.wheelRadius * 0.86f;
        // The quarter turn points the wheel's axle along the body, so that it lies flat against
        // the tail.
        const auto onTailgate = shell.at({0, shape_.tail + 0.01f, chassis_.tail() - 0.05f}, euler(0, 90, 0));
        shell.add(*drawWheel(design_.rim, radius, 0.24f, kit_.grain, false));
    }
}

void Coach::addLoadSpace() {
    const float cabRear = behindNose(house_.back.foot), tail = chassis_.tail();
    if (is(Style::Pickup)) {
        // The top of a wheel arch is one wheel radius plus one arch radius above the ground, and
        // the floor clears it by 0.01 m. With a wheel of 0.35 m that gives about 0.76 m. `addTub`
        // cuts `panels_`, so this must happen before `hangDoor` copies them to the shell.
        const float halfWidth = chassis_.width / 2 - 0.19f, floor = chassis_.wheelRadius + archRadius() + 0.01f;
        addTub(halfWidth, floor, tail + 0.22f, cabRear - 0.08f, finish::plastic);
    }
    if (!is(Style::Truck)) return;

    const float front = cabRear - 0.08f, bed = shape_.tail - 0.04f, halfWidth = chassis_.width / 2 + 0.03f;
    // `cargoBoxHeight` is the height of the roof above the ground, not of the box itself: with a
    // bed at 0.9 m and a roof at 3 m, the box is 2.1 m tall and centred at 1.95 m.
    const Vec3 centre(0, (bed + cargoBoxHeight) / 2, (front + tail) / 2),
        size(halfWidth * 2, cargoBoxHeight - bed, front - tail);
    MeshBuilder& shell = kit_.shell().paint(finish::fixed(rgb(0xeeeeea), 0.2f));
    kit_.coarse() ? shell.box(centre, size) : shell.bevelledBox(centre, size, 0.06f);
    shell.bothSides([&] {
        const auto side = shell.at({halfWidth + layerHeight() * 2, centre.y, centre.z}, euler(0, -90, 0));
        // Leaves 0.08 m free at either end, so the stripes stop short of the 0.06 m bevel. Their
        // heights are metres from the centre of the side and reach down to -0.9, so the box must
        // be over 1.8 m tall to hold them.
        const float reach = size.z / 2 - 0.08f;
        shell.paint(kit_.accent()).quad({-reach, -0.7f, 0}, {-reach, -0.35f, 0}, {reach, 0.5f, 0}, {reach, -0.3f, 0});
        shell.paint(finish::paint).quad({-reach, -0.9f, 0}, {-reach, -0.76f, 0}, {reach, -0.38f, 0}, {reach, -0.9f, 0});
    });
    if (kit_.coarse()) return;
    // The back of the box is exactly at `tail`; the door marks lie 12 mm behind it to stay
    // visible.
    const Vec3 doors(0, centre.y, tail - 0.012f);
    shell.paint(finish::plastic).panel(doors, {0.03f, size.y - 0.14f}).paint(finish::steel).bothSides([&] {
        shell.panel(doors + Vec3(0.24f, 0, 0), {0.045f, size.y - 0.2f});
        for (const float y : {-0.6f, 0.f, 0.6f}) shell.panel(doors + Vec3(halfWidth - 0.24f, y, 0), {0.3f, 0.07f});
    });
}

}  // namespace kerb::fleet
