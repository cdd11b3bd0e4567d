#pragma once

#include "engine/scene/component.h"

namespace kerb {

class AudioSource;
class RigidBody;

class HeliRotorController : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis RotateAxis;

    explicit HeliRotorController(Axis axis) : RotateAxis(axis) {}

    /// Degrees a second, 0..3000.
    float RotarSpeed() const { return _rotarSpeed; }
    void setRotarSpeed(float speed);

private:
    void onStart() override { OriginalRotate = object().localAngles(); }
    void onFrame() override;

    float _rotarSpeed = 0;
    float rotateDegree = 0;
    Vec3 OriginalRotate;
};

/// Flies by the touch axes "Horizontal" and "Vertical". Its lift fades out towards a ceiling, below which it hovers
/// by itself; `Up` and `Down` move that ceiling.
class HelicopterController : public Component {
public:
    Ref<AudioSource> HelicopterSound;
    Ref<RigidBody> HelicopterModel;
    Ref<HeliRotorController> MainRotorController, SubRotorController;
    std::vector<Ref<Object>> OtherHeliBtns;
    Ref<Object> MyEnterTrigger;  // where the pilot gets in and out
    Ref<Object> pilot;           // shown while flown

    float TurnForce = 3;
    float ForwardForce = 10;                          // m/s²
    float ForwardTiltForce = 20, TurnTiltForce = 30;  // degrees at full stick
    float turnTiltForcePercent = 1.5f;                // less the forward stick, scales the yaw
    float EffectiveHeight = 3;                        // the ceiling

    bool isDriving = false;
    bool StartCheck = false;  // the engine is spinning up
    bool Up = false, Down = false;

    /// The lift at ground level, m/s². The rotors and the sound follow it.
    float EngineForce() const { return _engineForce; }
    void setEngineForce(float force);

    void EngineStart() { StartCheck = true; }
    void otherBtnOn();
    void UpCancel() { Up = false; }
    void DownCancel() { Down = false; }

private:
    void onStart() override { StartCheck |= isDriving; }
    void onPhysicsStep() override;
    void onDisable() override;

    void lift();
    void steer(Vec2 stick);
    void tilt(Vec2 stick);
    void climb();
    void descend();

    float _engineForce = 0;
    Vec2 hTilt;  // roll and pitch
    float hTurn = 0;
};

/// The air under a rotor: it resists fast climbs and dives, and cushions the last metres of a landing.
class RotorDrag : public Component {
private:
    void onCreate() override;
    void onPhysicsStep() override;

    Ref<RigidBody> body_;
};

}  // namespace kerb
