// Cameras, markers and read-outs that keep up with something else.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Camera;
class Image;
class Label;
class Zavik_CarControllerV3;

/// Keeps the minimap's camera over the player.
class MinimapController : public Component {
public:
    static inline Ref<MinimapController> instance;

    Ref<Object> player;
    float zoomLevel = 5;  // metres from the middle to the rim
    Ref<Camera> minimapCamera;
    Ref<Object> minimapImage, playerIcon;  // optional: with them, the way the player faces is up

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onLateFrame() override;
};

/// An arrow and a distance, for a target that is out of the picture.
class ScreenOffsetIndicator : public Component {
public:
    Ref<Object> target;
    Ref<Camera> playerCamera;
    Ref<Image> indicatorImage;  // points right at no roll
    Ref<Label> distanceText;

private:
    void onFrame() override;
};

/// Writes the speed that the dashboard inputs beside it have read, in the player's units.
class OpenWorldCarDashboard : public Component {
public:
    Ref<Label> KMHLabel;
    Ref<Zavik_CarControllerV3> vehicle;
    bool autoAssignVehicle = true;

private:
    void onLateFrame() override;
};

/// Circles a car to show it off.
class CarOrbitCamera : public Component {
public:
    Ref<Object> carTransform;
    Vec3 offset{0, 3, -10};
    float rotationSpeed = 10;  // degrees a second
    float distance = 10;
    Vec2 rotationOffset;                               // added every frame
    float currentRotationX = 0, currentRotationY = 0;  // yaw and pitch

private:
    void onFrame() override;
};

/// Carries the start of the route marker along with the player.
class PlayerFollowPathDrawer : public Component {
public:
    Ref<Object> Target;
    float Y_FollowOffset = 2.25f;
    bool isShadow = false;  // it keeps its own height

private:
    void onStart() override;
    void onPhysicsStep() override;
};

}  // namespace kerb
