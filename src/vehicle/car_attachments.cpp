/*
 * Moves parts that hang on a car to match its wheels and heading, and drives a trailer's wheels
 * from the towing car's throttle. What onStart records, such as the arm's rest rotation or the
 * trailer's left and right wheels, is the base for the later callbacks. The bounds helpers keep no
 * state.
 */
#include "vehicle/car_attachments.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/anti_roll.h"
#include "vehicle/car_controller.h"

namespace kerb {

float Zavik_SuspensionArm_Mivo::GetSuspensionDistance() const {
    return wheelcollider->object().pointToLocal(wheelcollider->worldPose().position).y;
}

void Zavik_SuspensionArm_Mivo::onStart() {
    orgRot = object().localRotation();
    totalSuspensionDistance = GetSuspensionDistance();
}

void Zavik_SuspensionArm_Mivo::onFrame() {
    Vec3 swing;
    // Travel is measured from the height at start. With the defaults, a wheel 0.1 m above it gives
    // 0.1 * 150 - 30 = -15 degrees.
    swing[int(axis)] = (GetSuspensionDistance() - totalSuspensionDistance) * angleFactor - offsetAngle;
    object().setLocalRotation(orgRot * euler(swing));
}

void WheelFollower::onLateFrame() { object().setPose(wheel_->worldPose()); }

void Zavik_ShadowRotConst_Mivo::onStart() { root = getInParent<CarController>()->object(); }

void Zavik_ShadowRotConst_Mivo::onFrame() { object().setAngles({90, root->angles().y, 0}); }

void Zavik_TruckTrailer_Mivo::onStart() {
    carController = getInParent<CarController>();
    antiRoll = carController->antiRollFrontHorizontal;
    // The nth left wheel is later tied to the nth right one, so the list must name both sides in
    // the same axle order.
    for (const Ref<WheelCollider>& wheel : wheelColliders) {
        (wheel->object().localPosition().x < 0 ? leftWheelColliders : rightWheelColliders).push_back(wheel);
    }
    const Ref<RigidBody> rigid = get<RigidBody>();
    rigid->interpolate = true;
    rigid->setCentreOfMass(object().pointToLocal(COM->position()));
}

void Zavik_TruckTrailer_Mivo::onPhysicsStep() {
    for (std::size_t axle = 0; axle < leftWheelColliders.size(); ++axle) {
        tieWheels(*leftWheelColliders[axle], *rightWheelColliders.at(axle), antiRoll);
    }
    // Each wheel gets this whole figure, not a share: an engineTorque of 300 at full throttle puts
    // 30 on every wheel.
    const float torque = carController->throttle() * carController->engineTorque / 10 * carController->direction;
    for (const Ref<WheelCollider>& wheel : wheelColliders) wheel->motorTorque = torque;
}

Bounds Zavik_GetBounds_Mivo::GetBounds(const Object& object) {
    Bounds all;
    for (const Ref<MeshRenderer>& renderer : object.getAllInChildren<MeshRenderer>()) all.include(renderer->bounds());
    return all;
}

Vec3 Zavik_GetBounds_Mivo::GetBoundsCenter(const Object& object) {
    const Bounds bounds = GetBounds(object);
    return bounds.empty() ? Vec3() : bounds.centre();
}

float Zavik_GetBounds_Mivo::MaxBoundsExtent(const Object& object) {
    const Vec3 size = GetBounds(object).size();
    // The 0 keeps the result from going negative.
    return std::max({size.x, size.y, size.z, 0.f}) / 2;
}

}  // namespace kerb
