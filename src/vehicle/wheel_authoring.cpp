/*
 * Gives a car a wheel collider for each of its wheel models, placed and sized from the model, with
 * the same suspension and friction for all. The car is turned straight for the measuring and
 * turned back at the end, and the colliders, being its children, turn with it.
 */
#include "engine/core/log.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_wheel.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

CarWheel& addWheel(Object& holder, const Object& model) {
    Object& object = holder.addChild(model.name, holder.pointToLocal(model.position()));
    auto& wheel = object.add<WheelCollider>();
    // Half the model's height in the world, taken back into the holder's scale: a wheel 0.7 high
    // under a scale of 2 gets 0.7 / 2 / 2 = 0.175.
    wheel.radius = Zavik_GetBounds_Mivo::GetBounds(model).size().y / 2 / holder.scale().y;
    wheel.suspension = {.spring = 40000, .damper = 1500, .targetPosition = 0.5f};
    wheel.suspensionDistance = 0.2f;
    wheel.forceHeight = 0.1f;
    wheel.mass = 40;
    wheel.dampingRate = 1;
    wheel.forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
    wheel.sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
    return object.add<Zavik_WheelCollider_Mivo>();
}

}  // namespace

void Zavik_CarControllerV3_Mivo::CreateWheelColliders() {
    if (!FrontLeftWheelTransform) {
        return log::error(
            "You haven't choose your Wheel Models. Please select all of your Wheel Models before creating Wheel "
            "Colliders. Script needs to know their sizes and positions, aye?");
    }
    // Bounds lie along the world's axes, so the car must too while it is measured.
    const Quat parked = rotation();
    object().setRotation({});

    Object& holder = object().addChild("Wheel Colliders");
    FrontLeftWheelCollider = addWheel(holder, *FrontLeftWheelTransform);
    FrontRightWheelCollider = addWheel(holder, *FrontRightWheelTransform);
    RearLeftWheelCollider = addWheel(holder, *RearLeftWheelTransform);
    RearRightWheelCollider = addWheel(holder, *RearRightWheelTransform);
    // Keeps the list in step with the models when this is run again.
    ExtraRearWheelsCollider.clear();
    for (const Ref<Object>& model : ExtraRearWheelsTransform)
        ExtraRearWheelsCollider.push_back(addWheel(holder, *model));

    object().setRotation(parked);
}

}  // namespace kerb
