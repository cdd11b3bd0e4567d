// The cameras that come with the traffic: one behind a vehicle, one round a walker, and the large map's.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Camera;
class Minimap;

/// Chases a vehicle, or sits in one of its fixed views.
class VehicleCamera : public Component {
public:
    Ref<Object> target;
    float smooth = 0.3f;  // seconds
    float distance = 5, height = 1, Angle = 20;
    LayerMask lineOfSightMask;
    std::vector<Ref<Object>> cameraSwitchView;
    int Switch = 0;  // 0 chases; the fixed views count from 1

    void nextView() { Switch = Switch < int(cameraSwitchView.size()) ? Switch + 1 : 0; }

private:
    void onFrame() override;

    float xVelocity = 0, yVelocity = 0;
};

/// Orbits a walker, and sways with the walker's speed.
class PlayerCamera : public Component {
public:
    Ref<Object> target;
    LayerMask lineOfSightMask;
    float smoothTime = 0.15f, smoothRotate = 0.1f;  // seconds, of the angles and of the look offset
    float xSpeed = 150, ySpeed = 150;
    float yMinLimit = -40, yMaxLimit = 60;
    float cameraDistance = 2.5f;
    Vec3 targetOffset;
    bool visibleMouseCursor = true;  // from the start
    float x = 0, y = 0;              // yaw and pitch

    static float ClampAngle(float angle, float min, float max);

private:
    void onStart() override;
    void onLateFrame() override;
    void turn(Vec2 look);
    Quat swayedRotation();

    float distance = 10, distanceVelocity = 0;
    Vec3 angles_, anglesVelocity_;  // pitch, yaw and roll, smoothed
    Vec2 lean_, leanVelocity_;      // the look input, smoothed
    Vec3 targetPos, posVelocity;
};

/// Lets the `Control` beside it drag the large map, which opens on the player.
class MoveMap : public Component {
public:
    Ref<Camera> bigMapView;
    Ref<Minimap> minimap;

private:
    void onCreate() override;
    void onEnable() override;
    void moveTo(Vec3 point);
};

}  // namespace kerb
