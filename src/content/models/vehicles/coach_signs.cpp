// Number plates and sign-writing.
#include "content/models/vehicles/coach.h"
#include "content/scenery/lettering.h"

namespace kerb::fleet {
namespace {

constexpr float inkHeight = 0.006f;  // m above what it is written on

/// Writes on a surface that faces along `out`, in the builder's current paint.
void write(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec3 out, Vec2 size) {
    // Local -z points along `out`, which is why the ink's height is negative. The named object
    // keeps the transform in force until the lettering is done.
    const auto onSurface = mesh.at(centre, lookRotation(-out));
    lettering(mesh, text, {0, 0, -inkHeight}, size);
}

}  // namespace

void Coach::addPlate(View end) {
    const bool front = end == View::Front;
    const bool roomBetweenLamps =
        design_.tail != Tail::Rounds && design_.tail != Tail::Triple && design_.tail != Tail::Blade;
    // The front plate sits at bumper height. The rear one goes there too when the lamps or a spare
    // wheel take up the space above.
    const bool onBumper = front || !roomBetweenLamps || design_.has(SpareWheel);
    const float sill = sillAt(front ? chassis_.nose() : chassis_.tail()), top = front ? shape_.nose : shape_.tail;
    // With the sill at 0.3 and the top at 0.9, a plate on the bumper is centred at 0.492 m and one
    // between the lamps at 0.66 m.
    const float y = onBumper ? lerp(sill, top, 0.42f) - 0.06f : lerp(sill, top, 0.6f);
    const Vec3 out = front ? axis::forward : axis::back;
    // The bar from addChromeBumper reaches 0.072 - 0.02 = 0.052 m past the end, so the plate
    // stands 0.07 m out to clear it.
    const Vec3 centre = onEnd(end, 0, y) + out * (design_.has(Chrome) && onBumper ? 0.07f : 0.035f);

    MeshBuilder& shell = kit_.shell();
    if (kit_.fine()) {
        // Half of its 0.08 m depth leaves the front face 4 mm behind the plate, showing as a thin
        // rim round it.
        shell.paint(finish::black).box(centre - out * 0.044f, {0.5f, 0.145f, 0.08f});
        write(shell, kit_.registration, centre, out, {0.41f, 0.085f});
    }
    const auto facingOut = shell.at(centre, lookRotation(-out));
    shell.paint(finish::plate).panel({}, {0.47f, 0.12f});
}

void Coach::addSigns() {
    MeshBuilder& shell = kit_.shell();
    if (design_.has(TaxiSign)) {
        const Vec3 base(0, chassis_.height - 0.015f, behindNose((house_.windscreen.head + house_.back.head) / 2));
        shell.paint({rgb(0xfff4cf), 0.3f, 0.5f, false}).block(base, {0.58f, 0.2f, 0.14f}, {0.86f, 1});
        for (const Vec3 out : {axis::forward, axis::back}) {
            const Vec3 centre = base + Vec3(0, 0.11f, 0) + out * 0.07f;
            if (!kit_.coarse()) write(shell.paint(finish::black), "TAXI", centre, out, {0.44f, 0.13f});
        }
    }
    // The taxi sign's box is above this return, so a coarse car keeps it, without its lettering.
    if (kit_.coarse()) return;

    addPlate(View::Front);
    addPlate(View::Rear);
    if (design_.has(Beacons)) {
        const Vec3 centre = onFlank((doorRear_ + doorFront_) / 2, shape_.cowl - 0.3f) + Vec3(0.025f, 0, 0);
        const Vec2 size(doorFront_ - doorRear_ - 0.16f, 0.17f);
        write(shell.paint(finish::plate), "POLICE", centre, axis::right, size);
        // The left side is written on the door part so that the word swings with it. Only the
        // position is mirrored; the text is written afresh facing left, so it reads the right way
        // round.
        write(kit_.parts[Part::Door].paint(finish::plate), "POLICE", centre * Vec3(-1, 1, 1), axis::left, size);
    }
    if (is(Style::Bus)) {
        const Vec3 board(0, chassis_.height - 0.22f, chassis_.nose() - 0.22f);
        // Set back by half its depth, which puts its front face exactly where the text is written.
        shell.paint(finish::black).box(board - Vec3(0, 0, 0.1f), {1.5f, 0.26f, 0.2f});
        write(shell.paint({rgb(0xffb020), 0, 1, false}), "7 CITY", board, axis::forward, {1.3f, 0.18f});
    }
}

}  // namespace kerb::fleet
