#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kerb {

class Camera;
class RigidBody;

/// Follows a car or a bike from behind and keeps out of walls. A finger on the open screen, or the right stick,
/// swings it round. Any field may change at any time.
class Zavik_Camera : public Component {
public:
    enum class CameraMode { TPS, FPS };

    Ref<Object> playerCar;
    Ref<Camera> thisCam;  // below this object
    CameraMode cameraMode = CameraMode::TPS;

    // Metres behind and above the middle of a saloon; larger and smaller vehicles scale them.
    float TPSDistance = 6.48f, TPSHeight = 1.78f;
    float TPSPitchAngle = 12;
    float TPSRotationDamping = 5;                  // how fast it swings in behind, per second; 0 holds its heading
    float TPSTiltMaximum = 3;                      // degrees of roll in a slide
    float TPSTiltMultiplier = 0.25f;               // degrees for each m/s sideways
    float TPSMinimumFOV = 55, TPSMaximumFOV = 68;  // at rest and flat out
    float targetFieldOfView = 55;                  // drifts to between those two, and the lens follows it
    bool zooms = true;                             // cleared where another sets the lens
    float orbitX = 0, orbitY = 0;                  // degrees round and above; they return to 0 once left alone

    void SetTarget(Object& car);
    void RemoveTarget();
    /// From behind to the bonnet, where the vehicle has a marker for that, and back.
    void ChangeCamera();

private:
    void onEnable() override;
    void onLateFrame() override;
    void takeTarget();
    void readOrbit();
    Vec2 fingerTravel();
    void chase();
    Vec3 clearOfWalls(Vec3 pivot, Vec3 wanted);
    void zoom();

    Ref<Object> followed_, bonnet_;
    Ref<RigidBody> playerRigid;
    float fit_ = 1, pivotHeight_ = 0;  // from the vehicle's size
    float yaw_ = 0, pitch_ = 0, tilt_ = 0;
    float level_ = 0;  // the vehicle's height, with its bumps smoothed away
    float reach_ = 1;  // the share of the way out that walls allow
    float orbitIdle_ = 0;
    Vec2 lastOrbit_;
    std::optional<int> finger_;
};

}  // namespace kerb
