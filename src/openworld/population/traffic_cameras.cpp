/*
 * Places a camera behind a vehicle or round a walker, and drags the one over the large map. Both
 * followers take a pivot near the target, draw back from it along the view and stop short where
 * something blocks the line. The vehicle's camera takes its angles from the target, while the
 * walker's takes them from the player's input and smooths them with values kept between frames.
 */
#include "openworld/population/traffic_cameras.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "kits/controls/actions.h"
#include "kits/controls/touch_controls.h"
#include "kits/minimap/minimap.h"
#include "openworld/vehicles/driver_system.h"

namespace kerb {
namespace {

/// How far a camera can draw back before something hides its target.
float AdjustLineOfSight(Vec3 origin, Vec3 direction, float wanted, LayerMask obstacles) {
    const auto hit = physics::raycast(origin, direction, wanted, {.layers = obstacles});
    return hit ? hit->distance : wanted;
}

/// A triangle wave about zero.
float CameraMotion(float speed, float amplitude) {
    // The amplitude is the full width of the swing: a speed of 2 and an amplitude of 0.5 run from
    // -0.25 to 0.25 and back in half a second.
    return pingPong(time::sinceSceneLoad() * speed, amplitude) - amplitude / 2;
}

/// None without a control mode to say where the look comes from.
std::optional<Vec2> lookInput() {
    const Ref<GameControlDriverSystem> system = GameControlDriverSystem::manager;
    if (!system) return std::nullopt;
    switch (system->controlModeDriverSystem) {
        case ControlModeDriverSystem::simple: return Vec2(input::axis("Mouse X"), input::axis("Mouse Y"));
        case ControlModeDriverSystem::touch: return Vec2(touch::axis("Camera X"), touch::axis("Camera Y"));
    }
    return std::nullopt;
}

}  // namespace

void VehicleCamera::onFrame() {
    if (input::pressed(actions::camera)) nextView();
    if (Switch > 0) {
        const Object& view = *cameraSwitchView.at(Switch - 1);
        return object().setPose({view.position(), slerp(rotation(), view.rotation(), 5 * time::delta())});
    }
    const Vec3 own = object().angles(), goal = target->angles();
    // Roll is held at 0, so the horizon stays level when the vehicle tips over.
    const Quat turn = euler(smoothDampAngle(own.x, goal.x + Angle, xVelocity, smooth, time::delta()),
                            smoothDampAngle(own.y, goal.y, yVelocity, smooth, time::delta()), 0);
    const Vec3 pivot = target->position() + axis::up * height, back = turn * axis::back;
    object().setPose({pivot + back * AdjustLineOfSight(pivot, back, distance, lineOfSightMask), turn});
}

float PlayerCamera::ClampAngle(float angle, float min, float max) {
    // At most one turn is taken off: 370 becomes 10, but 350 stays as it is and is cut to a max of
    // 60.
    return clamp(angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle, min, max);
}

void PlayerCamera::onStart() {
    if (device().cursorLocked() == visibleMouseCursor) device().lockCursor(!visibleMouseCursor);
    x = object().angles().y;
    // Makes the pitch signed, so 350 is read as -10. ClampAngle would cut the raw 350 down to
    // yMaxLimit.
    y = deltaAngle(0, object().angles().x);
}

void PlayerCamera::onLateFrame() {
    if (!target) return;
    if (const auto look = lookInput()) turn(*look);
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    // A negative pitch draws the camera in: at -30 the distance aimed for is 1 m less than
    // cameraDistance. A positive pitch leaves it alone.
    distance = smoothDamp(distance, cameraDistance + clamp(y / 30, -100, 0), distanceVelocity, 0.2f, time::delta());
    const Quat view = swayedRotation();
    const Vec3 lead =
        object().right() * clamp(lean_.x, -0.4f, 0.4f) + axis::up * (targetOffset.y - clamp(lean_.y, -0.2f, 0.2f));
    targetPos = smoothDamp(targetPos, lead, posVelocity, smoothRotate, time::delta());
    const Vec3 pivot = target->position() + targetPos, back = view * axis::back;
    const float kept = AdjustLineOfSight(pivot, back, distance, lineOfSightMask);
    object().setPose({pivot + view * Vec3(targetOffset.x, 0, 0.1f) + back * kept, view});
}

void PlayerCamera::turn(Vec2 look) {
    x += look.x * xSpeed * 0.02f;
    y -= look.y * ySpeed * 0.02f;
    for (const int i : {0, 1}) lean_[i] = smoothDamp(lean_[i], look[i] / 5, leanVelocity_[i], 0.1f, time::delta());
}

Quat PlayerCamera::swayedRotation() {
    const Ref<RigidBody> body = target->get<RigidBody>();
    const Vec3 sway(CameraMotion(2, 0.5f), CameraMotion(2, 1), CameraMotion(1, 0.5f));
    // The sway grows with speed, so it is nothing for a walker who stands, and at 4 m/s the pitch
    // aims up to 1 degree either way. It is never added to x and y, so the player's aim does not
    // drift.
    angles_ = smoothDamp(angles_, Vec3(y, x, 0) + sway * (body ? body->speed() : 0), anglesVelocity_, smoothTime,
                         time::delta());
    return euler(angles_);
}

void MoveMap::onCreate() {
    // The map stays under the finger.
    get<Control>()->dragged.add(*this, [this](const PointerEvent& finger) {
        // The orthographic size is half the view's height: 200 on a rectangle 800 pixels high
        // makes 0.5 m a pixel. The camera moves against the finger, which makes the map follow it.
        const float metresPerPixel = 2 * bigMapView->orthographicSize / get<UiRect>()->screenRect().size().y;
        moveTo(bigMapView->position() - Vec3(finger.delta.x, 0, finger.delta.y) * metresPerPixel);
    });
}

void MoveMap::onEnable() {
    if (minimap->target) moveTo(minimap->target->position());
}

void MoveMap::moveTo(Vec3 point) { bigMapView->object().setPosition(withY(point, bigMapView->position().y)); }

}  // namespace kerb
