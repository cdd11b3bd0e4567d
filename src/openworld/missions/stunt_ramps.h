// The ramp that the stunt button drops, and the city's fixed ramps with their rings.
#pragma once

#include "engine/scene/template.h"
#include "engine/time/tween.h"

namespace kerb {

class Zavik_Camera;

/// Of the volumes at the foot and the lip of a stunt ramp.
inline constexpr char startStuntTag[] = "StartStunt", jumpTriggerTag[] = "JumpTrigger";

/// On a vehicle: drops a ramp ahead of it, and makes a car spin or roll off one and land on its old heading.
class Stunt : public Component {
public:
    Template rampPrefab;
    float spawnDistance = 20, rampHeightOffset = 0.5f;  // metres
    float stuntRotationDuration = 1.2f;                 // seconds of the roll

    // How the camera watches the spin
    float targetOrbitX = 40;
    float moveDuration = 0.2f;  // seconds
    float tarDistance = 12, tarHeight = 5, tarAngle = 12;

    void StuntRamp();

private:
    void onTriggerEnter(Collider& other) override;
    void onDisable() override { restoreCamera(); }
    Routine OnBeforePerformFlip();
    Routine StartYFlip();
    Routine PerformBarrelRoll();
    Routine turnBy(Vec3 angles, float duration);
    void SmoothReturnToOriginalRotation();  // after either trick
    Routine WaitForGround();                // and then gives the camera back
    Routine WaitForGroundRoll();
    bool IsGrounded() const;
    void RestRot();

    void frame(float distance, float height, float pitch);
    void holdCamera(bool held);
    void restoreCamera();

    Quat originalRotation;  // at the foot of the ramp
    Tween rotationTween;

    // The camera's own values, while it is borrowed.
    Ref<Zavik_Camera> camera_;
    float temp_Distance = 0, temp_Height = 0, temp_Angle = 0;
    float tempRotDamping = 0, tempTiltMax = 0, tempTiltM = 0;
    bool cameraHeld_ = false;
    Tween reframing_;
};

/// Shows one of its ramps, by chance, with the ring that goes with it. Any entry may be empty.
class RampSel : public Component {
public:
    std::vector<Ref<Object>> ramps, rings;

    void ActivateRandomRamp();

private:
    void onEnable() override { ActivateRandomRamp(); }
};

/// Pays for every vehicle that passes through.
class RampRingTriggerHandler : public Component {
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kerb
