#pragma once

#include "race/framework/cameras/player_follower.h"

namespace kerb::Pelto {

enum class CameraMode { Chase, Fixed, FirstPerson, BikeCamera };

/// Marks a viewpoint on a vehicle.
class ChildCameraPosition : public Component {
public:
    CameraMode mode = CameraMode::Fixed;
};

class CameraSwitcher : public Component {};

/// Chases the player's vehicle, or rides on one of its viewpoints.
class PlayerCamera : public PlayerFollower {
public:
    CameraMode cameraMode = CameraMode::Chase;

    // The chase. Metres, and rates per second.
    float distance = 5, height = 1.5f, lookAtHeight = 0.5f;
    float bikercamera_Distance = 0, bikercamera_Height = 0;
    float heightDamping = 5, rotationDamping = 2.5f, distanceZoomSpeed = 5;
    bool distanceBasedOnVelocity = true;
    float distanceMultiplier = 0.05f;  // further back for each m/s
    bool lookLeft = false, lookRight = false, lookBack = false;
    Vec3 velocityDir;  // the target's velocity in its own frame

    // Looking round in first person. Degrees.
    bool allowOrbit = true, autoSnapRotation = true;
    float xSpeed = 100, ySpeed = 100;
    float xMinLimit = -60, xMaxLimit = 60, yMinLimit = -20, yMaxLimit = 30;
    float orbitX = 0, orbitY = 0;  // the input

    std::vector<Ref<Object>> fixedCamPosition;  // none: the target's own are taken

    /// To the next viewpoint, and from the last back to the chase.
    void SwitchCameras();

private:
    void onEnable() override { placed_ = false; }
    void onStart() override;
    void follow(Object& vehicle) override;
    void GetFixedCameraPositions();
    void CycleCameraPositions();
    void chase(const Object& vehicle);
    void lookRound();

    int index = -1;  // of the viewpoint; -1 while chasing
    float currentDistance = 0;
    float x = 0, y = 0;  // first-person yaw and pitch
    float autoSnapTimer = 0;
    bool placed_ = false;  // until then, the chase cuts to its place instead of easing there
};

}  // namespace kerb::Pelto
