#pragma once

#include "engine/physics/wheel_collider.h"
#include "vehicle/ground_materials.h"

namespace kerb {

class CarController;
class ParticleSystem;
class Zavik_Skidmarks_Mivo;

/// One wheel of a `CarController`, beside its `WheelCollider`. It takes its share of torque, steering and braking
/// from the car, its grip, dust and skid sound from the ground, and it places the wheel's model.
class CarWheel : public Component {
public:
    static constexpr float startSlipValue = 0.025f;  // above it the tyre is heard
    static constexpr float skiddingSlip = 0.25f;     // and above this it leaves marks

    Ref<Object> wheelModel;
    float camber = 0;
    float tractionHelpedSidewaysStiffness = 1;
    float wheelRPMToSpeed = 0;  // of the rim, in about km/h
    float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
    std::vector<Ref<ParticleSystem>> allWheelParticles;  // one for each row of the ground materials

    WheelCollider& wheelCollider() const;
    /// Signed; 0 in the air.
    float sidewaysSlip() const;
    float forwardSlip() const;
    bool skids() const { return totalSlip > skiddingSlip && wheelCollider().grounded(); }
    /// True when another wheel of the car slips more.
    bool isSkidding() const;
    /// Leaves the wheel braked and quiet, for when its car is switched off.
    void release();
    void placeModel();

protected:
    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // Where the two kinds of car differ.
    virtual const GroundMaterials& ZavikGroundMaterials() const = 0;
    /// The last word on the collider's curves, every step.
    virtual void shapeFriction() {}
    virtual void markGround();

    bool isFront() const;
    /// -1 on the left of the car, 1 on the right.
    float side() const { return sign(object().localPosition().x); }
    /// Lets the grip fall away as the wheel slides sideways, further at the rear.
    void Drift();

    Ref<CarController> carController;
    Ref<Zavik_Skidmarks_Mivo> skidmarks;
    int lastSkidmark = -1;
    FrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;

private:
    // car_wheel.cpp
    void applyControls();
    float torqueShare() const;
    void ApplyMotorTorque(float torque);
    void ApplySteering();
    void applyBrakes();
    void ApplyBrakeTorque(float torque);
    // car_wheel_ground.cpp
    void createEffects();
    void measureSlip();
    void readGround();
    void raiseDust(std::optional<int> row);
    void playSkidSound(const ClipPtr& clip);

    mutable Ref<WheelCollider> _wheelCollider;
    float wheelRotation = 0, shownCamber_ = 0;
    float orgForwardStiffness = 1, orgSidewaysStiffness = 1;
    Ref<AudioSource> audioSource;
};

inline float meanWheelSpeed(const CarWheel& left, const CarWheel& right) {
    return (left.wheelRPMToSpeed + right.wheelRPMToSpeed) / 2;
}

/// A wheel of a highway car.
class Zavik_WheelCollider_Mivo : public CarWheel {
    void onCreate() override;
    const GroundMaterials& ZavikGroundMaterials() const override;
};

}  // namespace kerb
