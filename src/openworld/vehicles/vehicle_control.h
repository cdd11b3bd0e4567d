#pragma once

#include "openworld/vehicles/geared_drive.h"

namespace kerb {

class AIVehicle;
class MeshRenderer;

/// The light physics of a car in traffic, which does as its `AIVehicle` says.
class VehicleControl : public GearedDrive {
public:
    struct ConnectWheel {
        bool frontWheelDrive = true, backWheelDrive = true;
        Ref<Object> frontRight, frontLeft, backRight, backLeft;
    };
    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct CarLights {
        std::vector<Ref<MeshRenderer>> brakeLights, reverseLights;
    };
    struct CarSounds {
        Ref<AudioSource> IdleEngine, crash, horn, nitro, closeDoor, openDoor;
    };
    struct CarParticles {
        Template brakeParticlePerfab;
    };
    struct CarSetting : DriveSetting {
        Ref<Object> carSteer;  // the steering wheel
        float carPower = 120;

        CarSetting();
    };

    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    Ref<Object> WheelCollidersAll;  // hide it while another controller carries the car

    Ref<AIVehicle> AIVScript;  // the one beside it
    float slip2 = 0;           // grip lost to another car's shove
    bool carOff = true;

private:
    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    const DriveSetting& driveSetting() const override { return carSetting; }
    void onShift(bool up) override;

    void addWheels();
    void takeInputs();
    void lightLamps(float brakeGlow, float reverseGlow, float maxChange);
    void grip(WheelComponent& wheel, bool rear);
    void raiseDust(WheelComponent& wheel, bool rear);
    bool switchedOn() const;

    float lastSpeed = -10;
    Quat steerCurAngle;  // the steering wheel at rest
};

}  // namespace kerb
