/*
 * Lets a car's body lean over its wheels in one of two ways, chosen once in onStart. With the
 * joint, the body's colliders are first moved to the car, then the body is hung on a sprung,
 * separate rigid body and physics sways it. Without it, jointBody_ stays null and onPhysicsStep
 * turns the body itself from the car's spin. Later callbacks tell the two apart by jointBody_
 * alone.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_controller.h"

namespace kerb {
namespace {

constexpr float maxLean = 3;   // degrees
constexpr float leanRate = 3;  // per second

Collider& copyShape(const Collider& from, Object& to) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&from)) return to.add<BoxCollider>(box->size);
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&from)) return to.add<SphereCollider>(ball->radius);
    if (const auto* pill = dynamic_cast<const CapsuleCollider*>(&from)) {
        return to.add<CapsuleCollider>(pill->radius, pill->height);
    }
    // The cast to a reference throws std::bad_cast for any other kind of collider, so a new kind
    // needs its own branch above.
    const auto& mesh = dynamic_cast<const MeshCollider&>(from);
    return to.add<MeshCollider>(mesh.mesh, mesh.convex);
}

/// Puts a collider on a new child of `parent`, in the same place.
void moveCollider(Collider& collider, Object& parent) {
    const Object& source = collider.object();
    Object& object = parent.addChild(source.name);
    object.tag = source.tag;
    object.setLayer(source.layer());
    object.setPose(source.pose());
    object.setLocalScale(source.scale());

    Collider& copy = copyShape(collider, object);
    copy.centre = collider.centre;
    copy.material = collider.material;
    copy.isTrigger = collider.isTrigger;
    collider.setEnabled(false);
    collider.remove();
}

}  // namespace

// The body is taken by value because the routine outlives the call: a reference parameter could
// dangle by the time it resumes.
Routine restartInterpolation(Ref<RigidBody> body) {
    body->interpolate = false;
    co_await nextPhysicsStep();
    body->interpolate = true;
}

void Zavik_Chassis_Mivo::onStart() {
    carController = getInParent<CarController>();
    // CarController sets rigid in its onCreate, which has to come before this.
    mainRigid = carController->rigid;
    if (carController->ZavikSettings().dontUseChassisJoint) return;
    createJoint();
    // Must follow createJoint, which makes jointBody_ and moves the colliders out from under this
    // object while it still hangs on the car.
    object().setParent(jointBody_->object());
}

void Zavik_Chassis_Mivo::createJoint() {
    const Construction construction;
    Object& car = carController->object();

    // What hits things must stay with the car's own rigid body.
    Object& colliders = car.addChild("Colliders");
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) moveCollider(*collider, colliders);

    Object& joint = carController->ZavikSettings().chassisJoint.createUnder(car);
    joint.get<Joint>()->connectedBody = mainRigid;
    jointBody_ = joint.get<RigidBody>();
    jointBody_->setCentreOfMass(mainRigid->centreOfMass() + axis::up);  // top-heavy, so that it sways
}

void Zavik_Chassis_Mivo::onEnable() {
    // Until createJoint has run there is no joint body and so nothing to restart.
    if (jointBody_) run(restartInterpolation(jointBody_));
}

void Zavik_Chassis_Mivo::onPhysicsStep() {
    if (jointBody_) return;
    const Vec3 spin = mainRigid->angularVelocity();
    const float yawRate = carController->object().directionToLocal(spin).y;
    const auto follow = [](float lean, float target) {
        // Closes part of the gap on each step: with 0.02 s steps, a lean of 0 and a target of 10
        // give 10 * 3 * 0.02 = 0.6 degrees. The clamp holds it to 3 however large the target is.
        return clamp(lerp(lean, target, leanRate * time::stepLength), -maxLean, maxLean);
    };
    verticalLean = follow(verticalLean, spin.x * carController->chassisVerticalLean);
    // Flips the sideways lean when the car rolls backwards, as the same yaw then belongs to a bend
    // the other way.
    const float backwards = carController->forwardVelocity() < 0 ? -1 : 1;
    horizontalLean = follow(horizontalLean, yawRate * carController->chassisHorizontalLean * backwards);

    constexpr float unseen = 1e-4f;
    // Once both leans have all but died away, the object keeps the angles it last had.
    if (std::abs(verticalLean) > unseen || std::abs(horizontalLean) > unseen) {
        object().setLocalAngles({verticalLean, object().localRotation().y + spin.z, horizontalLean});
    }
}

}  // namespace kerb
