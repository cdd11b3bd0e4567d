/*
 * Lends the player's camera out for free flight while the component is enabled, and returns it
 * when disabled. Enabling detaches the camera, stops the character and tweens a climb, and
 * airborne_ holds back steering until that ends. Disabling tweens to the remembered parent, and
 * the end of that tween reattaches the camera and frees the character. Each transition first kills
 * running tweens, so one can interrupt the other.
 */
#include "openworld/population/drone.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/character/player_input.h"
#include "kits/controls/touch_controls.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr float transitSeconds = 1.5f;
constexpr float takeOffRise = 5, hullRadius = 0.4f;  // metres
constexpr float takeOffPitch = 50, maxPitch = 80;
constexpr float climbRate = 2;  // per second

}  // namespace

void DroneCameraController::onEnable() {
    tween::killAll(object());  // it may still be on its way back
    // When the flight resumes during the way back, the camera has no parent yet. The earlier one
    // is then kept, or there would be nowhere to return to.
    if (object().parent()) cameraParent = object().parent();
    object().setParent({});
    EnableChar(false);
    showControls(true);
    heightSlider->setValue(0);

    const Vec3 angles = object().angles();
    // Both angles start at the values the tween ends on, so the first swipe turns the view from
    // there without a jump.
    rotationX = takeOffPitch, rotationY = angles.y;
    airborne_ = false;
    tween::move(object(), position() + axis::up * takeOffRise, transitSeconds);
    tween::rotate(object(), euler(rotationX, rotationY, angles.z), transitSeconds).onComplete(*this, [this] {
        airborne_ = true;
    });
}

void DroneCameraController::onDisable() {
    // A destroyed or deactivated object gets no return flight.
    if (object().doomed() || !object().active()) return;
    tween::killAll(object());
    showControls(false);
    if (!cameraParent) return;
    tween::move(object(), cameraParent->position(), transitSeconds);
    tween::rotate(object(), cameraParent->rotation(), transitSeconds).onComplete(*this, [this] {
        tween::killAll(object());
        object().setParent(cameraParent);
        // The target was read when the tween began, so this removes whatever offset is left. The
        // camera's place under its parent is therefore the parent's own pose.
        object().setLocalPose({});
        EnableChar(true);
    });
}

void DroneCameraController::showControls(bool flying) {
    SetUIButtonsActive(!flying);
    for (Object* shown : {&heightSlider->object(), &zoomSlider->object(), &*droneCameraImage}) shown->setActive(flying);
}

void DroneCameraController::SetUIButtonsActive(bool active) {
    for (const Ref<Object>& button : UIBtns) button->setActive(active);
}

void DroneCameraController::EnableChar(bool enabled) {
    characterInput->setEnabled(enabled);
    // A body that has gone limp meanwhile stays where it fell.
    characterRigidbody->setKinematic(!enabled || characterInput->get<Health>()->isDead);
}

void DroneCameraController::onFrame() {
    const float zoom = inverseLerp(zoomSlider->min, zoomSlider->max, zoomSlider->value());
    // The ends are swapped, so a higher slider value narrows the view. With a range of 20 to 60, a
    // value of 30 gives a field of view of 50 and a magnification of 1.2.
    droneCamera->fieldOfView = lerp(zoomSlider->max, zoomSlider->min, zoom);
    droneCamera->magnification = zoomSlider->max / droneCamera->fieldOfView;
    if (!airborne_) return;
    fly();
    look();
}

void DroneCameraController::fly() {
    const Vec3 stick = object().forward() * touch::axis("Vertical") + object().right() * touch::axis("Horizontal");
    Vec3 next = position() + stick * moveSpeed * time::delta();
    // With the slider at 1, a heightSpeed of 2 and a frame of 0.02 s, this adds 2 × 0.04 = 0.08 m.
    // The clamp caps the gain of a frame longer than half a second.
    next.y += heightSlider->value() * heightSpeed * clamp01(climbRate * time::delta());
    Vec3 step = withY(next, clamp(next.y, minHeight, maxHeight)) - position();
    // A zero step has no direction to normalise for the cast.
    if (step == Vec3(0)) return;
    if (const auto wall = physics::sphereCast(position(), hullRadius, normalised(step), length(step) + hullRadius,
                                              {layers::scenery})) {
        // Only the part of the step that runs into the surface is dropped, so the drone slides
        // along a wall.
        step = projectOnPlane(step, wall->normal);
    }
    object().move(step);
}

void DroneCameraController::look() {
    const Vec2 swipe{touch::axis("Mouse X"), touch::axis("Mouse Y")};
    if (swipe == Vec2(0)) return;
    rotationX = clamp(rotationX - rotationSpeed * swipe.y, -maxPitch, maxPitch);
    rotationY += rotationSpeed * swipe.x;
    object().setAngles({rotationX, rotationY, 0});
}

}  // namespace kerb
