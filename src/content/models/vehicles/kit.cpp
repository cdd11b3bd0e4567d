/*
 * Adds the fittings that vehicles have in common to a kit's parts, and notes where they are in its
 * points. A lamp is drawn twice, unlit in the shell and lit in a part of its own, so that the lit
 * one can be shown and hidden separately.
 */
#include "content/models/vehicles/kit.h"

namespace kerb::fleet {
namespace {

constexpr float litLensLift = 0.004f;  // m

struct LensColours {
    Colour unlit, lit;
};

LensColours coloursOf(Part lamp) {
    switch (lamp) {
        case Part::HeadLamps: return {rgb(0xe6f1fa), rgb(0xfff6dc)};
        case Part::ReverseLamps: return {rgb(0x9aa0a9), colours::white};
        case Part::BrakeLamps:
        case Part::RedBeacon: return {rgb(0x960d18), rgb(0xff2418)};
        case Part::BlueBeacon: return {rgb(0x1440b8), rgb(0x2a6cff)};
        // Both indicators end up here.
        default: return {rgb(0xb06a18), rgb(0xffb428)};
    }
}

}  // namespace

void Kit::addGlass(const Skin& pane, bool inDoor) {
    if (seeThrough) {
        pane.painted(finish::clearGlass).addTo(parts[inDoor ? Part::DoorGlass : Part::Glass]);
    } else {
        // Dark panes join the panel around them, so such a kit gets no glass parts from here.
        pane.painted(finish::glass).addTo(parts[inDoor ? Part::Door : Part::Shell]);
    }
}

void Kit::addLamp(Part lamp, const Skin& lens) {
    const auto [unlit, lit] = coloursOf(lamp);
    // A lens catches light from all round, so even unlit it never goes as dark as the panel beside it.
    lens.painted({unlit, 0.6f, 0.2f, false}).addTo(shell());
    lens.painted({lit, 0, 1, false}).lifted(litLensLift).addTo(parts[lamp]);
}

void Kit::addLampPair(Part lamp, const Skin& rightLens) {
    const Skin leftLens = rightLens.mirrored();
    addLamp(lamp, rightLens);
    addLamp(lamp == Part::RightIndicators ? Part::LeftIndicators : lamp, leftLens);
    // An outline that misses the body gives an empty lens, which has no centre to note.
    if (leftLens.bounds().empty()) return;
    if (lamp == Part::HeadLamps) points.leftHeadLamp = leftLens.bounds().centre();
    if (lamp == Part::BrakeLamps) points.leftTailLamp = leftLens.bounds().centre();
}

void Kit::addLampPair(Part lamp, Vec3 rightCentre, Vec3 size) { addLampPair(lamp, Skin::block(rightCentre, size)); }

void Kit::addExhaust(Vec3 from, Vec3 tip, float radius) {
    // Noted before the early return, so coarse models know their exhausts too.
    points.exhausts.push_back(tip);
    if (coarse()) return;
    const int sides = fine() ? 8 : 5;
    const Vec3 out = normalised(tip - from);
    shell().paint(finish::chrome).cylinder(from, tip, radius, sides);
    shell().paint(finish::black).disc(tip + out * 0.003f, out, radius * 0.74f, sides);
}

void Kit::addFourHubs() {
    // Front before rear, and left before right; the model's wheels keep this order.
    for (const float z : {chassis.wheelbase / 2, -chassis.wheelbase / 2}) {
        for (const float x : {-chassis.track() / 2, chassis.track() / 2}) hubs.emplace_back(x, chassis.wheelRadius, z);
    }
}

}  // namespace kerb::fleet
