#pragma once

#include "openworld/vehicles/geared_drive.h"

namespace kerb {

class MeshRenderer;
class ParticleSystem;

/// Drives a motorbike. Its body never rolls: the lean and the wheelie are only shown.
class BikeControl : public GearedDrive {
public:
    enum class ControlMode { simple = 1, touch };

    struct ConnectWheel {
        Ref<Object> wheelFront, wheelBack;
        Ref<Object> AxleFront, AxleBack;  // the wheels' parents
    };
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting{.Radius = 0.3f};
    };
    struct BikeLights {
        std::vector<Ref<MeshRenderer>> brakeLights;
    };
    struct BikeSounds {
        Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
    };
    struct BikeParticles {
        Template brakeParticlePrefab;
        Ref<ParticleSystem> shiftParticle1, shiftParticle2;  // the nitro's flames
        bool leavesSkidMarks = false;
    };
    struct BikeSetting : DriveSetting {
        Ref<Object> bikerMan;
        std::vector<Ref<Object>> cameraSwitchView;
        Ref<Object> MainBody, bikeSteer;
        float maxWheelie = 40, speedWheelie = 30;  // degrees, and degrees a second
        float slipBrake = 3;
        float bikePower = 120;
        float maxTurn = 1.5f;  // degrees of lean for each of steering
        /// The front tyre's share of the rear's cornering grip. Below 1, too much steering runs wide and never spins.
        float frontGrip = 1;

        BikeSetting();
    };

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false;
    Ref<Object> CustomDriver;  // hidden on creation, for whoever gets on to show
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;

    // In touch mode the `BikeCamera` writes these, and `brake`.
    float accelFwd = 0, accelBack = 0, steerAmount = 0;
    bool shift = false;  // nitro is asked for

    bool isNos = false;                    // nitro for free
    float powerShift = 100;                // the tank, 0..100
    bool shifmotor = true;                 // cleared from running dry until the tank has recovered a little
    bool shifting = false;                 // nitro is burning
    bool grounded = true;                  // the rear wheel is
    float Wheelie = 0, MotorRotation = 0;  // degrees of pitch and lean

    void refillNitro() { powerShift = 100; }

private:
    // bike_control.cpp
    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;
    const DriveSetting& driveSetting() const override { return bikeSetting; }
    void takeInputs();
    void lean();
    void grip(WheelComponent& wheel, bool rear);
    // bike_effects.cpp
    void onShift(bool up) override;
    void burnNitro();
    void touchGround(WheelComponent& wheel, bool rear);
    void soundEngine();

    Quat steerAtRest_;
    float steer2 = 0;  // the eased angle that the lean follows
    float Pitch = 1, PitchDelay = 1;
};

}  // namespace kerb
