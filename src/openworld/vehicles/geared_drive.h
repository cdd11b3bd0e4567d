// What the traffic's cars and the motorbikes share: a gearbox, a torque table, and heavy, forgiving wheels.
#pragma once

#include "openworld/vehicles/wheel_dust.h"

namespace kerb {

class RigidBody;
class WheelCollider;

struct WheelSetting {
    float Radius = 0.4f;
    float Weight = 1000;    // kg; a flywheel that evens out the torque
    float Distance = 0.2f;  // of suspension travel
};

/// Speeds are in the dial's units.
struct DriveSetting {
    std::vector<HitGround> hitGround;
    float springs = 0, dampers = 0;
    float shiftPower = 150;
    float brakePower = 8000;  // N·m
    Vec3 shiftCentre;         // of mass
    float maxSteerAngle = 0;  // also the speed above which the steering narrows
    float shiftDownRPM = 1500, shiftUpRPM = 0, idleRPM = 0;
    float stiffness = 1;  // of the tyres
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // reverse first
    float LimitBackwardSpeed = 60, LimitForwardSpeed = 220;
};

struct WheelComponent {
    Ref<Object> wheel;  // the model
    Ref<Object> axle;   // what rises and falls; a car's wheel is its own
    Ref<WheelCollider> collider;
    Vec3 startPos;                      // of the axle
    float rotation = 0, rotation2 = 0;  // spin and steering, as shown
    float maxSteer = 0;
    bool drive = false;
    bool braked = false;  // and shown locked
    WheelDust dust;
};

class GearedDrive : public Component {
public:
    static constexpr float dialPerMps = 2.7f;

    Ref<RigidBody> myRigidbody;
    std::vector<WheelComponent> wheels;  // built on creation

    float steer = 0, accel = 0;  // -1..1
    bool brake = false;

    float speed = 0;  // in the dial's units, which pass for km/h
    float slip = 0;   // divides the tyres' stiffness
    int currentGear = 0;
    bool NeutralGear = true;
    bool Backward = false;  // it has stood still, so it may reverse
    float motorRPM = 0, wantedRPM = 0;
    float curTorque = 100;
    float shiftDelay = 0;  // scene time until which the gearbox is busy
    float shiftTime = 0;   // holds the engine's note after a change

    std::array<float, 22> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,    1,    0.95f, 0.8f,
                                          0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250;  // rpm

    void ShiftUp();
    void ShiftDown();

protected:
    static constexpr float airborneForce = 5000;  // N, downwards

    float neutralRevs = 1;  // times idle, at full throttle
    /// A car forgets that it stood still only once it is fast in reverse; a bike as soon as it is in gear.
    bool backwardOutlivesGear = false;

    virtual const DriveSetting& driveSetting() const = 0;
    virtual void onShift(bool up) = 0;

    /// The model rests where it stands now.
    WheelComponent& addWheel(Object& model, Object& axle, const WheelSetting& size, float maxSteer, bool drive);
    /// Picks the gear, turns the pedal round in reverse, and eases `wantedRPM` after it.
    void selectGear(float reverseBelowSpeed);
    /// Brakes or frees a wheel. True when it rolls free; `loosest` is the `slip` of a skid under power.
    bool applyBrake(WheelComponent& wheel, bool rear, float loosest, float coastingTorque);
    void applyEngine();
    /// The angle for a wheel, narrowed with speed.
    float steerAngleFor(const WheelComponent& wheel) const;
    /// 0 at idle, 1 where it changes up.
    float revs() const;
    /// Spins a wheel's model and moves its axle with the suspension.
    void showWheel(WheelComponent& wheel, float steering) const;
};

}  // namespace kerb
