// Cameras that watch from outside.
#pragma once

#include "race/framework/cameras/player_follower.h"

namespace kerb::Pelto {

/// Films the player from the nearest trackside position.
class CinematicCamera : public PlayerFollower {
public:
    Ref<Object> CameraPositionsParent;

private:
    void onStart() override;
    void follow(Object& vehicle) override;
    Object& GetClosestCameraPosition() const;

    std::vector<Ref<Object>> cameraPositions;
};

/// Hangs over the player.
class MinimapFollowTarget : public PlayerFollower {
public:
    float height = 100;
    bool followPosition = true, followRotation = true;

private:
    void follow(Object& vehicle) override;
};

/// Circles the player slowly, whatever the time scale.
class OrbitAroundCamera : public PlayerFollower {
public:
    float distance = 7, height = 1;
    float rotateSpeed = 5;  // degrees a second
    float x = 0;            // its yaw

private:
    void follow(Object& vehicle) override;
};

/// Turns round a target under the right mouse button or a finger, and zooms with the wheel.
class MenuCamera : public Component {
public:
    Ref<Object> target;
    bool allowTouchOrbit = false;
    float distance = 5, distanceMin = 0.5f, distanceMax = 15, zoomMultiplier = 8;
    float xSpeed = 120, ySpeed = 120, yMinLimit = -20, yMaxLimit = 80;

private:
    void onStart() override;
    void onLateFrame() override;

    float x = 0, y = 0;  // yaw and pitch
};

}  // namespace kerb::Pelto
