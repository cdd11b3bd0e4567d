/*
 * Seats people in vehicles by turning points of a fleet model into poses. `seat` puts a root below
 * the hips, builds the person on it with the animation for that kind of vehicle, and for a driver
 * aims hands and feet at the points that `addHolds` makes. Hip height, angles and animation depend
 * on whether the vehicle is straddled, so the kind passed in must be the model's own.
 * `buildDriver` stands apart: it fits out a root that the caller has already placed, for a driver
 * who can also leave the car.
 */
#include "content/templates/seating.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "kits/character/character_motor.h"
#include "kits/layers.h"
#include "kits/tags.h"

namespace kerb::seating {
namespace {

constexpr float seenWithin = 35;  // metres; behind glass, no one is made out from farther

bool straddled(fleet::Kind kind) { return kind == fleet::Kind::Motorbike || kind == fleet::Kind::Quad; }

/// An object below `parent` at a pose in the model's frame.
Object& addPoint(const fleet::Model& model, Object& parent, std::string name, const Pose& pose) {
    Object& point = model.body->addChild(std::move(name));
    // Poses are given in the frame of the body's parent, so the body must have one. The pose is
    // set in world space before the point moves under `parent`, and relies on `setParent` keeping
    // it, however the steering is tilted.
    const Object& frame = *model.body->parent();
    point.setPose({frame.pointToWorld(pose.position), frame.rotation() * pose.rotation});
    point.setParent(parent);
    return point;
}

}  // namespace

Vec3 rootPoint(const fleet::Model& model, fleet::Kind kind, Seat seat) {
    const Vec3 hips = seat == Seat::Driver ? model.seat : model.passengerSeat;
    return hips - axis::up * (straddled(kind) ? moves::saddleHipHeight : moves::carHipHeight);
}

Vec3 windowPoint(const fleet::Model& model) {
    // Hips just inside the left edge of the hull and 0.17 above its top, less the hip height, as
    // in `rootPoint`.
    return {model.hull.min.x + 0.02f, model.hull.max.y + 0.17f - moves::carHipHeight, model.seat.z + 0.1f};
}

Vec3 doorPoint(const fleet::Model& model) { return {model.hull.min.x - 0.45f, 0, model.seat.z - 0.3f}; }

Holds addHolds(const fleet::Model& model, fleet::Kind kind) {
    // Grips hang from the steering so that the hands turn with it. A model without any puts them
    // on the body.
    Object& controls = model.steering ? *model.steering : *model.body;
    const auto add = [&](Object& parent, std::string name, Vec3 left, Vec3 angles, bool right) -> Object& {
        // Mirrors the left point about the seat, not about the vehicle's middle: with the seat at
        // x -0.35, a grip at -0.52 gives -0.18. Turns about y and z change sign, while the pitch
        // stays. The comma keeps both steps under the `if`.
        if (right) left.x = 2 * model.seat.x - left.x, angles *= Vec3(1, -1, -1);
        return addPoint(model, parent, (right ? "Right" : "Left") + name, {left, euler(angles)});
    };
    const Vec3 hand = straddled(kind) ? Vec3(15, -10, -80) : Vec3(-20, 10, 0);
    const Vec3 foot = straddled(kind) ? Vec3(8, -14, 0) : Vec3(-45, -6, 0);
    // The order has to match the fields of `Holds`: hands first, left before right.
    return {add(controls, "Grip", model.leftGrip, hand, false), add(controls, "Grip", model.leftGrip, hand, true),
            add(*model.body, "FootRest", model.leftFootRest, foot, false),
            add(*model.body, "FootRest", model.leftFootRest, foot, true)};
}

Animator& seat(const fleet::Model& model, fleet::Kind kind, const people::Look& look, Seat seat) {
    const bool drives = seat == Seat::Driver;
    Object& root = addPoint(model, *model.body, drives ? "Driver" : "Passenger", {rootPoint(model, kind, seat), {}});
    const AnimatorControllerPtr controller = !drives           ? moves::passenger(straddled(kind))
                                             : straddled(kind) ? moves::rider(model.seat.y)
                                                               : moves::driver();
    Animator& animator = people::build(root, look, controller);
    // Someone in a cabin casts no shadow of his own and is dropped beyond `seenWithin`. A rider in
    // the open keeps both his shadow and his full range.
    if (!straddled(kind)) {
        auto& skin = *root.getInChildren<MeshRenderer>();
        skin.castsShadow = false;
        skin.maxDistance = seenWithin;
    }
    if (drives) {
        const Holds holds = addHolds(model, kind);
        animator.goal(Limb::LeftHand).target = holds.leftHand;
        animator.goal(Limb::RightHand).target = holds.rightHand;
        animator.goal(Limb::LeftFoot).target = holds.leftFoot;
        animator.goal(Limb::RightFoot).target = holds.rightFoot;
        // Comes after the four goals, so that the first pose already has the limbs on the
        // controls.
        animator.poseNow();
    }
    return animator;
}

Object& addHiddenCompanion(const fleet::Model& model, fleet::Kind kind) {
    Object& passenger = seat(model, kind, people::tommy(), Seat::Passenger).object();
    passenger.setActive(false);
    return passenger;
}

Animator& buildDriver(Object& root, const people::Look& look) {
    root.tag = tags::carDriver;
    root.setLayer(layers::people);
    root.add<CapsuleCollider>(0.45f, 1.2f, Vec3(0, 0.9f, 0)).asTrigger();
    auto& agent = root.add<NavAgent>();
    agent.speed = 5;
    agent.obstacleLayers = {layers::vehicle};
    // Off while he sits, or the agent would steer a root that the car carries. It has to be
    // enabled once he is out.
    agent.setEnabled(false);
    root.add<Pedometer>();
    root.add<StepsDown>();
    Animator& animator = people::build(root, look, moves::driver());
    // Lets the animation move the root itself, which getting out of the car calls for.
    animator.applyRootMotion = true;
    root.getInChildren<MeshRenderer>()->maxDistance = seenWithin;
    return animator;
}

}  // namespace kerb::seating
