#pragma once

#include <optional>

#include "vehicle/highway_link.h"

namespace kerb {

class Camera;
class Mivo_PlayerHandler;
class RigidBody;

/// The highway's camera. It flies in to the car, and then shows it from above, from behind or from its bonnet.
class Mivo_CarCamera : public HighwayView {
public:
    enum class CameraMode { Top, TPS, FPS };

    float targetFieldOfView = 50, topFOV = 48, tpsFOV = 55, fpsFOV = 65;
    float distance = 8, height = 8.5f, rotation = 30;  // of the top view
    float maxShakeAmount = 0.00025f;                   // metres for each km/h
    Ref<Object> playerCar;                             // without one, the camera stays where it is
    int cameraSwitchCount = 0;

    CameraMode cameraMode() const { return CameraMode(cameraSwitchCount); }
    void nextView() { cameraSwitchCount = (cameraSwitchCount + 1) % 3; }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    void takeCar(Mivo_PlayerHandler& player);
    void flyIn();
    void showView();
    /// Turns to a pitch and closes in on a moving target. `eagerness` is the approach speed for each km/h.
    void follow(Vec3 target, float pitch, float eagerness);

    Ref<Camera> cam;
    Ref<RigidBody> playerRigid;
    Ref<Object> hoodCam, tpsCam, mirrors;
    Vec3 pastTargetPosition;
    std::optional<CameraMode> followedIn_;  // the view that it belongs to
    Vec3 shake_;
    float speed = 0;  // km/h, smoothed
    bool gameover = false;
};

}  // namespace kerb
