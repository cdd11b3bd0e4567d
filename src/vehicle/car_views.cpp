/*
 * Readies the cameras that sit on a car: the bonnet marker steadies its rigid body at start, and
 * the mirror finds its camera on first need, then follows the car's `canControl`.
 */
#include "vehicle/car_views.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_controller.h"

namespace kerb {

Routine Zavik_HoodCamera_Mivo::FixShakeDelayed() {
    if (!get<RigidBody>()) co_return;
    co_await nextPhysicsStep();
    co_await restartInterpolation(get<RigidBody>());
}

void Zavik_Mirror_Mivo::InvertCamera() {
    cam = get<Camera>();
    cam->mirrored = true;
    carController = getInParent<CarController>();
}

void Zavik_Mirror_Mivo::onFrame() {
    if (!cam) InvertCamera();
    cam->setEnabled(carController->canControl);
}

}  // namespace kerb
