/*
 * Builds a two-axle trailer behind a car and couples it to the car's rigid body with a joint. Its
 * weight, centre of mass and springs come from the same tuning functions as the cars, fed with a
 * small fleet row made up for the trailer. The hitch point ties the parts together: it sets where
 * the mesh has its ball, where the joint is anchored and how far behind the car the trailer is
 * placed.
 */
#include "content/models/mesh_builder.h"
#include "content/templates/cars/car_tuning.h"
#include "content/templates/drivable_car.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/resources.h"
#include "vehicle/car_attachments.h"

namespace kerb {
namespace {

// The trailer's origin is on the ground below the middle of its box.
constexpr Vec3 boxSize{2.1f, 1.8f, 3.8f}, boxCentre{0, 1.72f, 0};
// Measured from the trailer's origin. The box ends at z 1.9, so the drawbar reaches 1.5 ahead of
// it.
constexpr Vec3 hitch{0, 0.55f, 3.4f};
constexpr float wheelRadius = 0.38f, track = 1.8f, axleSpacing = 0.9f, axlesAt = -0.2f;

// Drawn from the same box and hitch constants as the physics, so the two stay in step. The floor
// comes out at 0.82. A paint stays in force until the next one, so the order of the calls decides
// the colours.
MeshPtr trailerMesh() {
    constexpr Colour panels = rgb(0xeceae3), steel = rgb(0x2b2e35), stripe = rgb(0xf0641e), seam = rgb(0xb4b6ba);
    constexpr float floor = boxCentre.y - boxSize.y / 2, side = boxSize.x / 2, end = boxSize.z / 2;
    MeshBuilder mesh;
    mesh.paint({panels, 0.3f}).bevelledBox(boxCentre, boxSize, 0.06f);
    mesh.paint(steel).box({0, floor - 0.06f, 0}, {1.3f, 0.14f, boxSize.z}).box({0, 0.6f, -end}, {2, 0.18f, 0.08f});
    mesh.ellipsoid(hitch, Vec3(0.1f)).box({0, boxCentre.y, -end}, {0.03f, boxSize.y - 0.16f, 0.02f});
    mesh.bothSides([&] {
        mesh.paint(steel).beam({0.6f, floor - 0.1f, end - 0.3f}, hitch, {0.09f, 0.11f});
        mesh.beam({0.5f, floor, 0.05f - end}, {0.5f, 0.6f, 0.05f - end}, {0.08f, 0.08f});
        mesh.paint(stripe).box({side, floor + 0.45f, 0}, {0.02f, 0.28f, boxSize.z - 0.14f});
        mesh.paint(seam).cylinder({0.22f, floor + 0.08f, -end - 0.02f}, {0.22f, floor + 1.7f, -end - 0.02f}, 0.018f, 5);
        for (const float z : {-0.95f, 0.f, 0.95f}) mesh.box({side, boxCentre.y + 0.28f, z}, {0.02f, 1.1f, 0.04f});
        mesh.paint({rgb(0xd8231c), 0.6f, 0.4f}).box({0.78f, 0.6f, -end - 0.04f}, {0.3f, 0.1f, 0.03f});
    });
    return mesh.build();
}

/// A wheel with the arm that carries it.
WheelCollider& addSprungWheel(Object& trailer, Vec3 hub, const fleet::Vehicle& row) {
    constexpr float armLength = 0.4f;
    WheelCollider& wheel = carTuning::addWheel(trailer, "Wheel", hub, row);
    // The tyre is an object apart from the collider, and a follower ties it to the wheel.
    Object& tyre = trailer.addChild("Tyre", hub);
    tyre.add<MeshRenderer>(fleet::wheelMesh(fleet::Rim::Steel, wheelRadius));
    tyre.add<WheelFollower>(wheel);

    // The arm starts 0.4 ahead of the hub, and its mesh runs back by the same length to end level
    // with it. The sign moves it inwards on both sides: a hub at x 0.9 gives 0.65, one at -0.9
    // gives -0.65.
    Object& arm = trailer.addChild("Arm", hub + Vec3(-0.25f * sign(hub.x), 0.1f, armLength));
    arm.add<MeshRenderer>(resources::cached("Trailer Arm", [] {
        return MeshBuilder().paint(rgb(0x2b2e35)).beam({}, axis::back * armLength, {0.08f, 0.1f}).build();
    }));
    auto& swing = arm.add<Zavik_SuspensionArm_Mivo>();
    swing.wheelcollider = wheel;
    swing.offsetAngle = 14;
    return wheel;
}

}  // namespace

Object& addTrailer(const CarParts& tractor) {
    // A third of the tractor's mass, which then passes through `massOf` like a car's. Fields not
    // named here keep their defaults.
    const fleet::Vehicle row{
        .handling = 1, .mass = tractor.body->mass() / 3, .track = track, .wheelRadius = wheelRadius};
    // Puts the hitch 0.1 behind the car's hull: with a rear end at z -2.2 the trailer's origin is
    // at -5.7 and its hitch at -2.3.
    Object& trailer = tractor.body->object().addChild("Trailer", {0, 0, tractor.model.hull.min.z - hitch.z - 0.1f});
    trailer.add<RigidBody>(carTuning::massOf(row)).angularDrag = 1;
    trailer.add<BoxCollider>(boxSize, boxCentre);
    trailer.add<MeshRenderer>(resources::cached("Trailer", trailerMesh));

    auto& joint = trailer.add<Joint>();
    joint.connectedBody = tractor.body;
    joint.anchor = hitch;
    // The widest limit, 60, is about the upright axis, for corners; pitch gets 25 and roll 10.
    joint.turning = {Freedom::within(25), Freedom::within(60), Freedom::within(10)};

    auto& towed = trailer.add<Zavik_TruckTrailer_Mivo>();
    towed.COM = trailer.addChild("COM", carTuning::centreOfMassOf(row));
    // Axles at z 0.25 and -0.65, left wheel before right. Hubs lie one wheel radius up, so the
    // tyres touch the ground at the height of the origin.
    for (const float z : {axlesAt + axleSpacing / 2, axlesAt - axleSpacing / 2}) {
        for (const float x : {-track / 2, track / 2}) {
            towed.wheelColliders.push_back(addSprungWheel(trailer, {x, wheelRadius, z}, row));
        }
    }
    return trailer;
}

}  // namespace kerb
