/*
 * Builds jump ramps, the rings beyond them and the ramp that a vehicle can drop for stunts. One
 * curve, `RampShape::heightAt`, shapes both the visible mesh and the surface that wheels touch,
 * and `ringPoint` carries on its slope at the lip, so a change to the curve has to be followed
 * there. Meshes are cached by part and dimensions. `addStunts` only hands over `buildDroppedRamp`
 * as a prefab, which adds trigger volumes before and after the jump.
 */
#include "content/templates/ramps.h"

#include "content/models/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "openworld/missions/stunt_ramps.h"
#include "shell/utilities/motion.h"

namespace kerb {
namespace {

// A ramp starts below the ground, so that it has no step even when it is set down a little high.
constexpr float apron = 6, apronSlope = 0.13f;
constexpr float ringRadius = 3.4f, ringDistance = 9;  // metres
constexpr int slats = 14;
constexpr Colour steel = rgb(0x39424c), stripe = rgb(0xf5f2ea), gold = rgb(0xffc22e);

constexpr RampShape droppedRamp{11, 3.4f, 6.5f, rgb(0xf08a1c)};
/// Degrees. A car that leaves the lip leaning this way rolls right round.
constexpr float droppedRampLean = -0.8f;

// `part` keeps the painted mesh and the bare surface of one shape apart in the cache.
std::string keyOf(std::string_view part, const RampShape& shape) {
    return fmt::format("Ramp/{}/{}x{}x{}", part, shape.length, shape.height, shape.width);
}

/// Without its paint, it is what the wheels run on.
MeshPtr rampMesh(const RampShape& shape, bool painted) {
    const float half = shape.width / 2;
    const auto at = [&](float x, float z, float lift = 0) { return Vec3(x, shape.heightAt(z) + lift, z); };
    MeshBuilder mesh;
    // Slat -1 is the apron, from z -6 to 0. The others split the length evenly, about 0.79 m each
    // on a ramp of 11 m.
    for (int slat = -1; slat < slats; ++slat) {
        const float from = slat < 0 ? -apron : shape.length * float(slat) / slats;
        const float to = shape.length * float(slat + 1) / slats;
        mesh.paint(shape.colour).quad(at(-half, from), at(-half, to), at(half, to), at(half, from));
        mesh.bothSides([&] {
            // The side walls go down to y -1, which is below the start of the apron at -0.78.
            mesh.paint(shape.colour.shaded(slat % 2 ? 0.8f : 0.95f))
                .quad(withY(at(half, from), -1), at(half, from), at(half, to), withY(at(half, to), -1));
            // This leaves the callback for one side, not the loop over the slats.
            if (!painted) return;
            mesh.paint(slat % 2 ? steel : stripe).beam(at(half, from), at(half, to), {0.36f, 0.2f});
            // Slats 1, 4, 7 and so on carry a chevron. The apron has none, because -1 % 3 is -1.
            if (slat % 3 != 1) return;
            // Half a chevron, which the mirrored pass completes. It runs farther up the ramp at
            // the centre line than at its outer end, and is lifted 5 cm to stay clear of the slat.
            const float reach = (to - from) * 0.9f, lift = 0.05f, tip = half * 0.55f;
            mesh.paint({.colour = stripe, .glow = 0.3f})
                .quad(at(0, to, lift), at(0, to + reach, lift), at(tip, to, lift), at(tip, to - reach, lift));
        });
    }
    const int bands = painted ? 7 : 1;
    const auto back = mesh.at({0, 0, shape.length}, euler(0, 180, 0));
    for (int band = 0; band < bands; ++band) {
        const float width = shape.width / float(bands);
        // The back wall reaches from y -1 up to the lip: with a height of 3.4 the panel is 4.4
        // tall and centred at 1.2.
        mesh.paint(band % 2 ? steel : shape.colour)
            .panel({width * (float(band) + 0.5f) - half, (shape.height - 1) / 2, 0}, {width, shape.height + 1});
    }
    return mesh.build();
}

MeshPtr ringMesh() {
    constexpr int studs = 10;
    MeshBuilder mesh;
    // The ring is modelled lying flat, with its studs spread about the vertical axis, and this
    // frame stands it up to face along z.
    const auto upright = mesh.at({}, euler(90, 0, 0));
    mesh.paint({.colour = gold, .gloss = 0.7f, .glow = 0.55f}).torus({}, ringRadius, 0.26f, 30, 5);
    for (int stud = 0; stud < studs; ++stud) {
        const Vec3 out = euler(0, 360.f * float(stud) / studs, 0) * axis::forward;
        mesh.paint({.colour = rgb(0xff5a1f), .glow = 0.9f})
            .cone(out * (ringRadius + 0.1f), out * (ringRadius + 1.1f), 0.36f, 0, 4, Shading::Flat);
    }
    return mesh.build();
}

void buildDroppedRamp(Object& root) {
    Object& ramp = addRamp(root, droppedRamp);
    // A throwaway `Stunt` supplies its default offset, so the ramp sinks by that amount and
    // follows if the default changes. The volumes are children of the ramp, so they sink and lean
    // with it.
    ramp.setLocalPose({axis::down * Stunt().rampHeightOffset, euler(0, 0, droppedRampLean)});
    const auto addVolume = [&](const char* tag, Vec3 centre, float height) {
        Object& volume = ramp.addChild(tag, centre);
        volume.tag = tag;
        volume.add<BoxCollider>(Vec3(droppedRamp.width + 2, height, 0.5f)).asTrigger();
    };
    addVolume(startStuntTag, {0, 1, -apron / 2}, 4);
    // A car's length past the lip, so that its tail is clear before it turns.
    addVolume(jumpTriggerTag, {0, droppedRamp.height + 4, droppedRamp.length + 4.5f}, 6);
}

}  // namespace

// A straight slope plus a square term that brings the curve to `height` at `length`. On the
// dropped ramp, z 5.5 gives 0.715 + 1.97 × 0.25, about 1.21. Below zero the square term is gone,
// so the apron stays straight. The length must not be zero.
float RampShape::heightAt(float z) const {
    return apronSlope * z + (height - apronSlope * length) * square(std::max(z, 0.f) / length);
}

Vec3 RampShape::ringPoint() const {
    constexpr float sag = 0.6f;  // metres below the line of the lip
    // The derivative of `heightAt` at the lip. For a ramp 11 long and 3.4 high it is about 0.49,
    // which puts the ring at height 7.19 and z 20.
    const float slope = 2 * height / length - apronSlope;
    return {0, height + slope * ringDistance - sag, length + ringDistance};
}

Object& addRamp(Object& parent, const RampShape& shape) {
    Object& ramp = parent.addChild("Ramp");
    ramp.add<MeshRenderer>(resources::cached(keyOf("Look", shape), [&] { return rampMesh(shape, true); }));
    // The rails and chevrons stand proud of the slats and would jolt the wheels, so the collider
    // gets the bare mesh.
    ramp.add<MeshCollider>(resources::cached(keyOf("Surface", shape), [&] { return rampMesh(shape, false); }));
    return ramp;
}

Object& addRing(Object& parent, const RampShape& shape) {
    Object& ring = parent.addChild("Ring", shape.ringPoint());
    ring.add<BoxCollider>(Vec3(2 * ringRadius, 1.6f * ringRadius, 0.5f)).asTrigger();
    ring.add<RampRingTriggerHandler>();
    // The hoop spins as a child, so the trigger box on its parent stays upright.
    Object& hoop = ring.addChild("Hoop");
    hoop.add<MeshRenderer>(resources::cached("Ramp/Ring", ringMesh)).castsShadow = false;
    hoop.add<rotationScript>().rotation = {0, 0, 40};
    return ring;
}

void addStunts(Object& vehicle) { vehicle.add<Stunt>().rampPrefab = {"Stunt Ramp", buildDroppedRamp}; }

}  // namespace kerb
