/*
 * Moves the cameras that look at a vehicle or a menu target from outside. The three followers are
 * handed the player's vehicle on late frames, while the menu camera builds its pose from yaw,
 * pitch and distance that input keeps changing.
 */
#include "race/framework/cameras/watching_cameras.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "race/framework/optional_parts.h"

namespace kerb::Pelto {
namespace {

constexpr float wideLens = 60, longLens = 30;  // fields of view
constexpr float longLensReach = 30;            // metres
// What a unit of the mouse, a pixel of a finger and a notch of the wheel count for.
constexpr float mouseStep = 0.02f, fingerStep = 0.002f, wheelStep = 0.1f;

}  // namespace

void CinematicCamera::onStart() { cameraPositions = descendants(CameraPositionsParent); }

// Needs at least one position, which follow checks beforehand. Squared distances rank the same as
// true ones and spare the roots.
Object& CinematicCamera::GetClosestCameraPosition() const {
    const auto gap = [&](const Ref<Object>& spot) { return lengthSquared(spot->position() - target->position()); };
    return **std::ranges::min_element(cameraPositions, {}, gap);
}

void CinematicCamera::follow(Object& vehicle) {
    if (cameraPositions.empty()) return;
    object().setPosition(GetClosestCameraPosition().position());
    object().lookAt(vehicle.position());
    const float wanted =
        lerp(wideLens, longLens, longLensReach / std::max(distance(position(), vehicle.position()), 1.f));
    // The lens eases by real time, so slow motion does not slow the zoom.
    Camera& camera = *get<Camera>();
    camera.fieldOfView = lerp(camera.fieldOfView, wanted, time::realDelta());
}

void MinimapFollowTarget::follow(Object& vehicle) {
    // Only the yaw is taken over; the camera's own tilt and roll stay.
    if (followRotation) object().setAngles({object().angles().x, vehicle.angles().y, object().angles().z});
    if (followPosition) object().setPosition(withY(vehicle.position(), height));
}

void OrbitAroundCamera::follow(Object& vehicle) {
    // At the default 5 degrees a second, a full circle takes 72 seconds.
    x += rotateSpeed * time::realDelta();
    object().setPosition(vehicle.position() + euler(0, x, 0) * Vec3(0, height, -distance));
    object().lookAt(vehicle.position());
}

void MenuCamera::onStart() {
    x = object().angles().y;
    // Brings the pitch into the signed range that the limits use: 350 degrees becomes -10, which
    // the clamp would otherwise push to the upper limit.
    y = deltaAngle(0, object().angles().x);
}

void MenuCamera::onLateFrame() {
    if (!target) return;
    Vec2 turn;
    if (input::held(Key::MouseRight)) turn = Vec2(input::axis("Mouse X"), input::axis("Mouse Y")) * mouseStep;
    // A single finger overrides the mouse, and two or more do not turn the view. At the default
    // speed, 100 pixels turn it by 100 * 0.002 * 120 = 24 degrees.
    if (allowTouchOrbit && input::touches().size() == 1) turn = input::touches()[0].delta * fingerStep;
    x += turn.x * xSpeed;
    y = clamp(y - turn.y * ySpeed, yMinLimit, yMaxLimit);
    distance = clamp(distance - input::wheel() * wheelStep * zoomMultiplier, distanceMin, distanceMax);
    const Quat view = euler(y, x, 0);
    object().setPose({target->position() + view * axis::back * distance, view});
}

}  // namespace kerb::Pelto
