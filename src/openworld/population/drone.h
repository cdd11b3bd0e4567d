#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Camera;
class PlayerInput;
class RigidBody;
class Slider;

/// While it is enabled, the camera on its object leaves the player standing and flies free.
class DroneCameraController : public Component {
public:
    float moveSpeed = 5, heightSpeed = 2, rotationSpeed = 2;
    float minHeight = 1.5f, maxHeight = 20;
    Ref<Camera> droneCamera;
    Ref<PlayerInput> characterInput;
    Ref<RigidBody> characterRigidbody;
    std::vector<Ref<Object>> UIBtns;  // hidden in flight
    Ref<Slider> heightSlider;         // its value is a rate of climb
    Ref<Slider> zoomSlider;           // its range is that of the field of view
    Ref<Object> droneCameraImage;

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void showControls(bool flying);
    void SetUIButtonsActive(bool active);
    void EnableChar(bool enabled);
    void fly();
    void look();

    Ref<Object> cameraParent;
    float rotationX = 0, rotationY = 0;  // pitch and yaw
    bool airborne_ = false;              // the take-off is over
};

}  // namespace kerb
