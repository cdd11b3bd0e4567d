/*
 * Places the player's camera after the vehicle has moved, either easing along behind it or sitting
 * on a viewpoint of the vehicle. SwitchCameras picks the mode and the index, and follow reads both
 * on every late frame. When the viewpoints run out during a replay, control passes to the camera
 * manager, which cuts to the trackside.
 */
#include "race/framework/cameras/player_camera.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/replay/replay_manager.h"

namespace kerb::Pelto {
namespace {

constexpr float snapDelay = 1, snapRate = 2.5f;  // seconds, and per second

}  // namespace

void PlayerCamera::onStart() {
    index = -1;
    get<Camera>()->depth = -1;  // under any other that is on
}

void PlayerCamera::GetFixedCameraPositions() {
    for (const auto& viewpoint : target->getAllInChildren<ChildCameraPosition>())
        fixedCamPosition.push_back(viewpoint->object());
}

void PlayerCamera::SwitchCameras() {
    // Gathered at the first switch, since the target may be found only some frames after the
    // start.
    if (fixedCamPosition.empty() && target) GetFixedCameraPositions();
    ++index;
    CycleCameraPositions();
}

void PlayerCamera::CycleCameraPositions() {
    // With two viewpoints the index goes 0, 1, and then 2 runs past the end, which resets it to -1
    // and brings back the chase.
    if (index < int(fixedCamPosition.size())) {
        const auto marker = fixedCamPosition[index]->get<ChildCameraPosition>();
        cameraMode = marker && marker->mode == CameraMode::FirstPerson ? CameraMode::FirstPerson : CameraMode::Fixed;
        return;
    }
    index = -1;
    cameraMode = CameraMode::Chase;
    placed_ = false;
    const Ref<ReplayManager> replay = ReplayManager::instance;
    if (replay && replay->replayState == ReplayManager::ReplayState::Playing)
        CameraManager::instance->ActivateCinematicCamera();
}

void PlayerCamera::follow(Object& vehicle) {
    if (cameraMode == CameraMode::BikeCamera) {
        distance = bikercamera_Distance;
        height = bikercamera_Height;
    }
    if (cameraMode == CameraMode::Chase || cameraMode == CameraMode::BikeCamera) return chase(vehicle);
    // The pose is set afresh each frame, so the turn that lookRound adds does not pile up.
    object().setPose(fixedCamPosition.at(index)->pose());
    if (cameraMode == CameraMode::FirstPerson) lookRound();
}

void PlayerCamera::chase(const Object& vehicle) {
    const Vec3 velocity = vehicle.get<RigidBody>()->velocity();
    velocityDir = vehicle.directionToLocal(velocity);
    // When several glances are held, back beats right and right beats left.
    const float glance = lookBack ? 180 : lookRight ? 90 : lookLeft ? -90 : 0;
    // By default, 20 m/s gives 5 + 20 * 0.05 = 6 metres.
    const float wantedDistance = distance + (distanceBasedOnVelocity ? length(velocity) * distanceMultiplier : 0);
    const float wantedRotationAngle = vehicle.angles().y + glance, wantedHeight = vehicle.position().y + height;

    // The flag is read and set in one go, so only the first step after a reset counts as a whole
    // second.
    const float elapsed = std::exchange(placed_, true) ? time::delta() : 1;  // a whole second gets all the way there
    const float currentRotationAngle = lerpAngle(object().angles().y, wantedRotationAngle, rotationDamping * elapsed);
    const float currentHeight = lerp(position().y, wantedHeight, heightDamping * elapsed);
    currentDistance = lerp(currentDistance, wantedDistance, distanceZoomSpeed * elapsed);
    const Vec3 behind = euler(0, currentRotationAngle, 0) * axis::back * currentDistance;
    object().setPosition(withY(vehicle.position(), currentHeight) + behind);
    object().lookAt(vehicle.position() + axis::up * lookAtHeight);
}

void PlayerCamera::lookRound() {
    if (allowOrbit) {
        x += orbitX * xSpeed * time::delta();
        y -= orbitY * ySpeed * time::delta();
    }
    autoSnapTimer = orbitX == 0 && orbitY == 0 ? autoSnapTimer + time::delta() : 0;
    // After a second without input the angles shrink by a share each frame: at 60 frames a second,
    // kept is about 0.96. Any input zeroes the timer and stops this.
    const float kept = autoSnapRotation && autoSnapTimer >= snapDelay ? 1 - clamp01(snapRate * time::delta()) : 1;
    x = clamp(x * kept, xMinLimit, xMaxLimit);
    y = clamp(y * kept, yMinLimit, yMaxLimit);
    object().rotate({y, x, 0});
}

}  // namespace kerb::Pelto
