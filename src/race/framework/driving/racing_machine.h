#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "race/framework/driving/race_vehicle.h"

namespace kerb {
class ParticleSystem;
class RigidBody;
class WheelCollider;
}  // namespace kerb

namespace kerb::Pelto {

class DriftPointController;
class Wheels;

/// The physics that the race's own cars and motorbikes share. It sits beside their rigid body.
class RacingMachine : public RaceVehicle {
public:
    float engineTorque = 800, brakeTorque = 2000;  // N·m at a driven wheel
    float boost = 100, brakeForce = 15000;         // N on the body, on top of those
    float maxSteerAngle = 30;
    float maxReverseSpeed = 75;
    int numberOfGears = 6;     // only for the engine's note
    float downforce = 50;      // N for each m/s
    float steerHelper = 0.8f;  // the share of each turn that the velocity is turned by too
    float traction = 0.5f;     // extra sideways grip of the driven wheels
    float forwardSlipLimit = 0.4f, sidewaySlipLimit = 0.35f;  // where tyres start to smoke
    Vec3 centerOfMass;

    bool enableSlipstream = false;
    float slipstreamRayHeight = 0.6f, slipstreamRayLength = 20;
    float slipstreamStrength = 2.5f;  // m/s²

    bool enableNitro = false;
    float nitroStrength = 5;  // m/s²
    float nitroAddedSpeed = 20;
    float nitroRegenerationRate = 0.1f, nitroDepletionRate = 0.25f;  // tanks a second

    Ref<AudioSource> engineAudioSource, nitroAudioSource;
    ClipPtr engineSound, nitroSound;
    std::vector<ClipPtr> crashSounds;
    Ref<Object> brakelightGroup, nitroGroup;

protected:
    struct Wheel {
        Ref<Object> model;
        Ref<WheelCollider> collider;
        Ref<Wheels> tyre;
    };
    /// How a kind of machine sets its wheels up and answers the steering.
    struct Build {
        float wheelMass, spring, damper;
        float steerFadeSpeed;  // in top speeds: where only half the lock is left
        float helperShare;
    };

    /// From the front, left before right.
    void setUp(const Build& build, std::vector<Wheel> wheels);
    void onFrame() override;
    void onPhysicsStep() override;

    Ref<RigidBody> rigid;
    Ref<DriftPointController> driftScorer;
    std::vector<Wheel> wheels;
    Vec3 velocityDir;  // the velocity in the vehicle's frame

private:
    virtual std::span<Wheel> drivenWheels() = 0;
    /// The wheel whose turning lets the gears go up.
    virtual const WheelCollider& gearWheel() const = 0;
    virtual void alignWheelModels() = 0;
    virtual void applyHandbrake() {}
    /// Keeps it on its wheels, every step, whoever drives.
    virtual void stabilise() = 0;

    // racing_machine.cpp
    void drive();
    void steer();
    void brake();
    void helpSteering();
    void followSlipstream();
    void burnNitro();
    void limitSpeed();
    // racing_machine_effects.cpp
    void onContactEnter(const Contact& contact) override;
    void setUpEffects();
    void shiftGears();
    void watchWheelSpin();
    void showNitro(bool burning);

    Build build_{};
    std::vector<float> gearSpeeds;
    std::vector<Ref<ParticleSystem>> nitroFlames_;
    float speedLimit = 0;
    float topspeedCache = 0;    // without nitro
    float currentRotation = 0;  // last step's yaw
};

}  // namespace kerb::Pelto
